// SPDX-License-Identifier: GPL-3.0-or-later
// The residuary question: where its "Tamam" and "Hiçbiri" lead, that each
// case asks afresh, and that "İptal", Escape and the close box calculate
// nothing.
#include "Application.h"
#include "Estates.h"
#include "WindowDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

// Drives AsabeForm with key presses and clicks, then checks which window follows and what text the
// result memo holds. Each test makes a WindowDriver of its own, types one heir or none, presses
// Hesapla so that the question comes up, and only then answers it or leaves it. The functions
// ending in _data supply the rows that the test of the same name fetches by column name, so a
// column's name and type must agree in both.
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
        // With a count of 0 the daughter still gets 1/1 and a report, so ResForm is expected; the
        // husband with the same answer leads to ZEForm instead.
        QTest::newRow("daughter alone, nobody more distant")
            << QStringLiteral("Editk") << QStringLiteral("0") << 0
            << QStringLiteral("1  tane  KIZ              1/1\r\nBU BIR REDDIYYE MESELESIDIR\r\n");
        QTest::newRow("husband alone, nobody more distant")
            << QStringLiteral("Editz") << QStringLiteral("0") << 0 << QString();
        // The count decides: with 0 persons the mark on the fifth class changes nothing, and the
        // outcome is that of the unmarked row above.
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
        // The row with nobody leaves every heir box alone, so Hesapla is pressed on entries that
        // name no heir.
        if (!box.isEmpty()) {
            user.type(box, QStringLiteral("1"));
        }
        user.pressHesapla();
        user.answer(count, radio);

        // One flag sets both expectations, so exactly one of the two windows may be open: an empty
        // report means ZEForm shown and ResForm hidden, and any other text the reverse.
        const bool distantKindred = report.isEmpty();
        QCOMPARE(user.ZEForm.isVisible(), distantKindred);
        QCOMPARE(user.ResForm.isVisible(), !distantKindred);
        // The memo starts with a line break even when no report follows, so the distant kindred
        // rows expect that break alone.
        QCOMPARE(user.memoText(), QStringLiteral("\r\n") + report);
        QCOMPARE(user.ZEForm.Label1->text(), QStringLiteral("ZevilErhâm kısmına hoş geldiniz."));
        QVERIFY(!user.AsabeForm.isVisible());
        QVERIFY(user.Form1.isVisible());
    }

    // "Hiçbiri" says that nobody of these classes survives, whatever the box
    // and the marks hold.
    void noneLeadsOnAsACountOfZero() {
        WindowDriver user;
        user.type(QStringLiteral("Editk"), QStringLiteral("1"));
        user.pressHesapla();
        // A count and a mark that "Tamam" could act on: if "Hiçbiri" read either of them, the
        // daughter would not be left with 1/1 below.
        QTest::keyClicks(user.AsabeForm.EditYeniAsabe, QStringLiteral("5"));
        user.AsabeForm.RadioButton3->click();
        QTest::mouseClick(user.AsabeForm.noneButton, Qt::LeftButton);
        QVERIFY(!user.AsabeForm.isVisible());
        QCOMPARE(
            user.memoText(),
            QStringLiteral("\r\n1  tane  KIZ              1/1\r\nBU BIR REDDIYYE MESELESIDIR\r\n"));
    }

    // Each case asks afresh: no class marked and nobody counted.
    void eachCaseAsksAfresh() {
        WindowDriver user;
        user.type(QStringLiteral("Editz"), QStringLiteral("1"));
        user.pressHesapla();
        // Leaves a count of 2 and the third mark behind, so that the second question has something
        // old to clear.
        user.answer(QStringLiteral("2"), 3);
        QCOMPARE(user.memoText(), QStringLiteral("\r\n") + husbandAndTwoUnclesReport);

        // The husband typed above is still entered, which is why the second report is about a
        // husband too.
        user.pressHesapla();
        QVERIFY(user.AsabeForm.isVisible());
        QCOMPARE(user.AsabeForm.EditYeniAsabe->text(), QStringLiteral("0"));
        for (const QRadioButton* radio : user.AsabeForm.findChildren<QRadioButton*>()) {
            QVERIFY2(!radio->isChecked(), qPrintable(radio->objectName()));
        }
        user.answer(QStringLiteral("1"), 1);
        // The second report is added after the first, and the line break at the start comes once,
        // not once per report.
        QCOMPARE(user.memoText(),
                 QStringLiteral("\r\n") + husbandAndTwoUnclesReport + husbandAndNephewReport);
    }

    void aWrongAnswerIsShownAndChangesNothing_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("radio");  // 0: none marked
        QTest::addColumn<bool>("asked"); // the question stays open to be mended
        QTest::addColumn<QString>("message");
        QTest::newRow("not a whole number")
            << QStringLiteral("abc") << 3 << true << QStringLiteral("'abc' bir tam sayı değil.");
        // One person without a class is refused, while 0 persons without a class is a full answer
        // in the rows further up.
        QTest::newRow("persons counted, no class marked")
            << QStringLiteral("1") << 0 << true
            << QStringLiteral("Lütfen listeden bir sınıf işaretleyiniz.");
        // No class is marked here either, yet the message is about the count: a negative count is
        // reported ahead of a missing mark.
        QTest::newRow("negative count") << QStringLiteral("-3") << 0 << true
                                        << QStringLiteral("Kişi sayısı eksi olamaz: '-3'.");
        // The answer is taken; the division that follows is refused.
        QTest::newRow("shares too large to settle")
            << QStringLiteral("2147483647") << 3 << false
            << QStringLiteral("Kişi sayıları çok büyük; paylar tam sayılarla hesaplanamıyor.");
    }

    void aWrongAnswerIsShownAndChangesNothing() {
        QFETCH(QString, count);
        QFETCH(int, radio);
        QFETCH(bool, asked);
        QFETCH(QString, message);
        WindowDriver user;
        user.type(QStringLiteral("Editz"), QStringLiteral("1"));
        user.pressHesapla();

        SeenMessageBox box;
        // Must be set up before the answer that brings the box up; what was seen of it is read
        // from box once answer() has returned.
        user.closeNextMessageBox(box);
        user.answer(count, radio);

        QVERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Harzel Hesâbı"));
        QCOMPARE(box.text, message);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(user.AsabeForm.isVisible(), asked);
        QVERIFY(user.Form1.isVisible());
        QVERIFY(!user.ResForm.isVisible());
        QVERIFY(!user.ZEForm.isVisible());
        // No part of a report may get in, not even in the last row, where the question closes
        // before the division is refused.
        QCOMPARE(user.memoText(), QStringLiteral("\r\n"));
        // The box keeps what was typed, so 'abc' can be corrected in place.
        QCOMPARE(user.AsabeForm.EditYeniAsabe->text(), count);
    }

    void givingUpCalculatesNothing_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("İptal") << QStringLiteral("cancel");
        QTest::newRow("Escape") << QStringLiteral("escape");
        QTest::newRow("close box") << QStringLiteral("close");
    }

    // "İptal", Escape and the close box go back to the entries as the user
    // left them, with nothing calculated.
    void givingUpCalculatesNothing() {
        QFETCH(QString, way);
        WindowDriver user;
        user.type(QStringLiteral("Editak"), QStringLiteral("1"));
        user.pressHesapla();
        QVERIFY(user.AsabeForm.isVisible());
        // A complete answer is entered before giving up, so that taking it by mistake would show
        // in the windows or the memo.
        QTest::keyClicks(user.AsabeForm.EditYeniAsabe, QStringLiteral("2"));
        user.AsabeForm.RadioButton3->click();

        if (way == QStringLiteral("cancel")) {
            QTest::mouseClick(user.AsabeForm.cancelButton, Qt::LeftButton);
        } else if (way == QStringLiteral("escape")) {
            QTest::keyClick(user.AsabeForm.EditYeniAsabe, Qt::Key_Escape);
        } else {
            // QWidget::close() sends the window the same close event as its close box does.
            user.AsabeForm.close();
        }

        QVERIFY(!user.AsabeForm.isVisible());
        QVERIFY(user.Form1.isVisible());
        QVERIFY(!user.ResForm.isVisible());
        QVERIFY(!user.ZEForm.isVisible());
        QCOMPARE(user.memoText(), QStringLiteral("\r\n"));
        QCOMPARE(user.Form1.PageControl1->currentWidget(), user.Form1.Kardesleri);
        QCOMPARE(user.entry(QStringLiteral("Editak"))->text(), QStringLiteral("1"));
        // Ready for another calculation.
        user.type(QStringLiteral("Edito"), QStringLiteral("2"));
        user.pressHesapla();
        QVERIFY(user.ResForm.isVisible());
        // The sons lead straight to ResForm with no question between, and two of them get 1/2
        // each. The single line break at the start shows that the abandoned attempt left nothing
        // more in the memo.
        QCOMPARE(user.memoText(),
                 QStringLiteral("\r\nASABELER\r\n2  tane  OGLU  -  herbiri  1/2\r\n"));
    }
};

QTEST_MAIN(ResiduaryWindowTest)
#include "ResiduaryWindowTest.moc"
