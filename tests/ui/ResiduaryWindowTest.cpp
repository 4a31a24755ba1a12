// The residuary-selection window: where its "OK" leads, what a further press
// gives, and what its close box does.
#include "Application.h"
#include "Estates.h"
#include "WindowDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

class ResiduaryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void okLeadsToTheResultOrToTheDistantKindred_data() {
        QTest::addColumn<QString>("box"); // the one heir typed, if any
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("radio");      // 0: none marked
        QTest::addColumn<QString>("report"); // empty: the distant kindred
        QTest::newRow("husband alone, two paternal uncles")
            << QStringLiteral("Editz") << QStringLiteral("2") << 3 << husbandAndTwoUnclesReport;
        QTest::newRow("daughter alone, nobody more distant")
            << QStringLiteral("Editk") << QStringLiteral("0") << 0
            << QStringLiteral("1  tane  KIZ              1/1\r\nBU BIR REDDIYYE MESELESIDIR\r\n");
        QTest::newRow("husband alone, nobody more distant")
            << QStringLiteral("Editz") << QStringLiteral("0") << 0 << QString();
        QTest::newRow("husband alone, a class marked but count 0")
            << QStringLiteral("Editz") << QStringLiteral("0") << 5 << QString();
        QTest::newRow("nobody, count zero") << QString() << QStringLiteral("0") << 0 << QString();
    }

    void okLeadsToTheResultOrToTheDistantKindred() {
        QFETCH(QString, box);
        QFETCH(QString, count);
        QFETCH(int, radio);
        QFETCH(QString, report);
        WindowDriver user;
        if (!box.isEmpty()) {
            user.type(box, QStringLiteral("1"));
        }
        user.pressHesapla();
        user.answer(count, radio);

        const bool distantKindred = report.isEmpty();
        QCOMPARE(user.ZEForm.isVisible(), distantKindred);
        QCOMPARE(user.ResForm.isVisible(), !distantKindred);
        QCOMPARE(user.memoText(), QStringLiteral("\r\n") + report);
        QCOMPARE(user.ZEForm.Label1->text(), QStringLiteral("ZevilErhâm kısmına hoşgeldiniz."));
        QVERIFY(user.AsabeForm.isVisible());
        QVERIFY(!user.Form1.isVisible());
    }

    void everyOkDividesTheEstateAsAFirstPressWould() {
        WindowDriver user;
        user.type(QStringLiteral("Editz"), QStringLiteral("1"));
        user.pressHesapla();
        user.answer(QStringLiteral("2"), 3);
        user.answer(QStringLiteral("1"), 1);
        QCOMPARE(user.memoText(),
                 QStringLiteral("\r\n") + husbandAndTwoUnclesReport + husbandAndNephewReport);
        // After a division, a count of 0 still finds the husband alone.
        user.answer(QStringLiteral("0"), 0);
        QVERIFY(user.ZEForm.isVisible());
    }

    void aWrongAnswerIsShownAndChangesNothing_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("radio"); // 0: none marked
        QTest::addColumn<QString>("message");
        QTest::newRow("not a whole number")
            << QStringLiteral("abc") << 3 << QStringLiteral("'abc' is not a valid integer value.");
        QTest::newRow("persons counted, no class marked")
            << QStringLiteral("1") << 0
            << QStringLiteral("Lütfen listeden bir sınıf işaretleyiniz.");
        QTest::newRow("negative count")
            << QStringLiteral("-3") << 0 << QStringLiteral("Kişi sayısı eksi olamaz: '-3'.");
        QTest::newRow("shares too large to settle")
            << QStringLiteral("2147483647") << 3
            << QStringLiteral("Kişi sayıları çok büyük; paylar tam sayılarla hesaplanamıyor.");
    }

    void aWrongAnswerIsShownAndChangesNothing() {
        QFETCH(QString, count);
        QFETCH(int, radio);
        QFETCH(QString, message);
        WindowDriver user;
        user.type(QStringLiteral("Editz"), QStringLiteral("1"));
        user.pressHesapla();

        SeenMessageBox box;
        user.closeNextMessageBox(box);
        user.answer(count, radio);

        QVERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Harzel Hesâbı"));
        QCOMPARE(box.text, message);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(user.AsabeForm.isVisible());
        QVERIFY(!user.ResForm.isVisible());
        QVERIFY(!user.ZEForm.isVisible());
        QCOMPARE(user.memoText(), QStringLiteral("\r\n"));
        QCOMPARE(user.AsabeForm.EditYeniAsabe->text(), count);
    }

    void closingItBringsTheEntryWindowBackAsLeft() {
        WindowDriver user;
        user.type(QStringLiteral("Editak"), QStringLiteral("1"));
        user.pressHesapla();
        QVERIFY(user.AsabeForm.isVisible());

        user.AsabeForm.close();

        QVERIFY(!user.AsabeForm.isVisible());
        QVERIFY(user.Form1.isVisible());
        QCOMPARE(user.Form1.PageControl1->currentWidget(), user.Form1.Kardesleri);
        QCOMPARE(user.entry(QStringLiteral("Editak"))->text(), QStringLiteral("1"));
        // Ready for another calculation.
        user.type(QStringLiteral("Edito"), QStringLiteral("2"));
        user.pressHesapla();
        QVERIFY(user.ResForm.isVisible());
        QCOMPARE(user.memoText(),
                 QStringLiteral("\r\nASABELER\r\n2  tane  OGLU  -  herbiri  1/2\r\n"));
    }

    void closingTheWindowsItOpenedLeavesTheEntryWindowHidden() {
        WindowDriver user;
        user.type(QStringLiteral("Editz"), QStringLiteral("1"));
        user.pressHesapla();
        user.answer(QStringLiteral("0"), 0);
        user.ZEForm.close();
        user.answer(QStringLiteral("2"), 3);
        user.ResForm.close();
        QVERIFY(!user.ZEForm.isVisible());
        QVERIFY(!user.ResForm.isVisible());
        QVERIFY(user.AsabeForm.isVisible());
        QVERIFY(!user.Form1.isVisible());
    }
};

QTEST_MAIN(ResiduaryWindowTest)
#include "ResiduaryWindowTest.moc"
