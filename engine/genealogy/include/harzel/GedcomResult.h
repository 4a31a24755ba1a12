// SPDX-License-Identifier: GPL-3.0-or-later
// Why a GEDCOM file, or a person in it, could not be read: the line it is on
// and a Turkish message for the user (without its closing period, which the
// front ends add). A value, never an exception, whatever bytes came in.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

namespace harzel::genealogy {

struct GedcomFault {
    std::size_t line = 0; // 1-based; 0 when the fault is not on one line
    std::string message;  // "GEDCOM dosyasının 12. satırı: ..."
};

// A value or the reason it could not be made.
template <typename T> class GedcomResult {
public:
    GedcomResult(T value) : content_(std::move(value)) {}
    GedcomResult(GedcomFault fault) : content_(std::move(fault)) {}

    bool refused() const { return std::holds_alternative<GedcomFault>(content_); }
    explicit operator bool() const { return !refused(); }
    const T& value() const { return std::get<T>(content_); }
    T& value() { return std::get<T>(content_); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    const GedcomFault& fault() const { return std::get<GedcomFault>(content_); }

private:
    std::variant<T, GedcomFault> content_;
};

} // namespace harzel::genealogy
