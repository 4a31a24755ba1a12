// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/HeirIdentity.h"

#include "harzel/NameIndex.h"

#include <stdexcept>

namespace harzel {
namespace {

// Translates a label into the heir classes it stands for, through a table built and indexed at
// compile time. bitOf turns a class name into one bit, entry and entries build masks from such
// bits, and the labels array joins those rows with the distant residuary classes. labelIndex is
// built from that same array, so the position it finds is also the position of the row in labels.
// heirIdentityOf only reads these constants, and needs no setup before it is called.
struct LabelClasses {
    Label label;
    HeirIdentity heirs;
};

// Bit i belongs to heirClasses[i], so the order of heirClasses decides the masks: a name found at
// position 2 gives 1 << 2 = 4. In the constexpr table below, a misspelled name reaches the throw
// during constant evaluation and stops the build.
constexpr std::uint32_t bitOf(std::string_view countName) {
    for (std::size_t i = 0; i < heirClasses.size(); ++i) {
        if (heirClasses[i].countName == countName) {
            return std::uint32_t{1} << i;
        }
    }
    throw std::invalid_argument("no heir class of this name");
}

constexpr HeirIdentity entry(std::string_view countName) {
    return {.entryClasses = bitOf(countName)};
}

// For a label that covers two classes at once: names at positions 0 and 2 give 1 | 4 = 5.
constexpr HeirIdentity entries(std::string_view first, std::string_view second) {
    return {.entryClasses = bitOf(first) | bitOf(second)};
}

// Every label the share rules and the classification write, sharer or
// residuary; a class may go by several labels, as the report has always
// named it.
constexpr std::array entryLabels = {
    LabelClasses{"OGLU", entry("sons")},
    LabelClasses{"KIZ", entry("daughters")},
    LabelClasses{"KIZI", entry("daughters")},
    LabelClasses{"OGLUN OGLU", entry("sonsSons")},
    LabelClasses{"OGLUNUN OGLU", entry("sonsSons")},
    LabelClasses{"OGLUN KIZI", entry("sonsDaughters")},
    LabelClasses{"OGLUNUN KIZI", entry("sonsDaughters")},
    LabelClasses{"OGLUN OGLUNUN OGLU", entry("sonsSonsSons")},
    LabelClasses{"OGLUNUN OGLUNUN OGLU", entry("sonsSonsSons")},
    LabelClasses{"OGLUN OGLUNUN KIZI", entry("sonsSonsDaughters")},
    LabelClasses{"OGLUN KIZI VE OGLUN OGLUNUN KIZI", entries("sonsDaughters", "sonsSonsDaughters")},
    LabelClasses{"ZEVC", entry("husband")},
    LabelClasses{"ZEVCE", entry("wives")},
    LabelClasses{"BABA", entry("father")},
    LabelClasses{"BABASININ BABASI", entry("fathersFather")},
    LabelClasses{"BABANIN BABASININ BABASI: ", entry("fathersFathersFather")},
    LabelClasses{"BABASININ BABASININ BABASI", entry("fathersFathersFather")},
    LabelClasses{"ERKEK KARDES", entry("fullBrothers")},
    LabelClasses{"KIZ KARDES", entry("fullSisters")},
    LabelClasses{"KIZKARDES", entry("fullSisters")},
    LabelClasses{"BABADAN ERKEK KARDES", entry("paternalBrothers")},
    LabelClasses{"BABADAN KIZ KARDES", entry("paternalSisters")},
    LabelClasses{"ANADAN KARDES", entry("maternalSiblings")},
    LabelClasses{"ANA", entry("mother")},
    LabelClasses{"ANANIN ANASI", entry("mothersMother")},
    LabelClasses{"BABASININ ANASI", entry("fathersMother")},
    LabelClasses{"BABANIN ANASI", entry("fathersMother")},
    LabelClasses{"ANANIN ANASININ ANASI", entry("mothersMothersMother")},
    LabelClasses{"BABANIN ANASININ ANASI", entry("fathersMothersMother")},
    LabelClasses{"BABANIN BABASININ ANASI", entry("fathersFathersMother")},
};

constexpr std::size_t labelCount = entryLabels.size() + asabeClasses;

// The entry labels, then the distant residuary classes 1..20.
constexpr std::array<LabelClasses, labelCount> labels = [] {
    std::array<LabelClasses, labelCount> all{};
    std::size_t i = 0;
    for (const LabelClasses& label : entryLabels) {
        all[i++] = label;
    }
    // Counting starts at 1, so asabeNames[0] is never used and asabeNames needs an element at
    // index asabeClasses.
    for (int distant = 1; distant <= asabeClasses; ++distant) {
        // Only distantClass is set here; entryClasses keeps its default, which separates these
        // rows from the entry labels.
        all[i++] = {asabeNames[static_cast<std::size_t>(distant)], {.distantClass = distant}};
    }
    return all;
}();

constexpr auto labelIndex =
    indexOfNames(labels, [](const LabelClasses& label) { return label.label; });
// A new label that makes some lookup longer than three probes fails the build here.
static_assert(labelIndex.longestProbe() <= 3);

} // namespace

HeirIdentity heirIdentityOf(Label label) {
    const int index = labelIndex.find(label);
    // A negative index means that the label is not in the table; the answer is then a default
    // HeirIdentity, not an exception.
    return index < 0 ? HeirIdentity{} : labels[static_cast<std::size_t>(index)].heirs;
}

bool standsFor(const HeirIdentity& heirs, int entryClass, int distantClass,
               std::string_view kinPath) {
    return (entryClass >= 0 && heirs.contains(entryClass)) ||
           (distantClass > 0 && heirs.distantClass == distantClass) ||
           (!kinPath.empty() && !heirs.kin.empty() && kinPathKey(heirs.kin) == kinPath);
}

} // namespace harzel
