// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/HeirClasses.h"
#include "harzel/KinDivision.h"

namespace harzel {
namespace {

// The wordings of one reason: `text` is a bare phrase, while `sentence` ends with its own full
// stop.
struct ReasonText {
    std::string_view code;
    std::string_view text;
    std::string_view sentence; // after "<name>: "
};

// reasonOf indexes this table by the enumerator's value, so the rows must keep the order of
// KinReason, with the empty row first for none. A new reason needs its row at the matching place.
constexpr ReasonText reasonTexts[] = {
    {"", "", ""},
    {"CLASS", "daha yakın sınıf var", "daha yakın sınıftan olan bulunduğu için pay almaz."},
    {"DEGREE", "daha yakın derece var", "daha yakın derecede olan bulunduğu için pay almaz."},
    {"HEIR_CHILD", "vârisin çocuğu (vârise bağlanan) var",
     "vârisin çocuğu (vârise bağlanan) bulunduğu için pay almaz."},
    {"STRENGTH", "kan bağı daha kuvvetli olan var",
     "kan bağı daha kuvvetli olan bulunduğu için pay almaz."},
    {"SIBLING_EXCLUDED", "bağlandığı kardeş mahcub",
     "bağlandığı kardeş mahcub olduğu için pay almaz."},
    {"ABSENT", "kişi yok", "kimse yazılmadığı için pay almaz."},
};

// There is no range check: a reason without a row would read past the end of the table.
const ReasonText& reasonOf(KinReason reason) {
    return reasonTexts[static_cast<std::size_t>(reason)];
}

// The grounds the sentences cite: the spouse's share, its return when nobody
// else inherits, and the distant kindred's right.
constexpr std::string_view spouseSource = "Nisâ 4/12; Dürrü'l-Muhtâr 6/791";
constexpr std::string_view returnSource = "Nisâ 4/12; Reddü'l-Muhtâr 6/788";
constexpr std::string_view kinSource = "Enfâl 8/75; Sirâciyye, zevi'l-erhâm bâbı";

// Expects the spouse's line of a division whose `kin` is set. The sentence is built from fixed
// wording and ends with its source in brackets.
std::string spouseSentence(const Division& division, const DivisionLine& line) {
    // A line without the husband's class is taken to be the wives'.
    const bool husband = line.heirs.contains(heirClassIndex("husband"));
    const int heirClass = heirClassIndex(husband ? "husband" : "wives");
    std::string text(heirClasses[static_cast<std::size_t>(heirClass)].turkishName);
    text += ": ";
    // Written out rather than taken from line.share, which is per person: 3 wives beside kin hold
    // 1/12 each, but the sentence names the fourth they take together.
    const std::string_view share = husband ? "yarım (1/2)" : "dörtte bir (1/4)";
    // Here the spouse has the whole estate, and the sentence splits it into the fixed share and
    // the rest that comes by return.
    if (division.kin->outcome == KinOutcome::raddToSpouse) {
        text += "başka vâris ve zevi'l-erhâm bulunmadığı için ";
        text += share;
        text += husband ? " farz, kalanı da reddle alır; terikenin tamamı onundur."
                        : " farz, kalanı da reddle alırlar; terikenin tamamını eşit paylaşırlar.";
        return text + " (" + std::string(returnSource) + ")";
    }
    text += "zevi'l-erhâm eşin payını düşürmediği için tam payı olan ";
    text += share;
    text += husband ? " alır; kalan zevi'l-erhâmındır."
                    : " alır; birden çok iseler bunu eşit paylaşırlar; kalan zevi'l-erhâmındır.";
    return text + " (" + std::string(spouseSource) + ")";
}

} // namespace

// The view points into the static table, so it stays valid after the call.
std::string_view kinReasonCode(KinReason reason) {
    return reasonOf(reason).code;
}

std::string_view kinReasonText(KinReason reason) {
    return reasonOf(reason).text;
}

std::string kinReasonSentence(const KinPath& path, KinReason reason) {
    // Without this a paid line would give the relative's name and a colon with nothing after it.
    if (reason == KinReason::none) {
        return {};
    }
    return kinPhrase(path) + ": " + std::string(reasonOf(reason).sentence);
}

// Sorts the line by kind: an empty kin path means the spouse, a reason means an unpaid relative,
// and whatever is left is a paid relative. The wording at the end relies on both earlier tests.
std::string kinLineSentence(const Division& division, const DivisionLine& line) {
    if (line.heirs.kin.empty()) {
        return spouseSentence(division, line);
    }
    if (line.kinReason != KinReason::none) {
        return kinReasonSentence(line.heirs.kin, line.kinReason);
    }
    std::string text = kinPhrase(line.heirs.kin);
    text += ": zevi'l-erhâmın en yakın sınıfından (";
    text += kinClassText(line.kinClass);
    text += ") olduğu için ";
    text += kinMethodText(division.kin->method);
    text += " ile ";
    // The share is per person, so "herbiri" (each) is added for several. Two relatives on a single
    // line, with no spouse, share the estate as 1 over 2, and the sentence says each takes 1/2.
    text += line.count > 1 ? "herbiri " : "";
    text += reducedShareText(line.share, division.denominator);
    text += " alır. (";
    text += kinSource;
    text += ")";
    return text;
}

std::string kinCaseNote(const Division& division) {
    // Needs a division with `kin` set; dereferencing an empty optional is undefined.
    const KinDecision decision = *division.kin;
    // The outcome texts carry no full stop, so it is added here.
    if (decision.outcome != KinOutcome::division) {
        return std::string(kinOutcomeText(decision.outcome)) + ".";
    }
    // With a spouse the kin divide only the remainder; otherwise the note says that there is no
    // heir and the whole estate is divided.
    const std::string_view divided = kinSpouseLine(division) != nullptr
                                         ? "Eşin payından kalan, zevi'l-erhâm arasında "
                                         : "Vâris bulunmadığından terike zevi'l-erhâm arasında ";
    return std::string(divided) + std::string(kinMethodText(decision.method)) +
           " ile taksim edildi.";
}

// Any value other than muhammad reads as abuYusuf, here and in kinMethodText, so a further method
// would need a branch in both.
std::string_view kinMethodKey(KinMethod method) {
    return method == KinMethod::muhammad ? "muhammad" : "abuYusuf";
}

std::string_view kinMethodText(KinMethod method) {
    return method == KinMethod::muhammad ? "İmam Muhammed'in usulü (fetvâ)"
                                         : "İmam Ebû Yûsuf'un usulü";
}

// With no default label, compilers can warn when an enumerator is not handled. The treasury leaves
// the switch and shares the final return.
std::string_view kinOutcomeKey(KinOutcome outcome) {
    switch (outcome) {
    case KinOutcome::division:
        return "division";
    case KinOutcome::raddToSpouse:
        return "raddToSpouse";
    case KinOutcome::treasury:
        break;
    }
    return "treasury";
}

std::string_view kinOutcomeText(KinOutcome outcome) {
    switch (outcome) {
    // Empty because kinCaseNote words a division by its method instead.
    case KinOutcome::division:
        return "";
    case KinOutcome::raddToSpouse:
        return "Zevi'l-erhâm yok; terike reddle eşe kalır";
    case KinOutcome::treasury:
        break;
    }
    // The note also names the persons this program leaves out of account, so the reader knows when
    // the treasury may not be the answer.
    return "Vâris yok; terike beytülmâle kalır (mevlâ'l-muvâlât, nesebi başkasına ikrar "
           "edilen veya üçte birden fazlasına vasiyet edilen biri varsa bu program onu hesaba "
           "katmaz)";
}

} // namespace harzel
