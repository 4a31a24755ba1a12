// SPDX-License-Identifier: GPL-3.0-or-later
// The family's page saved as PDF, read back with poppler-utils: the
// deceased's name and date of death, the tree drawn, both laws' tables with
// their figures, the explanations, and the sheet the heirs sign under the
// division by consent.
#include "FamilyPage.h"

#include "DivisionDocument.h"
#include "FamilyComparisonModel.h"
#include "FamilyFile.h"
#include "FamilyPageOutput.h"
#include "FamilyTreeLayout.h"
#include "FamilyTrees.h"
#include "harzel/People.h"

#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

using harzel::family::FamilyComparison;

// The family of the picture's test: a predeceased daughter's children, an
// adopted daughter, a half brother, an unworthy brother, an uncle.
const QByteArray wideFamily = R"({
  "sex": "male", "deathDate": "2023-05-10",
  "spouse": {"alive": true, "name": "Ayşe"},
  "children": [
    {"alive": true, "name": "Mehmet", "sex": "male"},
    {"alive": false, "name": "Fatma", "sex": "female", "children": [
      {"alive": true, "name": "Ali", "sex": "male"}, {"alive": true, "sex": "female"}]},
    {"alive": true, "name": "Zeynep", "sex": "female", "adopted": true}],
  "father": {"alive": false, "name": "Hasan", "children": [
    {"alive": true, "name": "Veli", "sex": "male"}]},
  "mother": {"alive": true, "name": "Hatice"},
  "siblings": [{"alive": true, "name": "Osman", "sex": "male", "status": "unworthy"}],
  "grandparents": {
    "paternalChildren": [{"alive": true, "name": "Rıza", "sex": "male"}]}
})";

const QString signatureLine = QStringLiteral("______________________________");

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), qPrintable(process.errorString()));
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text with every run of white space made one space: a sentence reads
// the same however the page broke its lines.
QString flowing(QString text) {
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

struct SavedPage {
    QStringList pages; // each page's text as laid out
    int images = 0;
};

SavedPage saved(const QByteArray& json, const std::optional<harzel::EstateFigures>& figures,
                const QString& deceased, FamilyComparisonModel& table) {
    const harzel::statute::FamilyTree tree = familyTreeOf(json);
    const auto comparison = harzel::family::compareFamily(tree, figures);
    if (!comparison) {
        QTest::qFail(comparison.refusal().message.c_str(), __FILE__, __LINE__);
        return {};
    }
    table.setComparison(*comparison, &tree);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("aile.pdf"));
    if (saveFamilyPdf(path, tree, *comparison, deceased)) {
        QTest::qFail("the PDF was not saved", __FILE__, __LINE__);
        return {};
    }
    SavedPage page;
    page.pages = run(QStringLiteral("pdftotext"), {"-layout", path, "-"})
                     .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // pdfimages lists a header of two lines, then a line per image.
    page.images = static_cast<int>(
        run(QStringLiteral("pdfimages"), {"-list", path}).trimmed().split('\n').size() - 2);
    return page;
}

// Arms the answer to the next modal dialog of type Dialog.
template <typename Dialog, typename Answer> void answerNextDialog(QObject& context, Answer answer) {
    QTimer::singleShot(0, &context, [answer] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            answer(*dialog);
        }
    });
}

} // namespace

