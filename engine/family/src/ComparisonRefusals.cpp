// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComparisonRefusals.h"

namespace harzel::family {

// Wraps a refusal from one of three sources, tagging the source and setting message each time, so
// that a caller can show the text without checking where it came from.
ComparisonRefusal treeRefusal(statute::FamilyRefusal refusal) {
    ComparisonRefusal refused;
    refused.source = ComparisonRefusal::Source::tree;
    // Copied before the next line moves the refusal; afterwards its text could no longer be relied
    // on.
    refused.message = refusal.message;
    refused.tree = std::move(refusal);
    return refused;
}

ComparisonRefusal hanafiRefusal(std::string message) {
    ComparisonRefusal refused;
    refused.source = ComparisonRefusal::Source::hanafi;
    refused.message = std::move(message);
    return refused;
}

ComparisonRefusal successionRefusal(SuccessionRefusal refusal) {
    ComparisonRefusal refused;
    refused.source = ComparisonRefusal::Source::succession;
    refused.message = refusal.message;
    refused.succession = std::move(refusal);
    return refused;
}

} // namespace harzel::family
