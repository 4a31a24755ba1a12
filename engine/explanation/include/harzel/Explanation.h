// SPDX-License-Identifier: GPL-3.0-or-later
// Why each heir takes what it takes: one record for every class the user
// entered (and for the distant residuary heir chosen), read off the decisions
// that the classification, the share rules and the settlement recorded, and
// notes for the whole case. The sentences are built only when asked for.
#pragma once

#include "harzel/Rulings.h"
#include "harzel/Unit3.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace harzel {

enum class Status : std::uint8_t {
    sharer,                       // ashâb-ı ferâiz
    residuaryByHimself,           // asabe bi-nefsihî
    residuaryWithAnother,         // asabe bi'l-gayr
    residuaryTogetherWithAnother, // asabe me'a'l-gayr
    sharerAndResiduary,           // a sixth and the residue
    excluded,                     // mahcûb (hacb-ı hırmân)
    nothingLeft,                  // a residuary heir for whom the sharers left nothing
};

struct ExplanationRecord {
    std::string_view heirName; // the class's count name ("father"), "asabe" for a distant class
    std::string_view caption;  // as the entry or the residuary window shows it (UTF-8)
    std::int32_t count = 0;
    Reason reason = Reason::none;
    HeirSet by = 0; // the classes that exclude, reduce, share or make residuary
};

enum class NoteKind : std::uint8_t { awl, radd, spouseMotherFather, distantResiduary };

struct CaseNote {
    NoteKind kind = NoteKind::awl;
    std::int32_t denominatorBefore = 0; // 'awl
    std::int32_t denominatorAfter = 0;  // 'awl
    HeirSet heirs = 0;                  // radd: who takes part; the spouse of that case
    std::string_view caption;           // the distant residuary class
    std::int32_t count = 0;             // of the distant residuary class
};

struct Explanation {
    std::array<ExplanationRecord, heirClassCount + 1> recordSlots{};
    int recordCount = 0;
    std::array<CaseNote, 4> noteSlots{};
    int noteCount = 0;

    std::span<const ExplanationRecord> records() const {
        return {recordSlots.data(), static_cast<std::size_t>(recordCount)};
    }
    std::span<const CaseNote> notes() const {
        return {noteSlots.data(), static_cast<std::size_t>(noteCount)};
    }
};

// The explanation of a state settled for the report. Throws std::logic_error
// when an entered class has no recorded decision, which no household reaches.
Explanation explain(const CalculationState& settled);

// The same into an explanation that a batch refills from case to case.
void fillExplanation(const CalculationState& settled, Explanation& explanation);

Status statusOf(Reason reason);
std::string_view reasonCode(Reason reason); // stable, for programs: "ascendantSixthBesideMale"
std::string_view statusCode(Status status); // "sharer", "residuary", ... "excluded"
std::string_view fractionOf(Reason reason); // "1/6", "1/3 of the remainder"; empty when none
std::string_view sourceOf(Reason reason);   // "Nisâ 4/11"; empty when none
std::string_view noteCode(NoteKind kind);   // "awl", "radd", ...

// Whether the sentence of the reason names the classes behind it ("by").
bool namesHeirs(Reason reason);

// The Turkish sentence of a record or a note.
std::string explanationText(const ExplanationRecord& record);
std::string noteText(const CaseNote& note);

// The same sentences composed straight onto the end of out, for a writer that
// fills one buffer with many of them.
void appendExplanationText(std::string& out, const ExplanationRecord& record);
void appendNoteText(std::string& out, const CaseNote& note);

} // namespace harzel
