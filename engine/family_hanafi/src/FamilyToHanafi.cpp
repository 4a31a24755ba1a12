// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/FamilyToHanafi.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace harzel::statute {
namespace {

// A list of the tree and how the Hanafi classes read the persons in it:
// the person standing in it (depth 0), then his descendants.
struct LineRule {
    std::string_view prefix;   // the kin path's links before the person's
    std::string_view maleLink; // the person's own link by sex
    std::string_view femaleLink;
    std::string_view maleEntry; // his class among the 22, if any
    std::string_view femaleEntry;
    int maleDistant = 0;      // a male's agnatic residuary class (uncles)
    int sonDistant = 0;       // the class of a male's son (nephews, cousins)
    bool descendants = false; // the deceased's own: three generations of classes
};

constexpr LineRule deceasedsChildren{"", "son", "daughter", "sons", "daughters", 0, 0, true};
constexpr LineRule fullSiblings{"", "fullBrother", "fullSister", "fullBrothers", "fullSisters", 0,
                                1,  false};
constexpr LineRule paternalSiblings{
    "", "paternalBrother", "paternalSister", "paternalBrothers", "paternalSisters", 0, 2, false};
constexpr LineRule maternalSiblings{
    "", "maternalBrother", "maternalSister", "maternalSiblings", "maternalSiblings", 0, 0, false};
constexpr LineRule fullPaternalUncles{"father.", "fullBrother", "fullSister", "", "", 3, 5, false};
constexpr LineRule halfPaternalUncles{"father.", "paternalBrother", "paternalSister", "", "", 4, 6,
                                      false};
constexpr LineRule fathersMaternalSiblings{
    "father.", "maternalBrother", "maternalSister", "", "", 0, 0, false};
constexpr LineRule fullMaternalUncles{"mother.", "fullBrother", "fullSister", "", "", 0, 0, false};
constexpr LineRule mothersPaternalSiblings{
    "mother.", "paternalBrother", "paternalSister", "", "", 0, 0, false};
constexpr LineRule mothersMaternalSiblings{
    "mother.", "maternalBrother", "maternalSister", "", "", 0, 0, false};

constexpr std::string_view adoptedNote =
    " evlatlıktır; Hanefî hukukunda evlatlık kan hısımı değildir ve mirasçı olmaz "
    "(\"Evlatlıklarınızı öz oğullarınız yapmadı... onları babalarına nispet ederek çağırın\", "
    "Ahzâb 33/4-5).";
constexpr std::string_view unworthyNote =
    " mirastan yoksun sayıldığı için Hanefî tarafında da sayılmadı (\"Katil mirasçı olamaz\", "
    "Tirmizî, Ferâiz 17); yoksunluk öldürmeden başka bir sebebe dayanıyorsa elle düzeltin.";
constexpr std::string_view disinheritedNote =
    " mirasçılıktan çıkarılmış olsa da Hanefî tarafında sayıldı: Hanefî hukukunda mirasçılıktan "
    "çıkarma yoktur, paylar Allah'ın koyduğu sınırlardır (Nisâ 4/11-14).";
constexpr std::string_view beyondNote =
    " asabe olarak hesaplanan sınıfların ötesindedir (kardeşin veya amcanın oğlunun oğlu, "
    "oğlun oğlunun oğlunun altsoyu gibi); Hanefî tarafında sayılmadı.";
constexpr std::string_view twoLinesNote =
    " iki yerde girilmiş; Hanefî tarafında yalnız ilk yerinde sayıldı.";

class Counter {
public:
    explicit Counter(const FamilyTree& tree) : tree_(tree) {}
    Refusable<HanafiFamily> count();

private:
    bool refuse(FamilyFault fault, std::string_view label) {
        fault_ = familyRefusal(fault, label);
        return false;
    }
    bool sexKnown(const std::string& id, Sex sex, std::string_view label);
    bool fixedSex(const Person& person, Sex sex);
    void place(const Person& person, HanafiPlace where);
    void placeInEntry(const Person& person, std::string_view countName);
    void placeKin(const Person& person, const std::string& path, int links);
    bool line(const std::vector<Person>& persons, const LineRule& rule);
    bool descend(const Person& person, const LineRule& rule, int depth, bool maleLine,
                 const std::string& links, int linkCount);
    bool ancestor(const std::optional<Person>& person, Sex sex, std::string_view entry,
                  std::string_view kinPath);

