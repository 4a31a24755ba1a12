// SPDX-License-Identifier: GPL-3.0-or-later
// "GEDCOM'dan al..." in the family window: a family as a genealogy program
// exported it. The user picks the deceased among the file's persons; the
// engine places his family into the tree and lists everyone it could not
// place, which the window shows rather than drops.
#include "ErrorMessage.h"
#include "FamilyEditor.h"
#include "FamilyFile.h"
#include "FamilyWindow.h"
#include "GedcomQuestionsForm.h"
#include "GedcomReportForm.h"
#include "harzel/DeceasedCandidates.h"
#include "harzel/FamilyAround.h"
#include "harzel/GedcomReader.h"
#include "harzel/InputFile.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QPushButton>
#include <algorithm>

namespace {

QString textOf(const std::string& text) {
    return QString::fromStdString(text);
}

// "Ahmet Yılmaz (@I1@), † 5 MAR 2020", as the list of candidates shows him.
QString candidateText(const harzel::genealogy::DeceasedCandidate& candidate) {
    QString text = (candidate.name.empty() ? QStringLiteral("(adsız)") : textOf(candidate.name)) +
                   QStringLiteral(" (") + textOf(candidate.xref) + QLatin1Char(')');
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
    const auto gedcom = harzel::genealogy::readGedcom(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!gedcom) {
        return textOf(gedcom.fault().message);
    }
    const auto placed = harzel::genealogy::familyAround(*gedcom, deceasedXref.toStdString());
    if (!placed) {
        return textOf(placed.fault().message);
    }
    harzel::statute::FamilyDocument document;
    document.tree = placed->tree;
    // What the file does not say and the division needs is asked, all at
    // once; "İptal" leaves the family as it was.
    const std::vector<harzel::genealogy::PersonNote> asked =
        TGedcomQuestionsForm::askable(placed->notes, document.tree, deceasedXref.toStdString());
    if (!asked.empty()) {
        TGedcomQuestionsForm questions(this, asked);
        if (questions.exec() != QDialog::Accepted) {
            report->clear();
            return {};
        }
        questions.answerInto(document.tree, deceasedXref.toStdString());
    }
    if (const auto* deceased = gedcom->person(deceasedXref.toStdString());
        deceased != nullptr && !deceased->name.empty()) {
        document.deceasedName = deceased->name;
    }
    showDocument(document);
    filePath_.clear();
    showTitle();
    report->clear();
    for (const auto& warning : gedcom->warnings) { // what the file broke, read all the same
        *report << textOf(warning.message);
    }
    for (const auto& person : placed->unplaced) {
        *report << textOf(person.name) + QStringLiteral(" (") + textOf(person.xref) +
                       QStringLiteral("): ") + textOf(person.why);
    }
    for (const auto& note : placed->notes) {
        if (std::any_of(asked.begin(), asked.end(), [&note](const auto& question) {
                return question.xref == note.xref && question.note == note.note;
            })) {
            continue; // asked, and answered by the user
        }
        *report << textOf(note.name) + QStringLiteral(" (") + textOf(note.xref) +
                       QStringLiteral("): ") + textOf(note.note);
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
