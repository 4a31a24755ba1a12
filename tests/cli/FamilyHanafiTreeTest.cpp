// SPDX-License-Identifier: GPL-3.0-or-later
// harzel-cli --family --law both: the Hanafi shares and amounts of trees whose
// persons stand beyond the 22 classes as they are named (a brother's son's
// son, a great-great-grandchild) or are related by two ties, and a later
// deceased whom only the distant kindred inherit, run as the real program.
#include "ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <ostream>

namespace harzel::cli::test {
namespace {

using Json = nlohmann::ordered_json;

struct TreeRow {
    const char* name;
    const char* tree;
    // "KEY hanafi hanafiAmount; ..." for each who takes under either law, in the
    // comparison's order.
    const char* compare;
};

void PrintTo(const TreeRow& row, std::ostream* out) {
    *out << row.name;
}

const TreeRow rows[] = {
    {"WidowAndFullBrothersSonsSon",
     R"({"sex": "male", "spouse": {"id": "W"}, "siblings": [{"alive": false, "sex": "male",
         "children": [{"alive": false, "sex": "male", "children": [
         {"id": "N", "alive": true, "sex": "male"}]}]}]})",
     "W 1/4 300.00; N 3/4 900.00"},
    {"GreatNephewBeforeTheUncle",
     R"({"sex": "male", "siblings": [{"alive": false, "sex": "male", "children": [
         {"alive": false, "sex": "male", "children": [{"id": "N", "alive": true, "sex": "male"}]}]}],
         "grandparents": {"paternalChildren": [{"id": "U", "alive": true, "sex": "male"}]}})",
     "N 1 1200.00"},
    {"WidowGreatGreatGrandsonAndBrother",
     R"({"sex": "male", "spouse": {"id": "W"}, "siblings": [{"id": "B", "alive": true,
         "sex": "male"}], "children": [{"alive": false, "sex": "male", "children": [
         {"alive": false, "sex": "male", "children": [{"alive": false, "sex": "male", "children": [
         {"id": "G", "alive": true, "sex": "male"}]}]}]}]})",
     "W 1/8 150.00; G 7/8 1050.00"},
    {"GreatGreatGranddaughterAndBrother",
     R"({"sex": "male", "siblings": [{"id": "B", "alive": true, "sex": "male"}], "children": [
         {"alive": false, "sex": "male", "children": [{"alive": false, "sex": "male", "children": [
         {"alive": false, "sex": "male", "children": [{"id": "G", "alive": true,
         "sex": "female"}]}]}]}]})",
     "G 1/2 600.00; B 1/2 600.00"},
    {"HusbandWhoIsHerUnclesSon",
     R"({"sex": "female", "spouse": {"id": "H", "sex": "male"}, "grandparents": {
         "paternalChildren": [{"alive": false, "sex": "male", "children": [
         {"id": "H", "alive": true, "sex": "male"}, {"id": "K", "alive": true, "sex": "male"}]}]}})",
     "H 3/4 900.00; K 1/4 300.00"},
    {"GreatGrandsonOfTwoLinesDaughterListedFirst",
     R"({"sex": "male", "siblings": [{"id": "B", "alive": true, "sex": "male"}], "children": [
         {"alive": false, "sex": "female", "children": [{"alive": false, "sex": "female",
         "children": [{"id": "G", "alive": true, "sex": "male"}]}]}, {"alive": false,
         "sex": "male", "children": [{"alive": false, "sex": "male", "children": [
         {"id": "G", "alive": true, "sex": "male"}]}]}]})",
     "G 1 1200.00"},
};

std::string compareText(const Json& compare) {
    std::string text;
    for (const Json& row : compare) {
        text += text.empty() ? "" : "; ";
        text += row["key"].get<std::string>() + " " + row["hanafi"].get<std::string>() + " " +
                row["hanafiAmount"].get<std::string>();
    }
    return text;
}

class FamilyHanafiTreeRun : public testing::TestWithParam<TreeRow> {};

TEST_P(FamilyHanafiTreeRun, ComparesTheBooksShares) {
    const TreeRow& row = GetParam();
    const ProgramRun run =
        runCli({"--family", "-", "--law", "both", "--json", "--estate", "1200"}, row.tree);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(compareText(Json::parse(run.out)["compare"]), row.compare);
}

INSTANTIATE_TEST_SUITE_P(Trees, FamilyHanafiTreeRun, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

// The son dies leaving only his sister's son, of the distant kindred: his
// death is divided as a single one, and both laws' sides are given.
TEST(FamilyHanafiTree, DividesALaterDeceasedOfTheDistantKindredApart) {
    const ProgramRun run = runCli({"--family", "-", "--law", "both", "--json", "--estate", "1200"},
                                  R"({"sex": "male", "children": [{"id": "S", "alive": true,
        "sex": "male", "laterDeath": {"deathDate": "2024-01-01", "siblings": [{"alive": false,
        "sex": "female", "children": [{"id": "N", "alive": true, "sex": "male"}]}]}},
        {"id": "D", "alive": true, "sex": "female"}]})");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Json result = Json::parse(run.out);
    EXPECT_EQ(result["compare"], Json::parse(R"([
        {"key":"D","hanafi":"1/3","statutory":"1/2","difference":"-1/6",
         "hanafiAmount":"400.00","statutoryAmount":"600.00"},
        {"key":"N","hanafi":"2/3","statutory":"1/2","difference":"1/6",
         "hanafiAmount":"800.00","statutoryAmount":"600.00"}])"));
    EXPECT_EQ(result["hanafi"]["familyNotes"].back(),
              "Oğlu sonradan öldü; ondan yalnız eşi veya zevi'l-erhâm mirasçı olduğundan, "
              "münâsaha tablosunun satırlarında yer almadıkları için ölümü tabloya girmedi: tek "
              "ölüm gibi taksim edildi ve tablodaki payı bu taksime göre geçti: N 1.");
}

} // namespace
} // namespace harzel::cli::test
