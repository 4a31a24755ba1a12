// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Succession.h"

#include "PersonReference.h"
#include "ProblemShares.h"
#include "harzel/CheckedArithmetic.h"
#include "harzel/Join.h"
#include "harzel/SuccessionTexts.h"

#include <numeric>
#include <optional>
#include <string>

namespace harzel {
namespace {

using Refusal = std::optional<SuccessionRefusal>;

constexpr std::string_view countReason = "kişi sayısı 0 ile 999 arasında bir tam sayı olmalı";
constexpr std::string_view firstDeceasedNamed = "ilk ölünün meselesinde ölen kişi verilmez";
constexpr std::string_view firstProblemLinked = "ilk ölünün meselesinde \"same\" verilmez";
constexpr std::string_view noDeceased = "ölen kişi verilmedi";
// These two stand as whole messages, with no general text before them.
constexpr std::string_view manLeavesHusband = "Erkek ölünün kocası olamaz";
constexpr std::string_view womanLeavesWives = "Kadın ölünün karısı olamaz";

// Puts the general fault first and the detail after a colon, as in "Böyle bir kişi yok:
// '1.sons.9'".
std::string withReason(std::string_view text, std::string_view reason) {
    std::string message(text);
    message += ": ";
    message += reason;
    return message;
}

std::string quoted(std::string_view text) {
    return join("'", text, "'");
}

// a × b and a + b, or nothing past 2^63 − 1.
using numbers::product;
using numbers::sum;

// Builds the combined table one death at a time. Persons are numbered by their position in
// result_.persons, and amounts_ runs parallel to it, holding what each has over the latest
// combined base. Each problem is checked, divided and merged before the next is looked at, because
// a later problem names persons of earlier ones. The first refusal ends the run and the partial
// result is dropped. An object serves one run only, since run() moves the result out.
class Composer {
public:
    explicit Composer(const SuccessionInput& input) : input_(input) {}

    SuccessionOutcome run() {
        if (Refusal refusal = checkList()) {
            return std::move(*refusal);
        }
        for (std::size_t k = 0; k < input_.problems.size(); ++k) {
            if (Refusal refusal = addProblem(static_cast<int>(k) + 1)) {
                return std::move(*refusal);
            }
        }
        // gcd(0, x) is x, so 0 is a neutral start and the dead, whose amounts are 0, do not affect
        // the result: amounts 6, 0 and 9 give 3.
        std::int64_t common = 0;
        for (const std::int64_t amount : amounts_) {
            common = std::gcd(common, amount);
        }
        // With no amount above 0 the gcd stays 0; 1 then stands for "no reduction" and remains
        // usable as a divisor.
        result_.reduction = common == 0 ? 1 : common;
        return std::move(result_);
    }

private:
    Refusal checkList() const {
        // A fault of the document is reported ahead of an empty or overlong problem list when both
        // apply.
        if (input_.documentFault) {
            return refuseSuccession(
                SuccessionCode::badInput, 0, input_.documentFault->entry,
                withReason(successionText::badInput, input_.documentFault->reason));
        }
        if (input_.problems.empty()) {
            return refuseSuccession(SuccessionCode::noProblems, 0, {}, successionText::noProblems);
        }
        if (input_.problems.size() > mostProblems) {
            return refuseSuccession(SuccessionCode::tooMany, 0, {}, successionText::tooMany);
        }
        return std::nullopt;
    }

    static Refusal badInput(int k, std::string entry, std::string_view reason) {
        return refuseSuccession(SuccessionCode::badInput, k, std::move(entry),
                                withReason(successionText::badInput, reason));
    }

    static Refusal badRef(int k, std::string entry, std::string_view text) {
        return refuseSuccession(SuccessionCode::badRef, k, std::move(entry),
                                withReason(successionText::badRef, text));
    }

    Refusal checkShape(int k, const SuccessionProblemInput& in) const {
        if (in.shapeFault) {
            return badInput(k, in.shapeFault->entry, in.shapeFault->reason);
        }
        if (k == 1 && in.deceased) {
            return badInput(k, "deceased", firstDeceasedNamed);
        }
        if (k == 1 && in.same) {
            return badInput(k, "same", firstProblemLinked);
        }
        return std::nullopt;
    }

