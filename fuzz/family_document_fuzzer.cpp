// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a family: a document of persons and unions or a tree of
// the first format. No input may crash the reader. A family read is written
// back and read again into the same family; it is then divided by both
// laws, and every division that is made gives out the estate once (the
// Civil Code's shares and the state's part add up to one, the Hanafi parts
// to one or, when nobody takes, to nothing), each person under one key; a
// man's wives, whom the Code does not divide, have its reason instead. A
// tree read into persons and unions divides as the tree itself.
#include "harzel/FamilyComparison.h"
#include "harzel/FamilyDocument.h"
#include "harzel/FamilyReading.h"
#include "harzel/FamilyText.h"
#include "harzel/People.h"
#include "harzel/TreePeople.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace {

using namespace harzel::statute;

[[noreturn]] void fail(std::string_view what, std::string_view detail = {}) {
    std::cerr << what << ": " << detail << '\n';
    std::abort();
}

// Both front ends read a family's text with this reader; what the program
// writes must read back through it.
TreeValue reread(const std::string& written) {
    Refusable<TreeValue> value = harzel::readTreeValue(written);
    if (!value) {
        fail("written text is no JSON", written);
    }
    return std::move(value.value());
}

void divide(const FamilyTree& tree) {
    const auto compared = harzel::family::divideByBothLaws(tree, std::nullopt);
    if (!compared) {
        if (compared.refusal().message.empty()) {
            fail("a refusal without a message");
        }
        return;
    }
    // A man's wives: the Code divides nothing and says why.
    if (compared->statutoryRefusal) {
        if (compared->statutoryRefusal->message.empty() || !compared->statutory.heirs.empty()) {
            fail("the Code's refusal of the wives without its reason or with heirs");
        }
    } else {
        Fraction statutory = compared->statutory.state;
        for (const StatutoryHeir& heir : compared->statutory.heirs) {
            statutory += heir.share;
        }
        if (statutory.fits() && !(statutory == Fraction::whole(1))) {
            fail("the Civil Code's shares add up to", statutory.text());
        }
    }
    Fraction hanafi;
    std::set<std::string> keys;
    for (const harzel::family::ComparedPerson& person : compared->persons) {
        hanafi += person.hanafi;
        if (!keys.insert(person.key).second) {
            fail("one key twice among the persons", person.key);
        }
    }
    if (hanafi.fits() && !(hanafi == Fraction::whole(1)) && !hanafi.isZero()) {
        fail("the Hanafi parts add up to", hanafi.text());
    }
}

// The Civil Code's division as text: each heir's key, share, reserve and
// places, and the notes.
std::string divisionText(const FamilyTree& tree, bool withNotes = true) {
    const Refusable<StatutoryDivision> division = divideByStatute(tree);
    if (!division) {
        return "refused: " + division.refusal().message;
    }
    std::string text = division->state.text() + " " + division->disposable.text() + '\n';
    for (const StatutoryHeir& heir : division->heirs) {
        text += heir.key + ' ' + heir.share.text() + ' ' + heir.reserved.text();
        for (const std::string& path : heir.paths) {
            text += ' ' + path;
        }
        text += '\n';
    }
    for (const std::string& note : division->notes) {
        text += withNotes ? note + '\n' : std::string();
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Refusable<TreeValue> read =
        harzel::readTreeValue(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read) {
        return 0;
    }
    const TreeValue& value = *read;
    if (isPeopleDocument(value)) {
        const Refusable<PeopleDocument> document = readPeopleDocument(value);
        if (!document) {
            return 0;
        }
        const std::string written = peopleDocumentJson(*document);
        const Refusable<PeopleDocument> again = readPeopleDocument(reread(written));
        if (!again) {
            fail("a written document is refused", again.refusal().message);
        }
        if (!(*again == *document) || peopleDocumentJson(*again) != written) {
            fail("a written document reads back otherwise", written);
        }
        const Refusable<FamilyTree> tree =
            deceasedTree(document->people, document->deceased, divisionDate(*document));
        if (tree) {
            divide(*tree);
        }
        return 0;
    }
    const Refusable<FamilyTree> tree = readFamilyTree(value);
    if (!tree) {
        return 0;
    }
    const std::string written = familyTreeJson(*tree);
    const Refusable<FamilyTree> again = readFamilyTree(reread(written));
    if (!again) {
        fail("a written tree is refused", again.refusal().message);
    }
    if (familyTreeJson(*again) != written) {
        fail("a written tree reads back otherwise", written);
    }
    divide(*tree);
    // Read into persons and unions, the tree derived from them divides as
    // the tree read.
    if (const std::optional<TreePeople> people = treeToPeople(*tree)) {
        const Refusable<FamilyTree> derived = deceasedTree(*people);
        if (!derived) {
            fail("a tree read into persons is refused", derived.refusal().message);
        }
        // A later family's persons are the deceased's relatives too: the
        // notes may name those of them who take nothing.
        const bool notes = !harzel::family::hasLaterDeaths(*tree);
        if (divisionText(*derived, notes) != divisionText(*tree, notes)) {
            fail("a tree read into persons divides otherwise", written);
        }
    }
    return 0;
}
