// SPDX-License-Identifier: GPL-3.0-or-later
#include "FamilyPage.h"

#include "DivisionPage.h"
#include "FamilyComparisonModel.h"
#include "FamilyComparisonView.h"
#include "FamilyTreePicture.h"
#include "HeldFamilyView.h"
#include "harzel/Amounts.h"
#include "harzel/EstateSettlement.h"
#include "harzel/SchoolExplanation.h"

#include <QDate>
#include <QFont>
#include <QImage>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

namespace {

using harzel::family::FamilyComparison;

const QString writeOnLine = QStringLiteral("______________________________");

// As the division's page: DejaVu has every Turkish letter and is embedded in
// a PDF; without ligatures a copied or searched word reads as written.
QFont documentFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString heading(const char* text) {
    return QStringLiteral("<h3>") + QString::fromUtf8(text) + QStringLiteral("</h3>\n");
}

QString paragraph(const QString& text) {
    return QStringLiteral("<p>") + escaped(text) + QStringLiteral("</p>\n");
}

QString paragraphs(const QStringList& texts) {
    QString html;
    for (const QString& text : texts) {
        html += paragraph(text);
    }
    return html;
}

QString lira(harzel::Kurus amount) {
    return QString::fromStdString(harzel::liraText(amount));
}

// The text of a line caption and what stands beside it.
QString labelled(const QString& caption, const QString& value) {
    return paragraph(caption + QStringLiteral(": ") + (value.isEmpty() ? writeOnLine : value));
}

// The picture of the tree on the page, printed large enough to read: its
// smallest letters (the boxes' second line, 9 px of the drawing) at 8 pt.
// A tree wider or deeper than the page's body (170 mm by 18 cm, in pixels of
// 96 dpi) is cut into pieces of that size, each an image of its own that the
// pages carry one after the other, sharp at 300 dpi.
struct TreePicture {
    QString html;
    std::vector<QImage> images; // named treeImageName(i)
};

QString treeImageName(std::size_t piece) {
    return QStringLiteral("harzel-family-tree-%1.png").arg(piece);
}

TreePicture treePicture(const FamilyTreeLayout& layout) {
    constexpr qreal bodyWidth = 170 / 25.4 * 96;
    // A deep tree leaves room on its page for the heading and the names above.
    constexpr qreal pictureHeight = 180 / 25.4 * 96;
    constexpr qreal sharpness = 300.0 / 96;
    const qreal scale = familyTreePrintScale;
    const QSizeF printed = layout.size * scale;
    const int across = std::max(1, static_cast<int>(std::ceil(printed.width() / bodyWidth)));
    const int down = std::max(1, static_cast<int>(std::ceil(printed.height() / pictureHeight)));
    const qreal pieceWidth = printed.width() / across;
    const qreal pieceHeight = printed.height() / down;
    TreePicture picture;
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            picture.html +=
                QStringLiteral(
                    "<p align=\"center\"><img src=\"%1\" width=\"%2\" height=\"%3\"></p>\n")
                    .arg(treeImageName(picture.images.size()))
                    .arg(qRound(pieceWidth))
                    .arg(qRound(pieceHeight));
            // Each piece painted alone: a large family's whole drawing at
            // 300 dpi would be too large an image to hold.
            const QRectF part(column * pieceWidth / scale, row * pieceHeight / scale,
                              pieceWidth / scale, pieceHeight / scale);
            picture.images.push_back(familyTreeImage(layout, sharpness * scale, part));
        }
    }
    return picture;
}

std::vector<FamilyColumn> withAmount(std::vector<FamilyColumn> columns, FamilyColumn amount,
                                     bool hasAmounts) {
    if (hasAmounts) {
        columns.insert(columns.begin() + 2, amount);
    }
    return columns;
}

// The usufruct and the part of each share it burdens, right of the Code's
// share, where an heir holds one.
std::vector<FamilyColumn> withUsufruct(std::vector<FamilyColumn> columns, bool hasUsufruct) {
    if (hasUsufruct) {
        const auto share = std::find(columns.begin(), columns.end(), FamilyColumn::statutory);
        columns.insert(share + 1, {FamilyColumn::usufruct, FamilyColumn::burden});
    }
    return columns;
}

