// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyPageOutput.h"

#include "FamilyPage.h"
#include "PagePainting.h"
#include "ScreenFit.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {

std::unique_ptr<QTextDocument> todaysPage(const harzel::statute::FamilyTree& tree,
                                          const harzel::family::FamilyComparison& comparison,
                                          const QString& deceased,
                                          const harzel::statute::PeopleDocument* people) {
    return familyDocument(tree, comparison, deceased, QDate::currentDate(), people);
}

} // namespace

void printFamily(QWidget* parent, const harzel::statute::FamilyTree& tree,
                 const harzel::family::FamilyComparison& comparison, const QString& deceased,
                 const harzel::statute::PeopleDocument* people) {
    QPrinter printer(QPrinter::HighResolution);
    useTaksimPageLayout(printer);
    printer.setDocName(QString::fromUtf8(familyPageTitle));
    // The pages are seen before they are printed; the preview's own button
    // asks for the printer.
    const std::unique_ptr<QTextDocument> page = todaysPage(tree, comparison, deceased, people);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(QStringLiteral("Baskı önizleme — ") +
                           QString::fromUtf8(familyPageTitle));
    fitToScreen(preview, parent != nullptr ? parent->size() : preview.sizeHint());
    bool refused = false;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* target) { refused = !paintPages(*page, *target) || refused; });
    preview.exec();
    if (refused) {
        QMessageBox::critical(parent, QCoreApplication::applicationName(),
                              QString::fromUtf8(printerProblemText));
    }
}

std::optional<SaveProblem> saveFamilyPdf(const QString& path,
                                         const harzel::statute::FamilyTree& tree,
                                         const harzel::family::FamilyComparison& comparison,
                                         const QString& deceased,
                                         const harzel::statute::PeopleDocument* people) {
    return savePdf(*todaysPage(tree, comparison, deceased, people), path,
                   QString::fromUtf8(familyPageTitle));
}

QString saveFamilyPdfAs(QWidget* parent, const harzel::statute::FamilyTree& tree,
                        const harzel::family::FamilyComparison& comparison, const QString& deceased,
                        const harzel::statute::PeopleDocument* people) {
    const QString path = askPdfPath(parent, QStringLiteral("aile.pdf"));
    if (path.isEmpty()) {
        return {};
    }
    if (const std::optional<SaveProblem> problem =
            saveFamilyPdf(path, tree, comparison, deceased, people)) {
        QMessageBox::critical(parent, QCoreApplication::applicationName(),
                              pdfProblemMessage(path, *problem) + QLatin1Char('.'));
        return {};
    }
    return path;
}
