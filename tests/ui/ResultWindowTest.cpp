// SPDX-License-Identifier: GPL-3.0-or-later
// The result window: how its memo holds the reports, and how "Tamam" and the
// close box dismiss it.
#include "Application.h"
#include "Estates.h"
#include "MemoBuffer.h"
#include "WindowDriver.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Follows report text into ResMemo and through the ways of dismissing the window. Lines go in and
// come back with "\r\n", while the widget itself holds them as "\n". Each calculation adds its
// report to what the memo holds, so the way the window was closed decides what the next report
// follows: an emptied memo after "Tamam", the earlier reports after the close box.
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
        // Three line breaks make four blocks: the empty first line, two lines of text and the
        // empty one after the last break.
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
        // No line break comes first here, unlike the first report in a fresh window, which the
        // close box test below expects after "\r\n".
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
        // The entries outlive the closed window, so the same report comes a second time, directly
        // after the first.
        QCOMPARE(user.memoText(),
                 QStringLiteral("\r\n") + familyWithSonsReport + familyWithSonsReport);
    }

    // The reports are read, not edited: keys typed into the memo change
    // nothing, Tab leaves it for the buttons and Escape closes the window.
    void theMemoIsReadOnlyAndTabLeavesIt() {
        WindowDriver user;
        typeFamilyWithSons(user);
        user.pressHesapla();
        QVERIFY(user.ResForm.ResMemo->isReadOnly());
        user.ResForm.ResMemo->setFocus();
        QTest::keyClicks(user.ResForm.ResMemo, QStringLiteral("Not: "));
        QTest::keyClick(user.ResForm.ResMemo, Qt::Key_Tab);
        QCOMPARE(user.memoText(), QStringLiteral("\r\n") + familyWithSonsReport);
        // Focus may move only once the event loop has run, so this waits for it instead of
        // comparing at once.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(user.ResForm.Button1));

        QTest::keyClick(user.ResForm.Button1, Qt::Key_Escape);
        QVERIFY(!user.ResForm.isVisible());
        // Escape keeps the text as the close box does; only "Tamam" empties it.
        QCOMPARE(user.memoText(), QStringLiteral("\r\n") + familyWithSonsReport);
    }
};

QTEST_MAIN(ResultWindowTest)
#include "ResultWindowTest.moc"
