// SPDX-License-Identifier: GPL-3.0-or-later
// A batch line that holds a family tree instead of heir counts:
//   {"family": {...}, "law": "medeni"|"hanafi"|"both", "estate": "1000",
//    "funeral": ..., "debts": ..., "bequest": ..., "heirsConsent": true,
//    "school": "shafii", "classical": true}
// ("law" medeni when left out; amounts as strings or numbers, beside an
// estate only; a school with "law" hanafi or both, as --school). Its result is the same JSON that
// --family --json prints.
#pragma once

#include <string>
#include <string_view>

namespace harzel::cli {

// Whether the line is such a line (it names "family" at its top); if so its
// result or refusal is appended to out, without a line end.
bool appendFamilyLine(std::string& out, std::string_view line, bool explainAll = false);

} // namespace harzel::cli
