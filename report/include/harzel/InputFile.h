// SPDX-License-Identifier: GPL-3.0-or-later
// The files a user gives the program to read (a family, a GEDCOM export, the
// deaths before a division): read whole, but only a regular file, and only
// up to a size no such file of a real family reaches, so that a link to
// /dev/zero or a folder is refused at once instead of filling the memory.
// Both front ends read through here and word a refusal the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace harzel {

// A family's tree or a document of deaths holds the deceased's heirs and
// their own heirs: a few hundred persons, a few hundred bytes each. 8 MiB
// holds some 30,000 of them, far beyond any estate.
inline constexpr std::size_t familyFileLimit = std::size_t{8} << 20;
// A genealogy program exports everyone it knows: the largest family
// databases users keep are of some 200,000 persons, about 50 MB of GEDCOM.
// 64 MiB leaves room above them.
inline constexpr std::size_t gedcomFileLimit = std::size_t{64} << 20;

// The text of the file, or why it was not read: `fault` is empty when the
// file was read, else the reason in Turkish, without the file's name
// ("Bu bir dizin", "8 MiB'tan büyük").
struct InputFileText {
    std::string text;
    std::string fault;

    bool ok() const { return fault.empty(); }
};

// Reads the file at path, which must be (or a chain of links must name) a
// regular file of at most `limit` bytes.
InputFileText readInputFile(const std::string& path, std::size_t limit);

// Reads a stream (standard input given as "-") to its end, refusing more
// than `limit` bytes and a stream that fails.
InputFileText readInputStream(std::istream& in, std::size_t limit);

// The system's words for an errno value, in Turkish: "Bu bir dizin",
// "Salt okunur dosya sistemi". A value the table lacks is named by number.
std::string systemErrorText(int error);

// "8 MiB", the limit as the refusal names it ("9 bayt" when it is no whole
// number of MiB).
std::string sizeLimitText(std::size_t limit);

} // namespace harzel
