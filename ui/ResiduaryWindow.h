// SPDX-License-Identifier: GPL-3.0-or-later
// The residuary-selection window: when the heirs typed leave nobody to take
// the residue, the user marks a more distant residuary class and types how
// many persons it has.
#pragma once

#include "harzel/Unit3.h"

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TForm1;

class TAsabeForm : public QWidget {
    Q_OBJECT

public:
    TAsabeForm(harzel::CalculationState& state, TForm1& form1);

    // Keeps the state that the classification left, so that every press of
    // "OK" answers the same question, and shows the window.
    void ask();

    QLabel* Label1 = nullptr;
    QLineEdit* EditYeniAsabe = nullptr;
    QPushButton* Button1 = nullptr;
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

protected:
    // Closing the window gives up the question and brings the heir-entry
    // window back, as the user left it.
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void Button1Click();
    // The number of the marked class (1..20), or nullopt when none is marked.
    std::optional<int> selectedClass() const;

    harzel::CalculationState& state_;
    harzel::CalculationState classified_;
    TForm1& Form1_;
};
