// SPDX-License-Identifier: GPL-3.0-or-later
// The family window's persons: one row for each person of the family, in
// the order they were entered, the deceased first. A flat table rather than
// a tree from the deceased: a person stands in the family once however many
// ties he has (a wife who is also a cousin, a brother who is a later
// deceased's heir too), and those the deceased's tree does not reach (a
// son's wife's mother, a step-child) are persons of the family all the same.
// His place beside the deceased is the engine's word for it (PlaceWords),
// from the tree around the deceased it derives from the unions.
#pragma once

#include "PeopleDates.h"
#include "harzel/People.h"

#include <QAbstractTableModel>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

class PeopleModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { nameColumn, placeColumn, sexColumn, bornColumn, diedColumn, barColumn, columns };

    explicit PeopleModel(QObject* parent = nullptr);

    // Puts the document's persons and unions in place of those shown.
    void setDocument(const harzel::statute::PeopleDocument& document);
    const harzel::statute::PeopleDocument& document() const { return document_; }
    // The date of the division; none: the day of the division is today.
    void setDivided(const std::optional<harzel::statute::FamilyDate>& divided);

    // The row of the person with the id; -1 when there is none.
    int rowOf(const std::string& id) const;
    const harzel::statute::PersonRecord& person(int row) const;
    void setPerson(int row, const harzel::statute::PersonRecord& person);
    int deceasedRow() const { return rowOf(document_.deceased); }

    // Adds a person as the last row, then lets `join` put him into the
    // unions (it gets the unions and his id). Returns his row.
    int addPerson(harzel::statute::PersonRecord person,
                  const std::function<void(std::vector<harzel::statute::FamilyUnion>&,
                                           const std::string&)>& join);
    // Changes the unions alone (a child marked adopted).
    void setUnions(std::vector<harzel::statute::FamilyUnion> unions);
    // Takes the person out of the family: his row, his places in the
    // unions, and what bars others from his estate. His children stay in
    // the family, children of their other parent, or siblings of each
    // other of parents not entered.
    // The deceased is not removed.
    void removePerson(int row);
    // An id no person has yet: "P" and a number.
    std::string freshId() const;

    // The words of his place beside the deceased: "oğlu", "Ali'nin
    // karısı"; "mirasbırakan" for the deceased; empty when the tree around
    // the deceased does not reach him.
    QString placeOf(int row) const;
    // Whether he takes nothing of the deceased's estate: dead at the
    // deceased's death, barred, or not in reach of the tree.
    bool takesNothing(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    // The places again, from the tree the engine derives.
    void placeAgain();

    harzel::statute::PeopleDocument document_;
    std::map<std::string, QString> places_;
    std::set<std::string> takes_;
};

// The tree around the deceased at his death, as both laws divide it: with
// his date of death the engine's tree of persons at that date; without
// it, a death under the current law, as a tree of the first format
// without its date is divided.
harzel::statute::Refusable<harzel::statute::FamilyTree>
treeAroundDeceased(const harzel::statute::PeopleDocument& document);
