// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/KinRefusal.h"

#include "harzel/Conversion.h"
#include "harzel/EchoedValue.h"

#include <algorithm>
#include <utility>

namespace harzel {
namespace {

// Checks a case of distant kindred as it was typed and words the reason when it is refused.
// checkKinCaseOrRefuse tests the spouses, then takes the entries in turn through path, duplicate,
// class and count, and stops at the first fault. A fault travels as a KinRefusal value, from which
// the code and the message are made when needed. readKinPath and checkKinCase do the same work but
// throw the refusal as a KinRefusedError.
struct FaultText {
    std::string_view code;
    std::string_view text; // "%s" where the detail goes
};

// textOf uses the fault's value as a subscript, so the rows must follow the order of KinFault.
// Faults may share a code, as both UNKNOWN_LINK rows do, so a code does not always name one fault.
constexpr FaultText faultTexts[] = {
    {"EMPTY", "Yakınlık yolu boş"},
    {"UNKNOWN_LINK", "Yakınlık yolunda boş bir halka var; halkalar birer nokta ile ayrılır"},
    {"UNKNOWN_LINK", "'%s' tanınmayan bir bağ"},
    {"TOO_DEEP", "Yakınlık yolu en çok 6 halkadır"},
    {"BAD_ORDER", "Önce yukarı (baba/anne), sonra en çok bir kardeş, sonra aşağı (oğul/kız) "
                  "halkaları yazılır"},
    {"UP_THEN_DOWN", "Yukarıdan aşağı inerken kardeş halkası kullanılır (ör. 'babası, oğlu' "
                     "değil 'ana-baba bir erkek kardeşi')"},
    {"DUPLICATE", "Aynı yakınlık yolu iki kez yazılmış; bir kez, sayısıyla yazın"},
    {"HEIR", "%s"},
    {"COUNT", "Kişi sayısı tam sayı olmalıdır"},
    {"COUNT", "Kişi sayısı çok büyük; en çok 2147483647 olabilir"},
    {"NEGATIVE", "Kişi sayısı eksi olamaz"},
    {"ANCESTOR_COUNT", "Bir ata tek kişidir; sayı 0 ya da 1 olmalıdır"},
    {"SPOUSES", "Koca ile zevce birlikte olamaz"},
    {"SPOUSES", "Koca bir kişidir; sayısı 0 ya da 1 olmalıdır"},
    {"WIVES", "Zevce sayısı 0 ile 4 arasındadır"},
    {"OVERFLOW", "Sayılar hesaplanamayacak kadar büyük"},
};

const FaultText& textOf(KinFault fault) {
    return faultTexts[static_cast<std::size_t>(fault)];
}

// Entries are numbered from 1; 0 marks a fault that belongs to no single entry, such as one of the
// spouses.
KinRefusal refusal(KinFault fault, int entry, std::string detail = {}) {
    return KinRefusal{fault, entry, std::move(detail)};
}

// Why a count that is not read as an entry is refused: a whole number past
// 32 bits is too large, or negative; anything else is no whole number.
KinFault countFault(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    // Empty text and spaces alone both end here, before front() is called on the text.
    if (start == std::string_view::npos) {
        return KinFault::count;
    }
    text.remove_prefix(start);
    const bool minus = text.front() == '-';
    if (minus || text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return KinFault::count;
    }
    // Only a sign and digits are left, so the size was the trouble: 3000000000 is too large and
    // -3000000000 is negative.
    return minus ? KinFault::negative : KinFault::countTooLarge;
}

std::optional<KinRefusal> readCount(std::string_view text, int entry, std::int32_t& count) {
    const EntryValue value = entryValue(text);
    if (!value) {
        return refusal(countFault(text), entry);
    }
    if (*value < 0) {
        return refusal(KinFault::negative, entry);
    }
    count = *value;
    return std::nullopt;
}

std::optional<KinRefusal> checkSpouse(KinSpouse spouse) {
    // Tested before the ranges, so two husbands with one wife are refused for being together, not
    // for their number.
    if (spouse.husband > 0 && spouse.wives > 0) {
        return refusal(KinFault::spouses, 0);
    }
    if (spouse.husband < 0 || spouse.husband > 1) {
        return refusal(KinFault::husbands, 0);
    }
    if (spouse.wives < 0 || spouse.wives > 4) {
        return refusal(KinFault::wives, 0);
    }
    return std::nullopt;
}

} // namespace

std::string_view kinFaultCode(KinFault fault) {
    return textOf(fault).code;
}

void appendKinRefusalMessage(std::string& out, const KinRefusal& refusal) {
    if (refusal.entry > 0) {
        out += std::to_string(refusal.entry);
        out += ". yakın: ";
    }
    const std::string_view text = textOf(refusal.fault).text;
    // The slot is looked for in the fixed text only, so a "%s" inside the detail is copied as it
    // stands.
    const std::size_t slot = text.find("%s");
    if (slot == std::string_view::npos) {
        out += text;
        return;
    }
    out += text.substr(0, slot);
    out += refusal.detail;
    out += text.substr(slot + 2);
}

std::string kinRefusalMessage(const KinRefusal& refusal) {
    std::string message;
    appendKinRefusalMessage(message, refusal);
    return message;
}

KinRefusedError::KinRefusedError(const KinRefusal& refusal)
    : CalculationError(kinRefusalMessage(refusal)), fault_(refusal.fault), entry_(refusal.entry) {}

// For fullBrother.son the place in brackets is "Asabeler penceresi: 1. seçenek".
std::string heirRefusalText(const KinPath& heir) {
    return kinPhrase(heir) + " zevi'l-erhâmdan değil, vârisdir (" +
           heirPlaceText(heirPlaceOf(heir)) + ")";
}

// On refusal path may hold the links read so far, and empty text leaves it untouched, so use it
// only when nothing is returned.
std::optional<KinRefusal> readKinPathOrRefuse(std::string_view text, int entry, KinPath& path) {
    if (text.empty()) {
        return refusal(KinFault::empty, entry);
    }
    path = KinPath{};
    std::size_t links = 0;
    while (true) {
        const std::size_t dot = text.find('.');
        // With no dot left, substr takes the whole rest, which is the last link.
        const std::string_view part = text.substr(0, dot);
        // Catches a dot at the start, two in a row and one at the end: "father." leaves an empty
        // part for the next round.
        if (part.empty()) {
            return refusal(KinFault::emptyLink, entry);
        }
        const std::optional<KinLink> link = kinLinkFromKey(part);
        if (!link) {
            return refusal(KinFault::unknownLink, entry, echoedValue(part));
        }
        // push would throw on a full path. Reading goes on without storing, so an unknown link
        // past the limit is still reported as unknown rather than as too deep.
        if (!path.full()) {
            path.push(*link);
        }
        ++links;
        if (dot == std::string_view::npos) {
            break;
        }
        text.remove_prefix(dot + 1);
    }
    // Must come before the grammar test, because path then holds only the first links of a longer
    // text.
    if (links > static_cast<std::size_t>(maxKinLinks)) {
        return refusal(KinFault::tooDeep, entry);
    }
    switch (grammarOf(path)) {
    case KinGrammar::badOrder:
        return refusal(KinFault::badOrder, entry);
    case KinGrammar::upThenDown:
        return refusal(KinFault::upThenDown, entry);
    // At least one link has been read by now, so empty cannot occur; it is listed to complete the
    // switch.
    case KinGrammar::empty:
    case KinGrammar::valid:
        break;
    }
    return std::nullopt;
}

// On refusal checked keeps the entries accepted before the fault, so it is a full result only when
// nothing is returned.
std::optional<KinRefusal> checkKinCaseOrRefuse(KinSpouse spouse, std::span<const KinEntry> entries,
                                               std::vector<CheckedKinEntry>& checked) {
    checked.clear();
    if (std::optional<KinRefusal> refused = checkSpouse(spouse)) {
        return refused;
    }
    checked.reserve(entries.size());
    int number = 0;
    for (const KinEntry& entry : entries) {
        ++number;
        KinPath path;
        if (std::optional<KinRefusal> refused = readKinPathOrRefuse(entry.path, number, path)) {
            return refused;
        }
        // Paths are compared, not counts, so the same relative written twice is refused even with
        // different counts.
        if (std::ranges::any_of(checked,
                                [&](const CheckedKinEntry& c) { return c.path == path; })) {
            return refusal(KinFault::duplicate, number);
        }
        const std::optional<KinClass> kinClass = kinClassOf(path);
        // The grammar has already passed, so having no class can only mean an heir.
        if (!kinClass) {
            return refusal(KinFault::heir, number, heirRefusalText(path));
        }
        std::int32_t count = 0;
        if (std::optional<KinRefusal> refused = readCount(entry.count, number, count)) {
            return refused;
        }
        // Class 2 holds ancestors, and each path there names one person. A count of 0 is accepted
        // and kept.
        if (kinClass->number == 2 && count > 1) {
            return refusal(KinFault::ancestorCount, number);
        }
        checked.push_back({path, *kinClass, count});
    }
    return std::nullopt;
}

KinPath readKinPath(std::string_view text, int entry) {
    KinPath path;
    if (const std::optional<KinRefusal> refused = readKinPathOrRefuse(text, entry, path)) {
        throw KinRefusedError(*refused);
    }
    return path;
}

// Nothing partial gets out: the caller receives either every entry checked or an exception.
std::vector<CheckedKinEntry> checkKinCase(KinSpouse spouse, std::span<const KinEntry> entries) {
    std::vector<CheckedKinEntry> checked;
    if (const std::optional<KinRefusal> refused = checkKinCaseOrRefuse(spouse, entries, checked)) {
        throw KinRefusedError(*refused);
    }
    return checked;
}

} // namespace harzel
