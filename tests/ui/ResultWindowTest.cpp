// SPDX-License-Identifier: GPL-3.0-or-later
// The result window: how its memo holds the reports, and how "Tamam" and the
// close box dismiss it.
#include "ResultWindow.h"

#include "Application.h"
#include "Estates.h"
#include "MemoBuffer.h"
#include "WindowDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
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

    // The four schools' table stands below the memo, a cell per school and
    // heir, and is reached by Tab between the memo and "Tamam"; "Tamam" and
    // a new case take it away with the memo's text.
    void theFourSchoolsTableComesAndGoesWithItsReport() {
        WindowDriver user;
        user.type(QStringLiteral("Editbb"), QStringLiteral("1"));
        user.type(QStringLiteral("Editek"), QStringLiteral("2"));
        user.Form1.schoolBox->setCurrentIndex(4);
        user.pressHesapla();
        QTableWidget* table = user.ResForm.schoolTable;
        QVERIFY(table != nullptr);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Erkek kardeş (2)"));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("0"));
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("1/3"));
        QCOMPARE(table->item(1, 5)->text(), QStringLiteral("*"));
        QCOMPARE(user.ResForm.schoolLegend->text(),
                 QStringLiteral("Her pay bir kişinin terikeden payıdır; * mezheplerin ayrıldığı "
                                "satır, kalın yazılan pay Hanefî'ninkinden ayrılır."));
        user.ResForm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&user.ResForm));
        user.ResForm.ResMemo->setFocus();
        QTest::keyClick(user.ResForm.ResMemo, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), table);
        QTest::keyClick(table, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), user.ResForm.Button1);
        QVERIFY(user.memoText().startsWith(
            QStringLiteral("\r\nDört mezhep yan yana: paylar aşağıdaki tabloda")));

        user.pressTamam();
        QVERIFY(user.ResForm.schoolTable == nullptr);
        QVERIFY(user.ResForm.schoolLegend == nullptr);
        user.Form1.schoolBox->setCurrentIndex(0);
        user.pressHesapla();
        QVERIFY(user.ResForm.schoolTable == nullptr);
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
