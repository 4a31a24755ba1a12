// SPDX-License-Identifier: GPL-3.0-or-later
// The family's two divisions side by side: the table's cells for three
// families are the command line's figures (--family X --law both --json),
// the model keeps Qt's rules through every change, a usufruct and its burden
// stand in their own columns, a school names its share's column, and the
// view shows the disposable part and the note on a division by consent
// under the table.
#include "harzel/FamilyComparison.h"

#include "FamilyComparisonModel.h"
#include "FamilyComparisonView.h"
#include "FamilyTrees.h"
#include "harzel/Amounts.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QTableView>
#include <QTemporaryFile>
#include <QTest>

namespace {

using harzel::EstateFigures;
using harzel::family::FamilyComparison;

// A wife, a son, a predeceased daughter's two children and an adopted
// daughter; the father dead with a son by another wife, the mother alive,
// an unworthy full brother, an uncle with his son and the grandmother.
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
    "paternalChildren": [{"alive": true, "name": "Rıza", "sex": "male", "children": [
      {"alive": true, "name": "Kemal", "sex": "male"}]}],
    "maternalGrandmother": {"alive": true, "name": "Emine"}}
})";

// The husband and a predeceased daughter's son, who is distant kindred
// under Hanafi law and a descendant under the Civil Code.
const QByteArray daughtersSon = R"({
  "sex": "female",
  "spouse": {"alive": true, "name": "Kadir"},
  "children": [{"alive": false, "sex": "female", "children": [
    {"alive": true, "name": "Torun", "sex": "male"}]}]
})";

// A wife, the mother and a full brother in the father's place, for a death
// in 2005, when a brother still had a reserved share.
const QByteArray motherAndBrother = R"({
  "sex": "male", "deathDate": "2005-03-01",
  "spouse": {"alive": true, "name": "Leyla"},
  "father": {"alive": false, "name": "Yusuf"},
  "mother": {"alive": true, "name": "Meryem"},
  "siblings": [{"alive": true, "name": "Kemal", "sex": "male"}]
})";

QString runCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(HARZEL_CLI_PATH), arguments);
    if (!cli.waitForFinished(30000) || cli.exitCode() != 0) {
        qWarning("harzel-cli failed: %s", cli.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(cli.readAllStandardOutput());
}

// "1400.50" as kuruş.
harzel::Kurus kurusOf(const QString& amount) {
    QString digits = amount;
    return digits.remove(QLatin1Char('.')).toLongLong();
}

QString lira(const QJsonValue& amount) {
    return QString::fromStdString(harzel::liraText(kurusOf(amount.toString())));
}

FamilyComparison compared(const QByteArray& tree, const std::optional<EstateFigures>& figures,
                          harzel::SchoolChoice school = {}) {
    const auto comparison = harzel::family::compareFamily(familyTreeOf(tree), figures, school);
    if (!comparison) {
        QTest::qFail(comparison.refusal().message.c_str(), __FILE__, __LINE__);
        return {};
    }
    return *comparison;
}

harzel::family::ComparedPerson person(std::string key, std::string name,
                                      harzel::statute::Fraction hanafi,
                                      harzel::statute::Fraction statutory) {
    harzel::family::ComparedPerson person;
    person.key = std::move(key);
    person.name = std::move(name);
    person.hanafi = hanafi;
    person.statutory = statutory;
    person.reserved = statutory * harzel::statute::Fraction(1, 2);
    person.hanafiReason = "Oğlu: asabe olarak kalanı alır.";
    person.statutoryBasis = "altsoy (TMK 495)";
    return person;
}

} // namespace

class FamilyComparisonTest : public QObject {
    Q_OBJECT

private slots:
    void theModelKeepsQtsRulesThroughEveryChange() {
        FamilyComparisonModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        using harzel::statute::Fraction;
        FamilyComparison comparison;
        comparison.persons = {person("C1", "Mehmet", Fraction(2, 3), Fraction(1, 2)),
                              person("children[1]", "", Fraction(1, 3), Fraction(1, 2))};
        comparison.disposable = Fraction(1, 2);
        model.setComparison(comparison);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 7);
        QCOMPARE(model.data(model.index(1, 0), Qt::DisplayRole).toString(),
                 QStringLiteral("children[1]"));
        QCOMPARE(model.data(model.index(0, 6), Qt::DisplayRole).toString(), QStringLiteral("1/6"));
        QCOMPARE(model.data(model.index(1, 6), Qt::DisplayRole).toString(), QStringLiteral("-1/6"));
        QCOMPARE(model.disposableText(), QStringLiteral("Tasarruf nisabı: 1/2"));

