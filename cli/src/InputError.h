// A value that the command line front end itself refuses (an amount of money,
// a batch line it cannot read). Like the engine's errors, the message comes
// without the closing period, which is added where it is shown.
#pragma once

#include <stdexcept>

namespace harzel::cli {

class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace harzel::cli
