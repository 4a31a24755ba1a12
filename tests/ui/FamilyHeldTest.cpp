// SPDX-License-Identifier: GPL-3.0-or-later
// The family window for heirs not yet known and deaths together: the marks
// of a person (in the womb, missing, dead in one event, after another) set
// from the window's own fields, undone, saved and opened; "Hesapla" on a
// family with the widow pregnant and on one with a missing son holds what
// the command line holds (--family X --json); two persons dead in one
// event do not inherit from each other unless the order is given; and the
// page of a held family.
#include "DivisionPage.h"
#include "FamilyComparisonView.h"
#include "FamilyEditor.h"
#include "FamilyPage.h"
#include "FamilyWindow.h"
#include "HeldFamilyView.h"
#include "PeopleModel.h"
#include "harzel/HeldReport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeView>

namespace {

// The widow with child, and a son: Ebû Yûsuf's one child, a son's share kept.
const QByteArray pregnantWidow = R"({"harzel": 2, "deceased": "P1", "divided": "2025-06-01",
 "persons": [{"id": "P1", "name": "Ahmet", "sex": "male", "died": "2024-03-10"},
             {"id": "P2", "name": "Ayşe", "sex": "female"},
             {"id": "P3", "name": "Mehmet", "sex": "male"},
             {"id": "P4", "name": "Bebek", "unborn": true}],
 "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]}],
 "estate": "960000"})";

// A wife, a missing son and a daughter.
const QByteArray missingSon = R"({"harzel": 2, "deceased": "P1", "divided": "2025-06-01",
 "persons": [{"id": "P1", "name": "Hasan", "sex": "male", "died": "2023-11-02"},
             {"id": "P2", "name": "Fatma", "sex": "female"},
             {"id": "P3", "name": "Ali", "sex": "male", "missing": true},
             {"id": "P4", "name": "Zehra", "sex": "female"}],
 "unions": [{"partners": ["P1", "P2"], "children": ["P3", "P4"]}]})";

// A father and his son found a day after him under the same ruins; the
// son's son and the father's wife alive.
const QByteArray earthquake = R"({"harzel": 2, "deceased": "P1", "divided": "2000-06-01",
 "persons": [{"id": "P1", "name": "Kemal", "sex": "male", "died": "1999-08-17"},
             {"id": "P2", "name": "Emine", "sex": "female"},
             {"id": "P3", "name": "Murat", "sex": "male", "died": "1999-08-18"},
             {"id": "P4", "name": "Selin", "sex": "female"},
             {"id": "P5", "name": "Can", "sex": "male"}],
 "unions": [{"partners": ["P1", "P2"], "children": ["P3"]},
            {"partners": ["P3", "P4"], "children": ["P5"]}]})";

QString writeFamily(const QTemporaryDir& dir, const char* name, const QByteArray& json) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size()) {
        return {};
    }
    return path;
}

QJsonObject cliJson(const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(HARZEL_CLI_PATH), arguments);
    if (!cli.waitForFinished(30000) || cli.exitCode() != 0) {
        qWarning("harzel-cli failed: %s", cli.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
}

QString cliText(const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(HARZEL_CLI_PATH), arguments);
    cli.waitForFinished(30000);
    return QString::fromUtf8(cli.readAllStandardOutput());
}

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The text of the list's cell of the person with the id.
QString barOf(const FamilyEditor& editor, const char* id) {
    return editor.model->index(editor.model->rowOf(id), PeopleModel::barColumn).data().toString();
}

const harzel::statute::PersonRecord& personOf(const FamilyEditor& editor, const char* id) {
    return editor.model->person(editor.model->rowOf(id));
}

} // namespace

