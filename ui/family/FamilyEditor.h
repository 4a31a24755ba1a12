// SPDX-License-Identifier: GPL-3.0-or-later
// The family as the user builds it: persons and the unions between them.
// At the top the deceased (name, sex, date of death) and the day the estate
// is divided; below, every person of the family once, with his place beside
// the deceased, and the fields of the person marked. A spouse, a child, a
// parent or a sibling is added to the marked person in one action, from the
// buttons, the list's context menu or its keys, with the union it makes. An
// heir who died after the deceased, before the division, is a person with
// that date of death: his own spouse and children are added to him the
// same way, and the engine divides his estate from the same persons.
#pragma once

#include "harzel/People.h"

#include <QWidget>
#include <functional>
#include <optional>

class PeopleModel;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

class FamilyEditor : public QWidget {
    Q_OBJECT

public:
    explicit FamilyEditor(QWidget* parent = nullptr);

    // The persons and unions as entered, dates in the file's form, without
    // any check.
    harzel::statute::PeopleDocument typedPeople() const;
    // The same, or nothing after saying why in *problem when a date typed
    // is not in its form, names no day, or is a death after today; the
    // person is named.
    std::optional<harzel::statute::PeopleDocument> people(QString* problem) const;
    // Shows the document's persons; the first row marked.
    void setPeople(const harzel::statute::PeopleDocument& document);
    // Persons shown but not to be changed: a family kept as it was read.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }

    QString deceasedName() const;

    // The actions on the marked person; each adds the person with his union,
    // marks him and takes the keys to his name.
    void addChild();
    void addSibling();
    void addParent();
    void addSpouse();
    void removePerson();

    // Marks the row and shows its person in the fields.
    void select(int row);
    // The row marked; -1 for none.
    int currentRow() const;

    QLabel* deceasedLabel = nullptr;
    QLineEdit* deceasedEdit = nullptr;
    QLabel* deceasedSexLabel = nullptr;
    QComboBox* deceasedSexBox = nullptr;
    QLabel* deathDateLabel = nullptr;
    QLineEdit* deathDateEdit = nullptr;
    QLabel* dividedLabel = nullptr;
    QLineEdit* dividedEdit = nullptr; // "Taksim tarihi": empty, today
    QLabel* readOnlyLabel = nullptr;  // why the persons cannot be changed

    QTreeView* personView = nullptr;
    PeopleModel* model = nullptr;

    QLabel* nameLabel = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLabel* sexLabel = nullptr;
    QComboBox* sexBox = nullptr;
    QLabel* bornLabel = nullptr;
    QLineEdit* bornEdit = nullptr;
    QLabel* diedLabel = nullptr;
    QLineEdit* diedEdit = nullptr;
    QCheckBox* deadCheck = nullptr; // dead, the date unknown: before every death
    QCheckBox* adoptedCheck = nullptr;
    // The day his marriage ended in divorce: of his one union with a
    // partner (a man of several wives is divorced from each at her row).
    QLabel* divorcedLabel = nullptr;
    QLineEdit* divorcedEdit = nullptr;
    QLabel* statusLabel = nullptr;
    QComboBox* statusBox = nullptr; // what bars him from the deceased's estate
    // An heir not yet known: a child of a union still in the womb at the
    // death, or a person gone missing whose life is not known.
    QCheckBox* unbornCheck = nullptr;  // "Ana karnında"
    QCheckBox* missingCheck = nullptr; // "Mefkûd"
    // "Hünsâ": his sex cannot be told; beside it the two companions' view
    // (half of each state's share) in place of Abû Hanîfe's (the worse).
    QCheckBox* hermaphroditeCheck = nullptr;
    QCheckBox* companionsCheck = nullptr; // "İmâmeyn görüşü"
    // Deaths together: the event a dead person died in, by the name the user
    // gives it (those of one name do not inherit from each other), and the
    // one he is known to have outlived.
    QLabel* eventLabel = nullptr;
    QLineEdit* eventEdit = nullptr;
    QLabel* diedAfterLabel = nullptr;
    QComboBox* diedAfterBox = nullptr; // "—", then every other dead person

    QPushButton* addChildButton = nullptr;
    QPushButton* addSiblingButton = nullptr;
    QPushButton* addParentButton = nullptr;
    QPushButton* addSpouseButton = nullptr;
    QPushButton* removeButton = nullptr;

    QAction* addChildAction = nullptr;
    QAction* addSiblingAction = nullptr;
    QAction* addParentAction = nullptr;
    QAction* addSpouseAction = nullptr;
    QAction* removeAction = nullptr;

signals:
    // Anything of the family changed.
    void changed();

private:
    void createControls();
    void connectControls();
    // Shows the marked person in the fields and enables what applies to him.
    void showPerson();
    // The deceased's fields at the top, from his row.
    void showDeceased();
    // Enables the fields that apply to the person as he now stands.
    void enableFields(int row, const harzel::statute::PersonRecord& shown);
    // The other dead persons the marked one may have outlived.
    void listDiedAfter(const harzel::statute::PersonRecord& shown);
    // Writes the fields into the marked person.
    void applyPerson();
    // Writes the top fields into the deceased and the document.
    void applyDeceased();
    void showContextMenu(const QPoint& at);
    // Adds a person of the sex, joined by `join`, and marks him.
    void addJoined(harzel::statute::Sex sex,
                   const std::function<void(std::vector<harzel::statute::FamilyUnion>&,
                                            const std::string&)>& join);
    // The union the marked person is a child of; -1 for none.
    int parentUnion(int row) const;
    // His one union with a partner; -1 for none, or for several.
    int spouseUnion(int row) const;

    bool readOnly_ = false;
};
