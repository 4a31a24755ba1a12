// SPDX-License-Identifier: GPL-3.0-or-later
// The 22 heir classes that the user can type a count for, in the order in
// which every front end hands their texts to classifyHeirs.
#pragma once

#include "harzel/Unit3.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace harzel {

// How many persons a class can hold: one father, one mother, one of each
// grandparent, one husband; at most four wives; any number of the others.
inline constexpr std::int32_t onePerson = 1;
inline constexpr std::int32_t fourWives = 4;
inline constexpr std::int32_t anyNumber = std::numeric_limits<std::int32_t>::max();

struct HeirClass {
    std::string_view countName;   // the state's field name, e.g. "sonsSons"
    std::string_view turkishName; // how the entry window names the class (UTF-8)
    std::int32_t CalculationState::*count;
    std::int32_t mostPersons;
};

// In reading order: the first entry that cannot be read is the one reported.
inline constexpr std::array<HeirClass, heirClassCount> heirClasses = {{
    {"sons", "Oğlu", &CalculationState::sons, anyNumber},
    {"daughters", "Kızı", &CalculationState::daughters, anyNumber},
    {"sonsSons", "Oğlunun oğlu", &CalculationState::sonsSons, anyNumber},
    {"sonsDaughters", "Oğlunun kızı", &CalculationState::sonsDaughters, anyNumber},
    {"sonsSonsSons", "Oğlunun oğlunun oğlu", &CalculationState::sonsSonsSons, anyNumber},
    {"sonsSonsDaughters", "Oğlunun oğlunun kızı", &CalculationState::sonsSonsDaughters, anyNumber},
    {"husband", "Zevc (Kocası)", &CalculationState::husband, onePerson},
    {"wives", "Zevce (Hanımı)", &CalculationState::wives, fourWives},
    {"father", "Babası", &CalculationState::father, onePerson},
    {"fathersFather", "Babasının babası", &CalculationState::fathersFather, onePerson},
    {"fathersFathersFather", "Babasının babasının babası", &CalculationState::fathersFathersFather,
     onePerson},
    {"fullBrothers", "Erkek kardeş", &CalculationState::fullBrothers, anyNumber},
    {"fullSisters", "Kızkardeş", &CalculationState::fullSisters, anyNumber},
    {"paternalBrothers", "Babadan erkek kardeş", &CalculationState::paternalBrothers, anyNumber},
    {"paternalSisters", "Babadan kız kardeş", &CalculationState::paternalSisters, anyNumber},
    {"maternalSiblings", "Anadan kardeş", &CalculationState::maternalSiblings, anyNumber},
    {"mother", "Anası", &CalculationState::mother, onePerson},
    {"mothersMother", "Anasının anası", &CalculationState::mothersMother, onePerson},
    {"fathersMother", "Babasının anası", &CalculationState::fathersMother, onePerson},
    {"mothersMothersMother", "Anasının anasının anası", &CalculationState::mothersMothersMother,
     onePerson},
    {"fathersMothersMother", "Babanın anasının anası", &CalculationState::fathersMothersMother,
     onePerson},
    {"fathersFathersMother", "Babanın babasının anası", &CalculationState::fathersFathersMother,
     onePerson},
}};

// The texts typed for the 22 classes, in the order of heirClasses.
using HeirEntries = std::array<std::string, heirClassCount>;

// Every entry "0", as the entry window starts.
HeirEntries emptyEntries();

// The index in heirClasses of the class whose countName is given, or -1.
int heirClassIndex(std::string_view countName);

} // namespace harzel
