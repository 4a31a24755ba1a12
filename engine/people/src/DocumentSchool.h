// SPDX-License-Identifier: GPL-3.0-or-later
// The school of a family's file written as both formats write it.
#pragma once

#include "JsonWriter.h"
#include "harzel/People.h"

namespace harzel::statute {

// "school" and "classical", each only when given.
void writeDocumentSchool(JsonWriter& out, const DocumentSchool& school);

} // namespace harzel::statute