class FamilyPageTest : public QObject {
    Q_OBJECT

private slots:
    void thePageHoldsTheFamilyBothTablesAndTheSignatureLines() {
        harzel::EstateFigures figures;
        figures.gross = 100000000;
        figures.funeral = 500050;
        figures.bequest = 40000000;
        FamilyComparisonModel table;
        const SavedPage page = saved(wideFamily, figures, QStringLiteral("Ahmet Yılmaz"), table);
        // The family, the tables with everyone of the family and the
        // explanations on four pages; the division by consent on a page of
        // its own for the heirs to sign. The tree, printed large enough to
        // read, is wider than the page: it comes in two pieces.
        QCOMPARE(page.pages.size(), 5);
        QCOMPARE(page.images, 2);
        const QString first = flowing(page.pages[0]);
        QVERIFY(
            first.trimmed().startsWith(QStringLiteral("Harzel Hesâbı — Aile Mûris: Ahmet Yılmaz "
                                                      "Vefat tarihi: 10.05.2023 Tarih: ") +
                                       QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) +
                                       QStringLiteral(" Aile ağacı ")));
        const QString all = page.pages.join(QLatin1Char('\n'));
        for (const char* heading :
             {"Hanefî hukukuna göre taksim", "Türk Medenî Kanunu'na göre taksim", "Karşılaştırma",
              "Terike", "Açıklamalar ve kaynakları", "Rızaî taksim"}) {
            QVERIFY2(all.contains(QString::fromUtf8(heading)), heading);
        }
        // Every person's row of the comparison, with both amounts, stands on
        // one line.
        QCOMPARE(table.rowCount(), 11);
        QCOMPARE(table.heirCount(), std::size_t{6});
        for (const FamilyComparisonRow& row : table.rows()) {
            const QStringList cells = {row.person,     row.hanafi,       row.statutory,
                                       row.difference, row.hanafiAmount, row.statutoryAmount};
            QStringList escaped;
            for (const QString& cell : cells) {
                escaped << QRegularExpression::escape(cell);
            }
            const QRegularExpression line(QStringLiteral("^\\s*") +
                                              escaped.join(QStringLiteral("\\s+")) +
                                              QStringLiteral("\\s*$"),
                                          QRegularExpression::MultilineOption);
            QVERIFY2(line.match(all).hasMatch(), qPrintable(row.person));
            // His Civil Code share and article, his Hanafi reason.
            QVERIFY2(flowing(all).contains(flowing(row.basis)), qPrintable(row.basis));
            // No row is cut by a page's end: his name and his article stand
            // on one page.
            QVERIFY2(std::any_of(page.pages.begin(), page.pages.end(),
                                 [&](const QString& one) {
                                     return one.contains(row.person) &&
                                            flowing(one).contains(flowing(row.basis));
                                 }),
                     qPrintable(row.person));
            QVERIFY2(flowing(all).contains(flowing(row.reason)), qPrintable(row.reason));
        }
        QVERIFY(all.contains(QStringLiteral("Tasarruf nisabı: 3/8 (373.124,81 TL)")));
        // The sources of the explanations: the verse and the article.
        QVERIFY(flowing(all).contains(QStringLiteral(
            "Zeynep, kızı evlatlıktır; Hanefî hukukunda evlatlık kan hısımı değildir")));
        QVERIFY(flowing(all).contains(QStringLiteral("Ahzâb 33/4-5")));

