/*
 * Maps the enum values of the distant kindred's division to keys for programs and Turkish texts
 * for the user. Reasons go through one table, while methods and outcomes are picked by a
 * comparison or a switch. Apart from the assembled reason sentence, the results are views of
 * string literals, so they stay valid for the whole run.
 */
#include "harzel/KinDivision.h"

namespace harzel {
namespace {

struct ReasonText {
    std::string_view code;
    std::string_view text;
    std::string_view sentence; // after "<name>: "
};

// A row's position is the numeric value of its reason, so the rows must keep the order of
// KinReason. A reason inserted in the enum without its row here shifts the later texts, and
// reasonOf checks no bounds.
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

const ReasonText& reasonOf(KinReason reason) {
    return reasonTexts[static_cast<std::size_t>(reason)];
}

} // namespace

std::string_view kinReasonCode(KinReason reason) {
    return reasonOf(reason).code;
}

std::string_view kinReasonText(KinReason reason) {
    return reasonOf(reason).text;
}

std::string kinReasonSentence(const KinPath& path, KinReason reason) {
    // Without this case, a person who is not excluded would get his name and a dangling colon.
    if (reason == KinReason::none) {
        return {};
    }
    return kinPhrase(path) + ": " + std::string(reasonOf(reason).sentence);
}

std::string_view kinMethodKey(KinMethod method) {
    return method == KinMethod::muhammad ? "muhammad" : "abuYusuf";
}

std::string_view kinMethodText(KinMethod method) {
    return method == KinMethod::muhammad ? "İmam Muhammed'in usulü (fetvâ)"
                                         : "İmam Ebû Yûsuf'un usulü";
}

std::string_view kinOutcomeKey(KinOutcome outcome) {
    switch (outcome) {
    case KinOutcome::division:
        return "division";
    case KinOutcome::raddToSpouse:
        return "raddToSpouse";
    // Leaves the switch for the shared return below, which also gives every path a value.
    case KinOutcome::treasury:
        break;
    }
    return "treasury";
}

std::string_view kinOutcomeText(KinOutcome outcome) {
    switch (outcome) {
    case KinOutcome::division:
        return "";
    case KinOutcome::raddToSpouse:
        return "Zevi'l-erhâm yok; terike reddle eşe kalır";
    case KinOutcome::treasury:
        break;
    }
    return "Vâris yok; terike beytülmâle kalır (mevlâ'l-muvâlât, nesebi başkasına ikrar "
           "edilen veya üçte birden fazlasına vasiyet edilen biri varsa bu program onu hesaba "
           "katmaz)";
}

} // namespace harzel
