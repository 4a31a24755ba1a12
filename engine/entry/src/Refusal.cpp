// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/Refusal.h"

#include "harzel/EchoedValue.h"
#include "harzel/Errors.h"
#include "harzel/HeirClasses.h"

#include <array>
#include <stdexcept>

namespace harzel {
namespace {

// The most persons a limited class may hold, in words.
std::string_view inWords(std::int32_t mostPersons) {
    // Only 0 to 4 have a word. A negative number becomes a huge index in the cast, so at() throws
    // std::out_of_range for it just as it does for 5.
    static constexpr std::array<std::string_view, 5> words = {"sıfır", "bir", "iki", "üç", "dört"};
    return words.at(static_cast<std::size_t>(mostPersons));
}

void appendQuoted(std::string& out, std::string_view text) {
    out += '\'';
    appendEchoedValue(out, text);
    out += '\'';
}

} // namespace

// Adds to the end of out and leaves what is already there, so a caller can build a longer text in
// one buffer. A tooManyPersons refusal with mostPersons 4 gives the caption, then " en çok dört
// kişi olabilir: " and the quoted text.
void appendRefusalMessage(std::string& out, const Refusal& refusal) {
    switch (refusal.kind) {
    case RefusalKind::notInteger:
        // The class is optional. Without one the sentence starts at the quoted text, so the lookup
        // in heirClasses must stay behind this test.
        if (refusal.heirClass) {
            out += heirClasses.at(*refusal.heirClass).turkishName;
            out += " kutusundaki ";
        }
        appendQuoted(out, refusal.text);
        out += " bir tam sayı değil";
        break;
    case RefusalKind::negativeCount:
        out += "Kişi sayısı eksi olamaz: ";
        appendQuoted(out, refusal.text);
        break;
    case RefusalKind::tooManyPersons:
        out += refusal.caption;
        out += " en çok ";
        out += inWords(refusal.mostPersons);
        out += " kişi olabilir: ";
        appendQuoted(out, refusal.text);
        break;
    case RefusalKind::husbandAndWives:
        out += "Zevc ile zevce birlikte yazılamaz";
        break;
    case RefusalKind::noClassSelected:
        out += "Lütfen listeden bir sınıf işaretleyiniz";
        break;
    }
}

std::string refusalMessage(const Refusal& refusal) {
    std::string message;
    appendRefusalMessage(message, refusal);
    return message;
}

// Turns the same kinds into exceptions and never returns normally: each case throws, which is why
// none needs a break.
void throwRefusal(const Refusal& refusal) {
    switch (refusal.kind) {
    case RefusalKind::notInteger:
        if (refusal.heirClass) {
            throw ConversionError(refusal.text, *refusal.heirClass);
        }
        throw ConversionError(refusal.text);
    case RefusalKind::negativeCount:
        // The optional class is passed on as it is, empty or not, unlike the conversion error
        // above, which picks a constructor by it.
        throw NegativeCountError(refusal.text, refusal.heirClass);
    case RefusalKind::tooManyPersons:
        throw TooManyPersonsError(refusal.caption, refusal.mostPersons, refusal.text,
                                  refusal.heirClass);
    case RefusalKind::husbandAndWives:
        throw HusbandAndWivesError();
    case RefusalKind::noClassSelected:
        throw NoClassSelectedError();
    }
    // Reached only when kind holds a value outside the enumerators.
    throw std::logic_error("no such refusal");
}

} // namespace harzel
