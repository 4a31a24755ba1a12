// SPDX-License-Identifier: GPL-3.0-or-later
// The classical layout of the Sirājiyya's four deaths: columns with their
// multipliers, rows grouped and marked, one sentence per step, the result.
#include "SuccessionBuilders.h"
#include "harzel/Succession.h"
#include "harzel/SuccessionRows.h"
#include "harzel/SuccessionTexts.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace harzel::test {
namespace {

// Composes four linked deaths and checks the views drawn from the result: columns, rows, figures,
// step sentences and labels. The first household has base 16, of which the husband holds 4, the
// daughter 9 and the mother 3, and they die in that order. In the third problem the link makes the
// daughter's grandmother the same person as the first problem's mother, so her two shares are
// joined before the fourth problem divides them. The other composed cases build smaller inputs of
// their own.
SuccessionResult sirajiyya() {
    SuccessionInput input;
    input.problems = {household({{"husband", 1}, {"daughters", 1}, {"mother", 1}}),
                      death("1.husband.1", {{"wives", 1}, {"mother", 1}, {"father", 1}}),
                      death("1.daughters.1", {{"sons", 2}, {"daughters", 1}, {"mothersMother", 1}},
                            {{"mothersMother.1", "1.mother.1"}}),
                      death("1.mother.1", {{"husband", 1}, {"fullBrothers", 2}})};
    return composeSuccession(input).result();
}

TEST(SuccessionTableTest, ColumnsCarryTheirBasesAndMultipliers) {
    const std::vector<SuccessionColumn> columns = successionColumns(sirajiyya());
    std::vector<std::string> captions;
    std::vector<std::int64_t> bases;
    std::vector<std::optional<std::int64_t>> multipliers;
    for (const SuccessionColumn& column : columns) {
        captions.push_back(column.caption);
        bases.push_back(column.base);
        multipliers.push_back(column.multiplier);
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"M1", "M2", "C2", "M3", "C3", "M4", "C4"}));
    EXPECT_EQ(bases, (std::vector<std::int64_t>{16, 4, 16, 6, 32, 4, 128}));
    // A combined base times its multiplier is the next combined base: 16 × 1 = 16, 16 × 2 = 32, 32
    // × 4 = 128. M2, M3 and M4 carry the factor for their own shares instead. C4 has no multiplier
    // because no death follows it.
    EXPECT_EQ(multipliers,
              (std::vector<std::optional<std::int64_t>>{1, 1, 2, 3, 4, 9, std::nullopt}));
}

TEST(SuccessionTableTest, RowsGroupEqualPersonsAndEndAtDeath) {
    const SuccessionResult result = sirajiyya();
    const std::vector<SuccessionColumn> columns = successionColumns(result);
    std::vector<std::string> labels;
    for (const SuccessionRow& row : successionRows(result)) {
        labels.push_back(row.label);
    }
    EXPECT_EQ(labels,
              (std::vector<std::string>{"M1 kızı 1/1 †", "M1 kocası 1/1 †", "M1 annesi 1/1 †",
                                        "M2 karısı 1/1", "M2 babası 1/1", "M2 annesi 1/1",
                                        "M3 oğlu (2 kişi, herbiri)", "M3 kızı 1/1", "M4 kocası 1/1",
                                        "M4 ana-baba bir erkek kardeşi (2 kişi, herbiri)"}));
    // Persons come in the order of the entry window's lines. The
    // grandmother: her first share, carried, her share from her
    // granddaughter added, then her own death.
    std::vector<std::optional<std::int64_t>> grandmother;
    for (const SuccessionColumn& column : columns) {
        // Index 2 is the first problem's mother: the daughter comes before the husband here,
        // although the input names him first. Her figure in C3 is 3 × 2 + 1 × 3 = 9. A column in
        // which she has no share, or which follows her death, gives nullopt, not zero.
        grandmother.push_back(columnFigure(result, column, 2));
    }
    EXPECT_EQ(grandmother, (std::vector<std::optional<std::int64_t>>{3, std::nullopt, 3, 1, 9,
                                                                     std::nullopt, std::nullopt}));
}

