// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the combined table, one source for every front end: the names
// of persons and relations, one sentence per step and the result line.
#pragma once

#include "harzel/Succession.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace harzel {

inline constexpr std::string_view successionTitle =
    "Münâsaha — tereke paylaşılmadan ölen mirasçılar";
inline constexpr std::string_view multiplierCaption = "çarpan (vefk)";
inline constexpr std::string_view baseCaption = "tashih / câmia";
// What the column captions M1, M2, C2 ... stand for.
inline constexpr std::string_view columnLegend =
    "Mk: k. mesele (tashihi ve sihâmı), Ck: k. ölümden sonra câmia";
// Marks the row of a person who died before the division.
inline constexpr std::string_view deathMark = "†";

// "1.wives.1": the id of the person's first entry.
std::string personId(const SuccessionResult& result, int person);

// "M2 karısı 1/1" (the problem, the line's row name, the index among its
// persons); the residuary's row is named by his class.
std::string personLabel(const SuccessionResult& result, int person);

// How problem k (0-based) names one of its entries: his line's row name in
// that problem, relative to its own deceased ("M2 annesi 1/1"); one first
// entered in an earlier problem adds the row the table knows him by
// ("M2 annesi 1/1 (tabloda M1 karısı 1/1)").
std::string entryLabel(const SuccessionResult& result, std::size_t problem,
                       const ProblemEntry& entry);

// Why an entry of problem k (0-based) takes nothing of it, as the single
// death's explanation says it ("Oğlu bulunduğundan mahcûbdur ..."); empty
// for an entry with sihām.
std::string zeroReason(const SuccessionResult& result, std::size_t problem,
                       const ProblemEntry& entry);

// "M3 oğlu (2 kişi, herbiri)": persons of one line sharing one row.
std::string groupLabel(const SuccessionResult& result, int firstPerson, int persons);

// "istiqama", "muwafaqa", "mubayana": the code programs read.
std::string_view relationCode(Relation relation);

// "istikamet", "tevâfuk", "tebâyün".
std::string_view relationName(Relation relation);

// "tevâfuk (1/3 ile)": the name with the measure of the agreement.
std::string relationText(const SuccessionStep& step);

// A step in short: "3. mesele: tevâfuk (1/3 ile), önceki ×2, bu mesele ×3".
std::string stepSummary(const SuccessionStep& step);

// One sentence for a step: whose portion, the base, the relation and the
// multipliers, e.g. "3. mesele: M1 kızı 1/1 öldü; elindeki 9 ile meselenin
// tashihi 6 arasında tevâfuk (1/3 ile) var; önceki tablo 2 ile, bu mesele 3
// (vefk) ile çarpılır; câmia 32."
std::string stepSentence(const SuccessionResult& result, const SuccessionStep& step);

// "Sonuç: payda 9 (câmia 12.870, ihtisar ÷1.430)"; the parenthesis only when
// the reduction is above 1.
std::string resultText(const SuccessionResult& result);

// "12.870": Turkish digit grouping.
std::string groupedNumber(std::int64_t value);

} // namespace harzel