    // The canonical person an earlier problem's entry names, or -1.
    int personNamed(const PersonReference& reference, int k) const {
        // Only earlier problems can be named: in problem 3, "3.sons.1" gives -1. The test also
        // keeps the index into result_.problems in range, since problem k is not stored there
        // until its checks are over.
        if (reference.problem < 1 || reference.problem >= k) {
            return -1;
        }
        const SuccessionProblem& earlier =
            result_.problems[static_cast<std::size_t>(reference.problem - 1)];
        // readPersonReference already guarantees an index of at least 1, so only the upper end
        // needs checking.
        if (reference.index > earlier.counts[static_cast<std::size_t>(reference.line)]) {
            return -1;
        }
        // The entry holds the person's number in the whole table, so an entry of problem 2 linked
        // to a person of problem 1 leads to that same person.
        return earlier.entry(reference.line, reference.index).person;
    }

    // Besides checking, this hands the person's number back through deceased, which the spouse
    // check, the links and combine rely on. It holds -1 when the reference leads to nobody.
    Refusal checkDeceased(int k, const SuccessionProblemInput& in, int& deceased) const {
        if (!in.deceased) {
            return badRef(k, "deceased", noDeceased);
        }
        const auto reference = readPersonReference(*in.deceased, true);
        deceased = reference ? personNamed(*reference, k) : -1;
        if (deceased < 0) {
            return badRef(k, "deceased", quoted(*in.deceased));
        }
        // This must precede the zero-amount test: a person who died has amount 0 as well and would
        // otherwise be refused as notHeir instead of twice.
        if (result_.persons[static_cast<std::size_t>(deceased)].diedIn != 0) {
            return refuseSuccession(
                SuccessionCode::twice, k, "deceased",
                fillText(successionText::twice, personLabel(result_, deceased)));
        }
        // A portion of 0 would make the problem's own multiplier 0, so its heirs would enter the
        // table with nothing. The test also guarantees combine a positive portion.
        if (amounts_[static_cast<std::size_t>(deceased)] == 0) {
            return refuseSuccession(
                SuccessionCode::notHeir, k, "deceased",
                fillText(successionText::notHeir, personLabel(result_, deceased)));
        }
        return std::nullopt;
    }

    static Refusal checkCounts(int k, const SuccessionProblemInput& in,
                               SuccessionProblem& problem) {
        for (std::size_t line = 0; line < in.counts.size(); ++line) {
            const SuccessionCount& count = in.counts[line];
            // The range is tested on the input's value before it is narrowed to 32 bits below.
            if (!count.whole || count.value < 0 || count.value > mostPersonsOnLine) {
                return badInput(k,
                                line == asabeLine ? std::string("asabeCount")
                                                  : join("heirs.", successionLines[line].key),
                                countReason);
            }
            problem.counts[line] = static_cast<std::int32_t>(count.value);
        }
        problem.asabeClass = in.asabeClass;
        return std::nullopt;
    }

    // The sex may come from the person's first line or from a later link that settled it. A person
    // still marked either passes both tests, so husband and wives are each accepted for him.
    Refusal checkSpouses(int k, const SuccessionProblem& problem, int deceased) const {
        const Sex sex = result_.persons[static_cast<std::size_t>(deceased)].sex;
        const auto husband = static_cast<std::size_t>(Heir::husband);
        const auto wives = static_cast<std::size_t>(Heir::wives);
        if (sex == Sex::male && problem.counts[husband] > 0) {
            return refuseSuccession(SuccessionCode::sex, k, "heirs.husband", manLeavesHusband);
        }
        if (sex == Sex::female && problem.counts[wives] > 0) {
            return refuseSuccession(SuccessionCode::sex, k, "heirs.wives", womanLeavesWives);
        }
        return std::nullopt;
    }

    // Lays the persons out line after line in one flat vector, with lineStart marking where each
    // line begins. Counts 2, 0, 1 give starts 0, 2, 2, so an empty line shares its start with the
    // next one. Person -1 marks an entry not yet tied to anyone.
    static void layOutEntries(SuccessionProblem& problem) {
        int at = 0;
        for (std::size_t line = 0; line < problem.counts.size(); ++line) {
            problem.lineStart[line] = at;
            for (int i = 1; i <= problem.counts[line]; ++i) {
                problem.entries.push_back({static_cast<int>(line), i, -1, 0});
            }
            at += problem.counts[line];
        }
        // The extra last slot holds the total, so a line's end can be read as the start of the
        // next, even for the last line.
        problem.lineStart[successionLineCount] = at;
    }

