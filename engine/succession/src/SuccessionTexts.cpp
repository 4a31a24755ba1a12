// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/SuccessionTexts.h"

#include "harzel/Join.h"
#include "harzel/Unit3.h"

namespace harzel {
namespace {

// Words the result of a succession for display: identifiers and labels of persons, names of
// relations, sentences about steps and the closing result line. Names start from a person's index
// in the result, which leads to the problem he first appears in and to his line there. The step
// texts are put together from those labels, relationText and groupedNumber, so a change to one of
// these shows in every sentence that uses it.
const SuccessionPerson& personAt(const SuccessionResult& result, int person) {
    return result.persons[static_cast<std::size_t>(person)];
}

const SuccessionProblem& firstProblemOf(const SuccessionResult& result, int person) {
    // SuccessionPerson::problem counts from 1, hence the subtraction before indexing.
    return result.problems[static_cast<std::size_t>(personAt(result, person).problem - 1)];
}

// "M2 karısı": the problem and the line's row name.
std::string rowName(const SuccessionResult& result, int person) {
    const SuccessionPerson& at = personAt(result, person);
    std::string name = join("M", std::to_string(at.problem), " ");
    // The caption of this line depends on the asabeClass of the person's own problem, so it cannot
    // come from the fixed table of lines.
    if (at.line == asabeLine) {
        name +=
            asabeCaptions.at(static_cast<std::size_t>(firstProblemOf(result, person).asabeClass));
    } else {
        name += successionLines[static_cast<std::size_t>(at.line)].rowName;
    }
    return name;
}

} // namespace

// Built from the problem number, the key of the line and the index within the line, as in
// "2.key.1", and so independent of the Turkish captions.
std::string personId(const SuccessionResult& result, int person) {
    const SuccessionPerson& at = personAt(result, person);
    return std::to_string(at.problem) + "." +
           std::string(successionLines[static_cast<std::size_t>(at.line)].key) + "." +
           std::to_string(at.index);
}

std::string personLabel(const SuccessionResult& result, int person) {
    const SuccessionPerson& at = personAt(result, person);
    // The count is taken from the problem the person first appears in, so the second of three
    // reads "2/3" in later tables too.
    const std::int32_t count =
        firstProblemOf(result, person).counts[static_cast<std::size_t>(at.line)];
    return join(rowName(result, person), " ", std::to_string(at.index), "/", std::to_string(count));
}

std::string entryLabel(const SuccessionResult& result, std::size_t problem,
                       const ProblemEntry& entry) {
    const SuccessionProblem& own = result.problems.at(problem);
    const std::size_t line = static_cast<std::size_t>(entry.line);
    const std::string_view row = entry.line == asabeLine
                                     ? asabeCaptions.at(static_cast<std::size_t>(own.asabeClass))
                                     : successionLines[line].rowName;
    std::string label = join("M", std::to_string(problem + 1), " ", row, " ",
                             std::to_string(entry.index), "/", std::to_string(own.counts[line]));
    if (personAt(result, entry.person).problem != static_cast<int>(problem + 1)) {
        label += join(" (tabloda ", personLabel(result, entry.person), ")");
    }
    return label;
}

std::string groupLabel(const SuccessionResult& result, int firstPerson, int persons) {
    // One person keeps his own index in the label; a larger group shows its size instead, and the
    // name of its first person stands for all of them.
    if (persons == 1) {
        return personLabel(result, firstPerson);
    }
    return join(rowName(result, firstPerson), " (", std::to_string(persons), " kişi, herbiri)");
}

std::string_view relationCode(Relation relation) {
    switch (relation) {
    case Relation::istiqama:
        return "istiqama";
    case Relation::muwafaqa:
        return "muwafaqa";
    case Relation::mubayana:
        // Leaving the switch here lets the return below serve this relation and also end the
        // function for a value outside the enumeration.
        break;
    }
    return "mubayana";
}

std::string_view relationName(Relation relation) {
    switch (relation) {
    case Relation::istiqama:
        return "istikamet";
    case Relation::muwafaqa:
        return "tevâfuk";
    case Relation::mubayana:
        break;
    }
    return "tebâyün";
}

std::string relationText(const SuccessionStep& step) {
    // Only this relation shows its divisor: a gcd of 6 gives "tevâfuk (1/6 ile)".
    if (step.relation == Relation::muwafaqa) {
        return join(relationName(step.relation), " (1/", groupedNumber(step.gcd), " ile)");
    }
    return std::string(relationName(step.relation));
}

std::string stepSummary(const SuccessionStep& step) {
    return join(std::to_string(step.problem), ". mesele: ", relationText(step), ", önceki ×",
                groupedNumber(step.multiplierBefore), ", bu mesele ×",
                groupedNumber(step.multiplierOwn));
}

std::string stepSentence(const SuccessionResult& result, const SuccessionStep& step) {
    const std::string own = groupedNumber(step.multiplierOwn);
    const std::string multipliers =
        step.multiplierBefore == 1
            ? join("önceki tablo değişmez, bu mesele ", own, " (vefk) ile çarpılır")
            : join("önceki tablo ", groupedNumber(step.multiplierBefore), " ile, bu mesele ", own,
                   " (vefk) ile çarpılır");
    return join(std::to_string(step.problem), ". mesele: ", personLabel(result, step.deceased),
                " öldü; elindeki ", groupedNumber(step.portion), " ile meselenin tashihi ",
                groupedNumber(step.base), " arasında ", relationText(step), " var; ", multipliers,
                "; câmia ", groupedNumber(step.combinedBase), ".");
}

std::string resultText(const SuccessionResult& result) {
    std::string text = join("Sonuç: payda ", groupedNumber(result.reducedBase()));
    // With a reduction of 1 the reduced and the combined base are the same, and the bracket would
    // only repeat the number.
    if (result.reduction > 1) {
        text += join(" (câmia ", groupedNumber(result.combinedBase()), ", ihtisar ÷",
                     groupedNumber(result.reduction), ")");
    }
    return text;
}

std::string groupedNumber(std::int64_t value) {
    const std::string digits = std::to_string(value);
    // The sign is set aside so that no point follows it: -123456 becomes "-123.456", not
    // "-.123.456". Working on the digits also avoids negating the smallest 64-bit value, which
    // would overflow.
    const std::size_t sign = value < 0 ? 1 : 0;
    std::string text = digits.substr(0, sign);
    for (std::size_t i = sign; i < digits.size(); ++i) {
        // A point goes in wherever a multiple of three digits is left. For 1234567 that is before
        // the 2, with six left, and before the 5, with three left: "1.234.567".
        if (i > sign && (digits.size() - i) % 3 == 0) {
            text += '.';
        }
        text += digits[i];
    }
    return text;
}

} // namespace harzel
