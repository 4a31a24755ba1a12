// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/FamilyToHanafi.h"

#include "harzel/KeyIndex.h"
#include "harzel/PlaceWords.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace harzel::statute {
namespace {

// The agnates beyond the 22 classes, in the order of the residuaries: the
// brothers' line however low it goes before the uncles' line.
enum class AgnateLine { none, brothers, uncles };

// A list of the tree and how the Hanafi classes read the persons in it:
// the person standing in it (depth 0), then his descendants.
struct LineRule {
    std::string_view prefix;   // the kin path's links before the person's
    std::string_view maleLink; // the person's own link by sex
    std::string_view femaleLink;
    std::string_view maleEntry; // his class among the 22, if any
    std::string_view femaleEntry;
    AgnateLine agnates = AgnateLine::none; // the males of the male line beyond the entries
    int tie = 0;                           // 0: of both parents, 1: of the father alone
    bool descendants = false;              // the deceased's own
};

constexpr LineRule deceasedsChildren{"", "son", "daughter", "sons", "daughters", AgnateLine::none,
                                     0,  true};
constexpr LineRule fullSiblings{
    "", "fullBrother", "fullSister", "fullBrothers", "fullSisters", AgnateLine::brothers, 0, false};
constexpr LineRule paternalSiblings{"",
                                    "paternalBrother",
                                    "paternalSister",
                                    "paternalBrothers",
                                    "paternalSisters",
                                    AgnateLine::brothers,
                                    1,
                                    false};
constexpr LineRule maternalSiblings{"",
                                    "maternalBrother",
                                    "maternalSister",
                                    "maternalSiblings",
                                    "maternalSiblings",
                                    AgnateLine::none,
                                    0,
                                    false};
constexpr LineRule fullPaternalUncles{
    "father.", "fullBrother", "fullSister", "", "", AgnateLine::uncles, 0, false};
constexpr LineRule halfPaternalUncles{
    "father.", "paternalBrother", "paternalSister", "", "", AgnateLine::uncles, 1, false};
constexpr LineRule fathersMaternalSiblings{
    "father.", "maternalBrother", "maternalSister", "", "", AgnateLine::none, 0, false};
constexpr LineRule fullMaternalUncles{
    "mother.", "fullBrother", "fullSister", "", "", AgnateLine::none, 0, false};
constexpr LineRule mothersPaternalSiblings{
    "mother.", "paternalBrother", "paternalSister", "", "", AgnateLine::none, 0, false};
constexpr LineRule mothersMaternalSiblings{
    "mother.", "maternalBrother", "maternalSister", "", "", AgnateLine::none, 0, false};

// The classes that hold the descendants of the male line, nearest first.
constexpr std::array<std::array<std::string_view, 2>, 3> descendantClasses = {{
    {"sons", "daughters"},
    {"sonsSons", "sonsDaughters"},
    {"sonsSonsSons", "sonsSonsDaughters"},
}};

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
constexpr std::string_view farKinNote =
    " zevi'l-erhâmın hesaplanan altı halkasının ötesindedir; Hanefî tarafında sayılmadı.";
constexpr std::string_view nearestAgnateNote =
    " en yakın asabe olduğundan Hanefî tarafında \"%s\" sınıfında sayıldı: kardeşlerin oğulları "
    "ne kadar aşağı inerse insin amcalardan, her kolda yakın derece uzaktakinden, ana-baba bir "
    "olan baba bir olandan önce gelir (Sirâciyye ve Dürrü'l-Muhtâr, asabe bâbı).";
constexpr std::string_view shiftedNote =
    " Hanefî tarafında \"%s\" yerinde sayıldı: daha yakın kuşakta altsoy bulunmadığından en "
    "yakın kuşak oğul ve kız yerinde, her alt kuşak onun altında durur (oğlun oğulları ve in "
    "sefelû, oğlun kızları ve in sefelne; Sirâciyye, Dürrü'l-Muhtâr).";
constexpr std::string_view tesbibNote =
    " Hanefî tarafında \"%s\" yerinde sayıldı: farz payı olmayan bu kuşağı kendisinden aşağıdaki "
    "erkek altsoy asabe yapar ve kalanı onunla erkeğe iki, kadına bir hisse paylaşırlar "
    "(teşbîb; Sirâciyye, Dürrü'l-Muhtâr).";
constexpr std::string_view belowMaleNote =
    " Hanefî tarafında bir şey almaz: daha yakın kuşaktaki erkek altsoy onu hacbeder.";
constexpr std::string_view twoThirdsNote =
    " Hanefî tarafında bir şey almaz: daha yakın iki kuşaktaki kızlar üçte ikiyi tamamlar ve onu "
    "asabe yapacak bir erkek altsoy yoktur.";
constexpr std::string_view twoTiesNote =
    " iki yakınlıkla vâristir; Hanefî tarafında ikisiyle de sayıldı ve iki payı toplandı "
    "(Sirâciyye, Dürrü'l-Muhtâr: iki sebep birleşen kimse ikisiyle de vâris olur).";
constexpr std::string_view kinTieNote =
    " ashâbü'l-ferâiz veya asabe olarak sayıldı; zevi'l-erhâmdan olan öbür yakınlığı bunun "
    "yanında hüküm doğurmaz.";

std::string filled(std::string_view text, std::string_view subject) {
    std::string out(text);
    out.replace(out.find("%s"), 2, subject);
    return out;
}

// How the heirs name the person, made only for a note that needs it: a
// family of many persons is counted without a word made for each.
std::string placedNameOf(const Person& person) {
    return placedName(person.name, person.path, person.sex);
}

// A tie that is placed once the whole tree has been read: a descendant of
// the male line, or an agnate beyond the 22 classes.
struct Descendant {
    std::size_t place = 0; // index into places
    const Person* person = nullptr;
    int level = 0; // 1: the deceased's child
    bool male = false;
    bool takes = true; // not unworthy
};

struct Agnate {
    std::size_t place = 0;
    const Person* person = nullptr;
    // Precedence: the line, the degree within it, the tie.
    std::tuple<int, int, int> rank;
    int distantClass = 0; // the class of his line that he stands in
    int ownDegree = 0;    // the degree that class names
    bool takes = true;
};

// What the counting knows of one key: the sex of the id, and the key's
// number, given at its first place.
struct KeyEntry {
    Sex sex = Sex::unknown;
    int number = -1;
};

class Counter {
public:
    explicit Counter(const FamilyTree& tree) : tree_(tree) {}
    Refusable<HanafiFamily> count();

private:
    bool refuse(FamilyFault fault, std::string_view label) {
        fault_ = familyRefusal(fault, label);
        return false;
    }
    // The label of a refusal ("Ayşe (children[0])") is made only when
    // refused.
    bool sexKnown(const std::string& id, Sex sex, const std::string& name, const std::string& path);
    bool fixedSex(const Person& person, Sex sex);
    // The person's tie; an unworthy one stands nowhere. Returns its index.
    std::size_t place(const Person& person, HanafiPlace where);
    void placeInEntry(const Person& person, std::string_view countName);
    void placeKin(const Person& person, const std::string& path, int links);
    bool line(const std::vector<Person>& persons, const LineRule& rule);
    // `links` is the kin path down to the person's parent; it is given back
    // as it came.
    bool descend(const Person& person, const LineRule& rule, int depth, bool maleLine,
                 std::string& links, int linkCount);
    void agnate(const Person& person, const LineRule& rule, int depth);
    bool ancestor(const std::optional<Person>& person, Sex sex, std::string_view entry,
                  std::string_view kinPath);
    void placeDescendants();
    void placeAgnates();
    void keepStrongerTies();
    void countPlaces();

