// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/SchoolReport.h"

#include "harzel/Hundredths.h"
#include "harzel/KinDivision.h"
#include "harzel/Report.h"
#include "harzel/SchoolExplanation.h"

#include <algorithm>
#include <utility>

namespace harzel {
namespace {

constexpr std::string_view tenzilSource =
    "İbn Kudâme, el-Muğnî; Nevevî, Ravdatü't-Tâlibîn (esah görüş); Mevâhibü'l-Celîl";

// Each person's amount beside his line, as a Hanafi case's text has it.
void appendAmount(std::string& out, const EstateSettlement* amounts, std::size_t line) {
    if (amounts != nullptr) {
        out += "  ";
        appendHundredths(out, amounts->lines.at(line).perPerson);
    }
}

// The treasury's part, and with an estate its amount and the kuruş that
// cutting every amount leaves over.
void appendTreasuryLine(std::string& out, const SchoolDivision& school,
                        const EstateSettlement* amounts, std::string_view lineEnd) {
    if (school.treasuryShare != 0) {
        out += "BEYTULMAL  ";
        out += reducedShareText(school.treasuryShare, school.division.denominator);
        if (amounts != nullptr) {
            out += "  ";
            appendHundredths(out, amounts->treasury);
        }
        out += lineEnd;
    }
    if (amounts != nullptr) {
        // With nobody at all and no treasury's line the whole goes to the
        // treasury, and nothing is cut.
        const bool whole = school.treasuryShare == 0 && school.division.toTreasury();
        out += whole ? treasuryCaption : remainderCaption;
        out += "  ";
        appendHundredths(out, whole ? amounts->treasury : amounts->remainder);
        out += lineEnd;
    }
}

// The report of the kindred by tenzîl: the spouse and every relative, then
// how they were divided.
void appendKinReport(std::string& out, const SchoolDivision& school,
                     const EstateSettlement* amounts, std::string_view lineEnd) {
    const Division& division = school.division;
    const auto lines = division.lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        appendPersonLine(out, lines[i].count, lines[i].label, lines[i].share, division.denominator);
        appendAmount(out, amounts, i);
        out += lineEnd;
    }
    if (division.kin->outcome == KinOutcome::division) {
        out += "ZEVI'L-ERHAM TENZIL ILE TAKSIM EDILDI";
        out += lineEnd;
    } else if (division.kin->outcome == KinOutcome::raddToSpouse) {
        out += "KALAN ESE REDDEDILDI";
        out += lineEnd;
    }
}

void appendTreasuryNote(std::string& out, const SchoolDivision& school, std::string_view lineEnd) {
    if (const std::string treasury = treasuryNoteText(school); !treasury.empty()) {
        out += treasury;
        out += lineEnd;
    }
}

void appendSentences(std::string& out, const SchoolDivision& school, const Explanation& explanation,
                     std::string_view lineEnd) {
    out += lineEnd;
    if (school.division.kin) {
        for (const DivisionLine& line : school.division.lines()) {
            appendKinSentence(out, school, line);
            out += lineEnd;
        }
    } else {
        for (const ExplanationRecord& record : explanation.records()) {
            appendSchoolExplanationText(out, record, school);
            out += lineEnd;
        }
        for (const CaseNote& note : explanation.notes()) {
            appendNoteText(out, note);
            out += lineEnd;
        }
    }
    appendTreasuryNote(out, school, lineEnd);
}

// Pads by the letters shown, not the bytes: "â" takes two.
void appendPadded(std::string& out, std::string_view text, std::size_t to) {
    out += text;
    std::size_t shown = 0;
    for (const char c : text) {
        shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    for (; shown < to; ++shown) {
        out += ' ';
    }
}

} // namespace

void appendSchoolHeading(std::string& out, SchoolChoice choice, std::string_view lineEnd) {
    out += "Mezhep: ";
    out += schoolCaption(choice.school);
    if (treasuryView(choice)) {
        out += " (klasik görüş)";
    }
    out += lineEnd;
}

void appendKinSentence(std::string& out, const SchoolDivision& school, const DivisionLine& line) {
    const SchoolChoice choice = school.choice;
    if (line.heirs.kin.empty()) {
        out += line.label == "ZEVC" ? "Zevc" : "Zevce";
        out += ": zevi'l-erhâm eşin payını düşürmediği için tam payını alır";
        out += school.division.kin->outcome == KinOutcome::raddToSpouse
                   ? "; başka vâris bulunmadığından kalan da ona reddedilir (sonraki görüş)."
                   : ".";
        out += " (Nisâ 4/12)";
        return;
    }
    if (treasuryView(choice)) {
        out += kinPhrase(line.heirs.kin);
        out += ": ";
        out += schoolCaption(choice.school);
        out += " mezhebine göre (klasik görüş) zevi'l-erhâm mirasçı olmaz; kalan beytülmâle "
               "kalır. (";
        out += schoolRuleSource(SchoolPoint::treasury, choice.school);
        out += ')';
        return;
    }
    if (line.share == 0) {
        out += kinReasonSentence(line.heirs.kin, line.kinReason);
        return;
    }
    out += kinPhrase(line.heirs.kin);
    out += ": ";
    out += schoolCaption(choice.school);
    out += " mezhebine göre tenzîl ile aracı olduğu vârisin yerine konur ve onun payından ";
    out += reducedShareText(line.share, school.division.denominator);
    out += " alır. (";
    out += tenzilSource;
    out += ')';
}

void appendSchoolReport(std::string& out, const SchoolDivision& school,
                        const Explanation& explanation, bool explain, std::string_view lineEnd,
                        const EstateSettlement* amounts) {
    appendSchoolHeading(out, school.choice, lineEnd);
    const Division& division = school.division;
    if (division.kin) {
        out += distantKindredGreeting;
        out += lineEnd;
        appendKinReport(out, school, amounts, lineEnd);
    } else {
        for (const ReportRecord& record : ReportRecords(division)) {
            appendRecordText(out, division, record);
            if (record.kind == ReportRecordKind::person) {
                appendAmount(out, amounts, static_cast<std::size_t>(record.line));
            }
            out += lineEnd;
        }
    }
    appendTreasuryLine(out, school, amounts, lineEnd);
    if (explain) {
        appendSentences(out, school, explanation, lineEnd);
    }
}

SchoolTable schoolTable(std::span<const SchoolDivision, schoolCount> divisions,
                        const HeirEntries& entries) {
    SchoolTable table;
    std::vector<ComparedHeir> heirs;
    const auto addRow = [&](std::string name, std::string_view caption, std::int32_t count,
                            const HeirIdentity& identity) {
        table.rows.push_back({std::move(name), std::string(caption), count, {}, {}, false});
        heirs.push_back({identity, count});
    };
    const Division& hanafi = divisions[0].division;
    table.distantKindred = hanafi.kin.has_value();
    if (hanafi.kin) {
        for (const DivisionLine& line : hanafi.lines()) {
            if (line.heirs.kin.empty()) {
                const int index = line.heirs.contains(heirClassIndex("husband"))
                                      ? heirClassIndex("husband")
                                      : heirClassIndex("wives");
                const HeirClass& spouse = heirClasses[static_cast<std::size_t>(index)];
                addRow(std::string(spouse.countName), spouse.turkishName, line.count, line.heirs);
            } else {
                addRow(kinPathKey(line.heirs.kin), kinPhrase(line.heirs.kin), line.count,
                       line.heirs);
            }
        }
    } else {
        for (std::size_t i = 0; i < heirClasses.size(); ++i) {
            const std::string& text = entries[i];
            if (text != "0" && !text.empty()) {
                addRow(std::string(heirClasses[i].countName), heirClasses[i].turkishName,
                       std::stoi(text), {.entryClasses = std::uint32_t{1} << i});
            }
        }
        for (const DivisionLine& line : hanafi.lines()) {
            if (line.heirs.distantClass != 0) {
                addRow("asabe", line.label, line.count, line.heirs);
            }
        }
    }
    const SchoolComparison comparison = compareSchools(divisions, heirs);
    const auto sharesOf = [](const SchoolRow& row) {
        std::array<std::string, schoolCount> shares;
        for (std::size_t s = 0; s < schoolCount; ++s) {
            shares[s] = reducedShareText(row.shares[s].share, row.shares[s].denominator);
        }
        return shares;
    };
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const SchoolRow& row = comparison.rows[r];
        table.rows[r].shares = sharesOf(row);
        table.rows[r].rules = row.rules;
        table.rows[r].differs = row.differs;
        table.rows[r].fractions = row.shares;
    }
    table.treasury = sharesOf(comparison.treasury);
    table.treasuryFractions = comparison.treasury.shares;
    table.treasuryDiffers = comparison.treasury.differs;
    table.anyTreasury = std::ranges::any_of(
        comparison.treasury.shares, [](const SchoolShare& share) { return share.share != 0; });
    return table;
}

