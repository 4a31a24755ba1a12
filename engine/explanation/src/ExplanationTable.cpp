// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExplanationTable.h"

#include <array>
#include <stdexcept>

namespace harzel::explanation {
namespace {

using enum Heir;

// These sets are candidates, not results: a table entry lists the classes that may stand behind a
// decision, and namedHeirs narrows them to those present in the case and, with few exceptions, not
// excluded. With only sonsSons present, ascendantSixthBesideMale therefore names "oğlunun oğlu"
// alone. A class left out of a set is never named by its entries, even where it caused the
// decision.
constexpr HeirSet maleDescendants = heirSet(sons, sonsSons, sonsSonsSons);
// ascendantSixthAndResidue and sixthWithoutResidue must both use this set: settledReason turns the
// first into the second when the sharers leave nothing, and the classes are named only after that
// change.
constexpr HeirSet femaleDescendants = heirSet(daughters, sonsDaughters, sonsSonsDaughters);
// For the spouses and the mother a descendant of either sex reduces the share. A husband beside
// daughters and sonsSons is explained by "kızı ve oğlunun oğlu", in the order of Heir, not in the
// order the sets are joined.
constexpr HeirSet descendants = maleDescendants | femaleDescendants;
// The same siblingClasses is what excludedStillCounting returns for the mother's sixth, so
// siblings who are themselves excluded stay named there. The two uses must stay in step: a class
// added only here would vanish from the mother's explanation as soon as it was excluded.
constexpr HeirSet siblings = siblingClasses;
// Female descendants stay out of this set, since they do not exclude all siblings: beside them
// full sisters may become residuary (sistersWithDaughters), while maternal siblings have an entry
// of their own, excludedByFemaleDescendants.
constexpr HeirSet maleLine = maleDescendants | heirSet(father, fathersFather, fathersFathersFather);

namespace source {
// A source is printed in parentheses after the sentence, so these texts carry neither parentheses
// nor a final stop. An entry with an empty source gets no parentheses at all.
constexpr std::string_view nisa11 = "Nisâ 4/11";
constexpr std::string_view nisa12 = "Nisâ 4/12";
constexpr std::string_view nisa176 = "Nisâ 4/176";
constexpr std::string_view kabisa = "Kabîsa b. Züeyb hadisi";
constexpr std::string_view residue =
    "\"Ferâizi ehline verin; geriye kalan, ölüye en yakın erkeğindir\" hadisi, Buhârî ve Müslim";
// Both grounds are needed because the heir takes two shares, the sixth and the residue. Once the
// residue is exhausted, sixthWithoutResidue cites nisa11 alone.
constexpr std::string_view sixthAndResidue =
    "Nisâ 4/11; \"Ferâizi ehline verin; geriye kalan, ölüye en yakın erkeğindir\" hadisi, "
    "Buhârî ve Müslim";
constexpr std::string_view ibnMesud = "İbn Mes'ûd hadisi, Buhârî";
constexpr std::string_view umar = "Ömeriyyetân";
constexpr std::string_view wala = "\"Velâ, azat edenindir\" hadisi, Buhârî ve Müslim";
constexpr std::string_view lowerCompletingSixth =
    "Sirâciyye, oğlun kızları ve teşbîb; Mülteka'l-Ebhur; Dürrü'l-Muhtâr";
// Of the entries with status excluded, only excludedByExcludedNearerGrandmother cites a source.
constexpr std::string_view nearerGrandmother =
    "Sirâciyye, nineler bâbı; Dürrü'l-Muhtâr ve Reddü'l-Muhtâr";
} // namespace source

namespace sentence {
// Sentences follow the caption and ": ", so they begin without a subject. An entry whose sentence
// contains {by} needs candidates, or brokenExplanation reports that no class is named; the two
// shared sixths are the exception, as their partners are found by comparing decisions. The
// placeholder must be spelled exactly so: another name in braces is printed as it stands.
constexpr std::string_view excluded = "{by} bulunduğu için mahcûbdur; mirastan pay almaz.";
// This tells that the two thirds are used up, where the sentence above gives only presence as the
// cause. One daughter takes 1/2 and still leaves room for completingSixth; two take the whole 2/3.
constexpr std::string_view excludedByTwoThirds =
    "{by} üçte ikiyi aldığı için mahcûbdur; mirastan pay almaz.";
// No amount is given, since the residue depends on the other shares. When it is nothing,
// settledReason replaces the reason and this sentence is not printed.
constexpr std::string_view residuary = "asabe bi-nefsihî olarak ashâb-ı ferâizden kalanı alır.";
// With one son and two daughters the remainder is split into 2 + 1 + 1 parts: the son takes 2/4
// and each daughter 1/4 of it.
constexpr std::string_view withBrother =
    "{by} ile birlikte asabe olur; erkeğe iki kadın payı verilerek kalanı paylaşırlar.";
// The share stands both in this text and in the entry's fraction. brokenExplanation compares only
// the fraction with the slot, so a change to one must be made to the other by hand.
constexpr std::string_view half =
    "tek olduğu ve kendisini asabe yapan bir erkek bulunmadığı için yarım (1/2) alır.";
// The fraction belongs to the class as a whole, not to each person: three daughters share 2/3 and
// get 2/9 each.
constexpr std::string_view twoThirds = "birden çok oldukları ve kendilerini asabe yapan bir erkek "
                                       "bulunmadığı için üçte ikiyi (2/3) paylaşırlar.";
// The sixth is what 1/2 lacks of 2/3: 4/6 - 3/6 = 1/6. {by} names the class that took the half.
constexpr std::string_view completingSixth =
    "{by} yarım aldığı için üçte ikiyi tamamlayan altıda bir (1/6) alır.";
// This serves the entries with descendants among their candidates. The one for siblings alone has
// its own wording, because there the number of siblings is the reason and must be said.
constexpr std::string_view motherSixth =
    "{by} bulunduğu için üçte bir yerine altıda bir (1/6) alır.";
} // namespace sentence

// In the order of Reason.
constexpr std::array<ReasonEntry, reasonCount> table = {{
    {Reason::none, "none", Status::excluded, "", "", 0, ""},
    {Reason::descendantResiduary, "descendantResiduary", Status::residuaryByHimself, "",
     source::nisa11, 0, sentence::residuary},
    {Reason::descendantHalf, "descendantHalf", Status::sharer, "1/2", source::nisa11, 0,
     sentence::half},
    {Reason::descendantsTwoThirds, "descendantsTwoThirds", Status::sharer, "2/3", source::nisa11, 0,
     sentence::twoThirds},
    {Reason::daughtersWithSons, "daughtersWithSons", Status::residuaryWithAnother, "",
     source::nisa11, heirSet(sons), sentence::withBrother},
    {Reason::sonsDaughtersWithSonsSons, "sonsDaughtersWithSonsSons", Status::residuaryWithAnother,
     "", source::nisa11, heirSet(sonsSons), sentence::withBrother},
    {Reason::withSonsSonsSons, "withSonsSonsSons", Status::residuaryWithAnother, "", source::nisa11,
     heirSet(sonsSonsSons), sentence::withBrother},
    {Reason::sixthBesideOneDaughter, "sixthBesideOneDaughter", Status::sharer, "1/6",
     source::ibnMesud, heirSet(daughters), sentence::completingSixth},
    {Reason::excludedBySons, "excludedBySons", Status::excluded, "", "", heirSet(sons),
     sentence::excluded},
    {Reason::excludedBySonsOrSonsSons, "excludedBySonsOrSonsSons", Status::excluded, "", "",
     heirSet(sons, sonsSons), sentence::excluded},
    {Reason::excludedByTwoDaughters, "excludedByTwoDaughters", Status::excluded, "", "",
     heirSet(daughters), sentence::excludedByTwoThirds},
    {Reason::excludedByHigherFemales, "excludedByHigherFemales", Status::excluded, "", "",
     heirSet(daughters, sonsDaughters), sentence::excluded},
    {Reason::husbandHalf, "husbandHalf", Status::sharer, "1/2", source::nisa12, 0,
     "çocuğu bulunmadığı için yarım (1/2) alır."},
    {Reason::husbandQuarter, "husbandQuarter", Status::sharer, "1/4", source::nisa12, descendants,
     "{by} bulunduğu için yarım yerine dörtte bir (1/4) alır."},
    {Reason::wivesQuarter, "wivesQuarter", Status::sharer, "1/4", source::nisa12, 0,
     "çocuğu bulunmadığı için dörtte bir (1/4) alır; birden çok iseler bunu eşit paylaşırlar."},
    {Reason::wivesEighth, "wivesEighth", Status::sharer, "1/8", source::nisa12, descendants,
     "{by} bulunduğu için dörtte bir yerine sekizde bir (1/8) alır."},
    {Reason::ascendantSixthBesideMale, "ascendantSixthBesideMale", Status::sharer, "1/6",
     source::nisa11, maleDescendants, "{by} bulunduğu için altıda bir (1/6) alır."},
    {Reason::ascendantSixthAndResidue, "ascendantSixthAndResidue", Status::sharerAndResiduary,
     "1/6", source::sixthAndResidue, femaleDescendants,
     "{by} bulunduğu için altıda bir (1/6) alır; ashâb-ı ferâizden artanı da asabe olarak alır."},
    {Reason::ascendantResiduary, "ascendantResiduary", Status::residuaryByHimself, "",
     source::nisa11, 0, "çocuğu bulunmadığı için asabe olarak kalanı alır."},
    {Reason::excludedByFather, "excludedByFather", Status::excluded, "", "", heirSet(father),
     sentence::excluded},
    {Reason::excludedByFatherOrGrandfather, "excludedByFatherOrGrandfather", Status::excluded, "",
     "", heirSet(father, fathersFather), sentence::excluded},
    {Reason::siblingsExcluded, "siblingsExcluded", Status::excluded, "", "", maleLine,
     sentence::excluded},
    {Reason::brotherResiduary, "brotherResiduary", Status::residuaryByHimself, "", source::nisa176,
     0, sentence::residuary},
    {Reason::sistersWithBrothers, "sistersWithBrothers", Status::residuaryWithAnother, "",
     source::nisa176, heirSet(fullBrothers), sentence::withBrother},
    {Reason::paternalSistersWithBrothers, "paternalSistersWithBrothers",
     Status::residuaryWithAnother, "", source::nisa176, heirSet(paternalBrothers),
     sentence::withBrother},
    {Reason::sistersWithDaughters, "sistersWithDaughters", Status::residuaryTogetherWithAnother, "",
     source::ibnMesud, femaleDescendants, "{by} ile birlikte asabe olur ve kalanı alır."},
    {Reason::sisterHalf, "sisterHalf", Status::sharer, "1/2", source::nisa176, 0, sentence::half},
    {Reason::sistersTwoThirds, "sistersTwoThirds", Status::sharer, "2/3", source::nisa176, 0,
     sentence::twoThirds},
    {Reason::sixthBesideOneSister, "sixthBesideOneSister", Status::sharer, "1/6", source::nisa176,
     heirSet(fullSisters), sentence::completingSixth},
    {Reason::excludedByFullBrothers, "excludedByFullBrothers", Status::excluded, "", "",
     heirSet(fullBrothers), sentence::excluded},
    {Reason::excludedByFullSistersTwoThirds, "excludedByFullSistersTwoThirds", Status::excluded, "",
     "", heirSet(fullSisters), sentence::excludedByTwoThirds},
    {Reason::excludedByResiduaryFullSisters, "excludedByResiduaryFullSisters", Status::excluded, "",
     "", heirSet(fullSisters),
     "{by} kız çocukla birlikte asabe olup erkek kardeş yerine geçtiği için mahcûbdur; mirastan "
     "pay almaz."},
    {Reason::maternalSiblingSixth, "maternalSiblingSixth", Status::sharer, "1/6", source::nisa12, 0,
     "tek olduğu için altıda bir (1/6) alır."},
    {Reason::maternalSiblingsThird, "maternalSiblingsThird", Status::sharer, "1/3", source::nisa12,
     0, "birden çok oldukları için üçte biri (1/3) aralarında eşit paylaşırlar."},
    {Reason::excludedByFemaleDescendants, "excludedByFemaleDescendants", Status::excluded, "", "",
     femaleDescendants, sentence::excluded},
    {Reason::motherThird, "motherThird", Status::sharer, "1/3", source::nisa11, 0,
     "çocuğu ve birden çok kardeşi bulunmadığı için üçte bir (1/3) alır."},
    {Reason::motherSixthBesideDescendants, "motherSixthBesideDescendants", Status::sharer, "1/6",
     source::nisa11, descendants, sentence::motherSixth},
    {Reason::motherSixthBesideSiblings, "motherSixthBesideSiblings", Status::sharer, "1/6",
     source::nisa11, siblings,
     "birden çok kardeşi ({by}) bulunduğu için üçte bir yerine altıda bir (1/6) alır."},
    {Reason::motherSixthBesideBoth, "motherSixthBesideBoth", Status::sharer, "1/6", source::nisa11,
     descendants | siblings, sentence::motherSixth},
    {Reason::motherThirdOfRemainder, "motherThirdOfRemainder", Status::sharer,
     "1/3 of the remainder", source::umar, heirSet(husband, wives, father),
     "{by} ile birlikte kalanın üçte birini alır."},
    {Reason::excludedByMother, "excludedByMother", Status::excluded, "", "", heirSet(mother),
     sentence::excluded},
    {Reason::grandmotherSixth, "grandmotherSixth", Status::sharer, "1/6", source::kabisa, 0,
     "nine olarak altıda bir (1/6) alır."},
    {Reason::grandmothersShareSixth, "grandmothersShareSixth", Status::sharer, "1/12",
     source::kabisa, 0, "altıda biri {by} ile paylaşır; payına on ikide bir (1/12) düşer."},
    {Reason::greatGrandmothersShareSixth, "greatGrandmothersShareSixth", Status::sharer, "1/18",
     source::kabisa, 0, "altıda biri {by} ile paylaşır; payına on sekizde bir (1/18) düşer."},
    {Reason::excludedByNearerGrandmother, "excludedByNearerGrandmother", Status::excluded, "", "",
     heirSet(mothersMother, fathersMother), sentence::excluded},
    {Reason::excludedByMothersMother, "excludedByMothersMother", Status::excluded, "", "",
     heirSet(mothersMother), sentence::excluded},
    {Reason::excludedByGrandfatherOrNearerGrandmother, "excludedByGrandfatherOrNearerGrandmother",
     Status::excluded, "", "", heirSet(fathersFather, mothersMother, fathersMother),
     sentence::excluded},
    {Reason::distantKinResiduary, "distantKinResiduary", Status::residuaryByHimself, "",
     source::residue, 0, "daha yakın bir asabe bulunmadığı için asabe olarak kalanı alır."},
    {Reason::emancipatorResiduary, "emancipatorResiduary", Status::residuaryByHimself, "",
     source::wala, 0,
     "nesebden bir asabe bulunmadığı için velâ sebebiyle asabe olarak kalanı alır."},
    {Reason::residueExhausted, "residueExhausted", Status::nothingLeft, "", "", 0,
     "asabedir; ancak ashâb-ı ferâizin hisseleri terikeyi tükettiği için mirastan pay almaz."},
    {Reason::sixthWithoutResidue, "sixthWithoutResidue", Status::sharer, "1/6", source::nisa11,
     femaleDescendants,
     "{by} bulunduğu için altıda bir (1/6) alır; ashâb-ı ferâizden artan kalmadığı için asabe "
     "olarak bir şey almaz."},
    {Reason::sixthBesideOneSonsDaughter, "sixthBesideOneSonsDaughter", Status::sharer, "1/6",
     source::lowerCompletingSixth, heirSet(sonsDaughters), sentence::completingSixth},
    {Reason::excludedByExcludedNearerGrandmother, "excludedByExcludedNearerGrandmother",
     Status::excluded, "", source::nearerGrandmother, heirSet(fathersMother),
     "daha yakın nine olan {by} bulunduğu için mahcûbdur; mirastan pay almaz. Yakın nine, "
     "kendisi mahcûb olsa da uzak nineyi mahcûb eder."},
}};

// entryOf finds an entry by the number of its reason, so the position of each row must equal that
// number. A row inserted or dropped in the middle would shift the later ones and give their heirs
// the status, fraction and text of another reason.
constexpr bool inReasonOrder() {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].reason) != i) {
            return false;
        }
    }
    return true;
}
// The check runs at compile time. If rows 4 and 5 were swapped, the test would fail at i = 4. A
// new Reason therefore needs its row at the same position in the table.
static_assert(inReasonOrder(), "the table lists every reason once, in the order of Reason");

