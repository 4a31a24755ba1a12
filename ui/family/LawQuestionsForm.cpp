// SPDX-License-Identifier: GPL-3.0-or-later
#include "LawQuestionsForm.h"

#include "QuestionsFrame.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

TLawQuestionsForm::TLawQuestionsForm(QWidget* parent,
                                     std::vector<harzel::family::LawQuestion> asked,
                                     const QString& deceasedName)
    : QDialog(parent) {
    setObjectName(QStringLiteral("LawQuestionsForm"));
    setWindowTitle(QStringLiteral("Ölüm tarihindeki kanunun soruları"));
    auto* heading = new QLabel(QStringLiteral("Ölüm tarihinde yürürlükte olan kanun, bölebilmek "
                                              "için şunların söylenmesini ister:"),
                               this);
    heading->setWordWrap(true);

    // Each question on its line, its choices side by side under it.
    auto* inside = new QWidget;
    auto* grid = new QGridLayout(inside);
    grid->setColumnStretch(0, 1);
    grid->setVerticalSpacing(4);
    int row = 0;
    for (harzel::family::LawQuestion& question : asked) {
        Question shown;
        shown.label = new QLabel(questionText(question, deceasedName), inside);
        shown.label->setWordWrap(true);
        shown.group = new QButtonGroup(inside);
        auto* buttons = new QHBoxLayout;
        buttons->setContentsMargins(16, 0, 0, 8);
        for (const harzel::family::LawChoice& choice : question.choices) {
            auto* button = new QRadioButton(QString::fromStdString(choice.caption), inside);
            shown.group->addButton(button);
            buttons->addWidget(button);
            shown.choices.push_back(button);
        }
        buttons->addStretch(1);
        if (!shown.choices.empty()) {
            shown.label->setBuddy(shown.choices.front());
        }
        grid->addWidget(shown.label, row++, 0);
        grid->addLayout(buttons, row++, 0);
        connect(shown.group, &QButtonGroup::buttonToggled, this, &TLawQuestionsForm::updateOk);
        shown.asked = std::move(question);
        questions.push_back(std::move(shown));
    }
    grid->setRowStretch(row, 1);
    const QuestionsFrame frame =
        frameQuestions(*this, heading, inside, QStringLiteral("lawQuestionsArea"),
                       QStringLiteral("&Hesapla"), QStringLiteral("&Vazgeç"), 100, 26);
    scrollArea = frame.scrollArea;
    okButton = frame.okButton;
    cancelButton = frame.cancelButton;
    updateOk();
}

QString TLawQuestionsForm::questionText(const harzel::family::LawQuestion& question,
                                        const QString& deceasedName) {
    QString name = QString::fromStdString(question.deceasedName).trimmed();
    if (name.isEmpty()) {
        name = deceasedName.trimmed().isEmpty() ? QStringLiteral("Mûris") : deceasedName.trimmed();
    }
    const harzel::statute::DeathDate& died = question.died;
    return QStringLiteral("%1 (ö. %2.%3.%4): %5")
        .arg(name)
        .arg(died.day, 2, 10, QLatin1Char('0'))
        .arg(died.month, 2, 10, QLatin1Char('0'))
        .arg(died.year)
        .arg(QString::fromStdString(question.text));
}

std::vector<harzel::family::LawAnswer> TLawQuestionsForm::answers() const {
    std::vector<harzel::family::LawAnswer> given;
    for (const Question& question : questions) {
        for (std::size_t i = 0; i < question.choices.size(); ++i) {
            if (question.choices[i]->isChecked()) {
                given.push_back({question.asked.kind, question.asked.deceasedKey,
                                 question.asked.personKey, question.asked.choices[i].key});
            }
        }
    }
    return given;
}

void TLawQuestionsForm::updateOk() {
    okButton->setEnabled(std::all_of(questions.begin(), questions.end(), [](const Question& q) {
        return q.group->checkedButton() != nullptr;
    }));
}
