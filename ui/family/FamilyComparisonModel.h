// SPDX-License-Identifier: GPL-3.0-or-later
// The family's two divisions side by side, a row per person: the Hanafi
// share (or the share by the family's school) with its reason, the Civil
// Code's share, beside it the usufruct and the part of the share it burdens
// when an heir holds one (743 art. 444, 1926 text), the reserved share with
// its article, the difference and, with an estate, both sides' amounts. A
// model for the family window's table, and the same rows as HTML for its
// page.
#pragma once

#include "harzel/FamilyComparison.h"

#include <QAbstractTableModel>
#include <QString>
#include <vector>

enum class FamilyColumn {
    person,
    hanafi,
    reason,
    statutory,
    reserved,
    basis,
    difference,
    hanafiAmount,
    statutoryAmount,
    // Beside the Civil Code's share, shown only when an heir holds a
    // usufruct: never added to the share (743 art. 444, 1926 text).
    usufruct,
    burden,
};

// One person's row as the window shows it: fractions as "3/8", money as
// "1.250,50 TL".
struct FamilyComparisonRow {
    QString key; // the engine's key of the person: his id, else his place in the tree
    QString person;
    QString hanafi;
    QString reason;
    QString statutory;
    QString reserved;
    QString basis;
    QString difference;
    QString hanafiAmount; // empty without an estate
    QString statutoryAmount;
    QString usufruct; // "1/2", "0"
    QString burden;
    bool takes = true; // under either law; else the row says why not

    const QString& cell(FamilyColumn column) const;
};

// The column's header: "Kişi", "Hanefî payı", ...
QString familyColumnHeader(FamilyColumn column);

class FamilyComparisonModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Shows this comparison's persons in place of the earlier ones; with the
    // tree compared, a person without a name is named by his place in it.
    void setComparison(const harzel::family::FamilyComparison& comparison,
                       const harzel::statute::FamilyTree* tree = nullptr);
    void clear();

    const std::vector<FamilyComparisonRow>& rows() const { return rows_; }
    // The rows of those who take under either law, the first of rows().
    std::size_t heirCount() const { return heirCount_; }
    // Whether an estate was divided: then the two amount columns stand last.
    bool hasAmounts() const { return hasAmounts_; }
    // Whether an heir of the Civil Code's side holds a usufruct or carries
    // one: then its two columns stand beside the Code's share.
    bool hasUsufruct() const { return hasUsufruct_; }
    // The columns shown, left to right.
    std::vector<FamilyColumn> shownColumns() const;
    // Where the column stands among them; -1 when it is not shown.
    int columnOf(FamilyColumn column) const;
    // The column's header here: the school's name over its share ("Şâfiî
    // payı"), the law of the date over the Code's.
    QString columnHeader(FamilyColumn column) const;
    // "Hanefî", or the school the family was divided by: "Şâfiî".
    const QString& schoolName() const { return school_; }
    // Under the table with a usufruct: that it ends with its holder.
    const QString& usufructNoteText() const { return usufructNote_; }
    // "Tasarruf nisabı: 1/2", with its amount when an estate was divided;
    // empty before a comparison.
    const QString& disposableText() const { return disposable_; }
    // "Devlete kalan (TMK 501): 1"; empty when the State takes nothing.
    const QString& stateText() const { return state_; }
    // With an estate, the money under each law as an HTML table: the estate,
    // what each deduction takes and the net estate after it, the bequest
    // written, paid and cut, and what the heirs share; empty without one.
    const QString& moneyHtml() const { return money_; }
    // Why the Civil Code divides nothing of this family (a man's wives),
    // "Medenî Kanun: …."; then its columns hold "—". Empty when it divides.
    const QString& statutoryRefusalText() const { return statutoryRefusal_; }
    // Why the row's person takes what he takes, under each law: "Hanefî: …"
    // and "Medenî Kanun: …" on two lines.
    QString reasonsText(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // These columns of every row as an HTML table, for the page.
    QString htmlTable(const std::vector<FamilyColumn>& columns) const;

private:
    std::vector<FamilyComparisonRow> rows_;
    std::size_t heirCount_ = 0;
    bool hasAmounts_ = false;
    bool hasUsufruct_ = false;
    QString school_ = QStringLiteral("Hanefî");
    QString usufructNote_;
    QString disposable_;
    QString state_;
    // The law of the date over the Civil Code's column, when it is not today's.
    QString lawHeader_;
    QString money_;
    QString statutoryRefusal_;
};
