// SPDX-License-Identifier: GPL-3.0-or-later
// A value that the command line front end itself refuses (an amount of money,
// a batch line it cannot read). It is shown like the engine's errors: the
// message without the closing period, which is added where it is shown.
#pragma once

#include "harzel/Errors.h"

namespace harzel::cli {

class InputError : public CalculationError {
public:
    using CalculationError::CalculationError;
};

} // namespace harzel::cli
