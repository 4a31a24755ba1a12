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
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr qreal footerMillimetres = 8;

// Where the row's cells start and end on the laid-out document.
std::pair<qreal, qreal> rowSpan(QTextDocument& document, const QTextTable& table, int row) {
    qreal top = std::numeric_limits<qreal>::max();
    qreal bottom = 0;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        for (QTextBlock block = cell.firstCursorPosition().block();
             block.isValid() && block.position() <= cell.lastCursorPosition().position();
             block = block.next()) {
            const QRectF rect = layout->blockBoundingRect(block);
            top = std::min(top, rect.top());
            bottom = std::max(bottom, rect.bottom());
        }
    }
    return {top, bottom};
}

// A table row is never cut by a page's end: the row that would be is given
// room above its text, in each of its cells, down to the next page, where
// it stands whole. Rows taller than a page are left to run on.
void keepRowsTogether(QTextDocument& document, qreal pageHeight) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr) {
            continue;
        }
        for (int row = 0; row < table->rows(); ++row) {
            const auto [top, bottom] = rowSpan(document, *table, row);
            const qreal page = std::floor(top / pageHeight);
            if (bottom <= top || page == std::floor(bottom / pageHeight) ||
                bottom - top >= pageHeight / 2) {
                continue;
            }
            const qreal room = (page + 1) * pageHeight - top;
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                QTextTableCellFormat format = cell.format().toTableCellFormat();
                format.setTopPadding(format.topPadding() + room);
                cell.setFormat(format);
            }
            // Everything below moves down: laid out again before the next row
            // is looked at.
            document.markContentsDirty(0, document.characterCount());
        }
    }
}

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
    keepRowsTogether(*pages, pageSize.height());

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
