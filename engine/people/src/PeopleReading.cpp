// SPDX-License-Identifier: GPL-3.0-or-later
// The reading of a document of persons: first each field as written, then
// the family as a whole, each fault named by the persons it concerns.
#include "HeldKeys.h"
#include "harzel/LawQuestions.h"
#include "harzel/People.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <unordered_map>

namespace harzel::statute {
namespace {

using Kind = TreeValue::Kind;

constexpr std::array<std::string_view, 12> documentKeys = {
    "harzel",  "deceased", "divided", "persons",      "unions", "estate",
    "funeral", "debts",    "bequest", "heirsConsent", "school", "classical"};
constexpr std::array<std::string_view, 16> personKeys = {"id",
                                                         "name",
                                                         "sex",
                                                         "born",
                                                         "died",
                                                         "unworthyOf",
                                                         "disinheritedBy",
                                                         "property",
                                                         "spouseChoice",
                                                         "art442",
                                                         "unborn",
                                                         "missing",
                                                         "event",
                                                         "diedAfter",
                                                         "hermaphrodite",
                                                         "hermaphroditeView"};
constexpr std::array<std::string_view, 4> unionKeys = {"partners", "children", "married",
                                                       "divorced"};
constexpr std::array<std::string_view, 4> childKeys = {"id", "adopted", "outOfWedlock",
                                                       "paternity"};

struct AmountKey {
    std::string_view key;
    std::optional<std::string> PeopleDocument::*field;
};

constexpr std::array<AmountKey, 4> amountKeys = {{{"estate", &PeopleDocument::estate},
                                                  {"funeral", &PeopleDocument::funeral},
                                                  {"debts", &PeopleDocument::debts},
                                                  {"bequest", &PeopleDocument::bequest}}};

FamilyRefusal badInput(std::string_view what) {
    return familyRefusal(FamilyFault::badInput, what);
}

const TreeValue* member(const TreeValue& object, std::string_view key) {
    const auto found = std::find_if(object.members.begin(), object.members.end(),
                                    [&](const TreeMember& m) { return m.key == key; });
    return found == object.members.end() ? nullptr : &found->value;
}

template <std::size_t N>
std::optional<FamilyRefusal> fieldRefusal(const TreeValue& object,
                                          const std::array<std::string_view, N>& keys,
                                          const std::string& where) {
    for (std::size_t i = 0; i < object.members.size(); ++i) {
        const std::string& key = object.members[i].key;
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            return familyRefusal(FamilyFault::unknownField, where + key);
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (object.members[j].key == key) {
                return badInput(where + key + " iki kez girilmiş");
            }
        }
    }
    return std::nullopt;
}

bool isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysIn(int year, int month) {
    constexpr std::array<int, 12> monthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return monthDays[static_cast<std::size_t>(month - 1)] + (month == 2 && isLeap(year) ? 1 : 0);
}

bool digitsAt(std::string_view text, std::size_t from, std::size_t count, int& out) {
    out = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

// "2024-03-10", "2024-03", "2024", each perhaps "~" first.
std::optional<FamilyDate> familyDateOf(std::string_view text) {
    FamilyDate date;
    date.text = std::string(text);
    if (!text.empty() && text.front() == '~') {
        date.approximate = true;
        text.remove_prefix(1);
    }
    int year = 0;
    int month = 0;
    int day = 0;
    if ((text.size() != 4 && text.size() != 7 && text.size() != 10) ||
        !digitsAt(text, 0, 4, year) || year < 1) {
        return std::nullopt;
    }
    if (text.size() >= 7 &&
        (text[4] != '-' || !digitsAt(text, 5, 2, month) || month < 1 || month > 12)) {
        return std::nullopt;
    }
    if (text.size() == 10 &&
        (text[7] != '-' || !digitsAt(text, 8, 2, day) || day < 1 || day > daysIn(year, month))) {
        return std::nullopt;
    }
    date.earliest = {year, month == 0 ? 1 : month, day == 0 ? 1 : day};
    date.latest = {year, month == 0 ? 12 : month,
                   day != 0 ? day : daysIn(year, month == 0 ? 12 : month)};
    return date;
}

class Reader {
public:
    Refusable<PeopleDocument> read(const TreeValue& value);

private:
    PeopleDocument document_;
    std::unordered_map<std::string, std::size_t> index_;

    std::optional<FamilyRefusal> text(const TreeValue* value, const std::string& where,
                                      std::string& out);
    std::optional<FamilyRefusal> date(const TreeValue* value, const std::string& where,
                                      std::optional<FamilyDate>& out, bool mayBeUnknown = false);
    std::optional<FamilyRefusal> ids(const TreeValue* value, const std::string& where,
                                     std::vector<std::string>& out);
    std::optional<FamilyRefusal> person(const TreeValue& value, std::size_t at);
    std::optional<FamilyRefusal> familyUnion(const TreeValue& value, std::size_t at);
    std::optional<FamilyRefusal> known(const std::string& id) const;
    std::string label(const std::string& id) const;
    std::optional<FamilyRefusal> wholeFamily() const;
};

std::string Reader::label(const std::string& id) const {
    const auto found = index_.find(id);
    if (found == index_.end()) {
        return id;
    }
    const PersonRecord& p = document_.people.persons[found->second];
    return personLabel(p.name, p.id);
}

std::optional<FamilyRefusal> Reader::text(const TreeValue* value, const std::string& where,
                                          std::string& out) {
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->kind != Kind::string || value->text.empty()) {
        return badInput(where + " boş olmayan bir metin olmalıdır");
    }
    out = value->text;
    return std::nullopt;
}

std::optional<FamilyRefusal> Reader::date(const TreeValue* value, const std::string& where,
                                          std::optional<FamilyDate>& out, bool mayBeUnknown) {
    if (value == nullptr) {
        return std::nullopt;
    }
    if (mayBeUnknown && value->kind == Kind::boolean && value->boolean) {
        out = FamilyDate{false, false, {}, {}, {}};
        return std::nullopt;
    }
    out = value->kind == Kind::string ? familyDateOf(value->text) : std::nullopt;
    if (!out) {
        return badInput(where + " YYYY-AA-GG, YYYY-AA ya da YYYY biçiminde bir tarih olmalıdır");
    }
    return std::nullopt;
}

std::optional<FamilyRefusal> Reader::ids(const TreeValue* value, const std::string& where,
                                         std::vector<std::string>& out) {
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->kind != Kind::array) {
        return badInput(where + " bir kimlik listesi olmalıdır");
    }
    for (const TreeValue& item : value->items) {
        std::string id;
        if (auto refusal = text(&item, where, id)) {
            return refusal;
        }
        out.push_back(std::move(id));
    }
    return std::nullopt;
}