// What was entered, and what each law settles of it before the heirs share.
QString estateSection(const FamilyComparison& comparison) {
    if (!comparison.hanafi.amounts) {
        return {};
    }
    const harzel::EstateSettlement& hanafi = *comparison.hanafi.amounts;
    // Where the Code divides nothing (a man's wives), its column holds a dash.
    const std::optional<harzel::statute::StatutoryAmounts>& statutory = comparison.statutoryAmounts;
    const auto code = [&statutory](harzel::Kurus harzel::statute::StatutoryAmounts::*field) {
        return statutory ? lira((*statutory).*field) : QStringLiteral("—");
    };
    const auto given = [&statutory](harzel::Kurus amount) {
        return statutory ? lira(amount) : QStringLiteral("—");
    };
    using harzel::AmountField;
    const auto row = [](const QString& caption, const QString& both, const QString& statutory) {
        return QStringLiteral("<tr><td>") + escaped(caption) +
               QStringLiteral("</td><td align=\"right\">") + escaped(both) +
               QStringLiteral("</td><td align=\"right\">") + escaped(statutory) +
               QStringLiteral("</td></tr>\n");
    };
    const std::string_view school = harzel::schoolCaption(comparison.hanafi.school.school);
    QString html =
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                       "style=\"border-collapse: collapse\">\n<thead><tr><th></th><th>") +
        escaped(utf8(school)) + QStringLiteral("</th><th>Medenî Kanun</th></tr></thead>\n");
    const harzel::EstateFigures& entered = hanafi.entered;
    for (const auto& [field, amount] : {std::pair{AmountField::estate, entered.gross},
                                        {AmountField::funeral, entered.funeral},
                                        {AmountField::debts, entered.debts},
                                        {AmountField::bequest, entered.bequest}}) {
        html += row(utf8(harzel::amountFieldCaption(field)), lira(amount), given(amount));
    }
    using Amounts = harzel::statute::StatutoryAmounts;
    html += row(utf8(harzel::netEstateCaption), lira(hanafi.net), code(&Amounts::net));
    html += row(QStringLiteral("Tasarruf nisabı"), QString(), code(&Amounts::disposable));
    html += row(utf8(harzel::bequestPaidCaption), lira(hanafi.bequestPaid),
                code(&Amounts::bequestPaid));
    html += row(utf8(harzel::dividedCaption), lira(hanafi.divided), code(&Amounts::divided));
    html += row(utf8(harzel::remainderCaption), lira(hanafi.remainder), code(&Amounts::remainder));
    html += QStringLiteral("</table>\n");
    if (hanafi.note) {
        html += paragraph(QStringLiteral("Hanefî: ") + utf8(harzel::estateNoteText(*hanafi.note)) +
                          QLatin1Char('.'));
    }
    return html;
}

// "Hanefî hukuku", or the school the family was divided by: "Şâfiî mezhebi".
QString schoolHeading(const QString& school) {
    return school + (school == QStringLiteral("Hanefî") ? QStringLiteral(" hukuku")
                                                        : QStringLiteral(" mezhebi"));
}

// Why the Hanafi division gives each class what it gives, with the verse or
// hadith, and its notes on the whole case; then both laws' notes on the tree.
QString explanations(const FamilyComparison& comparison, const QString& school) {
    const harzel::family::HanafiSide& hanafi = comparison.hanafi;
    const harzel::EstateSettlement settlement =
        hanafi.amounts ? *hanafi.amounts
                       : harzel::settleDivision(harzel::EstateFigures{}, hanafi.division);
    TaksimPage page = taksimPage(hanafi.division, hanafi.explanation, settlement);
    if (hanafi.bySchool && !hanafi.division.kin) {
        // The school's rule and its source where it divides a line otherwise.
        page.explanations.clear();
        for (const harzel::ExplanationRecord& record : hanafi.explanation.records()) {
            page.explanations << QString::fromStdString(
                harzel::schoolExplanationText(record, *hanafi.bySchool));
        }
    }
    QStringList notes;
    for (const std::string& note : comparison.notes) {
        notes << QString::fromStdString(note);
    }
    return QStringLiteral("<h4>") + escaped(schoolHeading(school)) + QStringLiteral("</h4>\n") +
           paragraphs(page.explanations + page.notes) +
           QStringLiteral("<h4>Aile ağacına göre notlar</h4>\n") + paragraphs(notes);
}

