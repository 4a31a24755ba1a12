/*
 * Checks which fixed shares and which residuary come out for a husband, wives or a male ascendant,
 * alone or beside descendants and brothers. Each table row pairs the entered counts, given as
 * text, with the expected slots and residuary, and the parameterised test checks it through
 * expectClassification from the ClassificationTable fixture. The fractions are those before
 * settlement, so they need not share a denominator or add up to 1.
 */
#include "ClassificationCase.h"

namespace harzel::testing {
namespace {

// A slot reads name, heads, numerator, denominator, and the heads share one fraction: three wives
// beside a daughter have a single 1/8 among them. Rows list a daughter's slot before the spouse's
// and the spouse's before the father's. The father has three outcomes: 1/6 beside a son, 1/6 and
// the residue beside a daughter, the residue alone without descendants.
const ClassificationCase spouseAndPaternalCases[] = {
    {"Husband", {{"husband", "1"}}, {{"ZEVC", 1, 1, 2}}, {}},
    {"HusbandBesideSonsSonsDaughter",
     {{"husband", "1"}, {"sonsSonsDaughters", "1"}},
     {{"OGLUN OGLUNUN KIZI", 1, 1, 2}, {"ZEVC", 1, 1, 4}},
     {}},
    {"TwoWives", {{"wives", "2"}}, {{"ZEVCE", 2, 1, 4}}, {}},
    {"ThreeWivesBesideDaughter",
     {{"wives", "3"}, {"daughters", "1"}},
     {{"KIZ", 1, 1, 2}, {"ZEVCE", 3, 1, 8}},
     {}},
    {"FatherBesideSon", {{"father", "1"}, {"sons", "1"}}, {{"BABA", 1, 1, 6}}, {"OGLU", 1, "", 0}},
    {"FatherBesideDaughter",
     {{"father", "1"}, {"daughters", "1"}},
     {{"KIZ", 1, 1, 2}, {"BABA", 1, 1, 6}},
     {"BABA", 1, "", 0}},
    {"FatherAlone", {{"father", "1"}}, {}, {"BABA", 1, "", 0}},
    {"HusbandAndFather",
     {{"husband", "1"}, {"father", "1"}},
     {{"ZEVC", 1, 1, 2}},
     {"BABA", 1, "", 0}},
    {"FathersFatherBesideSonsSon",
     {{"fathersFather", "1"}, {"sonsSons", "1"}},
     {{"BABASININ BABASI", 1, 1, 6}},
     {"OGLUNUN OGLU", 1, "", 0}},
    {"FathersFatherBesideTwoSonsDaughters",
     {{"fathersFather", "1"}, {"sonsDaughters", "2"}},
     {{"OGLUN KIZI", 2, 2, 3}, {"BABASININ BABASI", 1, 1, 6}},
     {"BABASININ BABASI", 1, "", 0}},
    {"FathersFathersFatherBesideDaughter",
     {{"fathersFathersFather", "1"}, {"daughters", "1"}},
     {{"KIZ", 1, 1, 2}, {"BABANIN BABASININ BABASI: ", 1, 1, 6}},
     {"BABASININ BABASININ BABASI", 1, "", 0}},
    {"FathersFathersFatherAlone",
     {{"fathersFathersFather", "1"}},
     {},
     {"BABASININ BABASININ BABASI", 1, "", 0}},
    {"FatherExcludesFathersFather",
     {{"father", "1"}, {"fathersFather", "1"}},
     {},
     {"BABA", 1, "", 0}},
    {"FatherExcludesBrothers",
     {{"father", "1"}, {"fathersFather", "1"}, {"fullBrothers", "3"}},
     {},
     {"BABA", 1, "", 0}},
    {"FathersFatherExcludesBrothers",
     {{"fathersFather", "1"}, {"fullBrothers", "3"}},
     {},
     {"BABASININ BABASI", 1, "", 0}},
    {"SonDaughterWifeFather",
     {{"sons", "1"}, {"daughters", "1"}, {"wives", "1"}, {"father", "1"}},
     {{"ZEVCE", 1, 1, 8}, {"BABA", 1, 1, 6}},
     {"OGLU", 1, "KIZI", 1}},
};

class SpousePaternalShares : public ClassificationTable {};

TEST_P(SpousePaternalShares, SlotsAndResiduary) {
    expectClassification();
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, SpousePaternalShares,
                         ::testing::ValuesIn(spouseAndPaternalCases), caseName);

} // namespace
} // namespace harzel::testing
