// SPDX-License-Identifier: GPL-3.0-or-later
// The heir-entry window, the program's main window: the user types how many
// persons of each heir class survive and presses "Hesapla".
#pragma once

#include "harzel/HeirClasses.h"
#include "harzel/HeldDivision.h"
#include "harzel/School.h"
#include "harzel/Unit3.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TAsabeForm;
class TResForm;
class TTaksimForm;
class TZEForm;

namespace harzel {
class CalculationError;
}

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Keeps references to the windows created after it; it uses them only once
    // every window exists.
    TForm1(harzel::CalculationState& state, TAsabeForm& asabeForm, TResForm& resForm,
           TZEForm& zeForm, TTaksimForm& taksimForm);

    // Settles the estate, appends its division to the result window and brings
    // that window to the front; the division window shows it too. Throws CountsTooLargeError; then
    // nothing is appended.
    void Netice();

    // The estate goes to the distant kindred: their window opens with the spouse
    // that this calculation holds.
    void ZevilErham();

    // Acts on the residuary question's answer (a QDialog::DialogCode): divides
    // the estate, or opens the distant kindred's window; "İptal" calculates
    // nothing and leaves the entries as they are.
    void residuaryAnswered(int result);

    // Empties every window for a new case, after asking whether what was typed
    // or calculated may go. Returns whether the windows were emptied.
    bool newCase();

    // The box that holds the count of the heir class, in the engine's order.
    QLineEdit* entryBox(int heirClass) const {
        return entryBoxes_.at(static_cast<std::size_t>(heirClass));
    }
    // The missing person or the hermaphrodite chosen at a class, as the menu
    // of its box chooses him: a hermaphrodite only where the class has a
    // place for him (hermaphroditePlaceOf).
    void chooseUncertainAt(int heirClass, harzel::UncertainKind kind);
    bool uncertainChosenAt(int heirClass, harzel::UncertainKind kind) const;
    // Where a hermaphrodite of the class stands: a child or a sibling whose
    // sex would change his share; none for the other classes.
    static std::optional<harzel::UncertainPlace> hermaphroditePlaceOf(int heirClass);

    // Successive deaths (SuccessionFlow): called with every household settled;
    // true when it took the household as a later death's, which then goes
    // neither to the result window nor to the distant kindred.
    std::function<bool()> takeSettledHousehold;

signals:
    // Every window was emptied for a new case.
    void caseCleared();

public:
    QLabel* Label23 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* distantKindredButton = nullptr; // "Uzak akrabalar..."
    QPushButton* newCaseButton = nullptr;        // "Yeni hesap"
    QPushButton* familyButton = nullptr;         // "Aile...", Ctrl+Shift+A

    // An heir not yet known: the widow with child ("Hâmile", beside the
    // wives), or one who is missing (mefkûd) or a hermaphrodite (hünsâ), with
    // his class or place.
    QCheckBox* pregnantBox = nullptr;
    QLabel* uncertainLabel = nullptr;
    QComboBox* uncertainKindBox = nullptr;
    QComboBox* uncertainPlaceBox = nullptr;

    // The school to divide by: the Hanafi (the windows' own division), one of
    // the other three, whose report goes to the result window alone, or the
    // four side by side; and the classical view of the Maliki and Shafi'i
    // schools.
    QLabel* schoolLabel = nullptr;
    QComboBox* schoolBox = nullptr;
    QCheckBox* classicalBox = nullptr;
    // schoolBox's data for the four side by side; the others hold a School.
    static constexpr int allSchoolsChoice = -1;

    QWidget* Esi = nullptr;
    QWidget* Nesli = nullptr;
    QWidget* Ceddi = nullptr;
    QWidget* Kardesleri = nullptr;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;

    QLineEdit* Editz = nullptr;
    QLineEdit* Editze = nullptr;
    QLineEdit* Edito = nullptr;
    QLineEdit* Editoo = nullptr;
    QLineEdit* Editooo = nullptr;
    QLineEdit* Editk = nullptr;
    QLineEdit* Editok = nullptr;
    QLineEdit* Editook = nullptr;
    QLineEdit* Editb = nullptr;
    QLineEdit* Editbb = nullptr;
    QLineEdit* Editbbb = nullptr;
    QLineEdit* Edita = nullptr;
    QLineEdit* Editaa = nullptr;
    QLineEdit* Editaaa = nullptr;
    QLineEdit* Editba = nullptr;
    QLineEdit* Editbba = nullptr;
    QLineEdit* Editbaa = nullptr;
    QLineEdit* Editek = nullptr;
    QLineEdit* Editbek = nullptr;
    QLineEdit* Editkk = nullptr;
    QLineEdit* Editbkk = nullptr;
    QLineEdit* Editak = nullptr;

private:
    void createControls();
    void FormCreate();
    void BitBtn1Click();
    void askForResiduary();
    // Opens the distant kindred's window when no heir but a spouse is typed.
    void distantKindredClick();
    // Whether anything was typed or calculated that a new case would lose.
    bool holdsACase() const;
    // Says why the entries are refused, on the page of the box that holds the
    // refused text, which is marked and takes the keys.
    void showRefusal(const harzel::CalculationError& error);
    // The texts of the entries, in the order of the engine's heir classes.
    harzel::HeirEntries entries() const;
    // The heir not yet known that the controls name, if any; sets problem
    // when they name more than one.
    std::optional<harzel::UncertainHeir> uncertainHeir(QString& problem) const;
    // Offers the classes a missing person can be of, or the places of a
    // hermaphrodite, as the kind chosen asks.
    void offerUncertainPlaces();
    // The box's own menu with "Mefkûd" and, where he can stand, "Hünsâ".
    void showClassMenu(int heirClass, const QPoint& at);
    // Divides every outcome of the heir not yet known and appends what is
    // paid now, what is kept back and each outcome to the result window.
    void showHeldDivision(const harzel::UncertainHeir& heir);
    void clearUncertainHeir();
    // Whether a school other than the Hanafi, or the four side by side, is
    // chosen.
    bool otherSchoolChosen() const;
    // Offers the classical view where the school chosen has one.
    void offerClassicalView();
    // Divides the household by the school chosen (or by the four) and appends
    // its report with the school's sentences to the result window; the
    // division window settles the estate by the school chosen (by the
    // Hanafi beside the four, whose table its page carries).
    void showSchoolDivision();
    // The distant kindred's window divides by the Hanafi school alone.
    void sayKinKeepToTheHanafiSchool();

    harzel::CalculationState& state_;
    TAsabeForm& AsabeForm_;
    TResForm& ResForm_;
    TZEForm& ZEForm_;
    TTaksimForm& TaksimForm_;
    // Which box holds the count of each heir class, in the engine's order.
    std::array<QLineEdit*, harzel::heirClassCount> entryBoxes_{};
};
