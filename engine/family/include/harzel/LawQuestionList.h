// SPDX-License-Identifier: GPL-3.0-or-later
// What the law of an earlier date of death must be told before it divides a
// family (the kind of the property before 4.10.1926, the spouse's choice
// under the 1926 text of the Civil Code, the paternity of a child born out
// of wedlock, whether a relative of art. 442 survived), asked of the first
// deceased and of each later deceased, and the answers written back into
// the family. The window asks these questions and the division refuses
// where they are unanswered: both from the same rules of the division.
#pragma once

#include "harzel/FamilyTree.h"
#include "harzel/People.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace harzel::family {

enum class LawQuestionKind { property, spouseChoice, paternity, art442 };

struct LawChoice {
    std::string key;     // as the family's file writes it: "mulk", "usufruct", "yes"
    std::string caption; // in Turkish: "mülk (emlâk)"
};

struct LawQuestion {
    LawQuestionKind kind = LawQuestionKind::property;
    // Whose estate: the first deceased's id (empty when his tree names
    // none), or a later deceased's key.
    std::string deceasedKey;
    std::string deceasedName;
    statute::DeathDate died;
    // Whom it asks about: the deceased himself (property, art. 442), the
    // surviving spouse, the child born out of wedlock.
    std::string personKey;
    std::string personName;
    std::string text; // the question, in Turkish
    std::vector<LawChoice> choices;
};

struct LawAnswer {
    LawQuestionKind kind = LawQuestionKind::property;
    std::string deceasedKey;
    std::string personKey;
    std::string choice; // the key of one of the question's choices

    bool operator==(const LawAnswer&) const = default;
};

// The questions the divisions of the tree need and it does not answer, the
// first deceased's first, then each later deceased's in order of death;
// `deceasedName` names the first deceased where the tree does not. Empty
// when every division has what it needs.
std::vector<LawQuestion> lawQuestions(const statute::FamilyTree& tree,
                                      std::string_view deceasedName = {});

// Writes the answers into the tree (the deceased's property, spouseChoice
// and art442, a child's paternity); an answer whose deceased or person the
// tree does not hold, or whose choice is no choice of its kind, is passed
// over.
void applyLawAnswers(statute::FamilyTree& tree, std::span<const LawAnswer> answers);

// The same into a document of persons: the deceased's PersonRecord, and the
// paternity of his child in the union he is a partner of.
void applyLawAnswers(statute::PeopleDocument& document, std::span<const LawAnswer> answers);

// The answers a tree already holds, as applyLawAnswers writes them.
std::vector<LawAnswer> lawAnswersOf(const statute::FamilyTree& tree);

} // namespace harzel::family