// In the order of Heir.
constexpr std::array<std::string_view, heirClassCount> sentenceNames = {
    "oğlu",
    "kızı",
    "oğlunun oğlu",
    "oğlunun kızı",
    "oğlunun oğlunun oğlu",
    "oğlunun oğlunun kızı",
    "zevc",
    "zevce",
    "babası",
    "babasının babası",
    "babasının babasının babası",
    "erkek kardeşi",
    "kızkardeşi",
    "babadan erkek kardeşi",
    "babadan kız kardeşi",
    "anadan kardeşi",
    "anası",
    "anasının anası",
    "babasının anası",
    "anasının anasının anası",
    "babasının anasının anası",
    "babasının babasının anası",
};

} // namespace

// The reference points into the constant table, so it and the string views taken from it stay
// valid for the whole run. Reason::none has a row as well and does not throw here; fillExplanation
// rejects it for an entered class.
const ReasonEntry& entryOf(Reason reason) {
    const auto index = static_cast<std::size_t>(reason);
    // A negative value becomes a huge index in the unsigned cast, so this one comparison catches
    // both ends.
    if (index >= table.size()) {
        throw std::out_of_range("no such reason");
    }
    return table[index];
}

// The names in braces must be those appendNoteText fills in: before, after, heirs, caption and
// count. A kind may use only the fields that addNotes sets for it, as the others keep their
// defaults.
std::string_view noteSentence(NoteKind kind) {
    switch (kind) {
    case NoteKind::awl:
        // In a case raised from 24 to 27 this reads "24 iken 27 yapıldı", and a share of 3 parts
        // falls from 3/24 to 3/27.
        return "Avl: ashâb-ı ferâizin hisseleri terikeyi aştığı için ortak payda {before} iken "
               "{after} yapıldı; her vârisin hissesi aynı oranda küçüldü.";
    case NoteKind::radd:
        // The closing words match the filter in addNotes, which leaves husband and wives out of
        // {heirs}; the two must be changed together.
        return "Redd: asabe bulunmadığı için ashâb-ı ferâizden artan, hisseleri oranında şu "
               "vârislere geri verildi: {heirs}. Zevc ve zevce redde katılmaz.";
    case NoteKind::spouseMotherFather:
        // {heirs} is the spouse alone, as mother and father are written out. With a husband, 1/2
        // remains: the mother takes 1/6 and the father 1/3. With a wife, 3/4 remains: the mother
        // takes 1/4 and the father 1/2.
        return "Ömeriyyetân: {heirs}, ana ve baba birlikte bulunduğu için ana, eşin hissesinden "
               "kalanın üçte birini, baba geri kalanı alır.";
    case NoteKind::distantResiduary:
        return "Asabe penceresinde seçilen uzak asabe: {caption} ({count} kişi).";
    }
    // The switch has no default, so a value outside the listed kinds ends here instead of yielding
    // an empty sentence.
    throw std::out_of_range("no such note");
}

// The number of the heir is the position in sentenceNames, so a new Heir needs its name at the
// same place. These forms are for use inside a sentence; the caption before the colon comes from
// the record. An index past the end throws std::out_of_range.
std::string_view nameInSentence(Heir heir) {
    return sentenceNames.at(static_cast<std::size_t>(heir));
}

} // namespace harzel::explanation
