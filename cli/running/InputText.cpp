// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputText.h"

#include "ShownText.h"
#include "StreamError.h"
#include "harzel/InputFile.h"

namespace harzel::cli {

std::string readInputText(const std::string& path, std::istream& in, std::size_t limit) {
    const bool standardInput = path == "-";
    InputFileText read = standardInput ? readInputStream(in, limit) : readInputFile(path, limit);
    if (!read.ok()) {
        std::string message;
        if (standardInput) {
            message = "standart girdi";
        } else {
            message += '\'';
            appendShownText(message, path); // a name may hold any byte
            message += '\'';
        }
        message += " okunamadı: " + read.fault;
        throw StreamError(message);
    }
    return std::move(read.text);
}

} // namespace harzel::cli
