// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassificationCase.h"

namespace harzel::testing {
namespace {

// A row holds its name, the counts as typed, the fixed shares as label, persons and fraction, and
// the residuary heirs as male label, count, female label, count. DaughterAndSonsDaughter expects
// 1/2 and 1/6, which together make 2/3. A class that is typed but excluded shows up in neither
// expected list, as sonsDaughters does in TwoDaughtersExcludeSonsDaughter. Labels depend on the
// role and the company: daughters are KIZ with a fixed share but KIZI beside a son, and
// sonsSonsSons is spelled differently once sonsSonsDaughters inherit with it. Typing order does
// not matter: one row lists sonsSonsSons before the daughters.
const ClassificationCase descendantCases[] = {
    {"OneDaughter", {{"daughters", "1"}}, {{"KIZ", 1, 1, 2}}, {}},
    {"ThreeDaughters", {{"daughters", "3"}}, {{"KIZ", 3, 2, 3}}, {}},
    {"SonAndTwoDaughters", {{"sons", "1"}, {"daughters", "2"}}, {}, {"OGLU", 1, "KIZI", 2}},
    {"TwoSonsOneDaughter", {{"sons", "2"}, {"daughters", "1"}}, {}, {"OGLU", 2, "KIZI", 1}},
    {"TwoSons", {{"sons", "2"}}, {}, {"OGLU", 2, "", 0}},
    {"SonsSon", {{"sonsSons", "1"}}, {}, {"OGLUNUN OGLU", 1, "", 0}},
    {"SonExcludesGrandchildren",
     {{"sons", "1"}, {"sonsSons", "2"}, {"sonsDaughters", "2"}, {"sonsSonsDaughters", "1"}},
     {},
     {"OGLU", 1, "", 0}},
    {"DaughterAndSonsDaughter",
     {{"daughters", "1"}, {"sonsDaughters", "1"}},
     {{"KIZ", 1, 1, 2}, {"OGLUN KIZI", 1, 1, 6}},
     {}},
    {"DaughterAndThreeSonsDaughters",
     {{"daughters", "1"}, {"sonsDaughters", "3"}},
     {{"KIZ", 1, 1, 2}, {"OGLUN KIZI", 3, 1, 6}},
     {}},
    {"TwoDaughtersExcludeSonsDaughter",
     {{"daughters", "2"}, {"sonsDaughters", "1"}},
     {{"KIZ", 2, 2, 3}},
     {}},
    {"TwoDaughtersSonsDaughterJoinsSonsSonsSon",
     {{"daughters", "2"}, {"sonsDaughters", "1"}, {"sonsSonsSons", "1"}},
     {{"KIZ", 2, 2, 3}},
     {"OGLUNUN OGLUNUN OGLU", 1, "OGLUNUN KIZI", 1}},
    {"TwoDaughtersTwoSonsDaughtersSonsSonsSon",
     {{"sonsSonsSons", "1"}, {"sonsDaughters", "2"}, {"daughters", "2"}},
     {{"KIZ", 2, 2, 3}},
     {"OGLUNUN OGLUNUN OGLU", 1, "OGLUNUN KIZI", 2}},
    {"SonsDaughterWithShareBesideSonsSonsSon",
     {{"daughters", "1"}, {"sonsDaughters", "1"}, {"sonsSonsSons", "1"}},
     {{"KIZ", 1, 1, 2}, {"OGLUN KIZI", 1, 1, 6}},
     {"OGLUNUN OGLUNUN OGLU", 1, "", 0}},
    {"SonsDaughterAloneBesideTwoSonsSonsSons",
     {{"sonsSonsSons", "2"}, {"sonsDaughters", "1"}},
     {{"OGLUN KIZI", 1, 1, 2}},
     {"OGLUNUN OGLUNUN OGLU", 2, "", 0}},
    {"SonsSonAndTwoSonsDaughters",
     {{"sonsSons", "1"}, {"sonsDaughters", "2"}},
     {},
     {"OGLUN OGLU", 1, "OGLUN KIZI", 2}},
    {"TwoSonsDaughters", {{"sonsDaughters", "2"}}, {{"OGLUN KIZI", 2, 2, 3}}, {}},
    {"OneSonsSonsDaughter", {{"sonsSonsDaughters", "1"}}, {{"OGLUN OGLUNUN KIZI", 1, 1, 2}}, {}},
    {"DaughterAndTwoSonsSonsDaughters",
     {{"daughters", "1"}, {"sonsSonsDaughters", "2"}},
     {{"KIZ", 1, 1, 2}, {"OGLUN OGLUNUN KIZI", 2, 1, 6}},
     {}},
    {"SonsSonsDaughterCompletesBesideOneSonsDaughter",
     {{"sonsDaughters", "1"}, {"sonsSonsDaughters", "1"}},
     {{"OGLUN KIZI", 1, 1, 2}, {"OGLUN OGLUNUN KIZI", 1, 1, 6}},
     {}},
    {"DaughterAndSonsDaughterExcludeSonsSonsDaughters",
     {{"daughters", "1"}, {"sonsDaughters", "1"}, {"sonsSonsDaughters", "2"}},
     {{"KIZ", 1, 1, 2}, {"OGLUN KIZI", 1, 1, 6}},
     {}},
    {"TwoDaughtersSonsSonsDaughterAndSon",
     {{"daughters", "2"}, {"sonsSonsDaughters", "1"}, {"sonsSonsSons", "1"}},
     {{"KIZ", 2, 2, 3}},
     {"OGLUN OGLUNUN OGLU", 1, "OGLUN OGLUNUN KIZI", 1}},
    {"SonsDaughterJoinsSonsSonsDaughterBesideTheirBrother",
     {{"daughters", "2"},
      {"sonsDaughters", "1"},
      {"sonsSonsDaughters", "1"},
      {"sonsSonsSons", "2"}},
     {{"KIZ", 2, 2, 3}},
     {"OGLUN OGLUNUN OGLU", 2, "OGLUN KIZI VE OGLUN OGLUNUN KIZI", 2}},
    {"SonsDaughterKeepsHerSixth",
     {{"daughters", "1"},
      {"sonsDaughters", "1"},
      {"sonsSonsDaughters", "1"},
      {"sonsSonsSons", "1"}},
     {{"KIZ", 1, 1, 2}, {"OGLUN KIZI", 1, 1, 6}},
     {"OGLUN OGLUNUN OGLU", 1, "OGLUN OGLUNUN KIZI", 1}},
    {"TwoSonsDaughtersSonsSonsDaughterAndSon",
     {{"sonsDaughters", "2"}, {"sonsSonsDaughters", "1"}, {"sonsSonsSons", "1"}},
     {{"OGLUN KIZI", 2, 2, 3}},
     {"OGLUN OGLUNUN OGLU", 1, "OGLUN OGLUNUN KIZI", 1}},
};

// GoogleTest ties a parameter list to a fixture class, so this empty subclass gives the table
// above a suite of its own and keeps its rows apart from other tables built on the same base.
class DescendantShares : public ClassificationTable {};

// Runs once for each row; the comparison itself is inherited, so a new case needs only a new row
// in the table.
TEST_P(DescendantShares, SlotsAndResiduary) {
    expectClassification();
}

// Row names become part of the test names, so each must be unique in the table and made of
// letters, digits and underscores only; otherwise GoogleTest rejects the suite.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, DescendantShares, ::testing::ValuesIn(descendantCases),
                         caseName);

} // namespace
} // namespace harzel::testing
