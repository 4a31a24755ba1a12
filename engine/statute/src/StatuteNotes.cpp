// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatuteNotes.h"

#include "harzel/PlaceWords.h"

#include <array>

namespace harzel::statute {
namespace {

// Builds the Turkish notes that go with a finished division. The parentela number picks the
// general sentences on the heirs called and the spouse's fraction; a walk through the family tree
// then adds a sentence for adoptees and for persons who are unworthy or disinherited. The reserves
// and the disposable part close the list. The division must already hold its parentela, State
// share, sibling flag and disposable part, so divideByStatute calls this as its last step.
constexpr std::array<std::string_view, 4> parentelaNotes = {
    "",
    "Mirasbırakanın altsoyu mirasçıdır; çocuklar eşit pay alır, ölmüş bir çocuğun yerini her "
    "derecede kendi altsoyu alır (TMK 495).",
    "Altsoy bulunmadığından ana ve baba yarı yarıya mirasçıdır; ölmüş olanın yerini kendi "
    "altsoyu alır, bir tarafta mirasçı yoksa miras diğer tarafa kalır (TMK 496).",
    "Altsoy, ana-baba ve onların altsoyu bulunmadığından büyükana ve büyükbabalar ile onların "
    "altsoyu mirasçıdır; her taraf yarı alır (TMK 497).",
};

// Indexed by the parentela like the table above, but entry 0 is a real sentence here: a spouse
// with nobody called beside him takes the whole.
constexpr std::array<std::string_view, 4> spouseNotes = {
    "Üç zümrede mirasçı bulunmadığından mirasın tamamı sağ kalan eşe kalır (TMK 499/3).",
    "Sağ kalan eş altsoyla birlikte mirasın 1/4'ünü alır (TMK 499/1).",
    "Sağ kalan eş ana-baba zümresiyle birlikte mirasın 1/2'sini alır (TMK 499/2).",
    "Sağ kalan eş büyükana, büyükbaba ve çocuklarıyla birlikte mirasın 3/4'ünü alır (TMK 499/3).",
};

constexpr std::string_view stateNote =
    "Mirasçı bulunmadığından miras Devlete geçer; Devlet terekenin borçlarından yalnız tereke "
    "ile sorumludur (TMK 501).";
constexpr std::string_view cousinsNote =
    "Sağ kalan eşle birlikte üçüncü zümrede yalnız büyükana, büyükbaba ve onların çocukları "
    "mirasçı olur; amca, hala, dayı ve teyze çocukları mirasçı olmaz (TMK 497/5, 499/3).";
constexpr std::string_view siblingReserveNote =
    "Ölüm 10.5.2007'den önce olduğundan kardeşlerin saklı payı yasal paylarının 1/8'idir "
    "(TMK 506/3, 5650 sayılı Kanunla kaldırılmadan önceki hâli).";

void notePersons(std::vector<std::string>& notes, const std::vector<Person>& persons,
                 bool deceasedsOwn) {
    for (const Person& person : persons) {
        const auto label = [&] { return placedName(person.name, person.path, person.sex); };
        if (person.adopted && deceasedsOwn) {
            notes.push_back(label() + " evlatlıktır; evlat edinenin altsoyu gibi mirasçı olur "
                                      "(TMK 500).");
        } else if (person.adopted) {
            notes.push_back(label() + " mirasbırakanın değil bir hısımının evlatlığıdır; evlatlık "
                                      "evlat edinenin hısımlarına mirasçı olamaz (TMK 500; "
                                      "Yargıtay 14. HD 2017/2282 E. 2021/892 K.).");
            continue; // he and his descendants stand outside the family
        }
        if (person.status == HeirStatus::unworthy) {
            notes.push_back(label() + " mirastan yoksun olduğundan ölmüş sayılır; yerini altsoyu "
                                      "alır (TMK 578-579).");
        } else if (person.status == HeirStatus::disinherited) {
            notes.push_back(label() + " mirasçılıktan çıkarıldığından ölmüş sayılır; yerini "
                                      "altsoyu alır (TMK 510-511).");
        }
        notePersons(notes, person.children, false);
    }
}

// Wraps the one person in a temporary vector so that the same walk covers him and his children; an
// absent ancestor adds nothing.
void noteAncestor(std::vector<std::string>& notes, const std::optional<Person>& person) {
    if (person) {
        notePersons(notes, {*person}, false);
    }
}

} // namespace

std::vector<std::string> statuteNotes(const FamilyTree& tree, const StatutoryDivision& division) {
    std::vector<std::string> notes;
    const Spouse* spouse = survivingSpouse(tree);
    const bool spouseTakes = spouse && spouse->takes();
    const auto parentela = static_cast<std::size_t>(division.parentela);
    if (division.parentela != 0) {
        notes.emplace_back(parentelaNotes[parentela]);
    }
    if (spouseTakes) {
        notes.emplace_back(spouseNotes[parentela]);
        if (division.parentela == 3 || division.parentela == 0) {
            notes.emplace_back(cousinsNote);
        }
    } else if (spouse) {
        notes.push_back(placedName(spouse->name, spouse->path, spouse->sex) +
                        (spouse->status == HeirStatus::unworthy
                             ? " mirastan yoksun olduğundan mirasçı olmaz (TMK 578)."
                             : " mirasçılıktan çıkarıldığından mirasçı olmaz (TMK 510)."));
    }
    if (!division.state.isZero()) {
        notes.emplace_back(stateNote);
    }
    notePersons(notes, tree.children, true);
    noteAncestor(notes, tree.father);
    noteAncestor(notes, tree.mother);
    notePersons(notes, tree.siblings, false);
    const Grandparents& g = tree.grandparents;
    noteAncestor(notes, g.paternalGrandfather);
    noteAncestor(notes, g.paternalGrandmother);
    notePersons(notes, g.paternalChildren, false);
    noteAncestor(notes, g.maternalGrandfather);
    noteAncestor(notes, g.maternalGrandmother);
    notePersons(notes, g.maternalChildren, false);
    if (division.siblingsReserved) {
        notes.emplace_back(siblingReserveNote);
    }
    notes.push_back("Saklı paylar: altsoy için yasal payın 1/2'si, ana ve babadan her biri için "
                    "1/4'ü, sağ kalan eş için altsoy veya ana-baba zümresiyle birlikte yasal "
                    "payın tamamı, diğer hâllerde 3/4'ü (TMK 506). Tasarruf nisabı: " +
                    division.disposable.text() + " (TMK 505).");
    return notes;
}

} // namespace harzel::statute