        // The last page: whose estate, the note, the heirs' declaration, and
        // a line for each heir's signature beside his name and Hanafi share.
        const QString sheet = page.pages.last();
        QVERIFY(flowing(sheet).contains(QStringLiteral(
            "Rızaî taksim Mûris: Ahmet Yılmaz Vefat tarihi: 10.05.2023 Rızaî taksim: Terike, ancak "
            "bütün mirasçılar razı olursa yazılı bir "
            "paylaşma sözleşmesiyle Hanefî paylarına göre paylaştırılabilir (TMK 676); "
            "mirasçılardan biri bile razı olmazsa Medenî Kanun payları uygulanır. Aşağıda "
            "imzası bulunan mirasçılar, terikenin yukarıdaki Hanefî paylarına göre "
            "paylaştırılmasına razı olduklarını beyan ederler. Mirasçı Hanefî payı İmza")));
        QCOMPARE(sheet.count(signatureLine), 6);
        for (const FamilyComparisonRow& row : table.rows()) {
            // Who takes nothing under either law has nothing to consent to.
            if (!row.takes) {
                QVERIFY2(!sheet.contains(row.person), qPrintable(row.person));
                continue;
            }
            const QRegularExpression line(
                QStringLiteral("^\\s*") + QRegularExpression::escape(row.person) +
                    QStringLiteral("\\s+") + QRegularExpression::escape(row.hanafi) +
                    QStringLiteral("\\s*$"),
                QRegularExpression::MultilineOption);
            QVERIFY2(line.match(sheet).hasMatch(), qPrintable(row.person));
        }
    }

    void withoutAnEstateOrANameThePageLeavesLinesToWriteOn() {
        FamilyComparisonModel table;
        const SavedPage page =
            saved(R"({"sex": "female", "spouse": true, "children": [{"alive": true,
                      "sex": "male"}]})",
                  std::nullopt, QString(), table);
        QCOMPARE(page.pages.size(), 2);
        const QString all = page.pages.join(QLatin1Char('\n'));
        QVERIFY(all.contains(QStringLiteral("Mûris: ") + signatureLine));
        QVERIFY(all.contains(QStringLiteral("Vefat tarihi: ") + signatureLine));
        QVERIFY(!all.contains(QStringLiteral("Hanefî tutar")));
        QVERIFY(!all.contains(QStringLiteral("Terike\n")));
        // The husband's reserve is his whole quarter, the son's half his
        // three quarters.
        QVERIFY(all.contains(QStringLiteral("Tasarruf nisabı: 3/8\n")));
        // The husband and the son, named by their places.
        // Two lines for the name and the date of death, two for signatures.
        QCOMPARE(page.pages.last().count(signatureLine), 4);
        QVERIFY(page.pages.last().contains(QStringLiteral("Kocası")));
        QVERIFY(page.pages.last().contains(QStringLiteral("Oğlu")));
    }

    // What the window's buttons call: the file dialog offers aile.pdf and
    // saves there, or nowhere when cancelled; printing asks for a printer.
    void theWindowsButtonsAskThenSaveOrPrintThePage() {
        const harzel::statute::FamilyTree tree = familyTreeOf(R"({"sex": "male", "spouse": true})");
        const auto comparison = harzel::family::compareFamily(tree, std::nullopt);
        QVERIFY(comparison);
        QWidget window;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("seçilen.pdf"));
        QString offered;
        answerNextDialog<QFileDialog>(window, [&](QFileDialog& dialog) {
            offered = QFileInfo(dialog.selectedFiles().value(0)).fileName();
            dialog.selectFile(path);
            static_cast<QDialog&>(dialog).accept(); // QFileDialog hides its accept
        });
        QCOMPARE(saveFamilyPdfAs(&window, tree, *comparison, QStringLiteral("Ahmet")), path);
        QCOMPARE(offered, QStringLiteral("aile.pdf"));
        QVERIFY(run(QStringLiteral("pdftotext"), {path, "-"}).contains("Mûris: Ahmet"));

        answerNextDialog<QFileDialog>(window, [](QFileDialog& dialog) { dialog.reject(); });
        QVERIFY(saveFamilyPdfAs(&window, tree, *comparison).isEmpty());

        // Printing shows the pages first, in a preview that fits the screen;
        // closed, nothing is printed.
        bool previewed = false;
        answerNextDialog<QPrintPreviewDialog>(window, [&](QPrintPreviewDialog& dialog) {
            previewed = true;
            const QRect room = dialog.screen()->availableGeometry();
            QVERIFY(room.contains(dialog.frameGeometry()));
            QVERIFY(dialog.windowTitle().startsWith(QStringLiteral("Baskı önizleme")));
            // The pages the printer would get, painted as the PDF is.
            const auto* pages = dialog.findChild<QPrintPreviewWidget*>();
            QVERIFY(pages != nullptr);
            QCOMPARE(pages->pageCount(),
                     static_cast<int>(run(QStringLiteral("pdftotext"), {path, "-"}).count('\f')));
            dialog.reject();
        });
        printFamily(&window, tree, *comparison, QStringLiteral("Ahmet"));
        QVERIFY(previewed);
    }

    // The tree is printed large enough to read, its smallest letters at 8
    // pt; wider than the page, it is cut into pieces each as wide as the
    // page at most, which together hold the whole drawing.
    void thePrintedTreeIsLegible() {
        const harzel::statute::FamilyTree tree = familyTreeOf(wideFamily);
        const auto comparison = harzel::family::compareFamily(tree, std::nullopt);
        QVERIFY(comparison);
        const auto document =
            familyDocument(tree, *comparison, QStringLiteral("Ahmet"), QDate(2024, 1, 2));
        const QRegularExpression image(
            QStringLiteral("<img src=\"harzel-family-tree-\\d+\\.png\" width=\"(\\d+)\""));
        int width = 0;
        int pieces = 0;
        for (auto match = image.globalMatch(document->toHtml()); match.hasNext(); ++pieces) {
            const int piece = match.next().captured(1).toInt();
            QVERIFY(piece <= qRound(170 / 25.4 * 96)); // the page's body
            width += piece;
        }
        QCOMPARE(pieces, 2);
        const FamilyTreeLayout layout = layOutFamilyTree(tree, QStringLiteral("Ahmet"));
        // 9 px of the drawing, printed at 96 px to the inch, are 8 pt.
        QVERIFY(std::abs(width - layout.size.width() * 32 / 27) <= pieces);
        QVERIFY(9 * 0.75 * width / layout.size.width() >= 8 - 0.02);
    }

    // Divided from persons and unions, the page draws them, each person
    // once with his part of every estate, at the same legible size.
    void thePageDrawsThePersons() {
        const auto value = treeValueOfJson(QByteArray(R"({"harzel": 2, "deceased": "P1",
            "divided": "2025-06-01", "persons": [
            {"id": "P1", "name": "Ahmet", "sex": "male", "died": "2024-03-10"},
            {"id": "P2", "name": "Ayşe", "sex": "female"}, {"id": "P3", "name": "Mehmet",
             "sex": "male"}, {"id": "P4", "name": "Ali", "sex": "male", "died": "2024-09-01"},
            {"id": "P5", "name": "Zehra", "sex": "female"}, {"id": "P6", "name": "Can",
             "sex": "male"}],
            "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]},
                       {"partners": ["P4", "P5"], "children": ["P6"]}]})"));
        QVERIFY(value.has_value());
        const auto people = harzel::statute::readPeopleDocument(*value);
        QVERIFY(people);
        const auto tree = harzel::statute::deceasedTree(people->people, people->deceased,
                                                        harzel::statute::divisionDate(*people));
        QVERIFY(tree);
        const auto comparison = harzel::family::compareFamily(*tree, std::nullopt);
        QVERIFY(comparison);
        const auto document = familyDocument(*tree, *comparison, QStringLiteral("Ahmet"),
                                             QDate(2025, 6, 2), &*people);
        const QRegularExpression image(
            QStringLiteral("<img src=\"harzel-family-tree-\\d+\\.png\" width=\"(\\d+)\""));
        int width = 0;
        int pieces = 0;
        for (auto match = image.globalMatch(document->toHtml()); match.hasNext(); ++pieces) {
            width += match.next().captured(1).toInt();
        }
        QVERIFY(pieces >= 1);
        const FamilyTreeLayout drawn = layOutFamilyPeople(*people, &*comparison);
        QVERIFY(drawn.ofPersons);
        QCOMPARE(drawn.boxes.size(), std::size_t{6});
        QVERIFY(std::abs(width - drawn.size.width() * 32 / 27) <= pieces);
        // Not the deceased's tree, which is laid out to another width.
        const FamilyTreeLayout treeDrawn = layOutFamilyTree(*tree, QStringLiteral("Ahmet"));
        QVERIFY(std::abs(drawn.size.width() - treeDrawn.size.width()) > 1);
    }

    // A usufruct stands in its own columns on the page too, with its note;
    // a family of another school names it over its table and its reasons.
    void thePageShowsTheUsufructAndTheSchool_data() {
        QTest::addColumn<QByteArray>("tree");
        QTest::addColumn<int>("school");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("1950, the widow's usufruct")
            << QByteArray(R"({"sex": "male", "deathDate": "1950-03-12",
                 "spouseChoice": "usufruct", "spouse": {"alive": true, "name": "Ayşe"},
                 "children": [{"alive": true, "name": "Ali", "sex": "male"}]})")
            << static_cast<int>(harzel::School::hanafi)
            << QStringList{"Hanefî hukukuna göre taksim", "İntifa\nİntifa yükü",
                           "İntifa hakkı sahibinin ölümüyle sona erer, mirasçılarına geçmez "
                           "(TMK 796); 743 m. 445 uyarınca irada çevrilmesi istenebilir."}
            << QStringList{"(intifa", "mezhebine göre taksim"};
        QTest::newRow("Shafi'i, the grandfather with a brother")
            << QByteArray(R"({"sex": "male", "father": {"alive": false},
                 "siblings": [{"alive": true, "name": "Ali", "sex": "male"}],
                 "grandparents": {"paternalGrandfather": {"alive": true, "name": "Dede",
                                                          "sex": "male"}}})")
            << static_cast<int>(harzel::School::shafii)
            << QStringList{"Şâfiî mezhebine göre taksim", "Şâfiî payı", "Şâfiî mezhebi\n",
                           "Babasının babası: Şâfiî mezhebine göre dede kardeşlerle bir erkek "
                           "kardeş gibi paylaşır (mukâseme)",
                           "Aile Şâfiî mezhebine göre bölündü."}
            << QStringList{"İntifa", "Hanefî hukukuna göre taksim", "Hanefî payı"};
    }

    void thePageShowsTheUsufructAndTheSchool() {
        QFETCH(QByteArray, tree);
        QFETCH(int, school);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        const harzel::statute::FamilyTree family = familyTreeOf(tree);
        const auto comparison = harzel::family::compareFamily(
            family, std::nullopt, {static_cast<harzel::School>(school)});
        QVERIFY2(comparison, comparison ? "" : comparison.refusal().message.c_str());
        const QString text =
            familyDocument(family, *comparison, QStringLiteral("Ahmet"), QDate(2025, 1, 2))
                ->toPlainText();
        for (const QString& part : shown) {
            QVERIFY2(text.contains(part), qPrintable(part));
        }
        for (const QString& part : absent) {
            QVERIFY2(!text.contains(part), qPrintable(part));
        }
    }

    void withoutHeirsThereIsNoSheetToSign() {
        FamilyComparisonModel table;
        const SavedPage page =
            saved(R"({"sex": "male"})", std::nullopt, QStringLiteral("Ahmet"), table);
        QCOMPARE(page.pages.size(), 1);
        QVERIFY(page.pages[0].contains(QStringLiteral("Devlete kalan (TMK 501): 1")));
        QVERIFY(!page.pages[0].contains(QStringLiteral("Rızaî taksim")));
    }

    void aFileThatCannotBeWrittenIsReported() {
        const harzel::statute::FamilyTree tree = familyTreeOf(R"({"sex": "male", "spouse": true})");
        const auto comparison = harzel::family::compareFamily(tree, std::nullopt);
        QVERIFY(comparison);
        const QString path = QStringLiteral("/nonexistent-harzel-folder/aile.pdf");
        const std::optional<SaveProblem> problem = saveFamilyPdf(path, tree, *comparison);
        QVERIFY(problem);
        QCOMPARE(pdfProblemMessage(path, *problem),
                 QStringLiteral("PDF kaydedilemedi: '/nonexistent-harzel-folder/aile.pdf' "
                                "açılamıyor (Böyle bir dosya ya da dizin yok)"));
    }
};

QTEST_MAIN(FamilyPageTest)
#include "FamilyPageTest.moc"