    const FamilyTree& tree_;
    HanafiFamily family_;
    std::optional<FamilyRefusal> fault_;
    // Keyed by views of the tree's own ids and keys, which outlive the
    // counting; a spouse counted as a person is kept in spousePersons_.
    // An id is its person's key.
    KeyIndex<KeyEntry> keys_;
    std::vector<const Person*> keyPersons_; // each key's first person, by its number
    std::vector<std::size_t> placeKeys_;    // each place's key number
    std::deque<Person> spousePersons_;
    // The key of a new place, numbered at its first; true when new.
    bool numberPlace(const Person& person);
    std::vector<Descendant> descendants_;
    std::vector<Agnate> agnates_;
};

bool Counter::sexKnown(const std::string& id, Sex sex, const std::string& name,
                       const std::string& path) {
    if (sex == Sex::unknown) {
        return refuse(FamilyFault::sexMissing, personLabel(knownBy(tree_), name, id, path));
    }
    if (id.empty()) {
        return true;
    }
    KeyEntry& known = keys_[id];
    if (known.sex == Sex::unknown) {
        known.sex = sex;
    } else if (known.sex != sex) {
        return refuse(FamilyFault::sexConflict, personLabel(knownBy(tree_), name, id, path));
    }
    return true;
}

bool Counter::numberPlace(const Person& person) {
    KeyEntry& entry = keys_[person.key()];
    const bool first = entry.number < 0;
    if (first) {
        entry.number = static_cast<int>(keyPersons_.size());
        keyPersons_.push_back(&person);
    }
    placeKeys_.push_back(static_cast<std::size_t>(entry.number));
    return first;
}

// A father or a grandfather is male, a mother or a grandmother female.
bool Counter::fixedSex(const Person& person, Sex sex) {
    if (person.sex != Sex::unknown && person.sex != sex) {
        return refuse(FamilyFault::sexConflict, personLabel(tree_, person));
    }
    return sexKnown(person.id, sex, person.name, person.path);
}

std::size_t Counter::place(const Person& person, HanafiPlace where) {
    const bool first = numberPlace(person);
    where.key = person.key();
    if (person.status == HeirStatus::unworthy) {
        if (first) {
            family_.notes.push_back(placedNameOf(person) + std::string(unworthyNote));
        }
        where.entryClass = -1;
        where.distantClass = 0;
        where.kinPath.clear();
    } else if (person.status == HeirStatus::disinherited && first) {
        family_.notes.push_back(placedNameOf(person) + std::string(disinheritedNote));
    }
    family_.places.push_back(std::move(where));
    return family_.places.size() - 1;
}

void Counter::placeInEntry(const Person& person, std::string_view countName) {
    place(person, {{}, heirClassIndex(countName), 0, {}});
}

void Counter::placeKin(const Person& person, const std::string& path, int links) {
    if (links > maxKinLinks) {
        family_.notes.push_back(placedNameOf(person) + std::string(farKinNote));
        return;
    }
    place(person, {{}, -1, 0, path});
}

// A male of a brother's or an uncle's male line: the brothers' sons and the
// uncles however low; where he stands is known once every agnate is read.
void Counter::agnate(const Person& person, const LineRule& rule, int depth) {
    const bool brothers = rule.agnates == AgnateLine::brothers;
    Agnate a;
    a.person = &person;
    a.rank = {brothers ? 0 : 1, depth, rule.tie};
    // Full brother's son 1, consanguine 2; full uncle 3, 4; their sons 5, 6.
    a.distantClass = (brothers ? 1 : depth == 0 ? 3 : 5) + rule.tie;
    a.ownDegree = brothers || depth > 0 ? 1 : 0;
    a.takes = person.status != HeirStatus::unworthy;
    a.place = place(person, {{}, -1, 0, {}});
    agnates_.push_back(std::move(a));
}

bool Counter::descend(const Person& person, const LineRule& rule, int depth, bool maleLine,
                      std::string& links, int linkCount) {
    if (person.adopted) {
        if (person.alive) {
            family_.notes.push_back(placedNameOf(person) + std::string(adoptedNote));
            numberPlace(person);
            family_.places.push_back({person.key(), -1, 0, {}});
        }
        return true; // he and his descendants are no blood relatives
    }
    if (!sexKnown(person.id, person.sex, person.name, person.path)) {
        return false;
    }
    const bool male = person.sex == Sex::male;
    const std::string_view ownLink =
        depth == 0 ? (male ? rule.maleLink : rule.femaleLink) : (male ? "son" : "daughter");
    // His own path is his parent's and his link, and stays so while his
    // descendants are read below him.
    const std::size_t parentLength = links.size();
    if (links.empty()) {
        links.append(rule.prefix);
    } else {
        links.push_back('.');
    }
    links.append(ownLink);
    if (person.alive) {
        const std::string_view entry = male ? rule.maleEntry : rule.femaleEntry;
        if (rule.descendants && maleLine) {
            descendants_.push_back({place(person, {{}, -1, 0, {}}), &person, depth + 1, male,
                                    person.status != HeirStatus::unworthy});
        } else if (!rule.descendants && depth == 0 && !entry.empty()) {
            placeInEntry(person, entry);
        } else if (rule.agnates != AgnateLine::none && maleLine && male &&
                   (depth > 0 || rule.agnates == AgnateLine::uncles)) {
            agnate(person, rule, depth);
        } else {
            placeKin(person, links, linkCount + 1);
        }
    }
    for (const Person& child : person.children) {
        if (!descend(child, rule, depth + 1, maleLine && male, links, linkCount + 1)) {
            return false;
        }
    }
    links.resize(parentLength);
    return true;
}

bool Counter::line(const std::vector<Person>& persons, const LineRule& rule) {
    const int prefixLinks = rule.prefix.empty() ? 0 : 1;
    std::string links;
    for (const Person& person : persons) {
        if (!descend(person, rule, 0, true, links, prefixLinks)) {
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

// The descendants of the male line in the three generations of classes.
// Within three generations each stands in its own. Below them the
// generations present are counted from the nearest, an empty one skipped:
// the nearest stands where the sons and daughters stand, the next present
// one below it; the nearest male's generation and every sonless one
// between the second and his stand in the third: beside two sharing
// generations such daughters take only as residuaries with him (teşbîb), and
// that is what the third generation's daughters do beside its sons. Those
// below the nearest male, and without a male those below the third
// generation, take nothing.
void Counter::placeDescendants() {
    std::set<int> levels;
    std::optional<int> nearestMale;
    for (const Descendant& d : descendants_) {
        if (!d.takes) {
            continue;
        }
        levels.insert(d.level);
        if (d.male && (!nearestMale || d.level < *nearestMale)) {
            nearestMale = d.level;
        }
    }
    if (levels.empty() || *levels.rbegin() <= 3) {
        for (const Descendant& d : descendants_) {
            if (!d.takes) {
                continue;
            }
            family_.places[d.place].entryClass = heirClassIndex(
                descendantClasses[static_cast<std::size_t>(d.level - 1)][d.male ? 0 : 1]);
        }
        return;
    }
    std::map<int, int> rank;
    for (const int level : levels) {
        rank.emplace(level, static_cast<int>(rank.size()) + 1);
    }
    const int maleRank = nearestMale ? rank.at(*nearestMale) : 0;
    for (const Descendant& d : descendants_) {
        if (!d.takes) {
            continue;
        }
        const int r = rank.at(d.level);
        int slot = 0; // 0: takes nothing
        std::string_view why;
        if (maleRank > 0 && r > maleRank) {
            slot = r <= 3 ? r : 0;
            why = belowMaleNote;
        } else if (r <= 2) {
            slot = r;
        } else if (maleRank > 0) {
            slot = 3;
            why = d.level < *nearestMale ? tesbibNote : shiftedNote;
        } else {
            slot = r == 3 ? 3 : 0;
            why = twoThirdsNote;
        }
        if (slot == 0) {
            family_.notes.push_back(placedNameOf(*d.person) + std::string(why));
            continue;
        }
        const std::string_view countName =
            descendantClasses[static_cast<std::size_t>(slot - 1)][d.male ? 0 : 1];
        family_.places[d.place].entryClass = heirClassIndex(countName);
        if (slot != d.level && why != belowMaleNote && why != twoThirdsNote) {
            const std::string_view className =
                heirClasses[static_cast<std::size_t>(heirClassIndex(countName))].turkishName;
            family_.notes.push_back(placedNameOf(*d.person) +
                                    filled(why.empty() ? shiftedNote : why, className));
        }
    }
}

// Only the nearest agnates inherit; they stand in the class of their line,
// as its nearest members would, and the others are excluded by them.
void Counter::placeAgnates() {
    std::optional<std::tuple<int, int, int>> rank;
    for (const Agnate& a : agnates_) {
        if (a.takes && (!rank || a.rank < *rank)) {
            rank = a.rank;
        }
    }
    for (const Agnate& a : agnates_) {
        if (!a.takes || a.rank != rank) {
            continue;
        }
        family_.places[a.place].distantClass = a.distantClass;
        if (std::get<1>(a.rank) > a.ownDegree) {
            family_.notes.push_back(
                placedNameOf(*a.person) +
                filled(nearestAgnateNote, asabeCaptions[static_cast<std::size_t>(a.distantClass)]));
        }
    }
}

bool inherits(const HanafiPlace& place) {
    return place.entryClass >= 0 || place.distantClass > 0;
}

// A person listed at two places stands at both: as a spouse and an agnate,
// or a sharer and an agnate, he takes by both ties. A tie of the distant
// kindred counts only where he has no other: beside him as a sharer or an
// agnate the distant kindred do not inherit. Two ties of the distant kindred
// both count (Imam Muhammad counts the ties); the same class twice is one.
void Counter::keepStrongerTies() {
    // Each key once, numbered at its first place: a family of many persons
    // is looked at through vectors, not maps of copied keys. Each key is
    // named in a note by the words of its first person.
    const std::vector<std::size_t>& keyOf = placeKeys_;
    const std::vector<const Person*>& keys = keyPersons_;
    const auto labelOf = [&](std::size_t key) { return placedNameOf(*keys[key]); };
    std::vector<char> strong(keys.size(), 0);
    std::vector<char> related(keys.size(), 0);
    for (std::size_t i = 0; i < family_.places.size(); ++i) {
        const HanafiPlace& place = family_.places[i];
        strong[keyOf[i]] |= inherits(place) ? 1 : 0;
        related[keyOf[i]] |= inherits(place) || !place.kinPath.empty() ? 1 : 0;
    }
    std::vector<HanafiPlace> kept;
    kept.reserve(family_.places.size());
    // Each key's classes kept: the first in firstClass, any other (a person
    // of two ties, rare) in classes.
    std::vector<std::pair<int, int>> firstClass(keys.size(), {-1, -1});
    std::set<std::tuple<std::size_t, int, int>> classes;
    const auto newClass = [&](std::size_t key, const HanafiPlace& place) {
        const std::pair<int, int> own{place.entryClass, place.distantClass};
        if (firstClass[key].second < 0) {
            firstClass[key] = own;
            return true;
        }
        return own != firstClass[key] && classes.emplace(key, own.first, own.second).second;
    };
    std::vector<int> ties(keys.size(), 0);
    std::vector<char> kinDropped(keys.size(), 0);
    for (std::size_t i = 0; i < family_.places.size(); ++i) {
        HanafiPlace& place = family_.places[i];
        const std::size_t key = keyOf[i];
        if (!related[key]) {
            // Nothing but places where he takes nothing: one of them stays.
            if (ties[key]++ == 0) {
                kept.push_back(std::move(place));
            }
            continue;
        }
        if (!inherits(place) && place.kinPath.empty()) {
            continue;
        }
        if (strong[key] && !inherits(place)) {
            if (!kinDropped[key]) {
                kinDropped[key] = 1;
                family_.notes.push_back(labelOf(key) + std::string(kinTieNote));
            }
            continue;
        }
        if (inherits(place) && !newClass(key, place)) {
            continue;
        }
        if (++ties[key] == 2) {
            family_.notes.push_back(labelOf(key) + std::string(twoTiesNote));
        }
        kept.push_back(std::move(place));
    }
    family_.places = std::move(kept);
}

void Counter::countPlaces() {
    std::array<int, heirClassCount> counts{};
    int asabe = asabeClasses + 1;
    for (const HanafiPlace& place : family_.places) {
        if (place.distantClass > 0) {
            asabe = std::min(asabe, place.distantClass);
        }
    }
    // The distant kindred by path, in the order first met, counted before
    // the entries are written.
    std::unordered_map<std::string_view, std::size_t> kinOf;
    std::vector<int> kinCounts;
    std::string_view lastPath;
    std::size_t last = 0;
    for (const HanafiPlace& place : family_.places) {
        if (place.entryClass >= 0) {
            ++counts[static_cast<std::size_t>(place.entryClass)];
        } else if (place.distantClass > 0) {
            family_.asabeClass = asabe;
            ++family_.asabeCount;
        } else if (!place.kinPath.empty()) {
            // Brothers and sisters stand one after another on one path.
            if (place.kinPath != lastPath) {
                const auto [at, added] = kinOf.try_emplace(place.kinPath, kinCounts.size());
                if (added) {
                    kinCounts.push_back(0);
                }
                lastPath = place.kinPath;
                last = at->second;
            }
            ++kinCounts[last];
        }
    }
    std::vector<std::string_view> kinPaths(kinCounts.size());
    for (const auto& [path, at] : kinOf) {
        kinPaths[at] = path;
    }
    for (std::size_t k = 0; k < kinPaths.size(); ++k) {
        family_.kin.push_back({std::string(kinPaths[k]), std::to_string(kinCounts[k])});
    }
    for (std::size_t i = 0; i < counts.size(); ++i) {
        family_.entries[i] = std::to_string(counts[i]);
    }
}

Refusable<HanafiFamily> Counter::count() {
    if (tree_.sex == Sex::unknown) {
        return familyRefusal(FamilyFault::sexMissing, "Mirasbırakan");
    }
    const Sex spouseSex = tree_.sex == Sex::male ? Sex::female : Sex::male;
    for (const Spouse& spouse : tree_.spouses) {
        if (spouse.sex != Sex::unknown && spouse.sex != spouseSex) {
            return familyRefusal(FamilyFault::sexConflict, personLabel(tree_, spouse));
        }
        if (!sexKnown(spouse.id, spouseSex, spouse.name, spouse.path)) {
            return std::move(*fault_);
        }
    }
    // A husband, or each of a man's one to four wives: the wives share the
    // fourth or the eighth (Nisâ 4/12). Each wife is one person of her own:
    // two under one key (a tree not read by the readers, which key each by
    // her place) would be counted as one, and are refused instead.
    const std::vector<const Spouse*> living = survivingSpouses(tree_);
    for (std::size_t i = 1; i < living.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (living[i]->key() == living[j]->key()) {
                return familyRefusal(FamilyFault::partnerTwice, personLabel(tree_, *living[i]));
            }
        }
    }
    for (const Spouse* spouse : living) {
        Person& asPerson = spousePersons_.emplace_back();
        asPerson.alive = true;
        asPerson.name = spouse->name;
        asPerson.path = spouse->path;
        asPerson.status = spouse->status;
        asPerson.id = spouse->key();
        placeInEntry(asPerson, tree_.sex == Sex::male ? "wives" : "husband");
    }
    const Grandparents& g = tree_.grandparents;
    static const std::vector<Person> none;
    const auto childrenOf = [](const std::optional<Person>& p) -> const std::vector<Person>& {
        return p ? p->children : none;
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
    placeDescendants();
    placeAgnates();
    keepStrongerTies();
    countPlaces();
    return std::move(family_);
}

} // namespace

Refusable<HanafiFamily> familyToHanafi(const FamilyTree& tree) {
    return Counter(tree).count();
}

} // namespace harzel::statute
