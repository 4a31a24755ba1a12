// SPDX-License-Identifier: GPL-3.0-or-later
// The result window: how its memo holds the reports, and how "Tamam" and the
// close box dismiss it.
#include "Application.h"
#include "Estates.h"
#include "MemoBuffer.h"
#include "WindowDriver.h"

#include <QPlainTextEdit>
#include <QTest>

class ResultWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void theMemoShowsTheReportsLinesAsLines() {
        WindowDriver user;
        MemoBuffer memo(*user.ResForm.ResMemo);
        memo.setText("\r\nASABELER\r\n2  tane  OGLU\r\n");
        QCOMPARE(user.ResForm.ResMemo->toPlainText(),
                 QStringLiteral("\nASABELER\n2  tane  OGLU\n"));
        QCOMPARE(user.ResForm.ResMemo->blockCount(), 4);
        QCOMPARE(memo.text(), std::string("\r\nASABELER\r\n2  tane  OGLU\r\n"));
    }

    void tamamEmptiesTheMemoAndTheNextReportStartsOnTheFirstLine() {
        WindowDriver user;
        typeFamilyWithSons(user);
        user.pressHesapla();

        user.pressTamam();
        QVERIFY(!user.ResForm.isVisible());
        QCOMPARE(user.ResForm.ResMemo->toPlainText(), QString());
        QCOMPARE(user.memoText(), QString());
        QVERIFY(user.Form1.isVisible());

        user.pressHesapla();
        QVERIFY(user.ResForm.isVisible());
        QCOMPARE(user.memoText(), familyWithSonsReport);
    }

    void theCloseBoxKeepsTheText() {
        WindowDriver user;
        typeFamilyWithSons(user);
        user.pressHesapla();

        user.ResForm.close();
        QVERIFY(!user.ResForm.isVisible());
        QVERIFY(user.Form1.isVisible());
        QCOMPARE(user.memoText(), QStringLiteral("\r\n") + familyWithSonsReport);

        user.pressHesapla();
        QCOMPARE(user.memoText(),
                 QStringLiteral("\r\n") + familyWithSonsReport + familyWithSonsReport);
    }

    void textTypedIntoTheMemoStaysAboveTheNextReport() {
        WindowDriver user;
        typeFamilyWithSons(user);
        user.pressHesapla();
        QTest::keyClicks(user.ResForm.ResMemo, QStringLiteral("Not: "));
        user.pressHesapla();
        QCOMPARE(user.memoText(), QStringLiteral("\r\n") + familyWithSonsReport +
                                      QStringLiteral("Not: ") + familyWithSonsReport);
    }
};

QTEST_MAIN(ResultWindowTest)
#include "ResultWindowTest.moc"
