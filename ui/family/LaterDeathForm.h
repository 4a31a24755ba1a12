// SPDX-License-Identifier: GPL-3.0-or-later
// The own family of an heir who survived the deceased and died before the
// estate was divided: his share passes on to those who inherit from him.
// Entered as the deceased's family is, his date of death at the top; his name
// and sex are those of his row in the first family.
#pragma once

#include "harzel/FamilyTree.h"

#include <QDialog>
#include <vector>

class FamilyEditor;
class QPushButton;

class TLaterDeathForm : public QDialog {
    Q_OBJECT

public:
    TLaterDeathForm(const harzel::statute::Person& heir, QWidget* parent);

    // What the heir's row keeps once the window is accepted: his family, or
    // nothing when "Sonraki ölümü kaldır" was pressed.
    std::vector<harzel::statute::FamilyTree> laterDeath() const { return laterDeath_; }

    // Takes the family when its date reads, else says why and stays open.
    void accept() override;

    FamilyEditor* editor = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* removeButton = nullptr;

private:
    std::vector<harzel::statute::FamilyTree> laterDeath_;
};