class FamilyHeldTest : public QObject {
    Q_OBJECT

private slots:
    // Each mark from its field, by the keyboard where it is a box to tick:
    // in the document, in the list, undone and done again, saved and opened.
    void marksOfAPerson() {
        QTemporaryDir dir;
        TAileForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        FamilyEditor& editor = *form.editor;
        editor.deceasedEdit->setText(QStringLiteral("Ahmet"));
        editor.deceasedSexBox->setCurrentIndex(1);
        editor.deathDateEdit->setText(QStringLiteral("10.03.2024"));
        editor.select(0);
        editor.addSpouse(); // P2
        editor.select(0);
        editor.addChild(); // P3
        editor.nameEdit->setText(QStringLiteral("Bebek"));
        QVERIFY(editor.unbornCheck->isEnabled());
        editor.unbornCheck->setFocus();
        QTest::keyClick(editor.unbornCheck, Qt::Key_Space);
        QVERIFY(personOf(editor, "P3").unborn);
        QCOMPARE(barOf(editor, "P3"), QStringLiteral("ana karnında"));
        // The child in the womb has no dates, and is not missing besides.
        QVERIFY(!editor.bornEdit->isEnabled());
        QVERIFY(!editor.diedEdit->isEnabled());
        QVERIFY(!editor.missingCheck->isEnabled());
        form.undoAction->trigger();
        QVERIFY(!personOf(editor, "P3").unborn);
        form.redoAction->trigger();
        QVERIFY(personOf(editor, "P3").unborn);

        // The deceased cannot be marked; the spouse alive cannot die in an event.
        editor.select(0);
        QVERIFY(!editor.unbornCheck->isEnabled());
        QVERIFY(!editor.missingCheck->isEnabled());
        QVERIFY(editor.eventEdit->isEnabled()); // he died: in an event, maybe
        editor.select(editor.model->rowOf("P2"));
        QVERIFY(!editor.unbornCheck->isEnabled()); // no child of a union
        QVERIFY(!editor.eventEdit->isEnabled());
        editor.missingCheck->setFocus();
        QTest::keyClick(editor.missingCheck, Qt::Key_Space);
        QVERIFY(personOf(editor, "P2").missing);
        QVERIFY(!editor.diedEdit->isEnabled());
        QCOMPARE(barOf(editor, "P2"), QStringLiteral("mefkûd"));

        // A brother dead in one event with the deceased, after him.
        editor.select(0);
        editor.eventEdit->setText(QStringLiteral("deprem"));
        editor.addSibling(); // P4
        editor.nameEdit->setText(QStringLiteral("Veli"));
        editor.diedEdit->setText(QStringLiteral("10.03.2024"));
        QVERIFY(editor.eventEdit->isEnabled());
        editor.eventEdit->setText(QStringLiteral("deprem"));
        const int ahmet = editor.diedAfterBox->findText(QStringLiteral("Ahmet"));
        QVERIFY(ahmet > 0);
        editor.diedAfterBox->setFocus();
        editor.diedAfterBox->setCurrentIndex(ahmet);
        editor.diedAfterBox->activated(ahmet);
        QCOMPARE(personOf(editor, "P4").event, std::string("deprem"));
        QCOMPARE(personOf(editor, "P4").diedAfter, std::string("P1"));
        QCOMPARE(barOf(editor, "P4"),
                 QStringLiteral("aynı olayda öldü: deprem; Ahmet ölümünden sonra öldü"));

        const QString path = dir.filePath(QStringLiteral("marks.harzel"));
        QCOMPARE(form.writeFile(path), QString());
        TAileForm opened;
        QCOMPARE(opened.readFile(path), QString());
        const FamilyEditor& shown = *opened.editor;
        QVERIFY(personOf(shown, "P3").unborn);
        QVERIFY(personOf(shown, "P2").missing);
        QCOMPARE(personOf(shown, "P1").event, std::string("deprem"));
        QCOMPARE(personOf(shown, "P4").event, std::string("deprem"));
        QCOMPARE(personOf(shown, "P4").diedAfter, std::string("P1"));
        // The opened person's fields show his marks.
        opened.editor->select(shown.model->rowOf("P4"));
        QCOMPARE(shown.eventEdit->text(), QStringLiteral("deprem"));
        QCOMPARE(shown.diedAfterBox->currentText(), QStringLiteral("Ahmet"));
        opened.editor->select(shown.model->rowOf("P3"));
        QVERIFY(shown.unbornCheck->isChecked());
    }

