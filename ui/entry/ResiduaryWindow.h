// SPDX-License-Identifier: GPL-3.0-or-later
// The residuary question: when the heirs typed leave nobody to take the
// residue, a modal dialog asks for the nearest more distant residuary class
// and how many persons it has. The entry window asks it and acts on the
// answer; the dialog only takes the answer into the state.
#pragma once

#include "harzel/Unit3.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TAsabeForm : public QDialog {
    Q_OBJECT

public:
    explicit TAsabeForm(harzel::CalculationState& state);

    // Asks afresh about the state that the classification left: no class
    // marked and nobody counted. The dialog stays open until the user gives
    // an answer it can take, chooses "Hiçbiri", or gives up with "İptal"
    // (or Escape); finished() then says which: Accepted with the answer in the
    // state, Rejected with the state as the classification left it.
    void ask();

    QLabel* Label1 = nullptr;
    QLabel* countCaption = nullptr;
    QLineEdit* EditYeniAsabe = nullptr;
    QPushButton* Button1 = nullptr;      // "Tamam": takes the class and the count
    QPushButton* noneButton = nullptr;   // "Hiçbiri": nobody of these classes survives
    QPushButton* cancelButton = nullptr; // "İptal": back to the entries
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QRadioButton* RadioButton7 = nullptr;
    QRadioButton* RadioButton8 = nullptr;
    QRadioButton* RadioButton9 = nullptr;
    QRadioButton* RadioButton10 = nullptr;
    QRadioButton* RadioButton11 = nullptr;
    QRadioButton* RadioButton12 = nullptr;
    QRadioButton* RadioButton13 = nullptr;
    QRadioButton* RadioButton14 = nullptr;
    QRadioButton* RadioButton15 = nullptr;
    QRadioButton* RadioButton16 = nullptr;
    QRadioButton* RadioButton17 = nullptr;
    QRadioButton* RadioButton18 = nullptr;
    QRadioButton* RadioButton19 = nullptr;
    QRadioButton* RadioButton20 = nullptr;

    void reject() override;

private:
    void createControls();
    void Button1Click();
    void noneClick();
    // Takes the answer into the state and closes the dialog, or says why the
    // answer is refused and keeps it open.
    void takeAnswer(const QString& count, std::optional<int> selectedClass);
    // The number of the marked class (1..20), or nullopt when none is marked.
    std::optional<int> selectedClass() const;

    harzel::CalculationState& state_;
    harzel::CalculationState classified_;
};
