// SPDX-License-Identifier: GPL-3.0-or-later
#include "DivisionDocument.h"

#include "DivisionPage.h"
#include "DivisionTable.h"
#include "SavedFile.h"
#include "SharePicture.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QFileDialog>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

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

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// A section under its heading; a section with nothing to say is left out.
QString section(const char* heading, const QString& body) {
    if (body.isEmpty()) {
        return {};
    }
    return QStringLiteral("<h3>") + QString::fromUtf8(heading) + QStringLiteral("</h3>\n") + body;
}

// A section that starts on a page of its own. It never opens the document,
// so the break never leaves a page empty.
QString sectionOnNewPage(const char* heading, const QString& body) {
    if (body.isEmpty()) {
        return {};
    }
    return QStringLiteral("<h3 style=\"page-break-before: always\">") + QString::fromUtf8(heading) +
           QStringLiteral("</h3>\n") + body;
}

QString figuresTable(const std::vector<TaksimFigure>& figures) {
    if (figures.empty()) {
        return {};
    }
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">\n");
    for (const TaksimFigure& figure : figures) {
        html += QStringLiteral("<tr><td>") + escaped(figure.caption) +
                QStringLiteral("</td><td width=\"24\"></td><td align=\"right\">") +
                escaped(figure.value) + QStringLiteral("</td></tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString paragraphs(const QStringList& texts) {
    QString html;
    for (const QString& text : texts) {
        html += QStringLiteral("<p>") + escaped(text) + QStringLiteral("</p>\n");
    }
    return html;
}

constexpr qreal footerMillimetres = 8;

// Whose estate the page divides; a name not typed is left out.
QString caseLines(const TaksimCase& names) {
    QString html;
    if (!names.deceased.trimmed().isEmpty()) {
        html += QStringLiteral("<p>Mûris: ") + escaped(names.deceased.trimmed()) +
                QStringLiteral("</p>\n");
    }
    if (!names.dateOfDeath.trimmed().isEmpty()) {
        html += QStringLiteral("<p>Vefat tarihi: ") + escaped(names.dateOfDeath.trimmed()) +
                QStringLiteral("</p>\n");
    }
    return html;
}

// Who prepared the division, and a line for his signature; a line to write
// the name on when it was not typed.
QString preparerLines(const TaksimCase& names) {
    const QString line = QStringLiteral("______________________________");
    const QString preparer = names.preparer.trimmed();
    return QStringLiteral("<p><br>Hazırlayan: ") + (preparer.isEmpty() ? line : escaped(preparer)) +
           QStringLiteral("</p>\n<p>İmza: ") + line + QStringLiteral("</p>\n");
}

} // namespace

std::unique_ptr<QTextDocument> taksimDocument(const TaksimPage& page, const TaksimTableModel& table,
                                              const QDate& date) {
    QString html = QStringLiteral("<h2>") + escaped(QString::fromUtf8(taksimTitle)) +
                   QStringLiteral("</h2>\n") + caseLines(page.names) +
                   QStringLiteral("<p>Tarih: ") + date.toString(QStringLiteral("dd.MM.yyyy")) +
                   QStringLiteral("</p>\n");
    html += section("Vârisler", figuresTable(page.enteredHeirs));
    std::vector<TaksimFigure> estate = page.entered;
    estate.insert(estate.end(), page.settled.begin(), page.settled.end());
    html += section("Terike ve indirimler", figuresTable(estate) + paragraphs(page.estateNotes));
    html += section("Taksimin resmi", sharePictureHtml(page));
    html += section("Taksim", table.htmlTable(true) + paragraphs({page.remainder}));
    html += section("Açıklamalar", paragraphs(page.explanations + page.notes));
    // The combined table is wide and long: it starts a page, not the end of
    // the explanations.
    html += sectionOnNewPage("Münâsaha", page.successionTable);
    html += preparerLines(page.names);
    for (const QString& step : page.stepPages) {
        html += QStringLiteral("<div style=\"page-break-before: always\">") + step +
                QStringLiteral("</div>\n");
    }

    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(documentFont());
    document->setHtml(html);
    return document;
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

QString writePdf(const QTextDocument& document, const QString& path) {
    const std::optional<SaveProblem> problem =
        savePdf(document, path, QString::fromUtf8(taksimTitle));
    return problem ? pdfProblemMessage(path, *problem) : QString();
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