    // "Hesapla" on a family waiting on an heir: what is paid now and kept
    // back is the command line's for the same file, and the held result
    // stands in place of the comparison, with the Civil Code's side.
    // A child whose sex cannot be told, marked by the keyboard: his sex
    // goes unknown and cannot be chosen; Hesapla gives each the worse of
    // his two states as the command line does, and the companions' view
    // beside it.
    void aHermaphroditeChild() {
        QTemporaryDir dir;
        TAileForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        FamilyEditor& editor = *form.editor;
        editor.deceasedEdit->setText(QStringLiteral("Ahmet"));
        editor.deceasedSexBox->setCurrentIndex(1);
        editor.deathDateEdit->setText(QStringLiteral("10.03.2024"));
        editor.select(0);
        editor.addChild(); // P2
        editor.nameEdit->setText(QStringLiteral("Ali"));
        editor.sexBox->setCurrentIndex(1);
        emit editor.sexBox->activated(1);
        editor.select(0);
        editor.addChild(); // P3
        editor.nameEdit->setText(QStringLiteral("Deniz"));
        editor.sexBox->setCurrentIndex(2);
        emit editor.sexBox->activated(2);
        QVERIFY(!editor.companionsCheck->isEnabled());
        editor.hermaphroditeCheck->setFocus();
        QTest::keyClick(editor.hermaphroditeCheck, Qt::Key_Space);
        QCOMPARE(personOf(editor, "P3").hermaphrodite,
                 harzel::statute::HermaphroditeMark::abuHanifa);
        QCOMPARE(personOf(editor, "P3").sex, harzel::statute::Sex::unknown);
        QVERIFY(!editor.sexBox->isEnabled());
        QVERIFY(!editor.missingCheck->isEnabled());
        QVERIFY(editor.companionsCheck->isEnabled());
        QCOMPARE(barOf(editor, "P3"), QStringLiteral("hünsâ"));

        const QString path = dir.filePath(QStringLiteral("hunsa.harzel"));
        QCOMPARE(form.writeFile(path), QString());
        QCOMPARE(form.compare(), QString());
        QVERIFY(form.heldFamily().has_value());
        const QJsonObject cli = cliJson({QStringLiteral("--family"), path, QStringLiteral("--law"),
                                         QStringLiteral("hanafi"), QStringLiteral("--json")});
        const harzel::HeldDivision& held = form.heldFamily()->hanafi;
        QCOMPARE(held.denominator, cli.value(QStringLiteral("denominator")).toInteger());
        const QJsonArray now = cli.value(QStringLiteral("now")).toArray();
        QCOMPARE(static_cast<qsizetype>(held.shares.size()), now.size());
        for (qsizetype i = 0; i < now.size(); ++i) {
            QCOMPARE(held.shares[static_cast<std::size_t>(i)].now,
                     now[i].toObject().value(QStringLiteral("share")).toInteger());
        }
        // As a male he would halve with Ali; as a female a third: the third.
        QCOMPARE(held.shares.back().now * 3, held.denominator);

        editor.select(editor.model->rowOf("P3"));
        editor.companionsCheck->setFocus();
        QTest::keyClick(editor.companionsCheck, Qt::Key_Space);
        QCOMPARE(personOf(editor, "P3").hermaphrodite,
                 harzel::statute::HermaphroditeMark::companions);
        QCOMPARE(barOf(editor, "P3"), QStringLiteral("hünsâ (İmâmeyn görüşü)"));
        QCOMPARE(form.compare(), QString());
        // Half of a half and half of a third: five twelfths.
        const harzel::HeldDivision& companions = form.heldFamily()->hanafi;
        QCOMPARE(companions.shares.back().now * 12, companions.denominator * 5);
        QCOMPARE(form.writeFile(path), QString());
        TAileForm opened;
        QCOMPARE(opened.readFile(path), QString());
        QCOMPARE(personOf(*opened.editor, "P3").hermaphrodite,
                 harzel::statute::HermaphroditeMark::companions);
    }

