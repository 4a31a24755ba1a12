// SPDX-License-Identifier: GPL-3.0-or-later
// A person's keys for heirs not yet known and for deaths together ("unborn",
// "missing", "hermaphrodite", "hermaphroditeView", "event", "diedAfter"), read and written apart
// from his other keys so that each stays one call in the document's reader and writer.
#pragma once

#include "JsonWriter.h"
#include "harzel/FamilyRefusal.h"
#include "harzel/People.h"
#include "harzel/TreeValue.h"

#include <optional>
#include <string>

namespace harzel::statute {

// `where` is the person's place in the document ("persons[2].").
std::optional<FamilyRefusal> readHeldKeys(const TreeValue& person, const std::string& where,
                                          PersonRecord& out);

void writeHeldKeys(JsonWriter& json, const PersonRecord& person);

// "hermaphrodite" and "hermaphroditeView" of a person of either format, whose
// sex (read before) must not be given; sets `refusal` on a fault.
HermaphroditeMark readHermaphroditeKeys(const TreeValue& person, const std::string& where, Sex sex,
                                        std::optional<FamilyRefusal>& refusal);
void writeHermaphroditeKeys(JsonWriter& json, HermaphroditeMark mark);

// An order of deaths the dates or the other's order deny: `later` is said to
// have outlived `earlier`.
std::optional<FamilyRefusal> orderRefusal(const PersonRecord& later, const PersonRecord& earlier);

} // namespace harzel::statute
