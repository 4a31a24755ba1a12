// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a division that waits on an heir not yet known, with the
// source of each rule.
#include "HeldLines.h"
#include "harzel/HeldDivision.h"

#include <array>

namespace harzel {
namespace {

struct PlaceName {
    UncertainPlace place;
    std::string_view key;
};

constexpr std::array<PlaceName, 8> placeNames = {{
    {UncertainPlace::child, "child"},
    {UncertainPlace::sonsChild, "sonsChild"},
    {UncertainPlace::sonsSonsChild, "sonsSonsChild"},
    {UncertainPlace::fullSibling, "fullSibling"},
    {UncertainPlace::paternalSibling, "paternalSibling"},
    {UncertainPlace::maternalSibling, "maternalSibling"},
    {UncertainPlace::fullBrothersChild, "fullBrothersChild"},
    {UncertainPlace::paternalBrothersChild, "paternalBrothersChild"},
}};

constexpr std::string_view unbornRule =
    "Ana rahmindeki çocuk için, fetvâ verilen Ebû Yûsuf görüşüyle, bir oğul ile bir kız "
    "payından büyüğü ayrılır; her mirasçıya şimdi, doğumun her ihtimalinde (oğlan, kız, ölü "
    "doğum) alacağının en azı verilir; çocuk doğunca her ihtimalin taksimi ayrılan kısımdan "
    "tamamlanır (Sirâciyye, haml bâbı; Dürrü'l-Muhtâr ve Reddü'l-Muhtâr)";
constexpr std::string_view unbornGuarantor =
    "Birden fazla çocuk doğabileceği için, şimdi pay alan mirasçılardan kefil istenir "
    "(Dürrü'l-Muhtâr ve Reddü'l-Muhtâr, haml bâbı)";
constexpr std::string_view unbornBirth =
    "Çocuk, bedeninin yarıdan fazlası sağ olarak çıkarsa mirasçı olur; ölü doğarsa ayrılan "
    "kısım ölü doğum taksimine göre mirasçılara verilir (Sirâciyye, haml bâbı)";
constexpr std::string_view missingRule =
    "Mefkûd kendi hakkında sağ, başkası hakkında ölü sayılır: her mirasçıya onun sağ ve ölü "
    "olduğu iki taksimden azı verilir; onun payı ve diğerlerinin alabileceği kısım, dönmesine "
    "ya da ölümüne hükmedilmesine kadar bekletilir (Sirâciyye, mefkûd bâbı; Dürrü'l-Muhtâr)";
constexpr std::string_view missingOwnEstate =
    "Mefkûdun kendi malı, hâkim ölümüne hükmetmedikçe taksim edilmez (Sirâciyye, mefkûd bâbı)";
constexpr std::string_view hermaphroditeRule =
    "Hünsâ-i müşkil, fetvâ verilen Ebû Hanîfe görüşüyle, erkek ve kadın sayıldığı iki hâlden "
    "kendisine az düşenine göre mirasçı olur; diğer mirasçılar o taksimle paylarını tam alır, "
    "bir şey bekletilmez (Sirâciyye, hünsâ bâbı; Dürrü'l-Muhtâr)";
constexpr std::string_view companionsRule =
    "Hünsâ-i müşkil, İmâmeyn'in (Ebû Yûsuf ve Muhammed) görüşüyle, her mirasçı gibi iki hâlde "
    "alacağı payların yarısını alır; bir şey bekletilmez (Sirâciyye, hünsâ bâbı)";

} // namespace

std::string_view outcomeText(OutcomeKind kind) {
    switch (kind) {
    case OutcomeKind::bornSon:
        return "oğlan doğarsa";
    case OutcomeKind::bornDaughter:
        return "kız doğarsa";
    case OutcomeKind::stillborn:
        return "ölü doğarsa";
    case OutcomeKind::alive:
        return "sağ ise";
    case OutcomeKind::dead:
        return "ölmüş ise";
    case OutcomeKind::asMale:
        return "erkek sayılırsa";
    case OutcomeKind::asFemale:
        return "kadın sayılırsa";
    }
    return {};
}

std::string_view outcomeKey(OutcomeKind kind) {
    switch (kind) {
    case OutcomeKind::bornSon:
        return "bornSon";
    case OutcomeKind::bornDaughter:
        return "bornDaughter";
    case OutcomeKind::stillborn:
        return "stillborn";
    case OutcomeKind::alive:
        return "alive";
    case OutcomeKind::dead:
        return "dead";
    case OutcomeKind::asMale:
        return "asMale";
    case OutcomeKind::asFemale:
        return "asFemale";
    }
    return {};
}

std::string_view uncertainKindKey(UncertainKind kind) {
    switch (kind) {
    case UncertainKind::unborn:
        return "unborn";
    case UncertainKind::missing:
        return "missing";
    case UncertainKind::hermaphrodite:
        return "hermaphrodite";
    }
    return {};
}

std::string_view uncertainLabel(UncertainKind kind) {
    switch (kind) {
    case UncertainKind::unborn:
        return "HAML";
    case UncertainKind::missing:
        return "MEFKUD";
    case UncertainKind::hermaphrodite:
        return "HUNSA";
    }
    return {};
}

std::string heldShareLabel(const HeldDivision& division, const HeldShare& share) {
    if (share.uncertain) {
        std::string label(uncertainLabel(division.heir.kind));
        if (!division.heir.personName.empty()) {
            label += " (" + division.heir.personName + ")";
        }
        return label;
    }
    if (!share.personLabel.empty()) {
        return share.personLabel;
    }
    for (const HeldOutcome& outcome : division.outcomes) {
        for (const DivisionLine& line : outcome.division.lines()) {
            if (standsOn(share, share.entryClass, line)) {
                return std::string(line.label);
            }
        }
    }
    if (share.entryClass >= 0) {
        return std::string(heirClasses[static_cast<std::size_t>(share.entryClass)].turkishName);
    }
    if (share.distantClass > 0) {
        return std::string(asabeNames[static_cast<std::size_t>(share.distantClass)]);
    }
    return share.kinPath;
}

std::optional<UncertainPlace> uncertainPlaceOf(std::string_view key) {
    for (const PlaceName& name : placeNames) {
        if (name.key == key) {
            return name.place;
        }
    }
    return std::nullopt;
}

std::string_view uncertainPlaceKey(UncertainPlace place) {
    for (const PlaceName& name : placeNames) {
        if (name.place == place) {
            return name.key;
        }
    }
    return {};
}

std::vector<std::string> heldDivisionNotes(const HeldDivision& division) {
    switch (division.heir.kind) {
    case UncertainKind::unborn:
        return {std::string(unbornRule), std::string(unbornGuarantor), std::string(unbornBirth)};
    case UncertainKind::missing:
        return {std::string(missingRule), std::string(missingOwnEstate)};
    case UncertainKind::hermaphrodite:
        return {std::string(division.heir.view == HermaphroditeView::companions
                                ? companionsRule
                                : hermaphroditeRule)};
    }
    return {};
}

} // namespace harzel
