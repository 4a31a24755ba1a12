// SPDX-License-Identifier: GPL-3.0-or-later
// "GEDCOM'dan al..." in the family window: a family as a genealogy program
// exported it. The user picks the deceased among the file's persons; the
// whole file becomes the window's persons and unions, each later death of
// an heir before the division divided from them too. Those who stand in no
// place around the deceased (an in-law, a step or foster tie) are persons
// of the family all the same, who take nothing; the list says why.
#include "ErrorMessage.h"
#include "FamilyEditor.h"
#include "FamilyFile.h"
#include "FamilyWindow.h"
#include "GedcomQuestionsForm.h"
#include "GedcomReportForm.h"
#include "PeopleDates.h"
#include "harzel/DeceasedCandidates.h"
#include "harzel/GedcomPeople.h"
#include "harzel/GedcomReader.h"
#include "harzel/InputFile.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

QString textOf(const std::string& text) {
    return QString::fromStdString(text);
}

// "Ayşe Kaya (@W@)", as the import's list names a person of the file.
QString personText(const std::string& name, const std::string& xref) {
    return (name.empty() ? QStringLiteral("(adsız)") : textOf(name)) + QStringLiteral(" (") +
           textOf(xref) + QLatin1Char(')');
}

// "Ahmet Yılmaz (@I1@), † 5 MAR 2020", as the list of candidates shows him.
QString candidateText(const harzel::genealogy::DeceasedCandidate& candidate) {
    QString text = personText(candidate.name, candidate.xref);
    if (!candidate.death.empty()) {
        text += QStringLiteral(", † ") + textOf(candidate.death);
    } else if (candidate.dead) {
        text += QStringLiteral(", †");
    }
    return text;
}

} // namespace

QString TAileForm::takeGedcom(const QByteArray& bytes, const QString& deceasedXref,
                              QStringList* report) {
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const std::string deceased = deceasedXref.toStdString();
    // The day of the division the window holds decides who died after the
    // deceased and before it: his own estate is divided too.
    harzel::genealogy::GedcomPeopleOptions options;
    const QString dividedText = editor->dividedEdit->text();
    if (const QString problem =
            typedDateProblem(dividedText, QStringLiteral("Taksim tarihi"), false);
        !problem.isEmpty()) {
        return problem;
    }
    const std::optional<harzel::statute::FamilyDate> divided = typedFamilyDate(dividedText);
    if (divided) {
        options.divided = divided->earliest; // the day the division counts from
    }
    auto imported = harzel::genealogy::importGedcomPeople(text, deceased, options);
    if (!imported) {
        return textOf(imported.fault().message);
    }
    // What the file does not say and the division needs is asked, all at
    // once, and the file read again with the answers; "İptal" leaves the
    // family as it was.
    const std::vector<harzel::genealogy::PersonNote> asked =
        TGedcomQuestionsForm::askable(imported->notes);
    if (!asked.empty()) {
        TGedcomQuestionsForm questions(this, asked);
        if (questions.exec() != QDialog::Accepted) {
            report->clear();
            return {};
        }
        options.answers = questions.answers();
        imported = harzel::genealogy::importGedcomPeople(text, deceased, options);
        if (!imported) {
            return textOf(imported.fault().message);
        }
    }
    harzel::statute::PeopleDocument document = imported->document;
    document.divided = divided; // as typed: "2025" stays a year
    showPeople(document);
    filePath_.clear();
    showTitle();
    report->clear();
    // What the file broke, read all the same, comes first: the reader's
    // notes name nobody.
    for (const auto& note : imported->notes) {
        if (note.xref.empty()) {
            *report << textOf(note.note);
        }
    }
    // Everybody of the file is a person of the family: one the tree around
    // the deceased has no place for takes nothing, and is told why.
    for (const auto& person : imported->unplaced) {
        *report << personText(person.name, person.xref) +
                       QStringLiteral(": Aileye alındı, mirasçı değil. ") + textOf(person.why);
    }
    // What to check, each later death divided among them.
    for (const auto& note : imported->notes) {
        if (!note.xref.empty()) {
            *report << personText(note.name, note.xref) + QStringLiteral(": ") + textOf(note.note);
        }
    }
    // What Hesapla would refuse (the day of a death before the division the
    // file gives too loosely), said now.
    if (QString problem; !readPeople(&problem, false)) {
        *report << QStringLiteral("Hesaplamak için düzeltilmeli: ") + problem;
    }
    // Kept for "Gözden geçir...", until the next family takes its place.
    gedcomReport_ = *report;
    reviewButton->setEnabled(!gedcomReport_.isEmpty());
    return {};
}

void TAileForm::gedcomClick() {
    if (!maySetAside()) {
        return;
    }
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("GEDCOM dosyasından al"), QString(),
        QStringLiteral("GEDCOM dosyası (*.ged *.GED);;Bütün dosyalar (*)"));
    if (path.isEmpty()) {
        return;
    }
    const auto read = readUserFile(path, harzel::gedcomFileLimit);
    if (const auto* problem = std::get_if<QString>(&read)) {
        showMessage(this, QMessageBox::Critical, *problem + QLatin1Char('.'));
        return;
    }
    const QByteArray bytes = QByteArray::fromStdString(std::get<std::string>(read));
    const auto gedcom = harzel::genealogy::readGedcom(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!gedcom) {
        showMessage(this, QMessageBox::Critical, textOf(gedcom.fault().message) + QLatin1Char('.'));
        return;
    }
    const auto candidates = harzel::genealogy::deceasedCandidates(*gedcom);
    if (candidates.empty()) {
        showMessage(this, QMessageBox::Warning, QStringLiteral("Dosyada hiç kişi (INDI) yok."));
        return;
    }
    QStringList items;
    int firstDead = -1;
    for (const auto& candidate : candidates) {
        if (firstDead < 0 && candidate.dead) {
            firstDead = static_cast<int>(items.size());
        }
        items << candidateText(candidate);
    }
    bool chosen = false;
    const QString item =
        QInputDialog::getItem(this, QStringLiteral("Mirasbırakan"),
                              QStringLiteral("Dosyadaki kişilerden mirasbırakan hangisi?"), items,
                              std::max(firstDead, 0), false, &chosen);
    if (!chosen) {
        return;
    }
    const auto& deceased = candidates[static_cast<std::size_t>(items.indexOf(item))];
    QStringList report;
    if (const QString problem = takeGedcom(bytes, textOf(deceased.xref), &report);
        !problem.isEmpty()) {
        showMessage(this, QMessageBox::Critical, problem + QLatin1Char('.'));
        return;
    }
    if (!report.isEmpty()) {
        showGedcomReport();
    }
}

void TAileForm::showGedcomReport() {
    if (gedcomReport_.isEmpty()) {
        return;
    }
    if (gedcomReportForm == nullptr) {
        gedcomReportForm = new TGedcomReportForm(this);
    }
    gedcomReportForm->showReport(gedcomReport_);
    gedcomReportForm->open();
}
