// SPDX-License-Identifier: GPL-3.0-or-later
#include "PagePainting.h"

#include "SavedFile.h"

#include <QAbstractTextDocumentLayout>
#include <QFileDialog>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <memory>

namespace {

constexpr qreal footerMillimetres = 8;

} // namespace

// The document's font: DejaVu has every Turkish letter, and a PDF carries it
// embedded, so that the page reads the same on any computer.
QFont documentFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9.5);
    // Without ligatures, "fi" stays two letters: a reader who copies the
    // text, or searches it, finds "tekfin" as it was written.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void useTaksimPageLayout(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
}

bool paintPages(const QTextDocument& document, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    // Laid out at the device's resolution, in a copy: the page's own layout
    // stays as the caller built it.
    std::unique_ptr<QTextDocument> pages(document.clone());
    pages->documentLayout()->setPaintDevice(&device);
    const QRectF body(QPointF(0, 0),
                      device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    const qreal footer = footerMillimetres / 25.4 * device.logicalDpiY();
    const QSizeF pageSize(body.width(), body.height() - footer);
    pages->setPageSize(pageSize);

    QFont footerFont = documentFont();
    painter.setFont(QFont(footerFont, &device));
    const int pageCount = pages->pageCount();
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0) {
            device.newPage();
        }
        const QRectF shown(QPointF(0, page * pageSize.height()), pageSize);
        painter.save();
        painter.translate(0, -shown.top());
        pages->drawContents(&painter, shown);
        painter.restore();
        painter.drawText(QRectF(0, body.height() - footer, body.width(), footer),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Sayfa %1 / %2").arg(page + 1).arg(pageCount));
    }
    return painter.end();
}

std::optional<SaveProblem> savePdf(const QTextDocument& document, const QString& path,
                                   const QString& title) {
    return saveFile(path, [&](QIODevice& file) {
        // The writer ends the file when the pages are painted, before the
        // file is checked and renamed.
        QPdfWriter pdf(&file);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Harzel Hesâbı"));
        pdf.setResolution(300);
        useTaksimPageLayout(pdf);
        return paintPages(document, pdf);
    });
}

QString pdfProblemMessage(const QString& path, const SaveProblem& problem) {
    QString message = QStringLiteral("PDF kaydedilemedi: '%1' %2")
                          .arg(path, problem.opened ? QStringLiteral("yazılamıyor")
                                                    : QStringLiteral("açılamıyor"));
    if (!problem.reason.isEmpty()) {
        message += QStringLiteral(" (%1)").arg(problem.reason);
    }
    return message;
}

QString askPdfPath(QWidget* parent, const QString& suggestedName) {
    QFileDialog dialog(parent, QStringLiteral("PDF olarak kaydet"), QString(),
                       QStringLiteral("PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}
