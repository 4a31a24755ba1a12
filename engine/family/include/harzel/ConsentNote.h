// SPDX-License-Identifier: GPL-3.0-or-later
// The note under the two divisions of one family: the Civil Code's shares
// bind, and the heirs may depart from them only all together, by a written
// division agreement (paylaşma sözleşmesi, TMK 676). So a division by consent
// (rızaî taksim) may follow the Hanafi shares only where every heir agrees.
// One text for the window, the printed page and the command line.
#pragma once

#include "harzel/School.h"

#include <string>
#include <string_view>

namespace harzel::family {

inline constexpr std::string_view consentDivisionNote =
    "Rızaî taksim: Terike, ancak bütün mirasçılar razı olursa yazılı bir paylaşma sözleşmesiyle "
    "Hanefî paylarına göre paylaştırılabilir (TMK 676); mirasçılardan biri bile razı olmazsa "
    "Medenî Kanun payları uygulanır.";

// The same note for a family divided by another school: "Şâfiî paylarına".
inline std::string consentDivisionNoteOf(School school) {
    if (school == School::hanafi) {
        return std::string(consentDivisionNote);
    }
    return "Rızaî taksim: Terike, ancak bütün mirasçılar razı olursa yazılı bir paylaşma "
           "sözleşmesiyle " +
           std::string(schoolCaption(school)) +
           " paylarına göre paylaştırılabilir (TMK 676); mirasçılardan biri bile razı olmazsa "
           "Medenî Kanun payları uygulanır.";
}

} // namespace harzel::family
