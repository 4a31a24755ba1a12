// SPDX-License-Identifier: GPL-3.0-or-later
// What a GEDCOM import leaves to the user before the family is placed in the
// window: whether a relative with no death in the file, born too long before
// the death to have lived to it, died before the deceased, whether one whose
// date of death the file gives too loosely died before or after him, and the
// sex of a relative the division needs and the file does not give. All in one
// scrolled list, so that a file with many such persons stays inside the
// screen; "İptal" leaves the family as it was.
#pragma once

#include "harzel/FamilyAround.h"
#include "harzel/GedcomPeople.h"

#include <QDialog>
#include <vector>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

class TGedcomQuestionsForm : public QDialog {
    Q_OBJECT

public:
    // A question for each note that asks one; the others are not shown.
    TGedcomQuestionsForm(QWidget* parent, const std::vector<harzel::genealogy::PersonNote>& notes);

    struct Question {
        std::string xref;
        harzel::genealogy::PersonQuestion kind;
        QLabel* label = nullptr;
        // "Evet" and "Hayır" (counted dead before the deceased, or alive),
        // "Erkek" and "Kadın", or "Önce", "Sonra" and "Bilinmiyor" (the order
        // of the two deaths); a death question starts at "Evet", an order at
        // "Bilinmiyor", as the engine counts him, a sex at neither.
        QRadioButton* yesOrMale = nullptr;
        QRadioButton* noOrFemale = nullptr;
        QRadioButton* unknown = nullptr; // the order's third answer only
    };

    // The notes that ask a question: the import of the whole file asks only
    // of a person who stands around the deceased (one the tree leaves out,
    // a sexless child dead before him without descendants, decides nothing
    // and keeps his note as a plain one, listed by the import).
    static std::vector<harzel::genealogy::PersonNote>
    askable(const std::vector<harzel::genealogy::PersonNote>& notes);
    // The answers for the import of the whole file into persons
    // (importGedcomPeople), by xref.
    harzel::genealogy::GedcomAnswers answers() const;

    std::vector<Question> questions;
    QScrollArea* scrollArea = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    // "Tamam" only when every sex is given.
    void updateOk();
};
