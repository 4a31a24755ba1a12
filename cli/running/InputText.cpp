// SPDX-License-Identifier: GPL-3.0-or-later
#include "InputText.h"

#include "StreamError.h"

#include <cerrno>
#include <fstream>
#include <istream>

namespace harzel::cli {
namespace {

// The rest of the stream appended to `text`, a block at a time: read once,
// into the string that is returned, without a string stream's buffer and
// the copy it hands out (three times a large file's size at once).
void appendAll(std::istream& in, std::string& text) {
    constexpr std::size_t block = 1 << 16;
    while (in) {
        const std::size_t had = text.size();
        text.resize(had + block);
        in.read(text.data() + had, static_cast<std::streamsize>(block));
        text.resize(had + static_cast<std::size_t>(in.gcount()));
    }
}

} // namespace

std::string readInputText(const std::string& path, std::istream& in, const std::string& what) {
    std::string text;
    if (path == "-") {
        appendAll(in, text);
        if (in.bad()) {
            failStream("cannot read " + what, errno);
        }
        return text;
    }
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    if (!stream) {
        failStream("cannot read " + path, errno);
    }
    // A file of known size is read into a string of that size.
    if (const std::streamoff size = stream.tellg(); size > 0) {
        text.reserve(static_cast<std::size_t>(size));
    }
    stream.seekg(0);
    appendAll(stream, text);
    if (stream.bad()) {
        failStream("cannot read " + path, errno);
    }
    return text;
}

} // namespace harzel::cli
