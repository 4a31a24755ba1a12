// SPDX-License-Identifier: GPL-3.0-or-later
#include "DivisionDocument.h"

#include "DivisionPage.h"
#include "DivisionTable.h"
#include "SharePicture.h"

#include <QDate>
#include <QTextDocument>

namespace {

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
                   (page.school.isEmpty()
                        ? QString()
                        : QStringLiteral("<p>") + escaped(page.school) + QStringLiteral("</p>\n")) +
                   QStringLiteral("<p>Tarih: ") + date.toString(QStringLiteral("dd.MM.yyyy")) +
                   QStringLiteral("</p>\n");
    html += section("Vârisler", figuresTable(page.enteredHeirs));
    std::vector<TaksimFigure> estate = page.entered;
    estate.insert(estate.end(), page.settled.begin(), page.settled.end());
    html += section("Terike ve indirimler", figuresTable(estate) + paragraphs(page.estateNotes));
    html += section("Taksimin resmi", sharePictureHtml(page));
    html += section("Taksim", table.htmlTable(true) + paragraphs({page.remainder}));
    html += section("Her ihtimalde taksim", page.heldOutcomes);
    html += section("Dört mezhep yan yana", page.sideBySide);
    html += section("Açıklamalar", paragraphs(page.explanations + page.notes));
    // The combined table is wide and long: it starts a page, not the end of
    // the explanations.
    html += sectionOnNewPage("Münâsaha", page.successionTable);
    html += preparerLines(page.names);
    // Each problem keeps itself whole (a table row of its own); they follow
    // one another rather than each leaving a page near empty.
    for (const QString& step : page.stepPages) {
        html += step;
    }

    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(documentFont());
    document->setHtml(html);
    return document;
}

QString writePdf(const QTextDocument& document, const QString& path) {
    const std::optional<SaveProblem> problem =
        savePdf(document, path, QString::fromUtf8(taksimTitle));
    return problem ? pdfProblemMessage(path, *problem) : QString();
}
