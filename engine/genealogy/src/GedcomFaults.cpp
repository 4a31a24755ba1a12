// SPDX-License-Identifier: GPL-3.0-or-later
#include "GedcomFaults.h"

#include "GedcomText.h"

#include <string>

namespace harzel::genealogy {
namespace {

// "%s" marks the subject, "%1" and "%2" the levels of a jump.
std::string templateOf(GedcomFaultKind kind) {
    switch (kind) {
    case GedcomFaultKind::empty:
        return "GEDCOM dosyası boş: hiç kayıt yok";
    case GedcomFaultKind::noLevel:
        return "satır bir düzey sayısıyla (0-99) başlamıyor";
    case GedcomFaultKind::firstLevel:
        return "dosyanın ilk satırı 0 düzeyinde olmalı";
    case GedcomFaultKind::levelJump:
        return "düzey bir önceki satırınkinden en çok bir fazla olabilir (%1, sonra %2)";
    case GedcomFaultKind::badXref:
        return "@ ile başlayan kimlik boş ya da @ ile bitmiyor";
    case GedcomFaultKind::noTag:
        return "düzey sayısından sonra etiket yok";
    case GedcomFaultKind::badTag:
        return "'%s' bir etiket değil: etiket yalnız harf, rakam ve _ içerir";
    case GedcomFaultKind::noXref:
        return "%s kaydının @…@ kimliği yok";
    case GedcomFaultKind::twiceDefined:
        return "%s kimliği iki kayıtta kullanılmış";
    case GedcomFaultKind::unknownPerson:
        return "%s dosyada bir kişi (INDI) değil";
    case GedcomFaultKind::tooLarge:
        return "Aile ağacı çok büyük: aynı kişiler ağaçta %s kereden çok yeniden yer alıyor "
               "(kuşaklar boyu akraba evlilikleri)";
    case GedcomFaultKind::tooDeep:
        return "Dosyadaki bir soy çizgisi %s kuşaktan derin; bu derinlikte bir aile "
               "paylaştırılamaz";
    }
    return {};
}

} // namespace

// Only levelJump uses `from` and `to`, and it ignores `subject`; the other kinds do the opposite.
// A jump from 1 to 3 fills "%1" with 1 and then "%2" with 3, and as the numbers hold no percent
// sign, the first filling can't create a new blank.
GedcomFault gedcomFault(GedcomFaultKind kind, std::size_t line, std::string_view subject, int from,
                        int to) {
    // Each message has one kind of blank, so that a subject quoted from the
    // file is never read as another blank.
    std::string message =
        kind == GedcomFaultKind::levelJump
            ? filled(filled(templateOf(kind), std::to_string(from), "%1"), std::to_string(to), "%2")
            : filled(templateOf(kind), subject);
    if (line > 0) {
        message = "GEDCOM dosyasının " + std::to_string(line) + ". satırı: " + message;
    }
    return {line, std::move(message)};
}

GedcomWarning gedcomWarning(std::size_t line, std::string message) {
    return {line, "GEDCOM dosyasının " + std::to_string(line) + ". satırı: " + std::move(message)};
}

} // namespace harzel::genealogy
