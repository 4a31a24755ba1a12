// SPDX-License-Identifier: GPL-3.0-or-later
// Why a family tree is not divided: a code for programs and a Turkish message
// for the user (without its closing period, which the front ends add). The
// first fault in reading order is the one reported, and nothing is divided.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace harzel::statute {

enum class FamilyFault {
    badInput,
    unknownField,
    badDate,
    before2002,
    // The Civil Code's refusal of more than one spouse alive; the Hanafi
    // side divides two to four wives.
    twoSpouses,
    alive,
    adoptive,
    renounced,
    statusDead,
    ownAncestor,
    conflict,
    duplicate,
    tooLarge,
    // Only when the tree is also divided by Hanafi law.
    sexMissing,
    sexConflict,
    // A later death (TMK 580/2) of someone who takes nothing of the estate.
    notHeir,
    // A family of persons and unions that cannot be.
    idTwice,
    unknownPerson,
    partnerTwice,
    ownChild,
    twoParents,
    twoHusbands,
    uncertainDate,
    // The law of the date of death asks what the tree does not say, or
    // reaches what the program does not divide.
    propertyKind,
    mulkByHanafi,
    spouseChoice,
    sexRequired,
    paternity,
    paternityGap,
    art442,
    miri1867Partial,
    miriBefore1867,
    miriDateUncertain,
    adoptionPre1926,
    outOfWedlockPre1926,
    statusPre1926,
    // More than four wives alive: refused under both laws.
    tooManyWives,
    // A union of a parent and his own child: no marriage under either law.
    marriedToParent,
};

struct FamilyRefusal {
    FamilyFault fault = FamilyFault::badInput;
    std::string message;

    // "TWO_SPOUSES".
    std::string_view code() const;
};

// The refusal with the message of its fault; `subject` fills the message's
// blank (a field, a person), where it has one.
FamilyRefusal familyRefusal(FamilyFault fault, std::string_view subject = {});

// A value or the reason it could not be made.
template <typename T> class Refusable {
public:
    Refusable(T value) : content_(std::move(value)) {}
    Refusable(FamilyRefusal refusal) : content_(std::move(refusal)) {}

    bool refused() const { return std::holds_alternative<FamilyRefusal>(content_); }
    explicit operator bool() const { return !refused(); }
    const T& value() const { return std::get<T>(content_); }
    T& value() { return std::get<T>(content_); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    const FamilyRefusal& refusal() const { return std::get<FamilyRefusal>(content_); }

private:
    std::variant<T, FamilyRefusal> content_;
};

} // namespace harzel::statute
