// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/FamilyReading.h"

#include "HeldKeys.h"
#include "harzel/LaterDeaths.h"
#include "harzel/LawQuestions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

namespace harzel::statute {
namespace {

using Kind = TreeValue::Kind;
using Keys = std::span<const std::string_view>;

constexpr std::array<std::string_view, 11> treeKeys = {
    "deathDate", "sex",          "spouse",   "children",     "father", "mother",
    "siblings",  "grandparents", "property", "spouseChoice", "art442"};
constexpr std::array<std::string_view, 7> spouseKeys = {"alive", "id",         "name",   "status",
                                                        "sex",   "laterDeath", "missing"};
constexpr std::array<std::string_view, 14> relativeKeys = {"alive",         "id",
                                                           "name",          "sex",
                                                           "adopted",       "status",
                                                           "children",      "laterDeath",
                                                           "outOfWedlock",  "paternity",
                                                           "unborn",        "missing",
                                                           "hermaphrodite", "hermaphroditeView"};
constexpr std::array<std::string_view, 9> ancestorKeys = {
    "alive", "id", "name", "sex", "adoptive", "status", "children", "laterDeath", "missing"};
constexpr std::array<std::string_view, 6> grandparentKeys = {
    "paternalGrandfather", "paternalGrandmother", "paternalChildren",
    "maternalGrandfather", "maternalGrandmother", "maternalChildren"};

constexpr std::string_view laterDeathKey = "laterDeath";
// Hanafi law lets a man have four wives at once (Nisâ 4/3).
constexpr std::size_t mostWives = 4;

const TreeValue* member(const TreeValue& object, std::string_view key) {
    for (const TreeMember& m : object.members) {
        if (m.key == key) {
            return &m.value;
        }
    }
    return nullptr;
}

std::string joined(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
}

std::string indexed(std::string_view path, std::size_t index) {
    return std::string(path) + "[" + std::to_string(index) + "]";
}

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// "2024-03-01" in its form: four digits, two and two, between dashes.
bool dateShaped(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
}

// "2024-03-01" as a date of the calendar, or nothing.
std::optional<DeathDate> dateOf(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    int fields[3] = {0, 0, 0};
    const std::array<std::pair<std::size_t, std::size_t>, 3> spans = {{{0, 4}, {5, 2}, {8, 2}}};
    for (std::size_t f = 0; f < spans.size(); ++f) {
        for (std::size_t i = 0; i < spans[f].second; ++i) {
            const char c = text[spans[f].first + i];
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            fields[f] = fields[f] * 10 + (c - '0');
        }
    }
    const DeathDate date{fields[0], fields[1], fields[2]};
    constexpr std::array<int, 12> monthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (date.month < 1 || date.month > 12 || date.day < 1) {
        return std::nullopt;
    }
    const int days = monthDays[static_cast<std::size_t>(date.month - 1)] +
                     (date.month == 2 && isLeap(date.year) ? 1 : 0);
    if (date.day > days) {
        return std::nullopt;
    }
    return date;
}

// What is known of an id met before, to refuse a second entry that says otherwise.
struct IdRecord {
    bool alive = false;
    HeirStatus status = HeirStatus::none;
};

// Where a tree is read: the deceased's own at the top, or the family of a
// person who died after him, before the division (TMK 580/2), read at that
// person's place with what is known of him.
struct TreePlace {
    std::string path;                      // "" at the top, else "children[0].laterDeath"
    std::optional<DeathDate> earlierDeath; // the death he survived, when its date is known
    Sex sex = Sex::unknown;                // his, as his entry gives it
};

class Reader {
public:
    explicit Reader(TreePlace place = {}) : place_(std::move(place)) {}

    Refusable<FamilyTree> read(const TreeValue& value);

private:
    TreePlace place_;
    std::optional<FamilyRefusal> fault_;
    FamilyTree tree_;
    std::unordered_map<std::string, IdRecord> ids_;
    std::vector<std::string> ancestorIds_;
    int order_ = 0;

    bool refuse(FamilyFault fault, std::string_view subject = {}) {
        fault_ = familyRefusal(fault, subject);
        return false;
    }
    bool badInput(std::string_view path, std::string_view expected) {
        return refuse(FamilyFault::badInput, std::string(path) + " " + std::string(expected));
    }

