// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputText.h"

#include "StreamError.h"

#include <cerrno>
#include <fstream>
#include <sstream>

namespace harzel::cli {

std::string readInputText(const std::string& path, std::istream& in, const std::string& what) {
    std::ostringstream text;
    if (path == "-") {
        text << in.rdbuf();
        if (in.bad()) {
            failStream("cannot read " + what, errno);
        }
        return text.str();
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        failStream("cannot read " + path, errno);
    }
    text << stream.rdbuf();
    return text.str();
}

} // namespace harzel::cli
