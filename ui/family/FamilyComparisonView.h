// SPDX-License-Identifier: GPL-3.0-or-later
// What "Hesapla" shows in the family window: over it the school whose law
// divides the family's Hanafi side ("Mezhep"), the table of both divisions,
// under it the disposable part (and the State's part, when it takes one) and
// the note that a division by consent may follow the Hanafi shares only where
// every heir agrees.
#pragma once

#include "FamilyComparisonModel.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QTableView;

class TFamilyComparisonView final : public QWidget {
    Q_OBJECT

public:
    explicit TFamilyComparisonView(QWidget* parent = nullptr);

    // Shows the comparison; with the tree compared, a person without a name
    // is named by his place in it ("Fatma › Kızı"), else by his key.
    void showComparison(const harzel::family::FamilyComparison& comparison,
                        const harzel::statute::FamilyTree* tree = nullptr);
    // Nothing compared: an empty table, no figures under it.
    void clear();

    const FamilyComparisonModel& model() const { return model_; }

    // The school chosen over the table, with the classical view the
    // family's file names (the box offers the four schools' later view).
    harzel::SchoolChoice school() const;
    void setSchool(harzel::SchoolChoice school);

    QLabel* schoolLabel = nullptr;
    QComboBox* schoolBox = nullptr; // "Hanefî", "Şâfiî", "Mâlikî", "Hanbelî"

    QTableView* table = nullptr;
    // Above the table: why the Civil Code divides nothing, when it cannot.
    QLabel* refusalLabel = nullptr;
    QLabel* disposableLabel = nullptr;
    QLabel* stateLabel = nullptr;
    // Right under the table, with a usufruct: that it ends with its holder.
    QLabel* usufructLabel = nullptr;
    QLabel* consentLabel = nullptr;
    // The marked person's reasons under each law, which the table leaves
    // out so that its figures fit the window without scrolling sideways.
    QLabel* detailsLabel = nullptr;
    // The estate under each law, deduction by deduction (with an estate).
    QLabel* moneyLabel = nullptr;

private:
    void showDetails();

    FamilyComparisonModel model_;
    bool classical_ = false;
};

// The note on a division by consent as the window and the page show it,
// for a family divided by this school.
QString consentNoteText(harzel::School school = harzel::School::hanafi);
