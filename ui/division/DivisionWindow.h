// SPDX-License-Identifier: GPL-3.0-or-later
// The division window: the estate in lira, the funeral costs, the debts and
// the bequest taken out in the order of the law, every heir's amount to the
// kuruş, why each heir takes what he takes, and the page to print, to save as
// PDF or to copy.
#pragma once

#include "DivisionPage.h"
#include "DivisionTable.h"
#include "harzel/Division.h"
#include "harzel/EstateSettlement.h"
#include "harzel/Explanation.h"
#include "harzel/HeldDivision.h"
#include "harzel/SchoolDivision.h"
#include "harzel/Succession.h"
#include "harzel/Unit3.h"

#include <QWidget>
#include <array>
#include <optional>

class QCheckBox;
class ShareBar;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

class TTaksimForm : public QWidget {
    Q_OBJECT

public:
    TTaksimForm();

    // Shows the division of a state just settled for the report, with the
    // amounts in the boxes.
    void showDivision(const harzel::CalculationState& settled);
    // Shows a division among the distant kindred, which explains itself.
    void showDivision(const harzel::Division& division);
    // Shows the first estate of successive deaths divided by the reduced
    // result, the table and a page per problem on the printed page.
    void showSuccession(const harzel::SuccessionResult& result);
    bool showsSuccession() const { return succession_.has_value(); }
    // Shows an estate that waits on an heir not yet known: what each heir is
    // paid now and what is kept back, in money, with every outcome.
    void showHeldDivision(const harzel::HeldDivision& division);
    bool showsHeldDivision() const { return held_.has_value(); }
    // Shows a household divided by another school than the Hanafi, with the
    // explanation of its settled state; the treasury's part is a row. With
    // the four schools' table (sideBySide, HTML) the page carries it too.
    void showSchoolDivision(const harzel::SchoolDivision& school,
                            const harzel::Explanation& explanation, const QString& sideBySide = {});
    bool showsSchoolDivision() const { return school_.has_value(); }

    // Shows the window in front of the others.
    void bringUp();

    // Whether an amount is typed or the heirs' consent given.
    bool holdsAmounts() const;
    // Starts afresh for a new case: no division, empty boxes, the window
    // hidden.
    void clearCase();

    // Whether the page shows a division with amounts read from every box:
    // only then can it be printed, saved or copied.
    bool pageShown() const;

    // Saves the page as a PDF file; a file that cannot be written is reported
    // in a message box. Returns whether the file was written.
    bool savePdf(const QString& path);
    // The same without the message box: the message, or an empty string.
    QString writePdfFile(const QString& path) const;

    QLabel* estateLabel = nullptr;
    QLineEdit* estateEdit = nullptr;
    QLabel* funeralLabel = nullptr;
    QLineEdit* funeralEdit = nullptr;
    QLabel* debtsLabel = nullptr;
    QLineEdit* debtsEdit = nullptr;
    QLabel* bequestLabel = nullptr;
    QLineEdit* bequestEdit = nullptr;
    QCheckBox* consentCheck = nullptr;
    QLabel* consentNote = nullptr;
    QLabel* deceasedLabel = nullptr;
    QLineEdit* deceasedEdit = nullptr; // the deceased's name, for the page
    QLabel* deathDateLabel = nullptr;
    QLineEdit* deathDateEdit = nullptr;
    QLabel* preparerLabel = nullptr;
    QLineEdit* preparerEdit = nullptr;
    QLabel* amountMessage = nullptr; // why an amount is refused
    QLabel* settlementLabel = nullptr;
    QTableView* divisionTable = nullptr;
    ShareBar* shareBar = nullptr; // the lines' parts of the estate, in their colours
    QLabel* remainderLabel = nullptr;
    QPlainTextEdit* explanationPane = nullptr; // follows the selected row
    QPlainTextEdit* notesPane = nullptr;
    QPushButton* printButton = nullptr;
    QPushButton* pdfButton = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* closeButton = nullptr;

    const TaksimTableModel& table() const { return table_; }

private:
    void createControls();
    void connectControls();
    // The four amount boxes, in the order of the law.
    std::array<QLineEdit*, 4> amountEdits() const {
        return {estateEdit, funeralEdit, debtsEdit, bequestEdit};
    }
    // Reads the boxes: marks each refused box and says why, and takes the
    // amounts only when every box is read.
    void amountsChanged();
    // Settles the last division with the last amounts read and shows it.
    void settle();
    void enablePageActions();
    void showPage(TaksimPage page);
    // The names the page bears, as the boxes hold them.
    TaksimCase caseNames() const;
    void showSelectedExplanation();
    void printClick();
    void pdfClick();
    void copyClick();

    TaksimTableModel table_;
    TaksimPage page_;
    harzel::Division division_;
    harzel::Explanation explanation_;
    bool divided_ = false;    // no division has been made yet
    bool amountsRead_ = true; // every amount box reads
    harzel::EstateFigures figures_;
    std::optional<harzel::SuccessionResult> succession_; // shown in place of division_
    std::optional<harzel::HeldDivision> held_;           // the same
    std::optional<harzel::SchoolDivision> school_;       // in place of division_ too
    QString sideBySide_;                                 // the four schools' table, for the page
};
