// SPDX-License-Identifier: GPL-3.0-or-later
#include "NothingTaken.h"

#include "PlaceShare.h"
#include "harzel/KeyIndex.h"
#include "harzel/PlaceWords.h"

#include <string_view>

namespace harzel::family {
namespace {

// The persons and the Hanafi places by key, each at its first entry: a
// family of many persons is looked up through them, not searched.
class Lookups {
public:
    Lookups(const FamilyComparison& comparison, const std::vector<NamedPerson>& named)
        : named_(named.size()), places_(comparison.hanafi.family.places.size()),
          listed_(comparison.persons.size()) {
        for (const NamedPerson& person : named) {
            named_.tryEmplace(person.key, &person);
        }
        for (const statute::HanafiPlace& place : comparison.hanafi.family.places) {
            places_.tryEmplace(place.key, &place);
        }
        for (const ComparedPerson& person : comparison.persons) {
            listed_.tryEmplace(person.key, true);
        }
    }

    const NamedPerson* named(const std::string& key) const { return find(named_, key); }
    const statute::HanafiPlace* place(const std::string& key) const { return find(places_, key); }
    bool listed(const std::string& key) const { return listed_.contains(key); }

private:
    template <typename T>
    static const T* find(const KeyIndex<const T*>& index, const std::string& key) {
        const T* const* found = index.find(key);
        return found == nullptr ? nullptr : *found;
    }

    KeyIndex<const NamedPerson*> named_;
    KeyIndex<const statute::HanafiPlace*> places_;
    KeyIndex<bool> listed_;
};

// The parentela a place belongs to: 1 the descendants, 2 the parents and
// theirs, 3 the grandparents and theirs; 0 the spouse.
int parentelaOf(const std::string& path) {
    const auto starts = [&](std::string_view step) { return path.rfind(step, 0) == 0; };
    if (starts("children")) {
        return 1;
    }
    if (starts("father") || starts("mother") || starts("siblings")) {
        return 2;
    }
    if (starts("grandparents")) {
        return 3;
    }
    return 0;
}

constexpr std::string_view parentelaArticles[] = {"TMK 499", "TMK 495", "TMK 496", "TMK 497"};

// Why the Civil Code gives him nothing, with its article.
std::string statutoryNothing(const FamilyComparison& comparison, const NamedPerson& person) {
    if (person.laterDeath != nullptr) {
        return "mirasbırakandan sonra öldü; payı kendi mirasçılarına geçti (TMK 580/2)";
    }
    if (!person.alive) {
        return "mirasın açıldığı anda sağ değildi (TMK 580/1)";
    }
    switch (person.status) {
    case statute::HeirStatus::unworthy:
        return "mirastan yoksun olduğundan ölmüş sayılır (TMK 578)";
    case statute::HeirStatus::disinherited:
        return "mirasçılıktan çıkarıldığından ölmüş sayılır (TMK 510)";
    case statute::HeirStatus::none:
        break;
    }
    if (!person.laterDeceasedName.empty()) {
        return statute::genitive(person.laterDeceasedName) + " mirasında yasal mirasçı değil";
    }
    const int own = parentelaOf(person.path);
    const int called = comparison.first.parentela;
    const std::string article(parentelaArticles[static_cast<std::size_t>(own)]);
    if (own > 0 && called > 0 && own > called) {
        return std::string(statute::parentelaText(called)) + " bulunduğundan mirasçı olmaz (" +
               article + ")";
    }
    if (own > 0 && own == called) {
        return "yerine geçeceği kişi sağ olduğundan mirasçı olmaz (" + article + "/2)";
    }
    return "yasal mirasçı değil (TMK 495-501)";
}

// Why the Hanafi division gives him nothing.
std::string hanafiNothing(const FamilyComparison& comparison, const NamedPerson& person,
                          const Lookups& lookups) {
    const HanafiSide& hanafi = comparison.hanafi;
    if (person.laterDeath != nullptr) {
        return "Mûristen sonra, paylaşımdan önce öldü; payı kendi vârislerine geçti.";
    }
    if (!person.alive) {
        return "Mûristen önce öldü; vâris, mûrisin ölümünde sağ olmalıdır.";
    }
    if (person.status == statute::HeirStatus::unworthy) {
        return "Mirastan yoksun: \"Katil mirasçı olamaz\" (Tirmizî, Ferâiz 17).";
    }
    if (const statute::HanafiPlace* place = lookups.place(person.key)) {
        if (std::string reason = classReason(*place, hanafi.division, hanafi.explanation,
                                             hanafi.bySchool ? &*hanafi.bySchool : nullptr);
            !reason.empty()) {
            return reason;
        }
    }
    if (person.adopted) {
        return "Evlatlık kan hısımı değildir; mirasçı olmaz (Ahzâb 33/4-5).";
    }
    // The counting's own word on him: beyond the agnatic classes counted,
    // or entered twice.
    const std::string entered = statute::placedName(person.name, person.path, person.sex);
    for (const std::string& note : hanafi.family.notes) {
        if (note.size() > entered.size() + 1 && note.rfind(entered + ' ', 0) == 0) {
            return "Bu kişi" + note.substr(entered.size());
        }
    }
    return "Daha yakın vârisler bulunduğu için mirastan pay almaz.";
}

} // namespace

void completeRows(FamilyComparison& comparison, const std::vector<NamedPerson>& named) {
    const Lookups lookups(comparison, named);
    const auto labelOf = [&](const std::string& key, const std::string& name,
                             const std::string& path) {
        const NamedPerson* found = lookups.named(key);
        return found == nullptr ? statute::placedName(name, path, statute::Sex::unknown)
                                : statute::placedName(found->name, found->path, found->sex,
                                                      found->laterDeceasedName);
    };
    for (ComparedPerson& person : comparison.persons) {
        person.label = labelOf(person.key, person.name, person.path);
        // One who takes under one law only says why not under the other.
        const NamedPerson* found = lookups.named(person.key);
        if (found == nullptr) {
            continue;
        }
        if (person.statutory.isZero() && person.statutoryBasis.empty()) {
            person.statutoryBasis = statutoryNothing(comparison, *found);
        }
        if (person.hanafi.isZero() && person.hanafiReason.empty()) {
            person.hanafiReason = hanafiNothing(comparison, *found, lookups);
        }
    }
    const bool amounts = comparison.statutoryAmounts.has_value();
    const bool hanafiAmounts =
        comparison.hanafi.amounts.has_value() || comparison.hanafi.successiveAmounts.has_value();
    for (const NamedPerson& person : named) {
        // A later family's dead are no heirs of anyone here; the first
        // deceased himself stands among them.
        if (lookups.listed(person.key) || (!person.laterDeceasedName.empty() && !person.alive)) {
            continue;
        }
        ComparedPerson row;
        row.key = person.key;
        row.name = person.name;
        row.path = person.path;
        row.label = labelOf(person.key, person.name, person.path);
        row.hanafiReason = hanafiNothing(comparison, person, lookups);
        row.statutoryBasis = statutoryNothing(comparison, person);
        if (amounts) {
            row.statutoryAmount = 0;
        }
        if (hanafiAmounts) {
            row.hanafiAmount = 0;
        }
        comparison.takingNothing.push_back(std::move(row));
    }
}

} // namespace harzel::family
