// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program takes a relative whom a path names but who is an heir:
// the heir-entry window's classes and the residuary-selection window's options.
#include "harzel/HeirClasses.h"
#include "harzel/KinPath.h"

namespace harzel {

namespace {

// Maps the path of an heir to the window where that heir is entered, and describes the place in
// Turkish. heirPlaceOf turns the path into its dotted key, looks for an equal key in the table and
// returns the window with an index. heirPlaceText then reads that index according to the window:
// as a position in heirClasses or as an option number.
struct PlacedHeir {
    std::string_view path;
    HeirWindow window;
    std::string_view countName; // heirEntry
    int option;                 // residuarySelection
};

// The paths must be spelled as kinPathKey writes them, since they are compared as whole strings.
// Two paths may share a class: maternalBrother and maternalSister both lead to maternalSiblings.
constexpr PlacedHeir placedHeirs[] = {
    {"son", HeirWindow::heirEntry, "sons", 0},
    {"daughter", HeirWindow::heirEntry, "daughters", 0},
    {"son.son", HeirWindow::heirEntry, "sonsSons", 0},
    {"son.daughter", HeirWindow::heirEntry, "sonsDaughters", 0},
    {"son.son.son", HeirWindow::heirEntry, "sonsSonsSons", 0},
    {"son.son.daughter", HeirWindow::heirEntry, "sonsSonsDaughters", 0},
    {"father", HeirWindow::heirEntry, "father", 0},
    {"father.father", HeirWindow::heirEntry, "fathersFather", 0},
    {"father.father.father", HeirWindow::heirEntry, "fathersFathersFather", 0},
    {"mother", HeirWindow::heirEntry, "mother", 0},
    {"mother.mother", HeirWindow::heirEntry, "mothersMother", 0},
    {"father.mother", HeirWindow::heirEntry, "fathersMother", 0},
    {"mother.mother.mother", HeirWindow::heirEntry, "mothersMothersMother", 0},
    {"father.mother.mother", HeirWindow::heirEntry, "fathersMothersMother", 0},
    {"father.father.mother", HeirWindow::heirEntry, "fathersFathersMother", 0},
    {"fullBrother", HeirWindow::heirEntry, "fullBrothers", 0},
    {"fullSister", HeirWindow::heirEntry, "fullSisters", 0},
    {"paternalBrother", HeirWindow::heirEntry, "paternalBrothers", 0},
    {"paternalSister", HeirWindow::heirEntry, "paternalSisters", 0},
    {"maternalBrother", HeirWindow::heirEntry, "maternalSiblings", 0},
    {"maternalSister", HeirWindow::heirEntry, "maternalSiblings", 0},
    {"fullBrother.son", HeirWindow::residuarySelection, "", 1},
    {"paternalBrother.son", HeirWindow::residuarySelection, "", 2},
    {"father.fullBrother", HeirWindow::residuarySelection, "", 3},
    {"father.paternalBrother", HeirWindow::residuarySelection, "", 4},
    {"father.fullBrother.son", HeirWindow::residuarySelection, "", 5},
    {"father.paternalBrother.son", HeirWindow::residuarySelection, "", 6},
    {"father.father.fullBrother", HeirWindow::residuarySelection, "", 7},
    {"father.father.paternalBrother", HeirWindow::residuarySelection, "", 8},
    {"father.father.fullBrother.son", HeirWindow::residuarySelection, "", 9},
    {"father.father.paternalBrother.son", HeirWindow::residuarySelection, "", 10},
    {"father.father.father.fullBrother", HeirWindow::residuarySelection, "", 11},
};

} // namespace

HeirPlace heirPlaceOf(const KinPath& path) {
    const std::string key = kinPathKey(path);
    for (const PlacedHeir& heir : placedHeirs) {
        if (heir.path == key) {
            // The second member depends on the window: son gives the index of the class "sons",
            // while fullBrother.son gives option 1.
            return heir.window == HeirWindow::heirEntry
                       ? HeirPlace{heir.window, heirClassIndex(heir.countName)}
                       : HeirPlace{heir.window, heir.option};
        }
    }
    return {};
}

// For heirEntry the index is used directly as a subscript, so it must be a valid position in
// heirClasses. For residuarySelection it is only printed: 3 gives "3. seçenek".
std::string heirPlaceText(HeirPlace place) {
    switch (place.window) {
    case HeirWindow::heirEntry:
        return "Eshâb-ı Harzel penceresi: " +
               std::string(heirClasses[static_cast<std::size_t>(place.index)].turkishName);
    case HeirWindow::residuarySelection:
        return "Asabeler penceresi: " + std::to_string(place.index) + ". seçenek";
    case HeirWindow::notCovered:
        break;
    }
    return "bu programın sınıflarında yok";
}

} // namespace harzel