    void heldResult_data() {
        QTest::addColumn<QByteArray>("family");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("pregnant widow")
            << pregnantWidow
            << QStringList{"Çocuk oğlan doğarsa", "Çocuk kız doğarsa", "Çocuk ölü doğarsa"};
        QTest::newRow("missing son")
            << missingSon << QStringList{"Mefkûd sağ ise", "Mefkûd ölmüş ise"};
    }
    void heldResult() {
        QFETCH(QByteArray, family);
        QFETCH(QStringList, headings);
        QTemporaryDir dir;
        const QString path = writeFamily(dir, "held.harzel", family);
        TAileForm form;
        QCOMPARE(form.readFile(path), QString());
        QCOMPARE(form.compare(), QString());
        QVERIFY(form.heldFamily().has_value());
        QVERIFY(!form.comparison().has_value());
        QVERIFY(form.comparisonView->isHidden());
        QVERIFY(form.printButton->isEnabled());
        const harzel::HeldDivision& held = form.heldFamily()->hanafi;

        const QJsonObject cli = cliJson({QStringLiteral("--family"), path, QStringLiteral("--law"),
                                         QStringLiteral("hanafi"), QStringLiteral("--json")});
        QCOMPARE(cli.value(QStringLiteral("outcome")).toString(), QStringLiteral("reserved"));
        QCOMPARE(held.denominator, cli.value(QStringLiteral("denominator")).toInteger());
        QCOMPARE(held.reserve, cli.value(QStringLiteral("reserve")).toInteger());
        const QJsonArray now = cli.value(QStringLiteral("now")).toArray();
        QCOMPARE(static_cast<qsizetype>(held.shares.size()), now.size());
        const QString shown = form.heldView->text->toPlainText();
        for (qsizetype i = 0; i < now.size(); ++i) {
            const QJsonObject line = now[i].toObject();
            const harzel::HeldShare& share = held.shares[static_cast<std::size_t>(i)];
            QCOMPARE(QString::fromStdString(share.personKey),
                     line.value(QStringLiteral("key")).toString());
            QCOMPARE(share.now, line.value(QStringLiteral("share")).toInteger());
            QVERIFY2(shown.contains(line.value(QStringLiteral("label")).toString()),
                     qPrintable(shown));
        }
        for (const QString& heading : headings) {
            QVERIFY2(shown.contains(heading), qPrintable(heading));
        }
        QVERIFY(shown.contains(utf8(harzel::heldNowCaption)));
        QVERIFY(shown.contains(utf8(harzel::heldReserveCaption)));
        // The Civil Code's sentence is the command line's.
        const QString statute = cliText(
            {QStringLiteral("--family"), path, QStringLiteral("--law"), QStringLiteral("medeni")});
        const QString lead = statute.section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(!lead.isEmpty() && shown.contains(lead), qPrintable(statute));
        for (const std::string& note : form.heldFamily()->notes) {
            QVERIFY2(shown.contains(QString::fromStdString(note)), note.c_str());
        }
        // A change of the family takes the result away.
        form.editor->nameEdit->setText(QStringLiteral("Başka"));
        QVERIFY(!form.heldFamily().has_value());
        QVERIFY(!form.printButton->isEnabled());
    }

    // With the estate each person's amount now and the reserve's, the
    // command line's, and the guarantor asked of those paid now.
    void pregnantWidowInMoney() {
        QTemporaryDir dir;
        const QString path = writeFamily(dir, "pregnant.harzel", pregnantWidow);
        TAileForm form;
        QCOMPARE(form.readFile(path), QString());
        QCOMPARE(form.compare(), QString());
        const QJsonObject cli = cliJson({QStringLiteral("--family"), path, QStringLiteral("--law"),
                                         QStringLiteral("hanafi"), QStringLiteral("--json")});
        const harzel::family::HeldFamily& held = *form.heldFamily();
        const QJsonArray now = cli.value(QStringLiteral("now")).toArray();
        QCOMPARE(static_cast<qsizetype>(held.amounts->lines.size()), now.size() + 1);
        const QString html = heldFamilyHtml(held);
        const auto kurus = [](const QJsonValue& amount) {
            return qRound64(amount.toString().toDouble() * 100);
        };
        for (qsizetype i = 0; i < now.size(); ++i) {
            const harzel::Kurus paid = held.amounts->lines[static_cast<std::size_t>(i)].perPerson;
            QCOMPARE(paid, kurus(now[i].toObject().value(QStringLiteral("amount"))));
            if (paid > 0) {
                QVERIFY2(html.contains(liraAmount(paid).toHtmlEscaped()), qPrintable(html));
            }
        }
        QCOMPARE(held.amounts->lines.back().total,
                 kurus(cli.value(QStringLiteral("reserveAmount"))));
        QVERIFY(html.contains(liraAmount(held.amounts->lines.back().total).toHtmlEscaped()));
        const QString shown = form.heldView->text->toPlainText();
        QVERIFY2(shown.contains(QStringLiteral("kefil istenir")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("TMK 643/1")), qPrintable(shown));
    }

