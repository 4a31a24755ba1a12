// SPDX-License-Identifier: GPL-3.0-or-later
// The parts credited while a tree is divided, gathered by person: one key,
// one heir, however many lines he takes through.
#pragma once

#include "harzel/StatutoryDivision.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace harzel::statute {

class HeirLedger {
public:
    // The reserve of each role as a part of the legal share (TMK 506).
    explicit HeirLedger(bool siblingsReserved, bool spouseWholeReserve)
        : HeirLedger(Reserves{Fraction(1, 2), Fraction(1, 4),
                              siblingsReserved ? Fraction(1, 8) : Fraction(),
                              spouseWholeReserve ? Fraction::whole(1) : Fraction(3, 4)}) {}

    // The reserves of the law of the date of death.
    struct Reserves {
        Fraction descendant;
        Fraction parent;
        Fraction sibling;
        Fraction spouse;
    };
    explicit HeirLedger(const Reserves& reserves) : reserves_(reserves) {
        heirs_.reserve(expectedHeirs);
        byKey_.reserve(expectedHeirs);
    }

    void credit(const Person& person, StatuteRole role, Fraction part);
    void creditSpouse(const Spouse& spouse, Fraction part);

    bool empty() const { return heirs_.empty(); }
    // The heirs in tree order.
    std::vector<StatutoryHeir> heirs() &&;

private:
    struct Entry {
        StatutoryHeir heir;
        int order = 0;
    };
    Fraction reserveOf(StatuteRole role) const;
    Entry& entryOf(const std::string& key, const std::string& name, int order);
    void add(Entry& entry, const std::string& path, StatuteRole role, Fraction part);

    // Room for a large family without growing on the way.
    static constexpr std::size_t expectedHeirs = 64;

    Reserves reserves_;
    std::vector<Entry> heirs_;
    // Owned keys: a spouse's key is made for the call that credits him.
    std::unordered_map<std::string, std::size_t> byKey_;
};

} // namespace harzel::statute
