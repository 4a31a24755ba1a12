// SPDX-License-Identifier: GPL-3.0-or-later
// A person's dates as the family window shows them and as the user types
// them, day first ("10.03.2024"), beside the file's form ("2024-03-10").
#pragma once

#include "harzel/People.h"

#include <QString>
#include <optional>

// A date as the window shows it: "10.03.2024", "03.2024", "2024", "~" first
// when approximate; empty for none.
QString shownDate(const std::optional<harzel::statute::FamilyDate>& date);
// The date as typed, "10.3.2024", "3.2024", "2024", "~2024", as the file
// writes it ("2024-03-10"); the text as typed when it is in none of those
// forms, for the check to name. Nothing for an empty box.
std::optional<harzel::statute::FamilyDate> typedFamilyDate(const QString& typed);
// Why a typed date is refused: not in one of the forms, a day that does not
// exist ("31.02.2024 diye bir tarih yok"), or, for a death, a day after
// today; empty when it reads. `what` names the date ("Ölüm tarihi").
QString typedDateProblem(const QString& typed, const QString& what, bool past);
