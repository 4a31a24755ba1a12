// SPDX-License-Identifier: GPL-3.0-or-later
// The distant-kindred window: where an estate goes when nobody but a spouse
// inherits. The user builds each relative's path link by link, gives how many
// persons stand on it, chooses the method, and presses "Hesapla"; the division
// is appended to the result window as the entry window's divisions are, and
// the division window shows it with its amounts and explanations.
#pragma once

#include "harzel/KinDivision.h"
#include "harzel/KinPath.h"
#include "harzel/KinRefusal.h"
#include "harzel/Unit3.h"

#include <QWidget>

class KinTableModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTableView;
class TResForm;
class TTaksimForm;

class TZEForm : public QWidget {
    Q_OBJECT

public:
    TZEForm(const harzel::CalculationState& state, TResForm& resForm, TTaksimForm& taksimForm);

    // Takes the spouse that the calculation holds now and brings the window to
    // the front; the relatives typed before stay, and the division window
    // shows their division beside the new spouse.
    void open();

    // Whether a relative is typed into the table.
    bool holdsRelatives() const;
    // Starts afresh for a new case: no relatives, no path, no spouse, the
    // method of the fetvâ, the window hidden.
    void clearCase();

    // Adds link to the path being built, as choosing it in the list does.
    void chooseLink(harzel::KinLink link);

    QLabel* Label1 = nullptr;

    QLabel* spouseCaption = nullptr;
    QLineEdit* spouseBox = nullptr;
    QTableView* kinTable = nullptr;
    QPushButton* deleteButton = nullptr;
    QRadioButton* muhammadButton = nullptr;
    QRadioButton* abuYusufButton = nullptr;
    QPushButton* hesaplaButton = nullptr;

    QLabel* pathCaption = nullptr;
    QLabel* pathPhrase = nullptr;
    QLabel* classCaption = nullptr;
    QLabel* pathClass = nullptr;
    QLabel* linkCaption = nullptr;
    QListWidget* linkList = nullptr;
    QPushButton* backButton = nullptr;
    QLabel* countCaption = nullptr;
    QLineEdit* countBox = nullptr;
    QPushButton* addButton = nullptr;
    QLabel* pathHelp = nullptr;
    QLabel* twoLinesNote = nullptr;

    KinTableModel* kinModel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void connectControls();
    void linkActivated(QListWidgetItem* item);
    void backClick();
    void addClick();
    void deleteClick();
    void hesaplaClick();
    // Shows the path being built, its class once it names a distant relative,
    // and the links that may follow it.
    void showPath();
    // Shows the spouse with the share the relatives typed leave him.
    void showSpouse();
    harzel::KinCase kinCase() const;

    const harzel::CalculationState& state_;
    TResForm& ResForm_;
    TTaksimForm& TaksimForm_;
    harzel::KinSpouse spouse_;
    harzel::KinPath path_;
};