    bool object(const TreeValue& value, std::string_view path, std::string_view what);
    bool fields(const TreeValue& object, std::string_view path, Keys keys);
    bool heldFlag(const TreeValue& value, std::string_view at, std::string_view key, bool alive,
                  bool& out);
    bool hermaphrodite(const TreeValue& value, Person& out);
    bool sexOf(const TreeValue* value, std::string_view path, Sex& sex);
    bool statusOf(const TreeValue* value, bool alive, std::string_view path, std::string_view label,
                  HeirStatus& status);
    bool text(const TreeValue* value, std::string_view path, std::string& out);
    bool idRecorded(std::string_view id, bool alive, HeirStatus status, std::string_view label);

    std::string at(std::string_view key) const { return joined(place_.path, key); }
    bool deathDate(const TreeValue* value);
    bool deceasedSex(const TreeValue* value);
    bool lawQuestions(const TreeValue& value);
    bool wedlock(const TreeValue& value, std::string_view path, Person& out);
    bool laterDeath(const TreeValue* value, std::string_view path, bool alive, Sex sex,
                    std::vector<FamilyTree>& out);
    bool spouses(const TreeValue* value);
    bool spouse(const TreeValue& value, std::string path);
    // An ancestor's place fixes his sex (implied) for the family of his later death.
    bool person(const TreeValue& value, std::string path, bool ancestor, Person& out,
                Sex implied = Sex::unknown);
    bool personList(const TreeValue* value, std::string_view path, std::vector<Person>& out);
    bool ancestor(const TreeValue* value, std::string path, Sex implied,
                  std::optional<Person>& out);
    bool grandparents(const TreeValue* value);
    bool noneTwice(std::span<const Person> list, std::span<const Person> others);
};

bool Reader::object(const TreeValue& value, std::string_view path, std::string_view what) {
    if (value.kind != Kind::object) {
        return badInput(path, what);
    }
    return true;
}

bool Reader::fields(const TreeValue& object, std::string_view path, Keys keys) {
    for (std::size_t i = 0; i < object.members.size(); ++i) {
        const std::string& key = object.members[i].key;
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            return refuse(FamilyFault::unknownField, joined(path, key));
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (object.members[j].key == key) {
                return badInput(joined(path, key), "iki kez girilmiş");
            }
        }
    }
    return true;
}

bool Reader::sexOf(const TreeValue* value, std::string_view path, Sex& sex) {
    if (value == nullptr) {
        return true;
    }
    if (value->kind == Kind::string && value->text == "male") {
        sex = Sex::male;
    } else if (value->kind == Kind::string && value->text == "female") {
        sex = Sex::female;
    } else {
        return badInput(joined(path, "sex"), "\"male\" ya da \"female\" olmalıdır");
    }
    return true;
}

bool Reader::statusOf(const TreeValue* value, bool alive, std::string_view path,
                      std::string_view label, HeirStatus& status) {
    if (value == nullptr) {
        return true;
    }
    if (value->kind == Kind::string && value->text == "renounced") {
        return refuse(FamilyFault::renounced, label);
    }
    if (value->kind == Kind::string && value->text == "unworthy") {
        status = HeirStatus::unworthy;
    } else if (value->kind == Kind::string && value->text == "disinherited") {
        status = HeirStatus::disinherited;
    } else {
        return badInput(joined(path, "status"), "\"unworthy\" ya da \"disinherited\" olmalıdır");
    }
    if (!alive) {
        return refuse(FamilyFault::statusDead, label);
    }
    return true;
}

bool Reader::text(const TreeValue* value, std::string_view path, std::string& out) {
    if (value == nullptr) {
        return true;
    }
    if (value->kind != Kind::string || value->text.empty()) {
        return badInput(path, "boş olmayan bir metin olmalıdır");
    }
    out = value->text;
    return true;
}

bool Reader::idRecorded(std::string_view id, bool alive, HeirStatus status,
                        std::string_view label) {
    if (id.empty()) {
        return true;
    }
    const auto [known, added] = ids_.try_emplace(std::string(id), IdRecord{alive, status});
    if (!added && (known->second.alive != alive || known->second.status != status)) {
        return refuse(FamilyFault::conflict, label);
    }
    return true;
}

bool Reader::deathDate(const TreeValue* value) {
    const bool later = !place_.path.empty();
    if (value == nullptr) {
        return !later || badInput(at("deathDate"), laterDeathDateMissing);
    }
    const std::optional<DeathDate> date =
        value->kind == Kind::string ? dateOf(value->text) : std::nullopt;
    if (!date) {
        // Whose date it is, and whether it is written wrong or names a day
        // the calendar has not (2024-02-30).
        std::string message =
            later ? at("deathDate") + " (sonradan ölenin ölüm tarihi)" : std::string("Ölüm tarihi");
        if (value->kind == Kind::string && dateShaped(value->text)) {
            message += " '" + value->text + "' takvimde olmayan bir gün";
        } else {
            message += " YYYY-AA-GG biçiminde girilmelidir";
        }
        return refuse(FamilyFault::badDate, message);
    }
    if (place_.earlierDeath && *date < *place_.earlierDeath) {
        return badInput(at("deathDate"), "önceki ölümün tarihinden önce olamaz");
    }
    tree_.deathDate = date;
    return true;
}

// The questions the law of an earlier date asks (the kind of property, the
// spouse's choice, art. 442): read here, weighed by the division.
bool Reader::lawQuestions(const TreeValue& value) {
    if (const TreeValue* property = member(value, "property")) {
        const std::optional<PropertyKind> kind =
            property->kind == Kind::string ? propertyKindOf(property->text) : std::nullopt;
        if (!kind) {
            return badInput(at("property"), propertyKindExpected);
        }
        tree_.property = *kind;
    }
    if (const TreeValue* choice = member(value, "spouseChoice")) {
        const std::optional<SpouseChoice> chosen =
            choice->kind == Kind::string ? spouseChoiceOf(choice->text) : std::nullopt;
        if (!chosen) {
            return badInput(at("spouseChoice"), spouseChoiceExpected);
        }
        tree_.spouseChoice = *chosen;
    }
    if (const TreeValue* art442 = member(value, "art442")) {
        if (art442->kind != Kind::boolean) {
            return badInput(at("art442"), "true ya da false olmalıdır");
        }
        tree_.art442 = art442->boolean;
    }
    return true;
}

// A child born out of wedlock and the kind of his paternity (743 art. 443).
bool Reader::wedlock(const TreeValue& value, std::string_view path, Person& out) {
    if (const TreeValue* outOfWedlock = member(value, "outOfWedlock")) {
        if (outOfWedlock->kind != Kind::boolean) {
            return badInput(joined(path, "outOfWedlock"), "true ya da false olmalıdır");
        }
        out.outOfWedlock = outOfWedlock->boolean;
    }
    if (const TreeValue* paternity = member(value, "paternity")) {
        const std::optional<Paternity> kind =
            paternity->kind == Kind::string ? paternityOf(paternity->text) : std::nullopt;
        if (!kind) {
            return badInput(joined(path, "paternity"), paternityExpected);
        }
        out.paternity = *kind;
    }
    return true;
}

// A later death's family takes his sex; one given there must be his.
bool Reader::deceasedSex(const TreeValue* value) {
    if (!sexOf(value, place_.path, tree_.sex)) {
        return false;
    }
    if (tree_.sex == Sex::unknown) {
        tree_.sex = place_.sex;
    } else if (place_.sex != Sex::unknown && tree_.sex != place_.sex) {
        return badInput(at("sex"), "sonradan ölenin kendi cinsiyeti olmalıdır");
    }
    return true;
}

// His own family, read at his place: only a person alive at the death can
// die later, and his family is a tree of its own (its ids are checked
// against each other, not against the earlier tree's, where he was alive).
bool Reader::laterDeath(const TreeValue* value, std::string_view path, bool alive, Sex sex,
                        std::vector<FamilyTree>& out) {
    if (value == nullptr) {
        return true;
    }
    const std::string at = joined(path, "laterDeath");
    if (!alive) {
        return badInput(at, "yalnız ölüm anında sağ olan kişi için girilir");
    }
    if (value->kind != Kind::object) {
        return badInput(at, "bir aile ağacı nesnesi olmalıdır");
    }
    Refusable<FamilyTree> family = Reader({at, tree_.deathDate, sex}).read(*value);
    if (!family) {
        fault_ = family.refusal();
        return false;
    }
    out.push_back(std::move(family.value()));
    return true;
}

bool Reader::spouse(const TreeValue& value, std::string path) {
    Spouse spouse;
    spouse.path = std::move(path);
    spouse.order = order_++;
    if (value.kind == Kind::boolean) {
        if (value.boolean) {
            tree_.spouses.push_back(std::move(spouse));
        }
        return true;
    }
    if (!object(value, spouse.path, "true, false ya da bir nesne olmalıdır") ||
        !fields(value, spouse.path, spouseKeys)) {
        return false;
    }
    if (const TreeValue* name = member(value, "name"); name && name->kind == Kind::string) {
        spouse.name = name->text;
    }
    const std::string label = personLabel(spouse.name, spouse.path);
    if (const TreeValue* alive = member(value, "alive")) {
        if (alive->kind != Kind::boolean) {
            return refuse(FamilyFault::alive, label);
        }
        spouse.alive = alive->boolean;
    }
    if (!statusOf(member(value, "status"), spouse.alive, spouse.path, label, spouse.status) ||
        !sexOf(member(value, "sex"), spouse.path, spouse.sex) ||
        !text(member(value, "id"), joined(spouse.path, "id"), spouse.id) ||
        !text(member(value, "name"), joined(spouse.path, "name"), spouse.name) ||
        !idRecorded(spouse.id, spouse.alive, spouse.status, label)) {
        return false;
    }
    if (!heldFlag(value, spouse.path, "missing", spouse.alive, spouse.missing)) {
        return false;
    }
    // The spouse is of the other sex than the deceased.
    const Sex sex = spouse.sex != Sex::unknown ? spouse.sex
                    : tree_.sex == Sex::male   ? Sex::female
                    : tree_.sex == Sex::female ? Sex::male
                                               : Sex::unknown;
    if (!laterDeath(member(value, "laterDeath"), spouse.path, spouse.alive, sex,
                    spouse.laterDeath)) {
        return false;
    }
    tree_.spouses.push_back(std::move(spouse));
    return true;
}

bool Reader::spouses(const TreeValue* value) {
    if (value == nullptr) {
        return true;
    }
    if (value->kind == Kind::array) {
        for (std::size_t i = 0; i < value->items.size(); ++i) {
            if (!spouse(value->items[i], indexed(at("spouse"), i))) {
                return false;
            }
        }
    } else if (value->kind == Kind::boolean || value->kind == Kind::object) {
        if (!spouse(*value, at("spouse"))) {
            return false;
        }
    } else {
        return badInput(at("spouse"), "true, false, bir nesne ya da bir liste olmalıdır");
    }
    // The deceased of a later death is named by his place.
    const std::string deceased =
        place_.path.empty() ? std::string("Mirasbırakan")
                            : place_.path.substr(0, place_.path.size() - laterDeathKey.size() - 1);
    if (std::optional<FamilyRefusal> refusal = checkLivingSpouses(tree_, deceased)) {
        fault_ = std::move(refusal);
        return false;
    }
    return true;
}

// "unborn" or "missing": true on one counted alive, whose life the held
// division then takes in each outcome.
bool Reader::heldFlag(const TreeValue& value, std::string_view at, std::string_view key, bool alive,
                      bool& out) {
    const TreeValue* flag = member(value, key);
    if (flag == nullptr) {
        return true;
    }
    if (flag->kind != Kind::boolean) {
        return badInput(joined(at, key), "true ya da false olmalıdır");
    }
    if (flag->boolean && !alive) {
        return badInput(joined(at, key), "yalnız \"alive\": true olan kişiye girilir");
    }
    out = flag->boolean;
    return true;
}

// "hermaphrodite": true on a living person without a sex, as in a document
// of persons; never beside "unborn" or "missing".
bool Reader::hermaphrodite(const TreeValue& value, Person& out) {
    std::optional<FamilyRefusal> refusal;
    out.hermaphrodite = readHermaphroditeKeys(value, out.path + ".", out.sex, refusal);
    if (!refusal && out.hermaphrodite != HermaphroditeMark::none &&
        (!out.alive || out.unborn || out.missing)) {
        return badInput(joined(out.path, "hermaphrodite"),
                        "yalnız \"alive\": true olan, ana rahmindeki çocuk ya da mefkûd olarak "
                        "işaretlenmemiş kişiye girilir");
    }
    if (refusal) {
        fault_ = std::move(refusal);
        return false;
    }
    return true;
}

bool Reader::person(const TreeValue& value, std::string path, bool ancestor, Person& out,
                    Sex implied) {
    out.path = std::move(path);
    out.order = order_++;
    const std::string_view at = out.path;
    if (!object(value, at, "bir kişi nesnesi olmalıdır") ||
        !fields(value, at, ancestor ? Keys(ancestorKeys) : Keys(relativeKeys))) {
        return false;
    }
    if (const TreeValue* name = member(value, "name"); name && name->kind == Kind::string) {
        out.name = name->text;
    }
    const std::string label = personLabel(out.name, out.path);
    const TreeValue* alive = member(value, "alive");
    if (alive == nullptr || alive->kind != Kind::boolean) {
        return refuse(FamilyFault::alive, label);
    }
    out.alive = alive->boolean;
    if (const TreeValue* adoptive = member(value, "adoptive")) {
        if (adoptive->kind != Kind::boolean) {
            return badInput(joined(at, "adoptive"), "true ya da false olmalıdır");
        }
        if (adoptive->boolean) {
            return refuse(FamilyFault::adoptive, label);
        }
    }
    if (!statusOf(member(value, "status"), out.alive, at, label, out.status) ||
        !sexOf(member(value, "sex"), at, out.sex)) {
        return false;
    }
    if (const TreeValue* adopted = member(value, "adopted")) {
        if (adopted->kind != Kind::boolean) {
            return badInput(joined(at, "adopted"), "true ya da false olmalıdır");
        }
        out.adopted = adopted->boolean;
    }
    if (!text(member(value, "id"), joined(at, "id"), out.id) ||
        !text(member(value, "name"), joined(at, "name"), out.name) || !wedlock(value, at, out) ||
        !heldFlag(value, at, "unborn", out.alive, out.unborn) ||
        !heldFlag(value, at, "missing", out.alive, out.missing) || !hermaphrodite(value, out)) {
        return false;
    }
    if (!out.id.empty() &&
        std::find(ancestorIds_.begin(), ancestorIds_.end(), out.id) != ancestorIds_.end()) {
        return refuse(FamilyFault::ownAncestor, label);
    }
    if (!idRecorded(out.id, out.alive, out.status, label)) {
        return false;
    }
    ancestorIds_.push_back(out.id);
    const bool read = personList(member(value, "children"), joined(at, "children"), out.children);
    ancestorIds_.pop_back();
    return read && laterDeath(member(value, "laterDeath"), at, out.alive,
                              out.sex == Sex::unknown ? implied : out.sex, out.laterDeath);
}

bool Reader::personList(const TreeValue* value, std::string_view path, std::vector<Person>& out) {
    if (value == nullptr) {
        return true;
    }
    if (value->kind != Kind::array) {
        return badInput(path, "bir liste olmalıdır");
    }
    out.resize(value->items.size());
    for (std::size_t i = 0; i < value->items.size(); ++i) {
        if (!person(value->items[i], indexed(path, i), false, out[i])) {
            return false;
        }
    }
    return noneTwice(out, {});
}

bool Reader::ancestor(const TreeValue* value, std::string path, Sex implied,
                      std::optional<Person>& out) {
    if (value == nullptr) {
        return true;
    }
    return person(*value, std::move(path), true, out.emplace(), implied);
}

bool Reader::grandparents(const TreeValue* value) {
    if (value == nullptr) {
        return true;
    }
    const std::string at = this->at("grandparents");
    Grandparents& g = tree_.grandparents;
    return object(*value, at, "bir nesne olmalıdır") && fields(*value, at, grandparentKeys) &&
           ancestor(member(*value, "paternalGrandfather"), joined(at, "paternalGrandfather"),
                    Sex::male, g.paternalGrandfather) &&
           ancestor(member(*value, "paternalGrandmother"), joined(at, "paternalGrandmother"),
                    Sex::female, g.paternalGrandmother) &&
           personList(member(*value, "paternalChildren"), joined(at, "paternalChildren"),
                      g.paternalChildren) &&
           ancestor(member(*value, "maternalGrandfather"), joined(at, "maternalGrandfather"),
                    Sex::male, g.maternalGrandfather) &&
           ancestor(member(*value, "maternalGrandmother"), joined(at, "maternalGrandmother"),
                    Sex::female, g.maternalGrandmother) &&
           personList(member(*value, "maternalChildren"), joined(at, "maternalChildren"),
                      g.maternalChildren);
}

// The same id twice in one list, or again in `others`: one parent's
// children entered twice. The later entry is the one named.
bool Reader::noneTwice(std::span<const Person> list, std::span<const Person> others) {
    const auto listedBefore = [](std::span<const Person> persons, const Person& child) {
        return !child.id.empty() && std::any_of(persons.begin(), persons.end(),
                                                [&](const Person& p) { return p.id == child.id; });
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (listedBefore(list.first(i), list[i])) {
            return refuse(FamilyFault::duplicate, personLabel(list[i].name, list[i].path));
        }
    }
    for (const Person& other : others) {
        if (listedBefore(list, other)) {
            return refuse(FamilyFault::duplicate, personLabel(other.name, other.path));
        }
    }
    return true;
}

std::span<const Person> childrenOf(const std::optional<Person>& parent) {
    return parent ? std::span<const Person>(parent->children) : std::span<const Person>();
}

Refusable<FamilyTree> Reader::read(const TreeValue& value) {
    const bool whole = value.kind == Kind::object
                           ? fields(value, place_.path, treeKeys)
                           : badInput("aile ağacı", "bir JSON nesnesi olmalıdır");
    const Grandparents& g = tree_.grandparents;
    const bool read = whole && deathDate(member(value, "deathDate")) &&
                      deceasedSex(member(value, "sex")) && lawQuestions(value) &&
                      spouses(member(value, "spouse")) &&
                      personList(member(value, "children"), at("children"), tree_.children) &&
                      ancestor(member(value, "father"), at("father"), Sex::male, tree_.father) &&
                      ancestor(member(value, "mother"), at("mother"), Sex::female, tree_.mother) &&
                      personList(member(value, "siblings"), at("siblings"), tree_.siblings) &&
                      grandparents(member(value, "grandparents")) &&
                      noneTwice(tree_.siblings, childrenOf(tree_.father)) &&
                      noneTwice(tree_.siblings, childrenOf(tree_.mother)) &&
                      noneTwice(g.paternalChildren, childrenOf(g.paternalGrandfather)) &&
                      noneTwice(g.paternalChildren, childrenOf(g.paternalGrandmother)) &&
                      noneTwice(g.maternalChildren, childrenOf(g.maternalGrandfather)) &&
                      noneTwice(g.maternalChildren, childrenOf(g.maternalGrandmother));
    if (!read) {
        return std::move(*fault_);
    }
    return std::move(tree_);
}

} // namespace

