// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a GEDCOM file as UTF-8, whatever character set the program
// that wrote it used: the set the header's CHAR line names, UTF-16 found by
// its byte order mark or by the zero byte beside the first line's "0", and a
// file of ASCII bytes read as it is whatever it declares. What could not be
// read as its set says (a stray byte, a byte the set leaves undefined) is
// read as near as it can be and listed with its line.
#pragma once

#include "harzel/Gedcom.h"
#include "harzel/GedcomResult.h"

#include <string>
#include <string_view>
#include <vector>

namespace harzel::genealogy {

class DecodedGedcom {
public:
    // The file's text in UTF-8: its own bytes where they were UTF-8
    // already (no copy), else the converted text.
    std::string_view text() const { return converted_ ? std::string_view(utf8_) : original_; }
    const std::string& charset() const { return charset_; }

private:
    friend GedcomResult<DecodedGedcom> decodeGedcom(std::string_view, bool,
                                                    std::vector<GedcomWarning>&);
    std::string_view original_;
    std::string utf8_;
    bool converted_ = false;
    std::string charset_;
};

// `turkish`: read ANSI as Windows-1254 and IBMPC as code page 857 even
// where the header does not say "1 LANG Turkish". Refused only when the
// header names a set this reader does not know and the bytes are not
// UTF-8 either.
GedcomResult<DecodedGedcom> decodeGedcom(std::string_view bytes, bool turkish,
                                         std::vector<GedcomWarning>& warnings);

// The ANSEL text (ANSI/NISO Z39.47 with the characters GEDCOM adds) in
// UTF-8: each combining mark, which ANSEL writes before its letter, after
// it, and composed with it where Unicode has the letter precomposed (NFC).
// `undefined` gets the offset in the result of each byte ANSEL leaves
// undefined, written as U+FFFD.
std::string anselToUtf8(std::string_view bytes, std::vector<std::size_t>& undefined);

} // namespace harzel::genealogy