void addSchoolAmounts(SchoolTable& table, Kurus divided) {
    EstateFigures figures;
    figures.gross = divided;
    const auto amountsOf = [&](const std::array<SchoolShare, schoolCount>& fractions) {
        std::array<Kurus, schoolCount> amounts{};
        for (std::size_t s = 0; s < schoolCount; ++s) {
            const LineShare one[] = {{1, fractions[s].share}};
            amounts[s] = settleEstate(figures, one, fractions[s].denominator).lines[0].perPerson;
        }
        return amounts;
    };
    for (SchoolTableRow& row : table.rows) {
        row.amounts = amountsOf(row.fractions);
    }
    table.treasuryAmounts = amountsOf(table.treasuryFractions);
    table.withAmounts = true;
}

void appendSchoolTable(std::string& out, const SchoolTable& table, std::string_view lineEnd) {
    std::size_t width = 6;
    for (const SchoolTableRow& row : table.rows) {
        width = std::max(width, row.caption.size() + std::to_string(row.count).size() + 4);
    }
    appendPadded(out, "Vâris", width);
    for (const School school : allSchools) {
        appendPadded(out, schoolCaption(school), 12);
    }
    out += lineEnd;
    const auto line = [&](std::string_view caption,
                          const std::array<std::string, schoolCount>& shares, bool differs) {
        appendPadded(out, caption, width);
        for (const std::string& share : shares) {
            appendPadded(out, share, 12);
        }
        if (differs) {
            out += '*';
        }
        out += lineEnd;
    };
    for (const SchoolTableRow& row : table.rows) {
        line(row.caption + " (" + std::to_string(row.count) + ")", row.shares, row.differs);
    }
    if (table.anyTreasury) {
        line("Beytülmâl", table.treasury, table.treasuryDiffers);
    }
    out += "Her pay bir kişinin terikeden payıdır; * mezheplerin ayrıldığı satır.";
    out += lineEnd;
    if (!table.withAmounts) {
        return;
    }
    const auto amounts = [](const std::array<Kurus, schoolCount>& kurus) {
        std::array<std::string, schoolCount> texts;
        for (std::size_t s = 0; s < schoolCount; ++s) {
            appendHundredths(texts[s], kurus[s]);
        }
        return texts;
    };
    out += "Kişi başına tutar:";
    out += lineEnd;
    for (const SchoolTableRow& row : table.rows) {
        line(row.caption + " (" + std::to_string(row.count) + ")", amounts(row.amounts),
             row.differs);
    }
    if (table.anyTreasury) {
        line("Beytülmâl", amounts(table.treasuryAmounts), table.treasuryDiffers);
    }
}

void appendSchoolTableSentences(std::string& out,
                                std::span<const SchoolDivision, schoolCount> divisions,
                                std::span<const Explanation, schoolCount> explanations,
                                std::string_view lineEnd) {
    for (std::size_t s = 1; s < schoolCount; ++s) {
        const SchoolDivision& school = divisions[s];
        if (school.notes.empty()) {
            continue;
        }
        out += lineEnd;
        appendSchoolHeading(out, school.choice, lineEnd);
        if (school.division.kin) {
            for (const DivisionLine& kinLine : school.division.lines()) {
                appendKinSentence(out, school, kinLine);
                out += lineEnd;
            }
            continue;
        }
        for (const ExplanationRecord& record : explanations[s].records()) {
            if (schoolNoteOf(record, school) != nullptr) {
                appendSchoolExplanationText(out, record, school);
                out += lineEnd;
            }
        }
        appendTreasuryNote(out, school, lineEnd);
    }
}

} // namespace harzel
