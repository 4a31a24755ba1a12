// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/GedcomPeople.h"

#include "GedcomFaults.h"
#include "GedcomText.h"
#include "KinshipLinks.h"
#include "PlacementTexts.h"
#include "harzel/PlaceWords.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <unordered_map>

namespace harzel::genealogy {
namespace {

using statute::DeathDate;
using statute::FamilyDate;
using statute::FamilyUnion;
using statute::PersonRecord;
using statute::UnionChild;

// The ends of a date open on one side ("BEF 1900", "AFT 2020").
constexpr DeathDate firstDay{1, 1, 1};
constexpr DeathDate lastDay{9999, 12, 31};

// The division walks a line of descent one generation a step: a file
// deeper than this (no family of ours is) is refused rather than walked.
constexpr std::size_t deepestLine = 1000;

inline constexpr std::string_view laterDeathDivided =
    "Mirasbırakandan sonra, paylaştırmadan önce öldü (%s): kendi mirası da paylaştırıldı; "
    "eşini ve çocuklarını denetleyin";
inline constexpr std::string_view laterDeathAfter =
    " ölümünden sonra, paylaştırmadan önce öldü (%s): kendi mirası da paylaştırıldı; eşini ve "
    "çocuklarını denetleyin";

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysIn(int year, int month) {
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return days[static_cast<std::size_t>(month - 1)] + (month == 2 && isLeap(year) ? 1 : 0);
}

DeathDate nextDay(DeathDate date) {
    if (date.day < daysIn(date.year, date.month)) {
        ++date.day;
    } else if (date.month < 12) {
        ++date.month;
        date.day = 1;
    } else {
        date = {date.year + 1, 1, 1};
    }
    return date;
}

// The date as the document writes it ("2020-03-05", "2020-03", "2020", "~"
// before an approximate one), spanning the days the GEDCOM date can stand
// for; none when no year could be read.
std::optional<FamilyDate> familyDate(const GedcomDate& date) {
    if (date.year < 1 || date.year > 9999) {
        return std::nullopt;
    }
    char text[16];
    if (date.month == 0) {
        std::snprintf(text, sizeof text, "%04d", date.year);
    } else if (date.day == 0) {
        std::snprintf(text, sizeof text, "%04d-%02d", date.year, date.month);
    } else {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    }
    FamilyDate out;
    out.approximate = date.approximate;
    out.text = (date.approximate ? "~" : "") + std::string(text);
    out.earliest = date.earliest.value_or(firstDay);
    out.latest = date.latest.value_or(lastDay);
    return out;
}

std::string isoText(DeathDate date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// The last day of the date as the document writes and reads it: a year to
// its end, a month to its last day.
DeathDate writtenLatest(const GedcomDate& date) {
    if (date.month == 0) {
        return {date.year, 12, 31};
    }
    return {date.year, date.month, date.day == 0 ? daysIn(date.year, date.month) : date.day};
}

// Dead at a date nobody knows: before every death of the family.
FamilyDate deadUndated() {
    FamilyDate date;
    date.known = false;
    return date;
}

void collect(const statute::Person& person, std::set<std::string>& xrefs) {
    xrefs.insert(person.id);
    for (const statute::Person& child : person.children) {
        collect(child, xrefs);
    }
}

// Every xref the tree around the deceased holds.
std::set<std::string> placedXrefs(const statute::FamilyTree& tree) {
    std::set<std::string> xrefs;
    for (const statute::Spouse& spouse : tree.spouses) {
        xrefs.insert(spouse.id);
    }
    const statute::Grandparents& g = tree.grandparents;
    for (const std::vector<statute::Person>* list :
         {&tree.children, &tree.siblings, &g.paternalChildren, &g.maternalChildren}) {
        for (const statute::Person& person : *list) {
            collect(person, xrefs);
        }
    }
    for (const std::optional<statute::Person>* one :
         {&tree.father, &tree.mother, &g.paternalGrandfather, &g.paternalGrandmother,
          &g.maternalGrandfather, &g.maternalGrandmother}) {
        if (*one) {
            collect(**one, xrefs);
        }
    }
    return xrefs;
}

std::optional<GedcomDate> dateOf(const std::optional<GedcomEvent>& event) {
    return event ? event->date : std::nullopt;
}

class Converter {
public:
    Converter(const Gedcom& gedcom, const GedcomPerson& deceased, const PlacedFamily& placed,
              const GedcomPeopleOptions& options)
        : gedcom_(gedcom), deceased_(deceased), placed_(placed), options_(options) {}

    GedcomResult<GedcomPeople> convert() {
        GedcomPeople result;
        statute::PeopleDocument& document = result.document;
        document.deceased = personId(deceased_.xref);
        if (options_.divided) {
            FamilyDate divided;
            char text[16];
            std::snprintf(text, sizeof text, "%04d-%02d-%02d", options_.divided->year,
                          options_.divided->month, options_.divided->day);
            divided.text = text;
            divided.earliest = divided.latest = *options_.divided;
            document.divided = divided;
        }
        deathDate_ = dateOf(deceased_.death());
        if (deathDate_ && !deathDate_->exact()) {
            deathDate_.reset();
        }
        const std::size_t n = gedcom_.persons.size();
        at_.reserve(n);
        for (std::size_t p = 0; p < n; ++p) {
            at_.emplace(gedcom_.persons[p].xref, p);
        }
        bornOf_.assign(n, false);
        sexless_.assign(n, false);
        childrenOf_.assign(n, {});
        for (const UnplacedPerson& person : placed_.unplaced) {
            if (person.why == texts::sexlessWithoutShare) {
                if (const std::optional<std::size_t> at = positionOf(person.xref)) {
                    sexless_[*at] = true;
                }
            }
        }
        for (const PersonNote& note : placed_.notes) {
            if (note.question == PersonQuestion::probablyDead ||
                note.question == PersonQuestion::probablyDeadByParent) {
                probablyDead_.insert(note.xref);
            }
        }
        document.people.persons.reserve(gedcom_.persons.size());
        for (const GedcomPerson& person : gedcom_.persons) {
            document.people.persons.push_back(record(person));
        }
        for (const GedcomFamily& family : gedcom_.families) {
            addUnion(family, document.people.unions);
        }
        if (std::optional<GedcomFault> fault = notATree(document.people)) {
            return std::move(*fault);
        }
        for (const GedcomWarning& warning : gedcom_.warnings) {
            result.notes.push_back({{}, {}, warning.message});
        }
        // A question of one the tree around the deceased has no place for
        // (a brother with no sex, dead before him and childless) decides
        // nothing: it stays a note.
        const std::set<std::string> standing = placedXrefs(placed_.tree);
        for (const PersonNote& note : placed_.notes) {
            if (!answered(note) && note.note != texts::laterDeath) {
                result.notes.push_back(note);
                if (note.xref != deceased_.xref && !standing.contains(note.xref)) {
                    result.notes.back().question = PersonQuestion::none;
                }
            }
        }
        noteLaterDeaths(result);
        // One the tree around the deceased has no place for may stand in a
        // later deceased's (his wife): he is an heir there.
        for (const UnplacedPerson& person : placed_.unplaced) {
            if (!inTrees_.contains(personId(person.xref))) {
                result.unplaced.push_back(person);
            }
        }
        return result;
    }

private:
    bool answered(const PersonNote& note) const {
        const GedcomAnswers& a = options_.answers;
        switch (note.question) {
        case PersonQuestion::probablyDead:
        case PersonQuestion::probablyDeadByParent:
            return a.deadBefore.contains(note.xref);
        case PersonQuestion::sexMissing:
            return a.sex.contains(note.xref);
        case PersonQuestion::orderUnknown:
            return a.order.contains(note.xref);
        case PersonQuestion::none:
            break;
        }
        return false;
    }

    PersonRecord record(const GedcomPerson& person) {
        PersonRecord out;
        out.id = personId(person.xref);
        out.name = person.name;
        out.sex = person.sex;
        if (const auto sex = options_.answers.sex.find(person.xref);
            sex != options_.answers.sex.end()) {
            out.sex = sex->second;
        }
        out.born = born(person);
        if (&person == &deceased_) {
            const std::optional<GedcomEvent> death = person.death();
            if (death) {
                out.died = death->date ? familyDate(*death->date) : deadUndated();
                if (!out.died) {
                    out.died = deadUndated();
                }
            }
            return out;
        }
        bool outlived = false;
        out.died = died(person, outlived);
        if (outlived) {
            // The user's "after him" stays the document's once written and
            // read again, which reads the date no wider than it is written.
            out.diedAfter = personId(deceased_.xref);
        }
        return out;
    }

    // His birth, unless it would keep the division from knowing whether he
    // was born at the death: a birth whose range straddles it, or one soon
    // after it (conceived before, TMK 28), is left out, as the placement
    // counts him born; the placement's note says so.
    std::optional<FamilyDate> born(const GedcomPerson& person) const {
        const std::optional<GedcomDate> date = dateOf(person.birth());
        if (!date) {
            return std::nullopt;
        }
        std::optional<FamilyDate> out = familyDate(*date);
        if (!out || !deathDate_) {
            return out;
        }
        const DeathDate death = *deathDate_->earliest;
        if (out->latest <= death && !surelyAfter(*date, *deathDate_)) {
            return out;
        }
        if (surelyAfter(*date, *deathDate_, 300)) {
            return out; // born too late to inherit, as he is
        }
        return std::nullopt;
    }

    // His death as the placement around the deceased counts it: a death
    // not known to follow the deceased's counts as before (TMK 28), unless
    // the user said otherwise; so does none at all of one too old to have
    // lived to it.
    // outlived: the user said he died after the deceased.
    std::optional<FamilyDate> died(const GedcomPerson& person, bool& outlived) const {
        const GedcomAnswers& answers = options_.answers;
        const std::optional<GedcomEvent> death = person.death();
        if (!death) {
            if (!probablyDead_.contains(person.xref)) {
                return std::nullopt;
            }
            const auto said = answers.deadBefore.find(person.xref);
            if (said != answers.deadBefore.end() && !said->second) {
                return std::nullopt;
            }
            return deadUndated();
        }
        if (!death->date) {
            return deadUndated();
        }
        std::optional<FamilyDate> out = familyDate(*death->date);
        if (!deathDate_) {
            return out ? out : deadUndated();
        }
        const DeathDate deceasedDied = *deathDate_->earliest;
        if (surelyNotAfter(*death->date, *deathDate_)) {
            // Before him; a date the document would write as later is not.
            return out && out->latest <= deceasedDied ? out : deadUndated();
        }
        if (surelyAfter(*death->date, *deathDate_)) {
            return out;
        }
        const auto said = answers.order.find(person.xref);
        if (said == answers.order.end() || said->second != DeathOrder::after || !out) {
            return deadUndated();
        }
        // After him, at a day the file does not say.
        outlived = true;
        out->earliest = std::max(out->earliest, nextDay(deceasedDied));
        out->latest = std::max(out->latest, out->earliest);
        if (writtenLatest(*death->date) <= deceasedDied) {
            // Written as the document reads it ("~2019"), it would end
            // before him: about his day, after him.
            out->text = "~" + isoText(deceasedDied);
        }
        return out;
    }

    // The position of the person with that xref in the file.
    std::optional<std::size_t> positionOf(std::string_view xref) const {
        const auto found = at_.find(xref);
        return found == at_.end() ? std::nullopt : std::optional(found->second);
    }

    void addUnion(const GedcomFamily& family, std::vector<FamilyUnion>& unions) {
        // The partners the file holds, each looked up once: the husband
        // (his tie to each child) first, then the wife.
        std::vector<std::size_t> partners;
        std::array<std::optional<std::size_t>, 2> roles;
        for (std::size_t r = 0; r < 2; ++r) {
            const std::string& partner = r == 0 ? family.husband : family.wife;
            roles[r] = partner.empty() ? std::nullopt : positionOf(partner);
            if (roles[r] &&
                std::find(partners.begin(), partners.end(), *roles[r]) == partners.end()) {
                partners.push_back(*roles[r]);
            }
        }
        if (partners.empty()) {
            return; // children of nobody named: their siblings' ties stay in the file
        }
        // By position: a union of one partner added below moves the others.
        const std::size_t joint = unionOf(partners, unions);
        // Married again: one divorce of the two is undone by any marriage
        // of theirs the file records without one.
        if (!family.divorced) {
            unions[joint].divorced.reset();
            married_[joint] = true;
        } else if (!married_[joint]) {
            unions[joint].divorced = deadUndated();
        }
        for (const std::string& xref : family.children) {
            if (const std::optional<std::size_t> child = positionOf(xref)) {
                addChild(family, roles, *child, partners, joint, unions);
            }
        }
    }

    // A child of both partners by birth or by adoption is their union's; a
    // child of one of them only (a stepchild of the other, or adopted by
    // him alone) is that one's child, in a union of him alone.
    void addChild(const GedcomFamily& family,
                  const std::array<std::optional<std::size_t>, 2>& roles, std::size_t child,
                  const std::vector<std::size_t>& partners, std::size_t joint,
                  std::vector<FamilyUnion>& unions) {
        if (std::find(partners.begin(), partners.end(), child) != partners.end()) {
            return;
        }
        const GedcomPerson& person = gedcom_.persons[child];
        std::vector<std::pair<std::size_t, Pedigree>> ties;
        for (std::size_t r = 0; r < 2; ++r) {
            if (roles[r]) {
                ties.push_back({*roles[r], pedigreeIn(person, family.xref,
                                                      r == 0 ? Role::father : Role::mother)});
            }
        }
        const auto all = [&](Pedigree pedigree) {
            return std::all_of(ties.begin(), ties.end(),
                               [&](const auto& tie) { return tie.second == pedigree; });
        };
        if (all(Pedigree::birth) || all(Pedigree::adopted)) {
            put(unions[joint], partners, child, all(Pedigree::adopted));
            return;
        }
        for (const auto& [partner, pedigree] : ties) {
            if (pedigree == Pedigree::birth || pedigree == Pedigree::adopted) {
                const std::size_t at = unionOf({partner}, unions);
                put(unions[at], {partner}, child, pedigree == Pedigree::adopted);
            }
        }
    }

    // Each person the child by birth of one union: a second pair of birth
    // parents is the placement's to list. A child with no sex in the file who
    // died before the deceased and left nobody takes and passes on nothing
    // under either law: he is nobody's child here, so that the division need
    // not ask his sex.
    void put(FamilyUnion& to, const std::vector<std::size_t>& partners, std::size_t child,
             bool adopted) {
        if (sexless_[child]) {
            return;
        }
        const std::string id = personId(gedcom_.persons[child].xref);
        if (std::any_of(to.children.begin(), to.children.end(),
                        [&](const UnionChild& entry) { return entry.id == id; })) {
            return;
        }
        if (!adopted) {
            if (bornOf_[child]) {
                return;
            }
            bornOf_[child] = true;
        }
        UnionChild entry;
        entry.id = id;
        entry.adopted = adopted;
        to.children.push_back(std::move(entry));
        for (const std::size_t partner : partners) {
            childrenOf_[partner].push_back(child);
        }
    }

    std::size_t unionOf(const std::vector<std::size_t>& partners,
                        std::vector<FamilyUnion>& unions) {
        const std::size_t first = std::min(partners.front(), partners.back());
        const std::size_t second = std::max(partners.front(), partners.back());
        const auto [found, added] = unionAt_.try_emplace({first, second}, unions.size());
        if (added) {
            FamilyUnion joint;
            for (const std::size_t partner : partners) {
                joint.partners.push_back(personId(gedcom_.persons[partner].xref));
            }
            unions.push_back(std::move(joint));
            married_.push_back(false);
        }
        return found->second;
    }

    // The first person met again below himself, by name, or a line of
    // descent deeper than the division walks; none when the family is a
    // tree.
    std::optional<GedcomFault> notATree(const statute::People& people) const {
        const std::size_t n = people.persons.size();
        const std::vector<std::vector<std::size_t>>& childrenOf = childrenOf_;
        enum class Mark : unsigned char { none, onPath, done };
        std::vector<Mark> mark(n, Mark::none);
        std::vector<std::size_t> below(n, 0); // generations of descendants
        std::vector<std::pair<std::size_t, std::size_t>> stack;
        for (std::size_t root = 0; root < n; ++root) {
            if (mark[root] != Mark::none) {
                continue;
            }
            stack.push_back({root, 0});
            mark[root] = Mark::onPath;
            while (!stack.empty()) {
                auto& [p, next] = stack.back();
                if (next == childrenOf[p].size()) {
                    mark[p] = Mark::done;
                    for (const std::size_t c : childrenOf[p]) {
                        below[p] = std::max(below[p], below[c] + 1);
                    }
                    if (below[p] > deepestLine) {
                        return gedcomFault(GedcomFaultKind::tooDeep, 0,
                                           std::to_string(deepestLine));
                    }
                    stack.pop_back();
                    continue;
                }
                const std::size_t c = childrenOf[p][next++];
                if (mark[c] == Mark::onPath) {
                    const PersonRecord& person = people.persons[c];
                    return GedcomFault{
                        0, statute::familyRefusal(statute::FamilyFault::ownAncestor,
                                                  statute::personLabel(person.name, person.id))
                               .message};
                }
                if (mark[c] == Mark::none) {
                    mark[c] = Mark::onPath;
                    stack.push_back({c, 0});
                }
            }
        }
        return std::nullopt;
    }

    // Every heir who died after the one before him and before the division,
    // whose own estate the division of the persons divides too.
    void noteLaterDeaths(GedcomPeople& result) {
        const statute::PeopleDocument& document = result.document;
        statute::Refusable<statute::FamilyTree> tree = statute::deceasedTree(
            document.people, document.deceased, statute::divisionDate(document));
        if (!tree) {
            result.treeRefusal = tree.refusal();
            return;
        }
        walk(*tree, result.notes, true);
        result.tree = std::move(tree.value());
    }

    void walk(const statute::FamilyTree& tree, std::vector<PersonNote>& notes, bool first) {
        const auto one = [&](const std::string& id, const std::vector<statute::FamilyTree>& own) {
            inTrees_.insert(id);
            if (own.empty()) {
                return;
            }
            const GedcomPerson* person = byId(id);
            if (person == nullptr) {
                return;
            }
            const std::optional<GedcomDate> died = dateOf(person->death());
            const std::string when = died ? died->text : std::string();
            std::string text = first ? filled(laterDeathDivided, when)
                                     : statute::genitive(tree.name.empty() ? tree.id : tree.name) +
                                           filled(laterDeathAfter, when);
            notes.push_back({person->xref, person->name, std::move(text)});
            for (const statute::FamilyTree& later : own) {
                walk(later, notes, false);
            }
        };
        for (const statute::Spouse& spouse : tree.spouses) {
            one(spouse.id, spouse.laterDeath);
        }
        const auto list = [&](const auto& self,
                              const std::vector<statute::Person>& persons) -> void {
            for (const statute::Person& person : persons) {
                one(person.id, person.laterDeath);
                self(self, person.children);
            }
        };
        const auto single = [&](const std::optional<statute::Person>& person) {
            if (person) {
                one(person->id, person->laterDeath);
                list(list, person->children);
            }
        };
        list(list, tree.children);
        single(tree.father);
        single(tree.mother);
        list(list, tree.siblings);
        const statute::Grandparents& g = tree.grandparents;
        single(g.paternalGrandfather);
        single(g.paternalGrandmother);
        list(list, g.paternalChildren);
        single(g.maternalGrandfather);
        single(g.maternalGrandmother);
        list(list, g.maternalChildren);
    }

    const GedcomPerson* byId(const std::string& id) const { return gedcom_.person("@" + id + "@"); }

    const Gedcom& gedcom_;
    const GedcomPerson& deceased_;
    const PlacedFamily& placed_;
    const GedcomPeopleOptions& options_;
    std::optional<GedcomDate> deathDate_; // the deceased's, when exact
    std::set<std::string> probablyDead_;
    std::unordered_map<std::string_view, std::size_t> at_; // xref: position in the file
    // A union by its partners' positions, the one of a single partner twice.
    std::map<std::pair<std::size_t, std::size_t>, std::size_t> unionAt_;
    std::vector<std::vector<std::size_t>> childrenOf_; // by position, of every union
    std::vector<bool> married_;                        // by union: a marriage not dissolved
    std::vector<bool> bornOf_;      // by position: the child by birth of a union already
    std::vector<bool> sexless_;     // by position
    std::set<std::string> inTrees_; // the ids in the tree or a later deceased's
};

} // namespace

std::string personId(std::string_view xref) {
    if (xref.size() >= 2 && xref.front() == '@' && xref.back() == '@') {
        xref = xref.substr(1, xref.size() - 2);
    }
    return std::string(xref);
}

GedcomResult<GedcomPeople> gedcomPeople(const Gedcom& gedcom, std::string_view deceasedXref,
                                        const GedcomPeopleOptions& options) {
    const GedcomResult<PlacedFamily> placed = familyAround(gedcom, deceasedXref);
    if (!placed) {
        return placed.fault();
    }
    return Converter(gedcom, *gedcom.person(deceasedXref), *placed, options).convert();
}

GedcomResult<GedcomPeople> importGedcomPeople(std::string_view bytes, std::string_view deceasedXref,
                                              const GedcomPeopleOptions& options) {
    const GedcomResult<Gedcom> gedcom = readGedcom(bytes, options.read);
    if (!gedcom) {
        return gedcom.fault();
    }
    return gedcomPeople(*gedcom, deceasedXref, options);
}

} // namespace harzel::genealogy