// The division by consent: its note, and a line for each heir's signature
// beside the Hanafi share he agrees to take.
QString consentSection(const FamilyComparisonModel& table, harzel::School school) {
    QString html = paragraph(consentNoteText(school)) +
                   paragraph(QStringLiteral("Aşağıda imzası bulunan mirasçılar, terikenin "
                                            "yukarıdaki %1 paylarına göre paylaştırılmasına "
                                            "razı olduklarını beyan ederler.")
                                 .arg(table.schoolName()));
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"6\" width=\"100%\">\n"
                           "<thead><tr><th align=\"left\">Mirasçı</th><th align=\"right\">") +
            escaped(table.columnHeader(FamilyColumn::hanafi)) +
            QStringLiteral("</th><th align=\"left\">İmza</th></tr></thead>\n");
    for (const FamilyComparisonRow& row : table.rows()) {
        if (!row.takes) {
            continue; // nobody's consent is asked for who takes nothing
        }
        html += QStringLiteral("<tr><td>") + escaped(row.person) +
                QStringLiteral("</td><td align=\"right\">") + escaped(row.hanafi) +
                QStringLiteral("</td><td><br>") + writeOnLine + QStringLiteral("</td></tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

} // namespace

std::unique_ptr<QTextDocument> familyDocument(const harzel::statute::FamilyTree& tree,
                                              const FamilyComparison& comparison,
                                              const QString& deceased, const QDate& date,
                                              const harzel::statute::PeopleDocument* people) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(documentFont());
    FamilyComparisonModel table;
    table.setComparison(comparison, &tree);
    const bool amounts = table.hasAmounts();

    const QString whose = labelled(QStringLiteral("Mûris"), deceased.trimmed()) +
                          labelled(QStringLiteral("Vefat tarihi"),
                                   tree.deathDate ? deathDateText(*tree.deathDate) : QString());
    QString html = QStringLiteral("<h2>") + escaped(QString::fromUtf8(familyPageTitle)) +
                   QStringLiteral("</h2>\n") + whose;
    html += labelled(QStringLiteral("Tarih"), date.toString(QStringLiteral("dd.MM.yyyy")));
    const TreePicture picture =
        treePicture(people != nullptr ? layOutFamilyPeople(*people, &comparison)
                                      : layOutFamilyTree(tree, deceased));
    html += heading("Aile ağacı") + picture.html;
    html += QStringLiteral("<h3>") +
            escaped(table.schoolName() == QStringLiteral("Hanefî")
                        ? QStringLiteral("Hanefî hukukuna göre taksim")
                        : table.schoolName() + QStringLiteral(" mezhebine göre taksim")) +
            QStringLiteral("</h3>\n") +
            table.htmlTable(
                withAmount({FamilyColumn::person, FamilyColumn::hanafi, FamilyColumn::reason},
                           FamilyColumn::hanafiAmount, amounts));
    html += heading("Türk Medenî Kanunu'na göre taksim");
    if (!table.statutoryRefusalText().isEmpty()) {
        // A man's wives: the Code divides nothing, and the page says why.
        html += paragraph(table.statutoryRefusalText());
    } else {
        html +=
            table.htmlTable(withUsufruct(withAmount({FamilyColumn::person, FamilyColumn::statutory,
                                                     FamilyColumn::reserved, FamilyColumn::basis},
                                                    FamilyColumn::statutoryAmount, amounts),
                                         table.hasUsufruct()));
        if (!table.usufructNoteText().isEmpty()) {
            html += paragraph(table.usufructNoteText());
        }
        html += paragraph(table.disposableText());
    }
    if (!table.stateText().isEmpty()) {
        html += paragraph(table.stateText());
    }
    std::vector<FamilyColumn> compared = {FamilyColumn::person, FamilyColumn::hanafi,
                                          FamilyColumn::statutory, FamilyColumn::difference};
    if (amounts) {
        compared.push_back(FamilyColumn::hanafiAmount);
        compared.push_back(FamilyColumn::statutoryAmount);
    }
    html += heading("Karşılaştırma");
    if (!table.statutoryRefusalText().isEmpty()) {
        html += paragraph(table.statutoryRefusalText());
    }
    html += table.htmlTable(withUsufruct(compared, table.hasUsufruct()));
    if (amounts) {
        html += heading("Terike") + estateSection(comparison);
    }
    html += heading("Açıklamalar ve kaynakları") + explanations(comparison, table.schoolName());
    // The division by consent on a page of its own, the sheet the heirs
    // sign, which names whose estate they divide; without heirs there is
    // nobody to consent.
    if (table.heirCount() > 0) {
        html += QStringLiteral("<h3 style=\"page-break-before: always\">Rızaî taksim</h3>\n") +
                whose + consentSection(table, comparison.hanafi.school.school);
    }
    document->setHtml(html);
    for (std::size_t piece = 0; piece < picture.images.size(); ++piece) {
        document->addResource(QTextDocument::ImageResource, QUrl(treeImageName(piece)),
                              picture.images[piece]);
    }
    return document;
}

std::unique_ptr<QTextDocument> heldFamilyDocument(const harzel::statute::FamilyTree& tree,
                                                  const harzel::family::HeldFamily& held,
                                                  const QString& deceased, const QDate& date,
                                                  const harzel::statute::PeopleDocument* people) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(documentFont());
    QString html = QStringLiteral("<h2>") + escaped(QString::fromUtf8(familyPageTitle)) +
                   QStringLiteral("</h2>\n") +
                   labelled(QStringLiteral("Mûris"), deceased.trimmed()) +
                   labelled(QStringLiteral("Vefat tarihi"),
                            tree.deathDate ? deathDateText(*tree.deathDate) : QString()) +
                   labelled(QStringLiteral("Tarih"), date.toString(QStringLiteral("dd.MM.yyyy")));
    const TreePicture picture = treePicture(people != nullptr ? layOutFamilyPeople(*people)
                                                              : layOutFamilyTree(tree, deceased));
    html += heading("Aile ağacı") + picture.html;
    html += heldFamilyHtml(held);
    document->setHtml(html);
    for (std::size_t piece = 0; piece < picture.images.size(); ++piece) {
        document->addResource(QTextDocument::ImageResource, QUrl(treeImageName(piece)),
                              picture.images[piece]);
    }
    return document;
}
