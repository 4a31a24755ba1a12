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
#include <functional>

namespace {

std::unique_ptr<QTextDocument> todaysPage(const harzel::statute::FamilyTree& tree,
                                          const harzel::family::FamilyComparison& comparison,
                                          const QString& deceased,
                                          const harzel::statute::PeopleDocument* people) {
    return familyDocument(tree, comparison, deceased, QDate::currentDate(), people);
}

// Shows the page in a print preview, from which the user prints it.
void printPage(QWidget* parent, const QTextDocument& page) {
    QPrinter printer(QPrinter::HighResolution);
    useTaksimPageLayout(printer);
    printer.setDocName(QString::fromUtf8(familyPageTitle));
    // The pages are seen before they are printed; the preview's own button
    // asks for the printer.
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(QStringLiteral("Baskı önizleme — ") +
                           QString::fromUtf8(familyPageTitle));
    fitToScreen(preview, parent != nullptr ? parent->size() : preview.sizeHint());
    bool refused = false;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* target) { refused = !paintPages(page, *target) || refused; });
    preview.exec();
    if (refused) {
        QMessageBox::critical(parent, QCoreApplication::applicationName(),
                              QString::fromUtf8(printerProblemText));
    }
}

// Asks where to save the PDF ("aile.pdf" offered) and saves it there with
// `save`; a file that cannot be written is reported.
QString savePageAs(QWidget* parent,
                   const std::function<std::optional<SaveProblem>(const QString&)>& save) {
    const QString path = askPdfPath(parent, QStringLiteral("aile.pdf"));
    if (path.isEmpty()) {
        return {};
    }
    if (const std::optional<SaveProblem> problem = save(path)) {
        QMessageBox::critical(parent, QCoreApplication::applicationName(),
                              pdfProblemMessage(path, *problem) + QLatin1Char('.'));
        return {};
    }
    return path;
}

} // namespace

void printFamily(QWidget* parent, const harzel::statute::FamilyTree& tree,
                 const harzel::family::FamilyComparison& comparison, const QString& deceased,
                 const harzel::statute::PeopleDocument* people) {
    printPage(parent, *todaysPage(tree, comparison, deceased, people));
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
    return savePageAs(parent, [&](const QString& path) {
        return saveFamilyPdf(path, tree, comparison, deceased, people);
    });
}

void printHeldFamily(QWidget* parent, const harzel::statute::FamilyTree& tree,
                     const harzel::family::HeldFamily& held, const QString& deceased,
                     const harzel::statute::PeopleDocument* people) {
    printPage(parent, *heldFamilyDocument(tree, held, deceased, QDate::currentDate(), people));
}

std::optional<SaveProblem> saveHeldFamilyPdf(const QString& path,
                                             const harzel::statute::FamilyTree& tree,
                                             const harzel::family::HeldFamily& held,
                                             const QString& deceased,
                                             const harzel::statute::PeopleDocument* people) {
    return savePdf(*heldFamilyDocument(tree, held, deceased, QDate::currentDate(), people), path,
                   QString::fromUtf8(familyPageTitle));
}

QString saveHeldFamilyPdfAs(QWidget* parent, const harzel::statute::FamilyTree& tree,
                            const harzel::family::HeldFamily& held, const QString& deceased,
                            const harzel::statute::PeopleDocument* people) {
    return savePageAs(parent, [&](const QString& path) {
        return saveHeldFamilyPdf(path, tree, held, deceased, people);
    });
}