    // Ties entries of this problem to persons already in the table, so that their new sihām is
    // added to what they hold. Entries left at -1 become new persons later. Links take effect one
    // by one, and each is checked against those before it; a refusal midway leaves earlier ones
    // applied, which does no harm as the whole run then ends.
    Refusal checkLinks(int k, const SuccessionProblemInput& in, SuccessionProblem& problem) {
        if (!in.same) {
            return std::nullopt;
        }
        for (const SuccessionLink& link : *in.same) {
            // Named only when refused: a chain's links are many.
            const auto entryName = [&link] { return join("same.", link.entry); };
            const auto own = readPersonReference(link.entry, false);
            if (!own || own->index > problem.counts[static_cast<std::size_t>(own->line)]) {
                return badRef(k, entryName(), quoted(link.entry));
            }
            const auto target = readPersonReference(link.person, true);
            const int person = target ? personNamed(*target, k) : -1;
            if (person < 0) {
                return badRef(k, entryName(), quoted(link.person));
            }
            SuccessionPerson& linked = result_.persons[static_cast<std::size_t>(person)];
            // The deceased of this very problem needs his own test: diedIn is set only in combine,
            // so here it is still 0 for him.
            if (linked.diedIn != 0 || person == problem.deceased) {
                return refuseSuccession(
                    SuccessionCode::deadHeir, k, entryName(),
                    fillText(successionText::deadHeir, personLabel(result_, person)));
            }
            // Indexes are 1-based within the line: a line starting at 2 has its person 1 at
            // entries[2].
            ProblemEntry& entry = problem.entries[static_cast<std::size_t>(
                problem.lineStart[static_cast<std::size_t>(own->line)] + own->index - 1)];
            // One pass finds both double uses: the person already tied to some entry of this
            // problem, or this entry already tied to a person by an earlier link.
            for (const ProblemEntry& other : problem.entries) {
                if (other.person == person || (&other == &entry && other.person >= 0)) {
                    return refuseSuccession(SuccessionCode::doubleRole, k, entryName(),
                                            successionText::doubleRole);
                }
            }
            const Sex lineSex = successionLines[static_cast<std::size_t>(own->line)].sex;
            // Sexes clash only when both are known; either on one side fits anything.
            if (lineSex != Sex::either && linked.sex != Sex::either && lineSex != linked.sex) {
                return refuseSuccession(
                    SuccessionCode::sex, k, entryName(),
                    fillText(successionText::sex, personLabel(result_, person)));
            }
            // A link to a line of known sex settles a person entered as either, for example one
            // first listed as "ana bir kardeşi". Later links and the spouse check at his own death
            // then go by it.
            if (linked.sex == Sex::either) {
                linked.sex = lineSex;
            }
            entry.person = person;
        }
        return std::nullopt;
    }

    // The new number is the size of persons before the push, and amounts_ must grow in the same
    // step, or the numbers would no longer index both. It has to run after the links, because
    // every entry still at -1 is taken for a new person.
    void addNewPersons(int k, SuccessionProblem& problem) {
        for (ProblemEntry& entry : problem.entries) {
            if (entry.person < 0) {
                entry.person = static_cast<int>(result_.persons.size());
                result_.persons.push_back(
                    {k, entry.line, entry.index,
                     successionLines[static_cast<std::size_t>(entry.line)].sex, 0});
                amounts_.push_back(0);
            }
        }
    }