    // Another school chosen: the held result says it is Hanafi law's.
    void heldByHanafiAlone() {
        QTemporaryDir dir;
        QByteArray shafii = pregnantWidow;
        shafii.replace("\"estate\"", "\"school\": \"shafii\", \"estate\"");
        TAileForm form;
        QCOMPARE(form.readFile(writeFamily(dir, "shafii.harzel", shafii)), QString());
        QCOMPARE(form.compare(), QString());
        QVERIFY(form.heldView->text->toPlainText().startsWith(
            QStringLiteral("Henüz bilinmeyen mirasçısı olan aile Hanefî mezhebine göre "
                           "bekletilir; seçilen Şâfiî mezhebi bu taksime uygulanmaz.")));
    }

    // Father and son in one event: the son does not inherit from him (his
    // share is no later death's), unless he is known to have died after.
    void deathsInOneEvent_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("after");
        QTest::addColumn<bool>("sonInherits");
        QTest::newRow("a day apart") << QString() << false << true;
        QTest::newRow("one event") << QStringLiteral("deprem") << false << false;
        QTest::newRow("one event, the son after") << QStringLiteral("deprem") << true << true;
    }
    void deathsInOneEvent() {
        QFETCH(QString, event);
        QFETCH(bool, after);
        QFETCH(bool, sonInherits);
        QTemporaryDir dir;
        TAileForm form;
        QCOMPARE(form.readFile(writeFamily(dir, "quake.harzel", earthquake)), QString());
        FamilyEditor& editor = *form.editor;
        for (const char* id : {"P1", "P3"}) {
            editor.select(editor.model->rowOf(id));
            editor.eventEdit->setText(event);
        }
        if (after) {
            const int kemal = editor.diedAfterBox->findData(QStringLiteral("P1"));
            editor.diedAfterBox->setCurrentIndex(kemal);
            editor.diedAfterBox->activated(kemal);
        }
        QCOMPARE(form.compare(), QString());
        QVERIFY(form.comparison().has_value());
        QCOMPARE(form.comparison()->laterDeaths.size(), sonInherits ? 1U : 0U);
        // The grandson takes in his father's place, or from his estate.
        bool grandson = false;
        for (const harzel::family::ComparedPerson& person : form.comparison()->persons) {
            grandson = grandson || (person.key == "P5" && !person.hanafi.isZero());
        }
        QVERIFY(grandson);
    }

    // The page of the held family: whose estate, what is paid now and kept
    // and why, each outcome; saved as a PDF.
    void heldPage() {
        QTemporaryDir dir;
        TAileForm form;
        QCOMPARE(form.readFile(writeFamily(dir, "pregnant.harzel", pregnantWidow)), QString());
        QCOMPARE(form.compare(), QString());
        const auto page = heldFamilyDocument(harzel::statute::FamilyTree{}, *form.heldFamily(),
                                             QStringLiteral("Ahmet"), QDate(2025, 6, 2));
        const QString text = page->toPlainText();
        for (const QString& expected :
             {QStringLiteral("Mûris: Ahmet"), QStringLiteral("Tarih: 02.06.2025"),
              QStringLiteral("Hanefî hukuku"), QStringLiteral("Şimdi verilenler"),
              QStringLiteral("Bekletilen"), QStringLiteral("Çocuk kız doğarsa"),
              QStringLiteral("Türk Medeni Kanunu"),
              QStringLiteral("Ana rahmindeki çocuk (Bebek (P4)) doğmadan Medeni Kanun'a göre "
                             "paylaştırma yapılmaz; her ihtimalin taksimi:")}) {
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral("\n") + text));
        }
        const QString pdf = dir.filePath(QStringLiteral("aile.pdf"));
        QVERIFY(!form.savePagePdf(pdf).has_value());
        QFile saved(pdf);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.read(5), QByteArray("%PDF-"));
    }
};

QTEST_MAIN(FamilyHeldTest)
#include "FamilyHeldTest.moc"
