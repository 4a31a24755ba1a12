// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/KinRefusal.h"

#include "harzel/Conversion.h"
#include "harzel/EchoedValue.h"

#include <algorithm>

namespace harzel {
namespace {

struct FaultText {
    std::string_view code;
    std::string_view text; // "%s" where the detail goes
};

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

std::string messageOf(KinFault fault, int entry, std::string_view detail) {
    std::string message;
    if (entry > 0) {
        message = std::to_string(entry) + ". yakın: ";
    }
    const std::string_view text = textOf(fault).text;
    const std::size_t slot = text.find("%s");
    if (slot == std::string_view::npos) {
        return message += text;
    }
    message += text.substr(0, slot);
    message += detail;
    return message += text.substr(slot + 2);
}

[[noreturn]] void refuse(KinFault fault, int entry, std::string_view detail = {}) {
    throw KinRefusedError(fault, entry, std::string(detail));
}

// Why a count that is not read as an entry is refused: a whole number past
// 32 bits is too large, or negative; anything else is no whole number.
KinFault countFault(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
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
    return minus ? KinFault::negative : KinFault::countTooLarge;
}

std::int32_t readCount(std::string_view text, int entry) {
    std::int32_t count = 0;
    try {
        count = readEntry(text);
    } catch (const ConversionError&) {
        refuse(countFault(text), entry);
    }
    if (count < 0) {
        refuse(KinFault::negative, entry);
    }
    return count;
}

void checkSpouse(KinSpouse spouse) {
    if (spouse.husband > 0 && spouse.wives > 0) {
        refuse(KinFault::spouses, 0);
    }
    if (spouse.husband < 0 || spouse.husband > 1) {
        refuse(KinFault::husbands, 0);
    }
    if (spouse.wives < 0 || spouse.wives > 4) {
        refuse(KinFault::wives, 0);
    }
}

} // namespace

std::string_view kinFaultCode(KinFault fault) {
    return textOf(fault).code;
}

KinRefusedError::KinRefusedError(KinFault fault, int entry, const std::string& text)
    : CalculationError(messageOf(fault, entry, text)), fault_(fault), entry_(entry) {}

std::string heirRefusalText(const KinPath& heir) {
    return kinPhrase(heir) + " zevi'l-erhâmdan değil, vârisdir (" +
           heirPlaceText(heirPlaceOf(heir)) + ")";
}

KinPath readKinPath(std::string_view text, int entry) {
    if (text.empty()) {
        refuse(KinFault::empty, entry);
    }
    KinPath path;
    std::size_t links = 0;
    while (true) {
        const std::size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        if (part.empty()) {
            refuse(KinFault::emptyLink, entry);
        }
        const std::optional<KinLink> link = kinLinkFromKey(part);
        if (!link) {
            refuse(KinFault::unknownLink, entry, echoedValue(part));
        }
        if (!path.full()) {
            path.push(*link);
        }
        ++links;
        if (dot == std::string_view::npos) {
            break;
        }
        text.remove_prefix(dot + 1);
    }
    if (links > static_cast<std::size_t>(maxKinLinks)) {
        refuse(KinFault::tooDeep, entry);
    }
    switch (grammarOf(path)) {
    case KinGrammar::badOrder:
        refuse(KinFault::badOrder, entry);
    case KinGrammar::upThenDown:
        refuse(KinFault::upThenDown, entry);
    case KinGrammar::empty:
    case KinGrammar::valid:
        break;
    }
    return path;
}

std::vector<CheckedKinEntry> checkKinCase(KinSpouse spouse, std::span<const KinEntry> entries) {
    checkSpouse(spouse);
    std::vector<CheckedKinEntry> checked;
    checked.reserve(entries.size());
    int number = 0;
    for (const KinEntry& entry : entries) {
        ++number;
        const KinPath path = readKinPath(entry.path, number);
        if (std::ranges::any_of(checked,
                                [&](const CheckedKinEntry& c) { return c.path == path; })) {
            refuse(KinFault::duplicate, number);
        }
        const std::optional<KinClass> kinClass = kinClassOf(path);
        if (!kinClass) {
            refuse(KinFault::heir, number, heirRefusalText(path));
        }
        const std::int32_t count = readCount(entry.count, number);
        if (kinClass->number == 2 && count > 1) {
            refuse(KinFault::ancestorCount, number);
        }
        checked.push_back({path, *kinClass, count});
    }
    return checked;
}

} // namespace harzel