TEST(SuccessionTableTest, OneSentencePerStep) {
    const SuccessionResult result = sirajiyya();
    std::vector<std::string> sentences;
    for (const SuccessionStep& step : result.steps) {
        sentences.push_back(stepSentence(result, step));
    }
    // The factors come from the share held and the new base, divided by what they have in common.
    // 9 and 6 share 3, so the table takes 6 / 3 = 2 and the problem 9 / 3 = 3. 9 and 4 share
    // nothing and are used whole, while 4 and 4 leave 1 for both.
    EXPECT_EQ(sentences,
              (std::vector<std::string>{
                  "2. mesele: M1 kocası 1/1 öldü; elindeki 4 ile meselenin tashihi 4 arasında "
                  "istikamet var; önceki tablo değişmez, bu mesele 1 (vefk) ile çarpılır; câmia "
                  "16.",
                  "3. mesele: M1 kızı 1/1 öldü; elindeki 9 ile meselenin tashihi 6 arasında "
                  "tevâfuk (1/3 ile) var; önceki tablo 2 ile, bu mesele 3 (vefk) ile çarpılır; "
                  "câmia 32.",
                  "4. mesele: M1 annesi 1/1 öldü; elindeki 9 ile meselenin tashihi 4 arasında "
                  "tebâyün var; önceki tablo 4 ile, bu mesele 9 (vefk) ile çarpılır; câmia 128."}));
    EXPECT_EQ(resultText(result), "Sonuç: payda 128");
    // The first problem opens the table without a step, so index 1 is the third problem.
    EXPECT_EQ(stepSummary(result.steps[1]),
              "3. mesele: tevâfuk (1/3 ile), önceki ×2, bu mesele ×3");
}

TEST(SuccessionTableTest, ResultNamesTheReductionWhenThereIsOne) {
    SuccessionInput input;
    input.problems = {household({{"sons", 3}}),
                      death("1.sons.1", {{"fullBrothers", 2}},
                            {{"fullBrothers.1", "1.sons.2"}, {"fullBrothers.2", "1.sons.3"}})};
    const SuccessionResult result = composeSuccession(input).result();
    // Three sons hold 1 of 3 each. The dead son's 1 does not divide between two brothers, so the
    // base becomes 3 × 2 = 6 and each survivor has 2 + 1 = 3. All of it divides by 3, which leaves
    // 1 of 2.
    EXPECT_EQ(result.combinedBase(), 6);
    EXPECT_EQ(resultText(result), "Sonuç: payda 2 (câmia 6, ihtisar ÷3)");
    // The label still counts three sons: it numbers the persons of the problem, not the survivors.
    EXPECT_EQ(personLabel(result, 1), "M1 oğlu 2/3");
    EXPECT_EQ(result.reducedAmount(1), 1);
}

TEST(SuccessionTableTest, GroupsDigitsTheTurkishWay) {
    struct Row {
        std::int64_t value;
        std::string text;
    };
    // The values lie on both sides of a new group, and the minus sign must not count as a digit:
    // -1000 gives -1.000.
    for (const Row& row : {Row{0, "0"}, Row{999, "999"}, Row{1430, "1.430"}, Row{12870, "12.870"},
                           Row{1234567, "1.234.567"}, Row{-1000, "-1.000"}}) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(groupedNumber(row.value), row.text);
    }
}

TEST(SuccessionTableTest, ResiduaryRowIsNamedByItsClass) {
    SuccessionInput input;
    input.problems = {household({{"husband", 1}, {"maternalSiblings", 2}, {"asabe", 1}}, 3)};
    const SuccessionResult result = composeSuccession(input).result();
    // Index 3 follows the husband and the two siblings. The label shows the residuary's own name,
    // while the id keeps the count name from the input.
    EXPECT_EQ(personLabel(result, 3), "M1 Amca 1/1");
    EXPECT_EQ(personId(result, 3), "1.asabe.1");
}

TEST(SuccessionTableTest, EachProblemNamesItsHeirsFromItsOwnDeceasedAndWhyAZero) {
    // The son dies leaving a son of his own: his brother, the table's other
    // son, takes nothing of his estate; his mother is the first one's wife.
    SuccessionInput input;
    input.problems = {household({{"sons", 2}, {"wives", 1}}),
                      death("1.sons.1", {{"sons", 1}, {"mother", 1}, {"fullBrothers", 1}},
                            {{"mother.1", "1.wives.1"}, {"fullBrothers.1", "1.sons.2"}})};
    const SuccessionResult result = composeSuccession(input).result();
    struct Row {
        std::string label;
        std::int64_t siham;
        std::string reason;
    };
    std::vector<Row> rows;
    for (const ProblemEntry& entry : result.problems[1].entries) {
        rows.push_back({entryLabel(result, 1, entry), entry.siham, zeroReason(result, 1, entry)});
    }
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].label, "M2 oğlu 1/1");
    EXPECT_EQ(rows[1].label, "M2 ana-baba bir erkek kardeşi 1/1 (tabloda M1 oğlu 2/2)");
    EXPECT_EQ(rows[2].label, "M2 annesi 1/1 (tabloda M1 karısı 1/1)");
    EXPECT_EQ(rows[1].siham, 0);
    EXPECT_EQ(rows[1].reason, "Erkek kardeş: oğlu bulunduğu için mahcûbdur; mirastan pay almaz.");
    EXPECT_EQ(rows[0].reason, "");
    EXPECT_EQ(rows[2].reason, "");
    // The first problem names its own as the table does.
    EXPECT_EQ(entryLabel(result, 0, result.problems[0].entries[0]), "M1 oğlu 1/2");
}

} // namespace
} // namespace harzel::test
