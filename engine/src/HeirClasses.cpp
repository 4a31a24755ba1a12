#include "harzel/HeirClasses.h"

namespace harzel {

const std::array<HeirClass, heirClassCount> heirClasses = {{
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

HeirEntries emptyEntries() {
    HeirEntries entries;
    entries.fill("0");
    return entries;
}

int heirClassIndex(std::string_view countName) {
    for (int i = 0; i < heirClassCount; ++i) {
        if (heirClasses[static_cast<std::size_t>(i)].countName == countName) {
            return i;
        }
    }
    return -1;
}

} // namespace harzel
