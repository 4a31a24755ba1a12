// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyEdits.h"

#include "harzel/People.h"

#include <utility>

std::string FamilyState::peopleText() const {
    return harzel::statute::peopleDocumentJson(people);
}

bool FamilyState::sameAs(const FamilyState& other) const {
    return amounts == other.amounts && heirsConsent == other.heirsConsent &&
           peopleText() == other.peopleText();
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
