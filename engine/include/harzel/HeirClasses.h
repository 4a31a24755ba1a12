// The 22 heir classes that the user can type a count for, in the order in
// which every front end hands their texts to classifyHeirs.
#pragma once

#include "harzel/Unit3.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace harzel {

inline constexpr int heirClassCount = 22;

struct HeirClass {
    std::string_view countName;   // the state's field name, e.g. "sonsSons"
    std::string_view turkishName; // how the entry window names the class (UTF-8)
    std::int32_t CalculationState::*count;
};

// In reading order: the first entry that cannot be read is the one reported.
inline constexpr std::array<HeirClass, heirClassCount> heirClasses = {{
    {"sons", "Oğlu", &CalculationState::sons},
    {"daughters", "Kızı", &CalculationState::daughters},
    {"sonsSons", "Oğlunun oğlu", &CalculationState::sonsSons},
    {"sonsDaughters", "Oğlunun kızı", &CalculationState::sonsDaughters},
    {"sonsSonsSons", "Oğlunun oğlunun oğlu", &CalculationState::sonsSonsSons},
    {"sonsSonsDaughters", "Oğlunun oğlunun kızı", &CalculationState::sonsSonsDaughters},
    {"husband", "Zevc (Kocası)", &CalculationState::husband},
    {"wives", "Zevce (Hanımı)", &CalculationState::wives},
    {"father", "Babası", &CalculationState::father},
    {"fathersFather", "Babasının babası", &CalculationState::fathersFather},
    {"fathersFathersFather", "Babasının babasının babası", &CalculationState::fathersFathersFather},
    {"fullBrothers", "Erkek kardeş", &CalculationState::fullBrothers},
    {"fullSisters", "Kızkardeş", &CalculationState::fullSisters},
    {"paternalBrothers", "Babadan erkek kardeş", &CalculationState::paternalBrothers},
    {"paternalSisters", "Babadan kız kardeş", &CalculationState::paternalSisters},
    {"maternalSiblings", "Anadan kardeş", &CalculationState::maternalSiblings},
    {"mother", "Anası", &CalculationState::mother},
    {"mothersMother", "Anasının anası", &CalculationState::mothersMother},
    {"fathersMother", "Babasının anası", &CalculationState::fathersMother},
    {"mothersMothersMother", "Anasının anasının anası", &CalculationState::mothersMothersMother},
    {"fathersMothersMother", "Babanın anasının anası", &CalculationState::fathersMothersMother},
    {"fathersFathersMother", "Babanın babasının anası", &CalculationState::fathersFathersMother},
}};

// The texts typed for the 22 classes, in the order of heirClasses.
using HeirEntries = std::array<std::string, heirClassCount>;

// Every entry "0", as the entry window starts.
HeirEntries emptyEntries();

// The index in heirClasses of the class whose countName is given, or -1.
int heirClassIndex(std::string_view countName);

} // namespace harzel