std::optional<FamilyRefusal> Reader::person(const TreeValue& value, std::size_t at) {
    const std::string where = "persons[" + std::to_string(at) + "].";
    if (value.kind != Kind::object) {
        return badInput("persons[" + std::to_string(at) + "] bir kişi nesnesi olmalıdır");
    }
    if (auto refusal = fieldRefusal(value, personKeys, where)) {
        return refusal;
    }
    PersonRecord p;
    const TreeValue* id = member(value, "id");
    if (id == nullptr) {
        return badInput(where + "id girilmelidir");
    }
    if (auto refusal = text(id, where + "id", p.id)) {
        return refusal;
    }
    if (auto refusal = text(member(value, "name"), where + "name", p.name)) {
        return refusal;
    }
    if (const TreeValue* sex = member(value, "sex")) {
        if (sex->kind == Kind::string && sex->text == "male") {
            p.sex = Sex::male;
        } else if (sex->kind == Kind::string && sex->text == "female") {
            p.sex = Sex::female;
        } else if (!(sex->kind == Kind::string && sex->text == "unknown")) {
            return badInput(where + "sex \"male\", \"female\" ya da \"unknown\" olmalıdır");
        }
    }
    if (auto refusal = date(member(value, "born"), where + "born", p.born)) {
        return refusal;
    }
    if (auto refusal = date(member(value, "died"), where + "died", p.died, true)) {
        return refusal;
    }
    if (auto refusal = ids(member(value, "unworthyOf"), where + "unworthyOf", p.unworthyOf)) {
        return refusal;
    }
    if (auto refusal =
            ids(member(value, "disinheritedBy"), where + "disinheritedBy", p.disinheritedBy)) {
        return refusal;
    }
    // The questions of the law of his date of death, for his own estate.
    if (const TreeValue* property = member(value, "property")) {
        const std::optional<PropertyKind> kind =
            property->kind == Kind::string ? propertyKindOf(property->text) : std::nullopt;
        if (!kind) {
            return badInput(where + "property " + std::string(propertyKindExpected));
        }
        p.property = *kind;
    }
    if (const TreeValue* choice = member(value, "spouseChoice")) {
        const std::optional<SpouseChoice> chosen =
            choice->kind == Kind::string ? spouseChoiceOf(choice->text) : std::nullopt;
        if (!chosen) {
            return badInput(where + "spouseChoice " + std::string(spouseChoiceExpected));
        }
        p.spouseChoice = *chosen;
    }
    if (const TreeValue* art442 = member(value, "art442")) {
        if (art442->kind != Kind::boolean) {
            return badInput(where + "art442 true ya da false olmalıdır");
        }
        p.art442 = art442->boolean;
    }
    if (auto refusal = readHeldKeys(value, where, p)) {
        return refusal;
    }
    std::vector<PersonRecord>& persons = document_.people.persons;
    const auto [known, added] = index_.try_emplace(p.id, persons.size());
    if (!added) {
        const PersonRecord& first = persons[known->second];
        if (first.name != p.name) {
            return familyRefusal(FamilyFault::idTwice,
                                 p.id + " (" + first.name + ", " + p.name + ")");
        }
        if (!(first == p)) {
            return familyRefusal(FamilyFault::conflict, personLabel(p.name, p.id));
        }
        return std::nullopt; // the same person written twice
    }
    persons.push_back(std::move(p));
    return std::nullopt;
}

