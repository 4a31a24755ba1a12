// SPDX-License-Identifier: GPL-3.0-or-later
#include "GedcomQuestionsForm.h"

#include "QuestionsFrame.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <iterator>

namespace {

using harzel::genealogy::PersonNote;
using harzel::genealogy::PersonQuestion;

// "Ayşe Kaya (@I3@)", as the list of the import names him.
QString personText(const PersonNote& note) {
    const QString name = QString::fromStdString(note.name).trimmed();
    return (name.isEmpty() ? QStringLiteral("(adsız)") : name) + QStringLiteral(" (") +
           QString::fromStdString(note.xref) + QLatin1Char(')');
}

QString questionText(const PersonNote& note) {
    switch (note.question) {
    case PersonQuestion::probablyDead:
        return QStringLiteral("%1 ölüm kaydı yok; doğumu ölümden 110 yıldan önce. Ölümden önce "
                              "ölmüş sayılsın mı?")
            .arg(personText(note));
    case PersonQuestion::probablyDeadByParent:
        return QStringLiteral("%1 ölüm kaydı yok; ana ya da babasının doğumu ölümden 150 yıldan "
                              "önce. Ölümden önce ölmüş sayılsın mı?")
            .arg(personText(note));
    case PersonQuestion::sexMissing:
        return QStringLiteral("%1 cinsiyeti dosyada yok; paylaşımı etkiliyor. Cinsiyeti nedir?")
            .arg(personText(note));
    case PersonQuestion::orderUnknown:
        return QStringLiteral("%1 mirasbırakandan önce mi, sonra mı öldü? Dosyada ölüm tarihi "
                              "%2, mirasbırakanınki %3. Hangisinin önce öldüğü bilinmiyorsa "
                              "birlikte ölmüş sayılırlar ve birbirlerine mirasçı olamazlar "
                              "(TMK 29/2).")
            .arg(personText(note), QString::fromStdString(note.died),
                 note.deceasedDied.empty() ? QStringLiteral("tarihsiz")
                                           : QString::fromStdString(note.deceasedDied));
    case PersonQuestion::none:
        break;
    }
    return {};
}

bool asksSex(PersonQuestion kind) {
    return kind == PersonQuestion::sexMissing;
}

bool asksOrder(PersonQuestion kind) {
    return kind == PersonQuestion::orderUnknown;
}

} // namespace

std::vector<PersonNote> TGedcomQuestionsForm::askable(const std::vector<PersonNote>& notes) {
    std::vector<PersonNote> asked;
    std::copy_if(notes.begin(), notes.end(), std::back_inserter(asked),
                 [](const PersonNote& note) { return note.question != PersonQuestion::none; });
    return asked;
}

TGedcomQuestionsForm::TGedcomQuestionsForm(QWidget* parent, const std::vector<PersonNote>& notes)
    : QDialog(parent) {
    setObjectName(QStringLiteral("GedcomQuestionsForm"));
    setWindowTitle(QStringLiteral("GEDCOM: sorulacak kişiler"));
    auto* heading =
        new QLabel(QStringLiteral("Dosyanın söylemediği, paylaşımı etkileyen bilgiler:"), this);
    heading->setWordWrap(true);

    auto* inside = new QWidget;
    auto* grid = new QGridLayout(inside);
    grid->setColumnStretch(0, 1);
    int row = 0;
    for (const PersonNote& note : notes) {
        if (note.question == PersonQuestion::none) {
            continue;
        }
        const bool sex = asksSex(note.question);
        const bool order = asksOrder(note.question);
        Question question{note.xref, note.question};
        question.label = new QLabel(questionText(note), inside);
        question.label->setWordWrap(true);
        question.yesOrMale = new QRadioButton(sex     ? QStringLiteral("Erkek")
                                              : order ? QStringLiteral("Önce")
                                                      : QStringLiteral("Evet"),
                                              inside);
        question.noOrFemale = new QRadioButton(sex     ? QStringLiteral("Kadın")
                                               : order ? QStringLiteral("Sonra")
                                                       : QStringLiteral("Hayır"),
                                               inside);
        auto* group = new QButtonGroup(inside);
        group->addButton(question.yesOrMale);
        group->addButton(question.noOrFemale);
        grid->addWidget(question.label, row, 0);
        grid->addWidget(question.yesOrMale, row, 1);
        grid->addWidget(question.noOrFemale, row, 2);
        if (order) {
            // Not known is what the engine counts: neither inherits.
            question.unknown = new QRadioButton(QStringLiteral("Bilinmiyor"), inside);
            group->addButton(question.unknown);
            question.unknown->setChecked(true);
            grid->addWidget(question.unknown, row, 3);
        } else {
            question.yesOrMale->setChecked(!sex);
        }
        question.label->setBuddy(question.yesOrMale);
        connect(group, &QButtonGroup::buttonToggled, this, &TGedcomQuestionsForm::updateOk);
        questions.push_back(question);
        ++row;
    }
    grid->setRowStretch(row, 1);
    const QuestionsFrame frame =
        frameQuestions(*this, heading, inside, QStringLiteral("questionsArea"),
                       QStringLiteral("&Tamam"), QStringLiteral("İ&ptal"), 90, 24);
    scrollArea = frame.scrollArea;
    okButton = frame.okButton;
    cancelButton = frame.cancelButton;
    updateOk();
}

void TGedcomQuestionsForm::updateOk() {
    okButton->setEnabled(std::all_of(questions.begin(), questions.end(), [](const Question& q) {
        return q.yesOrMale->isChecked() || q.noOrFemale->isChecked() ||
               (q.unknown != nullptr && q.unknown->isChecked());
    }));
}

harzel::genealogy::GedcomAnswers TGedcomQuestionsForm::answers() const {
    harzel::genealogy::GedcomAnswers said;
    for (const Question& question : questions) {
        const bool first = question.yesOrMale->isChecked();
        if (asksSex(question.kind)) {
            if (first || question.noOrFemale->isChecked()) {
                said.sex[question.xref] =
                    first ? harzel::statute::Sex::male : harzel::statute::Sex::female;
            }
        } else if (asksOrder(question.kind)) {
            said.order[question.xref] = first ? harzel::genealogy::DeathOrder::before
                                        : question.noOrFemale->isChecked()
                                            ? harzel::genealogy::DeathOrder::after
                                            : harzel::genealogy::DeathOrder::unknown;
        } else {
            said.deadBefore[question.xref] = first;
        }
    }
    return said;
}