        // With an estate the two amount columns stand last.
        comparison.persons[0].hanafiAmount = 125000050;
        comparison.persons[0].statutoryAmount = 93750038;
        comparison.persons[1].hanafiAmount = 0;
        comparison.persons[1].statutoryAmount = 93750037;
        comparison.statutoryAmounts.emplace();
        comparison.statutoryAmounts->disposable = 93750037;
        model.setComparison(comparison);
        QCOMPARE(model.columnCount(), 9);
        QStringList headers;
        for (int column = 0; column < model.columnCount(); ++column) {
            headers << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        QCOMPARE(headers,
                 QStringList({"Kişi", "Hanefî payı", "Gerekçe", "Medenî Kanun payı", "Saklı pay",
                              "Dayanak (madde)", "Fark", "Hanefî tutar", "Kanun tutarı"}));
        QCOMPARE(model.data(model.index(0, 7), Qt::DisplayRole).toString(),
                 QStringLiteral("1.250.000,50 TL"));
        QCOMPARE(model.data(model.index(1, 7), Qt::DisplayRole).toString(),
                 QStringLiteral("0,00 TL"));
        QCOMPARE(model.data(model.index(0, 7), Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignVCenter | Qt::AlignRight);
        QCOMPARE(model.disposableText(), QStringLiteral("Tasarruf nisabı: 1/2 (937.500,37 TL)"));

        model.clear();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 7);
        QVERIFY(model.disposableText().isEmpty());
    }

    void theCellsAreTheCommandLinesFigures_data() {
        QTest::addColumn<QByteArray>("tree");
        QTest::addColumn<QStringList>("estateArguments");
        // Each person as the table names him: by name and place, else by his
        // place alone.
        QTest::addColumn<QStringList>("persons");
        // 1.000.000 TL less 5.000,50 TL funeral costs, 20.000 TL debts and a
        // bequest of 400.000 TL, above both the third and the disposable part.
        QTest::newRow("wide family, estate and deductions")
            << wideFamily << QStringList{"--estate", "1000000", "--funeral", "5000.50",
                                         "--debts",  "20000",   "--bequest", "400000"}
            << QStringList{"Ayşe, karısı",
                           "Mehmet, oğlu",
                           "Ali, torunu",
                           "Torunu",
                           "Zeynep, kızı",
                           "Hatice, annesi",
                           "Fatma, kızı",
                           "Hasan, babası",
                           "Veli, baba bir erkek kardeşi",
                           "Osman, erkek kardeşi",
                           "Rıza, amcası",
                           "Kemal, kuzeni",
                           "Emine, anneannesi"};
        QTest::newRow("daughter's son, distant kindred")
            << daughtersSon << QStringList{"--estate", "750000.75"}
            << QStringList{"Kadir, kocası", "Torun, torunu", "Kızı"};
        QTest::newRow("mother and a brother, no estate")
            << motherAndBrother << QStringList{}
            << QStringList{"Leyla, karısı", "Meryem, annesi", "Kemal, erkek kardeşi",
                           "Yusuf, babası"};
    }

    void theCellsAreTheCommandLinesFigures() {
        QFETCH(QByteArray, tree);
        QFETCH(QStringList, estateArguments);
        QFETCH(QStringList, persons);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(tree);
        file.close();
        const QJsonObject cli =
            QJsonDocument::fromJson(
                runCli(QStringList{"--family", file.fileName(), "--law", "both", "--json"} +
                       estateArguments)
                    .toUtf8())
                .object();
        const QJsonArray rows = cli.value(QStringLiteral("compare")).toArray();

        std::optional<EstateFigures> figures;
        if (!estateArguments.isEmpty()) {
            figures.emplace();
            for (qsizetype i = 0; i + 1 < estateArguments.size(); i += 2) {
                const harzel::Kurus amount = qRound64(estateArguments[i + 1].toDouble() * 100);
                const QString& option = estateArguments[i];
                (option == "--estate"    ? figures->gross
                 : option == "--funeral" ? figures->funeral
                 : option == "--debts"   ? figures->debts
                                         : figures->bequest) = amount;
            }
        }
        FamilyComparisonModel model;
        const harzel::statute::FamilyTree familyTree = familyTreeOf(tree);
        model.setComparison(compared(tree, figures), &familyTree);
        QCOMPARE(model.hasAmounts(), figures.has_value());
        QStringList shown;
        for (const FamilyComparisonRow& row : model.rows()) {
            shown << row.person;
        }
        // Everyone of the family, named by name and place: those who take,
        // as the command line lists them, then those who take nothing.
        QCOMPARE(shown, persons);
        QVERIFY(rows.size() <= model.rowCount());

        // Each person's reserved share as the Civil Code's side names it.
        QHash<QString, QString> reserved;
        for (const QJsonValue& heir : cli.value("statutory").toObject().value("heirs").toArray()) {
            reserved[heir["key"].toString()] = heir["reserved"].toString();
        }
        for (int i = 0; i < model.rowCount(); ++i) {
            const FamilyComparisonRow& row = model.rows()[static_cast<std::size_t>(i)];
            // Every row says why under each law, a zero too, with its source.
            QVERIFY2(!row.reason.isEmpty(), qPrintable(row.person));
            QVERIFY2(row.basis.contains("TMK"), qPrintable(row.person + ": " + row.basis));
            QVERIFY2(!row.person.contains(QLatin1Char('[')), qPrintable(row.person));
            if (i >= rows.size()) {
                QCOMPARE(row.hanafi, QStringLiteral("0"));
                QCOMPARE(row.statutory, QStringLiteral("0"));
                continue;
            }
            const QJsonObject expected = rows[i].toObject();
            const QString key = expected["key"].toString();
            QCOMPARE(row.key, key);
            QCOMPARE(row.hanafi, expected["hanafi"].toString());
            QCOMPARE(row.statutory, expected["statutory"].toString());
            QCOMPARE(row.difference, expected["difference"].toString());
            QCOMPARE(row.reserved, reserved.value(key, QStringLiteral("0")));
            QCOMPARE(row.hanafiAmount, figures ? lira(expected["hanafiAmount"]) : QString());
            QCOMPARE(row.statutoryAmount, figures ? lira(expected["statutoryAmount"]) : QString());
            // The cells the view shows are the row's.
            QCOMPARE(model.data(model.index(i, 1), Qt::DisplayRole).toString(), row.hanafi);
            QCOMPARE(model.data(model.index(i, 5), Qt::DisplayRole).toString(), row.basis);
        }
    }