std::optional<FamilyRefusal> Reader::known(const std::string& id) const {
    if (index_.find(id) == index_.end()) {
        return familyRefusal(FamilyFault::unknownPerson, id);
    }
    return std::nullopt;
}

std::optional<FamilyRefusal> Reader::familyUnion(const TreeValue& value, std::size_t at) {
    const std::string where = "unions[" + std::to_string(at) + "].";
    if (value.kind != Kind::object) {
        return badInput("unions[" + std::to_string(at) + "] bir evlilik nesnesi olmalıdır");
    }
    if (auto refusal = fieldRefusal(value, unionKeys, where)) {
        return refusal;
    }
    FamilyUnion u;
    if (auto refusal = ids(member(value, "partners"), where + "partners", u.partners)) {
        return refusal;
    }
    // No partner: children of parents nobody knows, siblings all the same.
    if (u.partners.size() > 2) {
        return badInput(where + "partners en çok iki kişi olmalıdır");
    }
    for (const std::string& partner : u.partners) {
        if (auto refusal = known(partner)) {
            return refusal;
        }
    }
    if (u.partners.size() == 2 && u.partners[0] == u.partners[1]) {
        return familyRefusal(FamilyFault::partnerTwice, label(u.partners[0]));
    }
    if (const TreeValue* children = member(value, "children")) {
        if (children->kind != Kind::array) {
            return badInput(where + "children bir liste olmalıdır");
        }
        for (const TreeValue& item : children->items) {
            UnionChild child;
            if (item.kind == Kind::object) {
                if (auto refusal = fieldRefusal(item, childKeys, where + "children.")) {
                    return refusal;
                }
                if (auto refusal = text(member(item, "id"), where + "children.id", child.id)) {
                    return refusal;
                }
                if (const TreeValue* adopted = member(item, "adopted")) {
                    if (adopted->kind != Kind::boolean) {
                        return badInput(where + "children.adopted true ya da false olmalıdır");
                    }
                    child.adopted = adopted->boolean;
                }
                if (const TreeValue* outOfWedlock = member(item, "outOfWedlock")) {
                    if (outOfWedlock->kind != Kind::boolean) {
                        return badInput(where + "children.outOfWedlock true ya da false olmalıdır");
                    }
                    child.outOfWedlock = outOfWedlock->boolean;
                }
                if (const TreeValue* paternity = member(item, "paternity")) {
                    const std::optional<Paternity> kind = paternity->kind == Kind::string
                                                              ? paternityOf(paternity->text)
                                                              : std::nullopt;
                    if (!kind) {
                        return badInput(where + "children.paternity " +
                                        std::string(paternityExpected));
                    }
                    child.paternity = *kind;
                }
            } else if (auto refusal = text(&item, where + "children", child.id)) {
                return refusal;
            }
            if (child.id.empty()) {
                return badInput(where + "children.id girilmelidir");
            }
            if (auto refusal = known(child.id)) {
                return refusal;
            }
            if (std::find(u.partners.begin(), u.partners.end(), child.id) != u.partners.end()) {
                return familyRefusal(FamilyFault::ownChild, label(child.id));
            }
            const auto same = [&](const UnionChild& c) { return c.id == child.id; };
            if (std::any_of(u.children.begin(), u.children.end(), same)) {
                return familyRefusal(FamilyFault::duplicate, label(child.id));
            }
            u.children.push_back(std::move(child));
        }
    }
    if (auto refusal = date(member(value, "married"), where + "married", u.married)) {
        return refusal;
    }
    // "divorced": true: divorced at a date nobody knows, before every death.
    if (auto refusal = date(member(value, "divorced"), where + "divorced", u.divorced, true)) {
        return refusal;
    }
    document_.people.unions.push_back(std::move(u));
    return std::nullopt;
}

