/*
 * Ties each heir class to its key, its Turkish caption, its counter in CalculationState and its
 * upper limit. The position in this table is the class index that entries, error messages and heir
 * places share.
 */
#include "harzel/HeirClasses.h"

namespace harzel {

// Moving a row changes which entry fills which counter. The husband has to stay just before the
// wives, because readCounts looks for both as soon as the wives are stored. The third column
// points to the counter, so a new row needs its own field in CalculationState.
const std::array<HeirClass, heirClassCount> heirClasses = {{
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

HeirEntries emptyEntries() {
    HeirEntries entries;
    // The entries are text, so an untouched box holds the digit for nobody rather than an empty
    // string.
    entries.fill("0");
    return entries;
}

// Returns the table position of an exactly matching key, as 2 for "sonsSons" and 7 for "wives". An
// unknown key gives -1, which must not be used as an index.
int heirClassIndex(std::string_view countName) {
    for (int i = 0; i < heirClassCount; ++i) {
        if (heirClasses[static_cast<std::size_t>(i)].countName == countName) {
            return i;
        }
    }
    return -1;
}

} // namespace harzel
