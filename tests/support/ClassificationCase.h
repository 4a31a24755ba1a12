// SPDX-License-Identifier: GPL-3.0-or-later
// One row of a classification table: heirs typed in, the sharer slots and the
// residuary heirs that the classification must leave.
#pragma once

#include "HeirFixtures.h"
#include "harzel/Classification.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace harzel::testing {

struct ClassificationCase {
    std::string name; // unique, a valid test name
    Heirs heirs;
    std::vector<Slot> slots;
    Residuary residuary;
};

inline void PrintTo(const ClassificationCase& c, std::ostream* out) {
    *out << c.name;
}

inline std::string caseName(const ::testing::TestParamInfo<ClassificationCase>& info) {
    return info.param.name;
}

class ClassificationTable : public ::testing::TestWithParam<ClassificationCase> {
protected:
    void expectClassification() {
        const ClassificationCase& c = GetParam();
        CalculationState state;
        classifyHeirs(state, entriesOf(c.heirs));
        EXPECT_EQ(slotsOf(state), c.slots);
        EXPECT_EQ(residuaryOf(state), c.residuary);
    }
};

} // namespace harzel::testing
