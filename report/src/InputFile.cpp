// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/InputFile.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <system_error>

namespace harzel {
namespace {

constexpr std::size_t chunkSize = std::size_t{1} << 16;

std::string tooLarge(std::size_t limit) {
    const std::string size = sizeLimitText(limit);
    return size + (size.ends_with("MiB") ? "'tan büyük" : "tan büyük");
}

// Reads up to one byte past the limit, so that a file that grows while it
// is read, or a stream without end, is refused as too large.
InputFileText readBounded(std::istream& in, std::size_t limit) {
    InputFileText read;
    std::array<char, chunkSize> chunk{};
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto count = static_cast<std::size_t>(in.gcount());
        if (read.text.size() + count > limit) {
            read.text.clear();
            read.fault = tooLarge(limit);
            return read;
        }
        read.text.append(chunk.data(), count);
    }
    if (in.bad()) {
        read.text.clear();
        read.fault = systemErrorText(errno != 0 ? errno : EIO);
    }
    return read;
}

InputFileText refused(std::string fault) {
    InputFileText read;
    read.fault = std::move(fault);
    return read;
}

} // namespace

InputFileText readInputFile(const std::string& path, std::size_t limit) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error); // every link followed
    if (error) {
        return refused(systemErrorText(error.value()));
    }
    if (fs::is_directory(status)) {
        return refused(systemErrorText(EISDIR));
    }
    if (!fs::is_regular_file(status)) {
        return refused("normal bir dosya değil (bir aygıt, boru ya da soket)");
    }
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > limit) {
        return refused(tooLarge(limit));
    }
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return refused(systemErrorText(errno != 0 ? errno : EIO));
    }
    return readBounded(file, limit);
}

InputFileText readInputStream(std::istream& in, std::size_t limit) {
    errno = 0;
    return readBounded(in, limit);
}

std::string sizeLimitText(std::size_t limit) {
    constexpr std::size_t mebibyte = std::size_t{1} << 20;
    return limit % mebibyte == 0 ? std::to_string(limit / mebibyte) + " MiB"
                                 : std::to_string(limit) + " bayt";
}

} // namespace harzel