    const FamilyTree& tree_;
    HanafiFamily family_;
    std::optional<FamilyRefusal> fault_;
    std::unordered_map<std::string, Sex> sexes_;
    std::unordered_map<std::string, bool> placed_;
    std::array<int, asabeClasses + 1> distantCounts_{};
};

bool Counter::sexKnown(const std::string& id, Sex sex, std::string_view label) {
    if (sex == Sex::unknown) {
        return refuse(FamilyFault::sexMissing, label);
    }
    if (id.empty()) {
        return true;
    }
    const auto [known, added] = sexes_.try_emplace(id, sex);
    if (!added && known->second != sex) {
        return refuse(FamilyFault::sexConflict, label);
    }
    return true;
}

// A father or a grandfather is male, a mother or a grandmother female.
bool Counter::fixedSex(const Person& person, Sex sex) {
    const std::string label = personLabel(person.name, person.path);
    if (person.sex != Sex::unknown && person.sex != sex) {
        return refuse(FamilyFault::sexConflict, label);
    }
    return sexKnown(person.id, sex, label);
}

void Counter::place(const Person& person, HanafiPlace where) {
    const std::string label = personLabel(person.name, person.path);
    if (!placed_.try_emplace(person.key(), true).second) {
        family_.notes.push_back(label + std::string(twoLinesNote));
        return;
    }
    if (person.status == HeirStatus::unworthy) {
        family_.notes.push_back(label + std::string(unworthyNote));
        family_.places.push_back({person.key(), -1, 0, {}});
        return;
    }
    if (person.status == HeirStatus::disinherited) {
        family_.notes.push_back(label + std::string(disinheritedNote));
    }
    if (where.entryClass >= 0) {
        std::string& entry = family_.entries[static_cast<std::size_t>(where.entryClass)];
        entry = std::to_string(std::stoi(entry) + 1);
    } else if (where.distantClass > 0) {
        ++distantCounts_[static_cast<std::size_t>(where.distantClass)];
    } else if (!where.kinPath.empty()) {
        auto same = std::find_if(family_.kin.begin(), family_.kin.end(),
                                 [&](const KinEntry& e) { return e.path == where.kinPath; });
        if (same == family_.kin.end()) {
            family_.kin.push_back({where.kinPath, "1"});
        } else {
            same->count = std::to_string(std::stoi(same->count) + 1);
        }
    }
    where.key = person.key();
    family_.places.push_back(std::move(where));
}

void Counter::placeInEntry(const Person& person, std::string_view countName) {
    place(person, {{}, heirClassIndex(countName), 0, {}});
}

void Counter::placeKin(const Person& person, const std::string& path, int links) {
    if (links > maxKinLinks) {
        family_.notes.push_back(personLabel(person.name, person.path) + std::string(beyondNote));
        return;
    }
    place(person, {{}, -1, 0, path});
}

bool Counter::descend(const Person& person, const LineRule& rule, int depth, bool maleLine,
                      const std::string& links, int linkCount) {
    const std::string label = personLabel(person.name, person.path);
    if (person.adopted) {
        if (person.alive) {
            family_.notes.push_back(label + std::string(adoptedNote));
            family_.places.push_back({person.key(), -1, 0, {}});
        }
        return true; // he and his descendants are no blood relatives
    }
    if (!sexKnown(person.id, person.sex, label)) {
        return false;
    }
    const bool male = person.sex == Sex::male;
    const std::string_view ownLink =
        depth == 0 ? (male ? rule.maleLink : rule.femaleLink) : (male ? "son" : "daughter");
    const std::string path = links.empty() ? std::string(rule.prefix) + std::string(ownLink)
                                           : links + "." + std::string(ownLink);
    if (person.alive) {
        static constexpr std::array<std::array<std::string_view, 2>, 3> descendantClasses = {{
            {"sons", "daughters"},
            {"sonsSons", "sonsDaughters"},
            {"sonsSonsSons", "sonsSonsDaughters"},
        }};
        const std::string_view entry = male ? rule.maleEntry : rule.femaleEntry;
        if (rule.descendants && maleLine && depth < 3) {
            placeInEntry(person, descendantClasses[static_cast<std::size_t>(depth)][male ? 0 : 1]);
        } else if (!rule.descendants && depth == 0 && !entry.empty()) {
            placeInEntry(person, entry);
        } else if (depth == 0 && male && rule.maleDistant > 0) {
            place(person, {{}, -1, rule.maleDistant, {}});
        } else if (depth == 1 && maleLine && male && rule.sonDistant > 0) {
            place(person, {{}, -1, rule.sonDistant, {}});
        } else if (maleLine && male && (rule.descendants || rule.sonDistant > 0)) {
            family_.notes.push_back(label + std::string(beyondNote));
        } else {
            placeKin(person, path, linkCount + 1);
        }
    }
    for (const Person& child : person.children) {
        if (!descend(child, rule, depth + 1, maleLine && male, path, linkCount + 1)) {
            return false;
        }
    }
    return true;
}

bool Counter::line(const std::vector<Person>& persons, const LineRule& rule) {
    const int prefixLinks = rule.prefix.empty() ? 0 : 1;
    for (const Person& person : persons) {
        if (!descend(person, rule, 0, true, {}, prefixLinks)) {
            return false;
        }
    }
    return true;
}

bool Counter::ancestor(const std::optional<Person>& person, Sex sex, std::string_view entry,
                       std::string_view kinPath) {
    if (!person) {
        return true;
    }
    if (!fixedSex(*person, sex)) {
        return false;
    }
    if (person->alive) {
        if (entry.empty()) {
            placeKin(*person, std::string(kinPath), 2);
        } else {
            placeInEntry(*person, entry);
        }
    }
    return true;
}

Refusable<HanafiFamily> Counter::count() {
    if (tree_.sex == Sex::unknown) {
        return familyRefusal(FamilyFault::sexMissing, "Mirasbırakan");
    }
    const Sex spouseSex = tree_.sex == Sex::male ? Sex::female : Sex::male;
    for (const Spouse& spouse : tree_.spouses) {
        const std::string label = personLabel(spouse.name, spouse.path);
        if (spouse.sex != Sex::unknown && spouse.sex != spouseSex) {
            return familyRefusal(FamilyFault::sexConflict, label);
        }
        if (!sexKnown(spouse.id, spouseSex, label)) {
            return std::move(*fault_);
        }
    }
    if (const Spouse* spouse = survivingSpouse(tree_)) {
        Person asPerson;
        asPerson.alive = true;
        asPerson.id = spouse->id;
        asPerson.name = spouse->name;
        asPerson.path = spouse->path;
        asPerson.status = spouse->status;
        const std::string key = spouse->key();
        asPerson.id = key;
        placeInEntry(asPerson, tree_.sex == Sex::male ? "wives" : "husband");
    }
    const Grandparents& g = tree_.grandparents;
    const auto childrenOf = [](const std::optional<Person>& p) {
        return p ? p->children : std::vector<Person>{};
    };
    const bool counted = line(tree_.children, deceasedsChildren) &&
                         ancestor(tree_.father, Sex::male, "father", {}) &&
                         line(childrenOf(tree_.father), paternalSiblings) &&
                         ancestor(tree_.mother, Sex::female, "mother", {}) &&
                         line(childrenOf(tree_.mother), maternalSiblings) &&
                         line(tree_.siblings, fullSiblings) &&
                         ancestor(g.paternalGrandfather, Sex::male, "fathersFather", {}) &&
                         line(childrenOf(g.paternalGrandfather), halfPaternalUncles) &&
                         ancestor(g.paternalGrandmother, Sex::female, "fathersMother", {}) &&
                         line(childrenOf(g.paternalGrandmother), fathersMaternalSiblings) &&
                         line(g.paternalChildren, fullPaternalUncles) &&
                         ancestor(g.maternalGrandfather, Sex::male, {}, "mother.father") &&
                         line(childrenOf(g.maternalGrandfather), mothersPaternalSiblings) &&
                         ancestor(g.maternalGrandmother, Sex::female, "mothersMother", {}) &&
                         line(childrenOf(g.maternalGrandmother), mothersMaternalSiblings) &&
                         line(g.maternalChildren, fullMaternalUncles);
    if (!counted) {
        return std::move(*fault_);
    }
    // Only the nearest agnatic class inherits; the others are excluded by it.
    for (int c = 1; c <= asabeClasses; ++c) {
        if (distantCounts_[static_cast<std::size_t>(c)] > 0) {
            family_.asabeClass = c;
            family_.asabeCount = distantCounts_[static_cast<std::size_t>(c)];
            break;
        }
    }
    return std::move(family_);
}

} // namespace

Refusable<HanafiFamily> familyToHanafi(const FamilyTree& tree) {
    return Counter(tree).count();
}

} // namespace harzel::statute
