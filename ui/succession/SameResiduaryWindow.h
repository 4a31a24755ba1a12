// SPDX-License-Identifier: GPL-3.0-or-later
// "Asabe: yeni kişi mi, aynı kişi mi?": a modal dialog asked while a later
// death's household is added, after the residuary question was answered with
// a distant residuary class. Each residuary of that class is a new person or
// one already known ("aynı kişi"), chosen among the persons of the earlier
// table who can be of his class.
#pragma once

#include "SuccessionChain.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

class TSameResiduaryForm : public QDialog {
    Q_OBJECT

public:
    TSameResiduaryForm();

    // Asks afresh about the `count` residuaries of the class (1..20) in the
    // household of the death picked in the chain; each starts as a new person.
    // finished() says Accepted with the choices, or Rejected.
    void ask(const SuccessionChain& chain, int asabeClass, int count);
    // The residuaries marked as persons already known.
    std::vector<SamePerson> samePersons() const;
    // The choice of the residuary of this index (1-based), or nothing.
    QComboBox* choice(int index) const;

    QLabel* questionLabel = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    struct Choice {
        QLabel* label = nullptr;
        QComboBox* box = nullptr;
    };

    QWidget* choicesArea_ = nullptr;
    QGridLayout* choicesGrid_ = nullptr;
    std::vector<Choice> choices_; // the residuary of index i is choices_[i - 1]
    std::vector<int> persons_;    // the person of each item after "yeni kişi"
};