    // Combines problem k into the table: the earlier table times m, the
    // problem's sihām times w.
    Refusal combine(int k, const SuccessionProblem& problem) {
        const auto overflow = [k] {
            return refuseSuccession(SuccessionCode::overflow, k, {}, successionText::overflow);
        };
        // In the first problem there is no earlier table to scale, so the sihām are the amounts.
        // No step is recorded either: combinedBases and combined get an element per problem, steps
        // only one per later death.
        if (k == 1) {
            for (const ProblemEntry& entry : problem.entries) {
                amounts_[static_cast<std::size_t>(entry.person)] = entry.siham;
            }
            result_.combinedBases.push_back(problem.base);
            result_.combined.push_back(amounts_);
            return std::nullopt;
        }
        SuccessionStep step;
        step.problem = k;
        step.deceased = problem.deceased;
        // The portion must be read before the deceased's amount is cleared further down.
        step.portion = amounts_[static_cast<std::size_t>(problem.deceased)];
        step.base = problem.base;
        step.gcd = std::gcd(step.portion, step.base);
        // Portion 9 against base 6 has gcd 3: the earlier table is multiplied by 6 / 3 = 2 and
        // this problem by 9 / 3 = 3. Both sides then agree, as 9 × 2 = 6 × 3 = 18.
        step.multiplierBefore = step.base / step.gcd;
        step.multiplierOwn = step.portion / step.gcd;
        // Divisibility is tested first because it can also have a gcd above 1: 6 over 3 is
        // istiqama, 9 over 6 muwafaqa, 5 over 6 mubayana. In the istiqama case the earlier table's
        // multiplier is 1.
        step.relation = step.portion % step.base == 0 ? Relation::istiqama
                        : step.gcd > 1                ? Relation::muwafaqa
                                                      : Relation::mubayana;
        const auto combinedBase = product(result_.combinedBases.back(), step.multiplierBefore);
        if (!combinedBase) {
            return overflow();
        }
        step.combinedBase = *combinedBase;
        // The portion leaves the table here and returns below as the heirs' sihām times the
        // multiplier, so the amounts still add up to the combined base. With base 16 and portion 9
        // against 6, the others' 7 become 14, the heirs receive 18, and 14 + 18 = 32.
        amounts_[static_cast<std::size_t>(problem.deceased)] = 0;
        result_.persons[static_cast<std::size_t>(problem.deceased)].diedIn = k;
        for (std::int64_t& amount : amounts_) {
            // Never above the new base, so never past the limit once J is not.
            amount *= step.multiplierBefore;
        }
        for (const ProblemEntry& entry : problem.entries) {
            const auto own = product(entry.siham, step.multiplierOwn);
            std::int64_t& amount = amounts_[static_cast<std::size_t>(entry.person)];
            // Adding rather than assigning matters for linked persons: one holding 4 who gets 1
            // sihām, with multipliers 2 and 3, ends with 8 + 3 = 11. A new person starts from 0.
            const auto total = own ? sum(amount, *own) : std::nullopt;
            if (!total) {
                return overflow();
            }
            amount = *total;
        }
        result_.steps.push_back(step);
        result_.combinedBases.push_back(step.combinedBase);
        result_.combined.push_back(amounts_);
        return std::nullopt;
    }

    // The order matters: the deceased must be known before the spouse and link checks, the entries
    // laid out before links can point at them, and links made before the remaining entries become
    // new persons. combine comes last because it needs the sihām and a person for every entry.
    Refusal addProblem(int k) {
        const SuccessionProblemInput& in = input_.problems[static_cast<std::size_t>(k - 1)];
        SuccessionProblem problem;
        if (Refusal refusal = checkShape(k, in)) {
            return refusal;
        }
        if (k > 1) {
            if (Refusal refusal = checkDeceased(k, in, problem.deceased)) {
                return refusal;
            }
        }
        if (Refusal refusal = checkCounts(k, in, problem)) {
            return refusal;
        }
        if (k > 1) {
            if (Refusal refusal = checkSpouses(k, problem, problem.deceased)) {
                return refusal;
            }
        }
        layOutEntries(problem);
        if (Refusal refusal = checkLinks(k, in, problem)) {
            return refusal;
        }
        // The division sees counts only, so an heir linked to a known person counts in his line
        // like any other.
        auto divided = divideProblem(k, problem.counts, problem.asabeClass, state_);
        if (auto* refusal = std::get_if<SuccessionRefusal>(&divided)) {
            return std::move(*refusal);
        }
        const ProblemShares& shares = std::get<ProblemShares>(divided);
        problem.base = shares.base;
        for (ProblemEntry& entry : problem.entries) {
            // Every person of a line gets the same share, so one figure per line fills all its
            // entries.
            entry.siham = shares.perPerson[static_cast<std::size_t>(entry.line)];
        }
        addNewPersons(k, problem);
        result_.problems.push_back(std::move(problem));
        // problem has been moved from, so the stored copy is passed. The reference stays valid
        // because combine adds nothing to result_.problems.
        return combine(k, result_.problems.back());
    }

    // Held by reference, so the input must outlive the Composer.
    const SuccessionInput& input_;
    SuccessionResult result_;
    std::vector<std::int64_t> amounts_; // A: each person's amount in the table so far
    // Working space reused for all problems; divideProblem resets it before each use.
    CalculationState state_;
};

} // namespace

// A fresh Composer for each call keeps amounts and persons from carrying over between calls.
SuccessionOutcome composeSuccession(const SuccessionInput& input) {
    return Composer(input).run();
}

} // namespace harzel