Refusable<FamilyTree> readFamilyTree(const TreeValue& value) {
    return Reader().read(value);
}

std::optional<FamilyRefusal> checkLivingSpouses(FamilyTree& tree, std::string_view deceased,
                                                bool byId) {
    std::vector<Spouse*> alive;
    std::vector<Spouse*> husbands;
    for (Spouse& spouse : tree.spouses) {
        if (spouse.alive) {
            alive.push_back(&spouse);
            if (spouse.sex == Sex::male) {
                husbands.push_back(&spouse);
            }
        }
    }
    if (alive.size() < 2) {
        return std::nullopt;
    }
    const auto named = [byId](const std::vector<Spouse*>& spouses) {
        std::string names;
        for (const Spouse* spouse : spouses) {
            names += (names.empty() ? "" : ", ") +
                     personLabel(spouse->name, byId ? spouse->id : spouse->path);
        }
        return names;
    };
    if (tree.sex == Sex::female || husbands.size() > 1) {
        return familyRefusal(FamilyFault::twoHusbands,
                             std::string(deceased) + ", " +
                                 named(tree.sex == Sex::female ? alive : husbands));
    }
    if (alive.size() > mostWives) {
        return familyRefusal(FamilyFault::tooManyWives, named(alive));
    }
    // One wife entered twice is one wife, not two.
    for (std::size_t i = 1; i < alive.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (!alive[i]->id.empty() && alive[i]->id == alive[j]->id) {
                return familyRefusal(FamilyFault::partnerTwice, named({alive[i]}));
            }
        }
    }
    for (Spouse* wife : alive) {
        wife->oneOfWives = true;
    }
    return std::nullopt;
}

std::vector<const Spouse*> survivingSpouses(const FamilyTree& tree) {
    std::vector<const Spouse*> alive;
    for (const Spouse& spouse : tree.spouses) {
        if (spouse.alive) {
            alive.push_back(&spouse);
        }
    }
    return alive;
}

const Spouse* survivingSpouse(const FamilyTree& tree) {
    for (const Spouse& spouse : tree.spouses) {
        if (spouse.alive) {
            return &spouse;
        }
    }
    return nullptr;
}

std::string Spouse::key() const {
    if (!id.empty()) {
        return id;
    }
    if (oneOfWives) {
        return path;
    }
    const std::size_t index = path.empty() || path.back() != ']' ? path.npos : path.rfind('[');
    return path.substr(0, index);
}

std::string personLabel(const std::string& name, const std::string& path) {
    return name.empty() ? path : name + " (" + path + ")";
}

} // namespace harzel::statute