// The family as a whole: each person the natural child of one union at
// most, nobody his own ancestor, no woman with two husbands alive.
std::optional<FamilyRefusal> Reader::wholeFamily() const {
    const People& people = document_.people;
    const std::size_t n = people.persons.size();
    std::vector<int> parentUnion(n, -1);
    std::vector<std::vector<std::size_t>> childrenOf(n);
    for (std::size_t u = 0; u < people.unions.size(); ++u) {
        const FamilyUnion& un = people.unions[u];
        for (const UnionChild& child : un.children) {
            const std::size_t c = index_.at(child.id);
            if (!child.adopted) {
                if (parentUnion[c] >= 0) {
                    return familyRefusal(FamilyFault::twoParents, label(child.id));
                }
                parentUnion[c] = static_cast<int>(u);
            }
            for (const std::string& partner : un.partners) {
                childrenOf[index_.at(partner)].push_back(c);
            }
        }
    }
    // A parent and his own child as the partners of one union.
    for (const FamilyUnion& un : people.unions) {
        if (un.partners.size() != 2) {
            continue;
        }
        for (std::size_t side = 0; side < 2; ++side) {
            const std::size_t child = index_.at(un.partners[side]);
            const int born = parentUnion[child];
            if (born < 0) {
                continue;
            }
            const std::vector<std::string>& parents =
                people.unions[static_cast<std::size_t>(born)].partners;
            if (std::find(parents.begin(), parents.end(), un.partners[1 - side]) != parents.end()) {
                return familyRefusal(FamilyFault::marriedToParent, label(un.partners[1 - side]) +
                                                                       ", " +
                                                                       label(un.partners[side]));
            }
        }
    }
    // Depth first from every person, without recursion: a person met again
    // on the path from himself is his own ancestor.
    enum class Mark : unsigned char { none, onPath, done };
    std::vector<Mark> mark(n, Mark::none);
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
                stack.pop_back();
                continue;
            }
            const std::size_t c = childrenOf[p][next++];
            if (mark[c] == Mark::onPath) {
                const PersonRecord& person = people.persons[c];
                return familyRefusal(FamilyFault::ownAncestor, personLabel(person.name, person.id));
            }
            if (mark[c] == Mark::none) {
                mark[c] = Mark::onPath;
                stack.push_back({c, 0});
            }
        }
    }
    // Husbands alive: a union not dissolved whose partner has not died.
    std::vector<int> livingHusband(n, -1);
    for (const FamilyUnion& un : people.unions) {
        if (un.partners.size() != 2 || un.divorced) {
            continue;
        }
        for (std::size_t side = 0; side < 2; ++side) {
            const std::size_t wife = index_.at(un.partners[side]);
            const std::size_t husband = index_.at(un.partners[1 - side]);
            if (people.persons[wife].sex != Sex::female || people.persons[wife].died ||
                people.persons[husband].died) {
                continue;
            }
            if (livingHusband[wife] >= 0) {
                const PersonRecord& w = people.persons[wife];
                return familyRefusal(
                    FamilyFault::twoHusbands,
                    personLabel(w.name, w.id) + ", " +
                        label(people.persons[static_cast<std::size_t>(livingHusband[wife])].id) +
                        ", " + label(people.persons[husband].id));
            }
            livingHusband[wife] = static_cast<int>(husband);
        }
    }
    for (const PersonRecord& p : people.persons) {
        for (const auto* list : {&p.unworthyOf, &p.disinheritedBy}) {
            for (const std::string& id : *list) {
                if (auto refusal = known(id)) {
                    return refusal;
                }
            }
        }
        if (!p.diedAfter.empty()) {
            if (auto refusal = known(p.diedAfter)) {
                return refusal;
            }
            if (auto refusal = orderRefusal(p, people.persons[index_.at(p.diedAfter)])) {
                return refusal;
            }
        }
    }
    return std::nullopt;
}

