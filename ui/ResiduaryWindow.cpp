// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResiduaryWindow.h"

#include "Controls.h"
#include "EntryWindow.h"
#include "ErrorMessage.h"
#include "harzel/Calculation.h"
#include "harzel/Errors.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>

namespace {

// The distant residuary classes, in order of precedence: the class numbered
// N is the engine's asabeNames[N], captioned asabeCaptions[N]. tabOrder is
// the place among the windows' controls; the edit box and the button come
// first.
struct ClassRow {
    QRadioButton* TAsabeForm::*button;
    const char* name;
    int top;
    int width;
    int tabOrder;
};

const std::array<ClassRow, harzel::asabeClasses> classRows = {{
    {&TAsabeForm::RadioButton1, "RadioButton1", 72, 121, 3},
    {&TAsabeForm::RadioButton2, "RadioButton2", 88, 177, 2},
    {&TAsabeForm::RadioButton3, "RadioButton3", 104, 49, 4},
    {&TAsabeForm::RadioButton4, "RadioButton4", 120, 97, 5},
    {&TAsabeForm::RadioButton5, "RadioButton5", 136, 89, 6},
    {&TAsabeForm::RadioButton6, "RadioButton6", 152, 137, 7},
    {&TAsabeForm::RadioButton7, "RadioButton7", 168, 97, 9},
    {&TAsabeForm::RadioButton8, "RadioButton8", 184, 145, 8},
    {&TAsabeForm::RadioButton9, "RadioButton9", 200, 137, 10},
    {&TAsabeForm::RadioButton10, "RadioButton10", 216, 185, 11},
    {&TAsabeForm::RadioButton11, "RadioButton11", 232, 97, 12},
    {&TAsabeForm::RadioButton12, "RadioButton12", 248, 73, 13},
    {&TAsabeForm::RadioButton13, "RadioButton13", 264, 105, 14},
    {&TAsabeForm::RadioButton14, "RadioButton14", 280, 153, 15},
    {&TAsabeForm::RadioButton15, "RadioButton15", 296, 121, 17},
    {&TAsabeForm::RadioButton16, "RadioButton16", 312, 169, 16},
    {&TAsabeForm::RadioButton17, "RadioButton17", 328, 153, 18},
    {&TAsabeForm::RadioButton18, "RadioButton18", 344, 201, 19},
    {&TAsabeForm::RadioButton19, "RadioButton19", 360, 249, 20},
    {&TAsabeForm::RadioButton20, "RadioButton20", 376, 153, 21},
}};

} // namespace

TAsabeForm::TAsabeForm(harzel::CalculationState& state, TForm1& form1)
    : state_(state), classified_(state), Form1_(form1) {
    createControls();
    // Closing this window hides it; only the heir-entry window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(Button1, &QPushButton::clicked, this, &TAsabeForm::Button1Click);
}

void TAsabeForm::createControls() {
    setObjectName(QStringLiteral("AsabeForm"));
    setWindowTitle(QStringLiteral("Asabeler"));
    move(433, 113);
    resize(271, 408);

    Label1 = makeWrappedLabel(this, "Label1",
                              "Lütfen, aşağıdaki kişilerden mevcut olanların en üsttekini "
                              "işaretleyin. Sonrada bu sınıftan kaç kişi olduğunu kutuya "
                              "(rakamla) yazıp, düğmeye basın.",
                              QRect(8, 8, 241, 41));
    showAsNote(*Label1);
    EditYeniAsabe = makeEntry(this, "EditYeniAsabe", QPoint(160, 56));
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(208, 56, 49, 25);

    std::array<QWidget*, 2 + harzel::asabeClasses> tabOrder{EditYeniAsabe, Button1};
    for (std::size_t i = 0; i < classRows.size(); ++i) {
        const ClassRow& row = classRows[i];
        const std::string_view caption = harzel::asabeCaptions[i + 1];
        auto* button = new QRadioButton(
            QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), this);
        button->setObjectName(QString::fromLatin1(row.name));
        // Never narrower than its caption, so that no caption is cut off.
        button->setGeometry(8, row.top, std::max(row.width, button->sizeHint().width()), 21);
        this->*row.button = button;
        tabOrder[static_cast<std::size_t>(row.tabOrder)] = button;
    }
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
}

void TAsabeForm::ask() {
    classified_ = state_;
    bringToFront(*this);
}

void TAsabeForm::Button1Click() {
    try {
        state_ = classified_;
        harzel::takeResiduaryAnswer(state_, EditYeniAsabe->text().toStdString(), selectedClass());
        if (harzel::belongsToDistantKindred(state_)) {
            Form1_.ZevilErham();
        } else {
            Form1_.Netice();
        }
    } catch (const harzel::CalculationError& error) {
        showCalculationError(this, error);
    }
}

std::optional<int> TAsabeForm::selectedClass() const {
    std::optional<int> selected;
    for (std::size_t i = 0; i < classRows.size(); ++i) {
        if ((this->*classRows[i].button)->isChecked()) {
            // Rows count from 0 and classes from 1: a mark in row 12 gives class 13. The buttons
            // are exclusive, so at most one row matches.
            selected = static_cast<int>(i) + 1;
        }
    }
    return selected;
}

void TAsabeForm::closeEvent(QCloseEvent* event) {
    event->accept();
    Form1_.show();
}
