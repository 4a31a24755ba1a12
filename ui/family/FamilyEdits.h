// SPDX-License-Identifier: GPL-3.0-or-later
// The family window's edits, each one step of its undo stack: what the window
// held before and after it. Typing into one box is one step until the user
// goes to another box, as a word processor undoes a word and not a letter.
#pragma once

#include "harzel/People.h"

#include <QString>
#include <QUndoCommand>
#include <array>
#include <functional>

// Everything the user can change in the family window, as typed.
struct FamilyState {
    // The persons and unions, the deceased among them, and the day of the
    // division; the amounts are the boxes'.
    harzel::statute::PeopleDocument people;
    std::array<QString, 4> amounts; // estate, funeral, debts, bequest
    bool heirsConsent = false;

    // The persons written as the file writes them, to compare two states.
    std::string peopleText() const;
    bool sameAs(const FamilyState& other) const;
};

class FamilyEdit : public QUndoCommand {
public:
    // field: the box typed into (a key kept while the user stays in it), or 0
    // for an edit that stands alone.
    FamilyEdit(FamilyState before, FamilyState after, int field,
               std::function<void(const FamilyState&)> show);

    void undo() override;
    void redo() override;
    int id() const override { return field_ == 0 ? -1 : 1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    FamilyState before_;
    FamilyState after_;
    int field_;
    std::function<void(const FamilyState&)> show_;
    bool done_ = true; // pushed once the window already shows `after`
};