Refusable<PeopleDocument> Reader::read(const TreeValue& value) {
    if (value.kind != Kind::object) {
        return badInput("dosya bir JSON nesnesi olmalıdır");
    }
    if (auto refusal = fieldRefusal(value, documentKeys, "")) {
        return std::move(*refusal);
    }
    const TreeValue* version = member(value, "harzel");
    if (version == nullptr || version->kind != Kind::number ||
        version->text != std::to_string(peopleDocumentVersion)) {
        return badInput("harzel, dosyanın biçim numarası, " +
                        std::to_string(peopleDocumentVersion) + " olmalıdır");
    }
    const TreeValue* persons = member(value, "persons");
    if (persons == nullptr || persons->kind != Kind::array) {
        return badInput("persons bir kişi listesi olmalıdır");
    }
    for (std::size_t i = 0; i < persons->items.size(); ++i) {
        if (auto refusal = person(persons->items[i], i)) {
            return std::move(*refusal);
        }
    }
    if (const TreeValue* unions = member(value, "unions")) {
        if (unions->kind != Kind::array) {
            return badInput("unions bir evlilik listesi olmalıdır");
        }
        for (std::size_t i = 0; i < unions->items.size(); ++i) {
            if (auto refusal = familyUnion(unions->items[i], i)) {
                return std::move(*refusal);
            }
        }
    }
    const TreeValue* deceased = member(value, "deceased");
    if (deceased == nullptr) {
        return badInput("deceased, ölenin kimliği, girilmelidir");
    }
    if (auto refusal = text(deceased, "deceased", document_.deceased)) {
        return std::move(*refusal);
    }
    if (auto refusal = known(document_.deceased)) {
        return std::move(*refusal);
    }
    if (auto refusal = date(member(value, "divided"), "divided", document_.divided)) {
        return std::move(*refusal);
    }
    if (document_.divided && !document_.divided->exact()) {
        return badInput("divided, paylaştırma tarihi, YYYY-AA-GG biçiminde olmalıdır");
    }
    for (const AmountKey& amount : amountKeys) {
        if (const TreeValue* text = member(value, amount.key)) {
            if (text->kind != Kind::string && text->kind != Kind::number) {
                return badInput(std::string(amount.key) + " bir metin ya da sayı olmalıdır");
            }
            document_.*amount.field = text->text;
        }
    }
    if (const TreeValue* consent = member(value, "heirsConsent")) {
        if (consent->kind != Kind::boolean) {
            return badInput("heirsConsent true ya da false olmalıdır");
        }
        document_.heirsConsent = consent->boolean;
    }
    if (auto refusal = readDocumentSchool(value, document_.school)) {
        return std::move(*refusal);
    }
    if (auto refusal = wholeFamily()) {
        return std::move(*refusal);
    }
    return std::move(document_);
}

} // namespace

Refusable<PeopleDocument> readPeopleDocument(const TreeValue& value) {
    return Reader().read(value);
}

DeathDate divisionDate(const PeopleDocument& document) {
    if (document.divided) {
        return document.divided->earliest;
    }
    const std::chrono::year_month_day today{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return {static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month())),
            static_cast<int>(static_cast<unsigned>(today.day()))};
}

bool isPeopleDocument(const TreeValue& value) {
    if (value.kind != Kind::object) {
        return false;
    }
    const TreeValue* version = member(value, "harzel");
    return version != nullptr && version->kind == Kind::number && version->text != "1" &&
           member(value, "family") == nullptr;
}

} // namespace harzel::statute