    // A death under the 1926 text: the column names the law of the date,
    // and each usufruct and the part of each share it burdens stand in
    // columns of their own beside the ownership shares, never in them.
    void anEarlierLawNamesItsColumnAndShowsTheUsufruct_data() {
        QTest::addColumn<QByteArray>("tree");
        QTest::addColumn<QStringList>("statutory");
        QTest::addColumn<QStringList>("usufruct");
        QTest::addColumn<QStringList>("burden");
        QTest::addColumn<QString>("basis");
        // Beside the parents the widow owns a quarter and has the usufruct
        // of half, which burdens the father's three quarters.
        QTest::newRow("1975, the spouse beside the father")
            << QByteArray(R"({"sex": "male", "deathDate": "1975-01-01",
                 "spouse": {"alive": true, "name": "Ayşe"},
                 "father": {"alive": true, "name": "Hasan"}})")
            << QStringList{"1/4", "3/4"} << QStringList{"1/2", "0"} << QStringList{"0", "1/2"}
            << QStringLiteral("ana/baba (743 m. 440)");
        // Beside descendants she chose the usufruct of half: she owns
        // nothing, the children own all, each share burdened by half.
        QTest::newRow("1950, the spouse chose the usufruct")
            << QByteArray(R"({"sex": "male", "deathDate": "1950-03-12", "spouseChoice": "usufruct",
                 "spouse": {"alive": true, "name": "Ayşe"},
                 "children": [{"alive": true, "name": "Ali", "sex": "male"},
                              {"alive": true, "name": "Elif", "sex": "female"}]})")
            << QStringList{"0", "1/2", "1/2"} << QStringList{"1/2", "0", "0"}
            << QStringList{"0", "1/4", "1/4"} << QStringLiteral("altsoy (743 m. 439)");
    }

    void anEarlierLawNamesItsColumnAndShowsTheUsufruct() {
        QFETCH(QByteArray, tree);
        QFETCH(QStringList, statutory);
        QFETCH(QStringList, usufruct);
        QFETCH(QStringList, burden);
        QFETCH(QString, basis);
        TFamilyComparisonView view;
        view.showComparison(compared(tree, std::nullopt));
        const FamilyComparisonModel& model = view.model();
        QVERIFY(model.hasUsufruct());
        QStringList headers;
        for (int column = 0; column < model.columnCount(); ++column) {
            headers << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        QCOMPARE(headers,
                 (QStringList{"Kişi", "Hanefî payı", "Gerekçe", "Kanun payı: 743, 1926 metni",
                              "İntifa", "İntifa yükü", "Saklı pay", "Dayanak (madde)", "Fark"}));
        for (int row = 0; row < statutory.size(); ++row) {
            QCOMPARE(model.data(model.index(row, 3), Qt::DisplayRole).toString(), statutory[row]);
            QCOMPARE(model.data(model.index(row, 4), Qt::DisplayRole).toString(), usufruct[row]);
            QCOMPARE(model.data(model.index(row, 5), Qt::DisplayRole).toString(), burden[row]);
        }
        QCOMPARE(model.data(model.index(1, 7), Qt::DisplayRole).toString(), basis);
        // The reason and the article are hidden wherever their columns stand.
        QVERIFY(view.table->isColumnHidden(2));
        QVERIFY(view.table->isColumnHidden(7));
        QVERIFY(!view.table->isColumnHidden(4));
        QVERIFY(!view.usufructLabel->isHidden());
        QCOMPARE(view.usufructLabel->text(),
                 QStringLiteral("İntifa hakkı sahibinin ölümüyle sona erer, mirasçılarına geçmez "
                                "(TMK 796); 743 m. 445 uyarınca irada çevrilmesi istenebilir."));
        // Without a usufruct the columns and the note go again.
        view.showComparison(compared(daughtersSon, std::nullopt));
        QVERIFY(!view.model().hasUsufruct());
        QCOMPARE(view.model().columnOf(FamilyColumn::usufruct), -1);
        QCOMPARE(view.model().columnOf(FamilyColumn::reserved), 4);
        QVERIFY(view.usufructLabel->isHidden());
        QVERIFY(!view.table->isColumnHidden(4));
        QVERIFY(view.table->isColumnHidden(5));
    }

    // A family divided by the Shafi'i school: its share's column and the
    // reasons are the school's.
    void theColumnNamesTheSchool() {
        FamilyComparisonModel model;
        model.setComparison(compared(R"({"sex": "male", "father": {"alive": false},
            "siblings": [{"alive": true, "name": "Ali", "sex": "male"}],
            "grandparents": {"paternalGrandfather": {"alive": true, "name": "Dede",
                                                     "sex": "male"}}})",
                                     std::nullopt, {harzel::School::shafii}));
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Şâfiî payı"));
        QCOMPARE(model.schoolName(), QStringLiteral("Şâfiî"));
        QStringList shares;
        for (const FamilyComparisonRow& row : model.rows()) {
            shares << row.person + QLatin1Char(' ') + row.hanafi;
        }
        QCOMPARE(shares,
                 (QStringList{"Ali, erkek kardeşi 1/2", "Dede, babasının babası 1/2", "Babası 0"}));
        QVERIFY(model.reasonsText(0).startsWith(
            QStringLiteral("Şâfiî: Erkek kardeş: Şâfiî mezhebine göre dede kardeşleri mahcûb "
                           "etmez")));
    }

    void withNobodyToInheritTheViewShowsTheStatesPart() {
        TFamilyComparisonView view;
        EstateFigures figures;
        figures.gross = 50000;
        view.showComparison(compared(R"({"sex": "male", "father": {"alive": false}})", figures));
        // The father, dead before him, is the one row: he takes nothing.
        QCOMPARE(view.table->model()->rowCount(), 1);
        QVERIFY(!view.stateLabel->isHidden());
        QCOMPARE(view.stateLabel->text(), QStringLiteral("Devlete kalan (TMK 501): 1 (500,00 TL)"));
        QCOMPARE(view.disposableLabel->text(), QStringLiteral("Tasarruf nisabı: 1 (500,00 TL)"));
    }

    void theViewShowsTheDisposablePartAndTheConsentNoteUnderTheTable() {
        TFamilyComparisonView view;
        EstateFigures figures;
        figures.gross = 120000000;
        const harzel::statute::FamilyTree tree = familyTreeOf(motherAndBrother);
        view.showComparison(compared(motherAndBrother, figures), &tree);
        QCOMPARE(view.table->model()->rowCount(), 4); // the father, dead before him, takes nothing
        // The wife's reserve is her whole half, the mother's a quarter of her
        // quarter, the brother's an eighth of his quarter (TMK 506, as it
        // stood until 2007): 1 - (1/2 + 1/16 + 1/32) = 13/32.
        QCOMPARE(view.disposableLabel->text(),
                 QStringLiteral("Tasarruf nisabı: 13/32 (487.500,00 TL)"));
        QVERIFY(view.stateLabel->isHidden());
        QCOMPARE(view.consentLabel->text(),
                 QStringLiteral("Rızaî taksim: Terike, ancak bütün mirasçılar razı olursa yazılı "
                                "bir paylaşma sözleşmesiyle Hanefî paylarına göre "
                                "paylaştırılabilir (TMK 676); mirasçılardan biri bile razı "
                                "olmazsa Medenî Kanun payları uygulanır."));
        view.clear();
        QCOMPARE(view.table->model()->rowCount(), 0);
        QVERIFY(view.disposableLabel->text().isEmpty());
    }
};

QTEST_MAIN(FamilyComparisonTest)
#include "FamilyComparisonTest.moc"
