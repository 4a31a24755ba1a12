// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyEdits.h"

#include "harzel/FamilyDocument.h"

#include <utility>

std::string FamilyState::treeText() const {
    harzel::statute::FamilyDocument document;
    document.tree = tree;
    return harzel::statute::familyDocumentJson(document);
}

bool FamilyState::sameAs(const FamilyState& other) const {
    return deceasedName == other.deceasedName && deathDate == other.deathDate &&
           amounts == other.amounts && heirsConsent == other.heirsConsent &&
           treeText() == other.treeText();
}

FamilyEdit::FamilyEdit(FamilyState before, FamilyState after, int field,
                       std::function<void(const FamilyState&)> show)
    : before_(std::move(before)), after_(std::move(after)), field_(field), show_(std::move(show)) {}

void FamilyEdit::undo() {
    show_(before_);
}

void FamilyEdit::redo() {
    // The first redo is the push: the user has just made the edit.
    if (done_) {
        done_ = false;
        return;
    }
    show_(after_);
}

bool FamilyEdit::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const FamilyEdit*>(other);
    if (next == nullptr || next->field_ != field_) {
        return false;
    }
    after_ = next->after_;
    // Typed back to what it was: the step undoes nothing.
    if (after_.sameAs(before_)) {
        setObsolete(true);
    }
    return true;
}
