// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResiduaryWindow.h"

#include "Controls.h"
#include "ErrorMessage.h"
#include "KeyboardUse.h"
#include "ScreenFit.h"
#include "harzel/Calculation.h"
#include "harzel/Errors.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

namespace {

// The distant residuary classes, in order of precedence: the class numbered
// N is the engine's asabeNames[N], captioned asabeCaptions[N]. tabOrder is
// the place among the dialog's controls; the count box and "Tamam" come
// first.
struct ClassRow {
    QRadioButton* TAsabeForm::*button;
    const char* name;
    int tabOrder;
};

const std::array<ClassRow, harzel::asabeClasses> classRows = {{
    {&TAsabeForm::RadioButton1, "RadioButton1", 3},
    {&TAsabeForm::RadioButton2, "RadioButton2", 2},
    {&TAsabeForm::RadioButton3, "RadioButton3", 4},
    {&TAsabeForm::RadioButton4, "RadioButton4", 5},
    {&TAsabeForm::RadioButton5, "RadioButton5", 6},
    {&TAsabeForm::RadioButton6, "RadioButton6", 7},
    {&TAsabeForm::RadioButton7, "RadioButton7", 9},
    {&TAsabeForm::RadioButton8, "RadioButton8", 8},
    {&TAsabeForm::RadioButton9, "RadioButton9", 10},
    {&TAsabeForm::RadioButton10, "RadioButton10", 11},
    {&TAsabeForm::RadioButton11, "RadioButton11", 12},
    {&TAsabeForm::RadioButton12, "RadioButton12", 13},
    {&TAsabeForm::RadioButton13, "RadioButton13", 14},
    {&TAsabeForm::RadioButton14, "RadioButton14", 15},
    {&TAsabeForm::RadioButton15, "RadioButton15", 17},
    {&TAsabeForm::RadioButton16, "RadioButton16", 16},
    {&TAsabeForm::RadioButton17, "RadioButton17", 18},
    {&TAsabeForm::RadioButton18, "RadioButton18", 19},
    {&TAsabeForm::RadioButton19, "RadioButton19", 20},
    {&TAsabeForm::RadioButton20, "RadioButton20", 21},
}};

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

TAsabeForm::TAsabeForm(harzel::CalculationState& state) : state_(state), classified_(state) {
    createControls();
    // The entry window stays in sight and waits for the answer.
    setModal(true);
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(Button1, &QPushButton::clicked, this, &TAsabeForm::Button1Click);
    connect(EditYeniAsabe, &QLineEdit::returnPressed, this, &TAsabeForm::Button1Click);
    connect(noneButton, &QPushButton::clicked, this, &TAsabeForm::noneClick);
    connect(cancelButton, &QPushButton::clicked, this, &TAsabeForm::reject);
}

void TAsabeForm::createControls() {
    setObjectName(QStringLiteral("AsabeForm"));
    setWindowTitle(QStringLiteral("Asabeler"));

    Label1 = new QLabel(QStringLiteral("Lütfen, aşağıdaki kişilerden mevcut olanların en "
                                       "üsttekini işaretleyin. Sonra da bu sınıftan kaç kişi "
                                       "olduğunu kutuya (rakamla) yazıp, düğmeye basın."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    showAsNote(*Label1);
    countCaption = new QLabel(QStringLiteral("&Kişi sayısı:"), this);
    countCaption->setObjectName(QStringLiteral("countCaption"));
    EditYeniAsabe = makeEntry(this, "EditYeniAsabe", QPoint());
    countCaption->setBuddy(EditYeniAsabe);
    Button1 = makeButton(this, "Button1", QStringLiteral("&Tamam"));

    auto* answer = new QHBoxLayout;
    answer->addWidget(countCaption);
    answer->addWidget(EditYeniAsabe);
    answer->addWidget(Button1);
    answer->addStretch(1);

    // Two columns of classes, nearest first, so that the dialog fits a low
    // screen.
    auto* classes = new QGridLayout;
    constexpr int rowsPerColumn = 10;
    std::array<QWidget*, 2 + harzel::asabeClasses> tabOrder{EditYeniAsabe, Button1};
    for (std::size_t i = 0; i < classRows.size(); ++i) {
        const ClassRow& row = classRows[i];
        const std::string_view caption = harzel::asabeCaptions[i + 1];
        auto* button = new QRadioButton(
            QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), this);
        button->setObjectName(QString::fromLatin1(row.name));
        this->*row.button = button;
        tabOrder[static_cast<std::size_t>(row.tabOrder)] = button;
        const int place = static_cast<int>(i);
        classes->addWidget(button, place % rowsPerColumn, place / rowsPerColumn);
    }
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    // After the classes, the answers that need no class.
    noneButton = makeButton(this, "noneButton", QStringLiteral("&Hiçbiri"));
    cancelButton = makeButton(this, "cancelButton", QStringLiteral("İ&ptal"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(noneButton);
    buttons->addWidget(cancelButton);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(8, 8, 8, 8); // the margin every window keeps
    window->addWidget(Label1);
    window->addLayout(answer);
    window->addLayout(classes);
    window->addLayout(buttons);
    pressButtonsWithEnter(*this);
    fitToScreen(*this, sizeHint());
}

void TAsabeForm::ask() {
    classified_ = state_;
    EditYeniAsabe->setText(QStringLiteral("0"));
    for (const ClassRow& row : classRows) {
        // An exclusive radio button cannot be unmarked alone.
        QRadioButton& button = *(this->*row.button);
        button.setAutoExclusive(false);
        button.setChecked(false);
        button.setAutoExclusive(true);
    }
    show();
    raise();
    activateWindow();
    EditYeniAsabe->setFocus();
    EditYeniAsabe->selectAll();
}

void TAsabeForm::Button1Click() {
    takeAnswer(EditYeniAsabe->text(), selectedClass());
}

void TAsabeForm::noneClick() {
    takeAnswer(QStringLiteral("0"), std::nullopt);
}

void TAsabeForm::takeAnswer(const QString& count, std::optional<int> selected) {
    try {
        state_ = classified_;
        harzel::takeResiduaryAnswer(state_, count.toStdString(), selected);
    } catch (const harzel::CalculationError& error) {
        state_ = classified_;
        showCalculationError(this, error);
        EditYeniAsabe->setFocus();
        EditYeniAsabe->selectAll();
        return;
    }
    accept();
}

void TAsabeForm::reject() {
    state_ = classified_;
    QDialog::reject();
}

std::optional<int> TAsabeForm::selectedClass() const {
    std::optional<int> selected;
    for (std::size_t i = 0; i < classRows.size(); ++i) {
        if ((this->*classRows[i].button)->isChecked()) {
            selected = static_cast<int>(i) + 1;
        }
    }
    return selected;
}
