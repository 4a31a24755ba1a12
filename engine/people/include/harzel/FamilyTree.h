// SPDX-License-Identifier: GPL-3.0-or-later
// The deceased's family as a tree (TMK 495-501): his spouse, descendants,
// parents with their descendants and grandparents with theirs. Each person
// knows where he stands in the tree ("children[1].children[0]"), which names
// him in messages and in the result when he has no id.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace harzel::statute {

enum class Sex { unknown, male, female };

// Alive at the death but not taking: unworthiness (TMK 578) or
// disinheritance (TMK 510-511) makes him count as predeceased.
enum class HeirStatus { none, unworthy, disinherited };

// How a child born out of wedlock is tied to his father, which the 1926 text
// of the old Civil Code weighed (743 art. 443): recognition or a judgment
// with personal effects made him an heir, a judgment for maintenance only
// ("tabii babalık") did not.
enum class Paternity { unstated, recognition, judgment, natural };

// The kind of a property left before 4.10.1926: mülk passed by feraiz, state
// (mîrî) and waqf (mevkufe) land by the land-succession laws; "unknown" asks
// for both divisions side by side.
enum class PropertyKind { unstated, mulk, miri, mevkufe, unknown };

// What a surviving spouse beside descendants chose under the 1926 text
// (743 art. 444): the usufruct of half or the ownership of a quarter.
enum class SpouseChoice { unstated, usufruct, ownership };

// A person whose sex cannot be told (hunsâ-i müşkil), with the view the
// Hanafi side divides him by: Abû Hanîfe's (the worse of his two states) or
// the two companions' (half of each state's share).
enum class HermaphroditeMark { none, abuHanifa, companions };

struct FamilyTree;

struct Person {
    bool alive = false;
    std::string id;
    std::string name;
    Sex sex = Sex::unknown;
    bool adopted = false;      // adopted by the person in whose list he stands
    bool outOfWedlock = false; // the deceased's own child born out of wedlock
    Paternity paternity = Paternity::unstated;
    HeirStatus status = HeirStatus::none;
    std::vector<Person> children;
    // Empty, or his own family when he survived the deceased and died before
    // the estate was divided (TMK 580/2): its deathDate is his, its sex his.
    std::vector<FamilyTree> laterDeath;
    std::string path; // where he stands in the tree
    int order = 0;    // his place when the tree is read from top to bottom
    // Not yet known at the death: a child in the womb (counted alive, his
    // sex unknown), a missing person (counted alive). The held division
    // divides the family once for each outcome.
    bool unborn = false;
    bool missing = false;
    // His sex cannot be told: the held division counts him a male and a
    // female; his sex stays unknown.
    HermaphroditeMark hermaphrodite = HermaphroditeMark::none;

    bool takes() const { return alive && status == HeirStatus::none; }
    // The id, else the path: one key for one person however often he is listed.
    const std::string& key() const { return id.empty() ? path : id; }
};

struct Spouse {
    bool alive = true;
    std::string id;
    std::string name;
    Sex sex = Sex::unknown;
    HeirStatus status = HeirStatus::none;
    std::vector<FamilyTree> laterDeath; // as a person's
    std::string path;
    int order = 0;
    bool missing = false; // as a person's

    // One of two to four wives alive, which only Hanafi law divides: each is
    // keyed by her own place.
    bool oneOfWives = false;

    bool takes() const { return alive && status == HeirStatus::none; }
    // The id, else his place without the index of a list of spouses
    // ("spouse"): where one spouse is alive, only he is ever keyed; one of
    // several wives by her place with its index ("spouse[1]").
    std::string key() const;
};

struct Grandparents {
    std::optional<Person> paternalGrandfather;
    std::optional<Person> paternalGrandmother;
    std::vector<Person> paternalChildren; // children of both: full uncles and aunts
    std::optional<Person> maternalGrandfather;
    std::optional<Person> maternalGrandmother;
    std::vector<Person> maternalChildren;
};

struct DeathDate {
    int year = 0;
    int month = 0;
    int day = 0;

    auto operator<=>(const DeathDate&) const = default;
};

struct FamilyTree {
    std::string id;                     // the deceased's, when the tree names it
    std::string name;                   // the deceased's, as entered
    std::optional<DeathDate> deathDate; // none: a death under the current law
    Sex sex = Sex::unknown;             // the deceased's
    std::vector<Spouse> spouses;        // one alive, or a man's two to four wives
    std::vector<Person> children;       // the deceased's, adopted ones marked
    std::optional<Person> father;       // .children: his children by another partner
    std::optional<Person> mother;       // .children: her children by another partner
    std::vector<Person> siblings;       // children of both parents
    Grandparents grandparents;
    // Derived from the persons' dates (deceasedTree) rather than entered: a
    // later death of one who takes nothing under either law is then left
    // out with a note, for nobody claimed him an heir; an entered one is
    // refused (NOT_HEIR).
    bool derived = false;
    // Asked only where the law of the date of death needs them.
    PropertyKind property = PropertyKind::unstated;
    SpouseChoice spouseChoice = SpouseChoice::unstated;
    // A great-grandparent or a grandparent's sibling survived (743 art. 442).
    std::optional<bool> art442;
};

// The spouse alive at the death, if any; he may still not take (status).
// Of several wives alive, the first.
const Spouse* survivingSpouse(const FamilyTree& tree);

// Every spouse alive at the death, in the tree's order.
std::vector<const Spouse*> survivingSpouses(const FamilyTree& tree);

// How the person is named to the user: "Ayşe (children[0])", or the path.
std::string personLabel(const std::string& name, const std::string& path);

} // namespace harzel::statute
