/*
 * Asks which distant residuary class is present and how many persons it has, then sends the
 * calculation on. ask() keeps a copy of the calculation state as it stood before the question, and
 * each press of the button starts again from that copy. The answer is handed to the engine, which
 * either refuses it with an error shown here or changes the shared state; the heir-entry window
 * then goes on to the distant kindred or to the result. One table of classes drives both the
 * layout of the radio buttons and the reading of the choice.
 */
#include "Unit2.h"

#include "Controls.h"
#include "ErrorMessage.h"
#include "Unit1.h"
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
// N is the engine's asabeNames[N]. tabOrder is the place among the windows'
// controls; the edit box and the button come first.
struct ClassRow {
    // A pointer to member lets this constant table name the button before any window exists;
    // createControls() stores the button through it.
    QRadioButton* TAsabeForm::*button;
    const char* name;
    const char* caption;
    int top;
    int width;
    // The values must cover 2 to 21 without gap or repeat, as each is an index into the tab list:
    // a gap would leave a null widget there.
    int tabOrder;
};

// The position in the table gives the class number, so rows must not be reordered: "Amca" is at
// index 2 and is class 3. The tab order is separate and differs from it in places, as in the first
// two rows.
const std::array<ClassRow, harzel::asabeClasses> classRows = {{
    {&TAsabeForm::RadioButton1, "RadioButton1", "Erkek Kardeşin Oğlu", 72, 121, 3},
    {&TAsabeForm::RadioButton2, "RadioButton2", "Babadan Erkek Kardeşin Oğlu", 88, 177, 2},
    {&TAsabeForm::RadioButton3, "RadioButton3", "Amca", 104, 49, 4},
    {&TAsabeForm::RadioButton4, "RadioButton4", "Babadan Amca", 120, 97, 5},
    {&TAsabeForm::RadioButton5, "RadioButton5", "Amcanın Oğlu", 136, 89, 6},
    {&TAsabeForm::RadioButton6, "RadioButton6", "Babadan Amcanın Oğlu", 152, 137, 7},
    {&TAsabeForm::RadioButton7, "RadioButton7", "Babanın Amcası", 168, 97, 9},
    {&TAsabeForm::RadioButton8, "RadioButton8", "Babanın Babadan Amcası", 184, 145, 8},
    {&TAsabeForm::RadioButton9, "RadioButton9", "Babanın Amcasının Oğlu", 200, 137, 10},
    {&TAsabeForm::RadioButton10, "RadioButton10", "Babanın Babadan Amcasının Oğlu", 216, 185, 11},
    {&TAsabeForm::RadioButton11, "RadioButton11", "Dedenin Amcası", 232, 97, 12},
    {&TAsabeForm::RadioButton12, "RadioButton12", "Azad Eden", 248, 73, 13},
    {&TAsabeForm::RadioButton13, "RadioButton13", "Azad Edenin Oğlu", 264, 105, 14},
    {&TAsabeForm::RadioButton14, "RadioButton14", "Azad Edenin Oğlunun Oğlu", 280, 153, 15},
    {&TAsabeForm::RadioButton15, "RadioButton15", "Azad Edenin Babası", 296, 121, 17},
    {&TAsabeForm::RadioButton16, "RadioButton16", "Azad Edenin Babasının Babası", 312, 169, 16},
    {&TAsabeForm::RadioButton17, "RadioButton17", "Azad Edenin Erkek Kardeşi", 328, 153, 18},
    {&TAsabeForm::RadioButton18, "RadioButton18", "Azad Edenin Babadan Erkek Kardeşi", 344, 201,
     19},
    {&TAsabeForm::RadioButton19, "RadioButton19", "Azad Edenin Ana Baba Bir ve Babadan Amcası", 360,
     249, 20},
    {&TAsabeForm::RadioButton20, "RadioButton20", "Azad Edeni Azad Eden", 376, 153, 21},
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

    // Places 0 and 1 are filled here, and the loop below fills the other twenty from the table.
    std::array<QWidget*, 2 + harzel::asabeClasses> tabOrder{EditYeniAsabe, Button1};
    for (const ClassRow& row : classRows) {
        auto* button = new QRadioButton(QString::fromUtf8(row.caption), this);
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

// Must run before each new question; without the fresh copy, the button would bring back the state
// of an earlier household.
void TAsabeForm::ask() {
    classified_ = state_;
    bringToFront(*this);
}

void TAsabeForm::Button1Click() {
    try {
        // Going back to the copy lets the user answer again, after an error or with another class,
        // without the previous answer still being in the state.
        state_ = classified_;
        // May throw on a refused answer; neither window is then called, and the question stays
        // open for a correction.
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

// Gives the class number from 1 to 20, or nothing when no button is checked, which is left to the
// engine to judge. Radio buttons with the same parent exclude each other, so at most one is found.
std::optional<int> TAsabeForm::selectedClass() const {
    std::optional<int> selected;
    for (std::size_t i = 0; i < classRows.size(); ++i) {
        if ((this->*classRows[i].button)->isChecked()) {
            selected = static_cast<int>(i) + 1;
        }
    }
    return selected;
}

// Closing without an answer leads back to the heir-entry window, so the user is not left without a
// window.
void TAsabeForm::closeEvent(QCloseEvent* event) {
    event->accept();
    Form1_.show();
}
