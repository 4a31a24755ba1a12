// SPDX-License-Identifier: GPL-3.0-or-later
// What the law of an earlier date of death must be told before "Hesapla"
// divides the family: the kind of the property before 4.10.1926, the
// surviving spouse's choice under the 1926 text of the Civil Code, the
// paternity of a child born out of wedlock, whether a relative of art. 442
// survived. The engine lists the questions (lawQuestions), for the first
// deceased and each later deceased; this window asks them all at once,
// each naming the deceased and his date of death, and gives back the
// answers. "Vazgeç" divides nothing.
#pragma once

#include "harzel/LawQuestionList.h"

#include <QDialog>
#include <vector>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;

class TLawQuestionsForm : public QDialog {
    Q_OBJECT

public:
    // `deceasedName` names the first deceased where his question does not.
    TLawQuestionsForm(QWidget* parent, std::vector<harzel::family::LawQuestion> questions,
                      const QString& deceasedName = {});

    struct Question {
        harzel::family::LawQuestion asked;
        QLabel* label = nullptr;
        std::vector<QRadioButton*> choices; // in the order of asked.choices; none marked at first
        QButtonGroup* group = nullptr;
    };

    // "Ahmet (ö. 12.03.1920): mirasın cinsi: …", as the window shows it.
    static QString questionText(const harzel::family::LawQuestion& question,
                                const QString& deceasedName = {});

    // The choice marked for each question, once every one is answered.
    std::vector<harzel::family::LawAnswer> answers() const;

    std::vector<Question> questions;
    QScrollArea* scrollArea = nullptr;
    QPushButton* okButton = nullptr; // "Hesapla"
    QPushButton* cancelButton = nullptr;

private:
    // "Hesapla" only when every question is answered.
    void updateOk();
};
