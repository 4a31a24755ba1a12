// SPDX-License-Identifier: GPL-3.0-or-later
// The division window: the amounts as a Turkish user types them, the table
// they fill, a refused amount, the page saved as PDF and the rows copied.
#include "Application.h"
#include "Controls.h"
#include "DivisionDocument.h"
#include "Estates.h"
#include "SharePicture.h"
#include "WindowDriver.h"
#include "harzel/HeirClasses.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using Table = QList<QStringList>;

// Drives the application's windows as a user would and compares what the division window shows,
// copies and prints. A typical test types heirs into a fresh WindowDriver, presses Hesapla, opens
// the division window and types amounts, in that order, since the window shows the last calculated
// division. This helper reads the table through the driver, the total row included, so that a
// whole table is compared at once. PDF tests save a file and read it back with poppler's tools.
// Dialogs block their caller, so their answers are armed before the action that opens them.
Table shownTable(const WindowDriver& user) {
    Table rows;
    for (int row = 0; row < user.TaksimForm.table().rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < TaksimTableModel::columns; ++column) {
            cells << user.cell(row, column);
        }
        rows << cells;
    }
    return rows;
}

// The family of typeFamilyWithSons dividing 1.250.000,50 TL: each amount is
// cut to the kuruş, and two kuruş are left over.
const Table familyWithSonsTable = {
    {"Zevce (Hanımı)", "1", "15/120", "%12,50", "156.250,06 TL", "156.250,06 TL"},
    {"Babası", "1", "20/120", "%16,67", "208.333,41 TL", "208.333,41 TL"},
    {"Anası", "1", "20/120", "%16,67", "208.333,41 TL", "208.333,41 TL"},
    {"Oğlu", "2", "26/120", "%21,67", "270.833,44 TL", "541.666,88 TL"},
    {"Kızı", "1", "13/120", "%10,83", "135.416,72 TL", "135.416,72 TL"},
    {"Toplam", "", "120/120", "%100,00", "", "1.250.000,48 TL"},
};

// Divides the family's estate and opens the division window.
void openFamilyWithSons(WindowDriver& user) {
    // The estate is left untyped, so callers start from a table whose amounts are zero.
    typeFamilyWithSons(user);
    user.pressHesapla();
    user.openTaksim();
}

// Runs a tool of poppler-utils on a file and returns what it prints.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot start, runs beyond 30 seconds or ends with an error gives an empty text.
    // A caller's check for expected words then fails, and the warning tells why.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), qPrintable(process.errorString()));
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Arms the answer to the next modal dialog of type Dialog.
template <typename Dialog, typename Answer> void answerNextDialog(QObject& context, Answer answer) {
    // The timer fires once, in the event loop that the dialog itself runs, so it must be armed
    // directly before the action that opens the dialog; an event loop run in between would use it
    // up. If another kind of window is active by then, the answer is not called. Destroying the
    // context cancels the timer.
    QTimer::singleShot(0, &context, [answer] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            answer(*dialog);
        }
    });
}

} // namespace

class DivisionWindowTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this once, before the first test.
    void initTestCase() { setUpApplication(); }

    void resultWindowOpensItBesideItself() {
        WindowDriver user;
        openFamilyWithSons(user);
        QVERIFY(user.TaksimForm.isVisible());
        QVERIFY(user.ResForm.isVisible());
        QCOMPARE(user.TaksimForm.windowTitle(), QStringLiteral("Taksim"));
        QCOMPARE(user.ResForm.taksimButton->text(), QStringLiteral("Taksim ve &Açıklama..."));
        // With no amount typed the estate is zero, and every line is there.
        QCOMPARE(user.cell(3, 0), QStringLiteral("Oğlu"));
        // Row 3 is the sons' line, after the wife, the father and the mother. Column 4 is the
        // amount per person.
        QCOMPARE(user.cell(3, 4), QStringLiteral("0,00 TL"));
        // Closing it leaves the result window and its memo as they were.
        user.TaksimForm.close();
        QVERIFY(user.ResForm.isVisible());
        // Compared in full, so that opening or closing the division window cannot have added a
        // line to the memo or taken one away.
        QCOMPARE(user.memoText(), QStringLiteral("\r\n") + familyWithSonsReport);
    }

    void theNotesPaneHoldsTheExcludedClassesAndTheCaseNotes_data() {
        QTest::addColumn<QStringList>("boxes"); // each gets "1"
        QTest::addColumn<QString>("notes");
        // The brother has no row in the table, so the note is where his exclusion is told,
        // together with the heirs who cause it.
        QTest::newRow("a brother excluded by the son and the father")
            << QStringList{"Editze", "Edito", "Editk", "Editb", "Edita", "Editek"}
            << "Pay almayanlar:\n0  Erkek kardeş: oğlu ve babası bulunduğu için mahcûbdur; "
               "mirastan pay almaz.";
        // A half, a half and a third are 3 + 3 + 2 = 8 sixths, so the denominator goes from 6 to 8
        // and 3/6 becomes 3/8.
        QTest::newRow("'awl raises the denominator, nobody takes the residue")
            << QStringList{"Editz", "Editkk", "Edita"}
            << "Avl: ashâb-ı ferâizin hisseleri terikeyi aştığı için ortak payda 6 iken 8 "
               "yapıldı; her vârisin hissesi aynı oranda küçüldü.";
        // An empty text is expected to the letter: not even a heading may stand in the pane when
        // there is nothing to tell.
        QTest::newRow("nobody excluded, nothing to note") << QStringList{"Edito"} << "";
    }

    void theNotesPaneHoldsTheExcludedClassesAndTheCaseNotes() {
        QFETCH(QStringList, boxes);
        QFETCH(QString, notes);
        WindowDriver user;
        for (const QString& box : boxes) {
            user.type(box, QStringLiteral("1"));
        }
        user.pressHesapla();
        // One body serves all the rows, so the question about a distant residuary heir is answered
        // if the typed heirs bring it up. It has to be answered before the division window is
        // opened.
        if (user.AsabeForm.isVisible()) {
            user.answer(QStringLiteral("0"), 0); // no distant residuary heir either
        }
        user.openTaksim();
        QCOMPARE(user.TaksimForm.notesPane->toPlainText(), notes);
    }

    // The distant kindred's division is shown like any other: a row per
    // relative entered, named as the window names him, with his amount and
    // why he takes it or nothing.
    void theDistantKindredsDivisionFillsTheTableWithAmountsAndReasons() {
        WindowDriver user;
        user.openDistantKindred(QStringLiteral("Editz"), QStringLiteral("1"));
        // The path starts at the deceased: first the daughter, then her son, which the table names
        // "Kızının oğlu". A relative that could not be added ends the test here, not later with a
        // puzzling table.
        QVERIFY(user.addRelative({QStringLiteral("kızı"), QStringLiteral("oğlu")},
                                 QStringLiteral("1")));
        QVERIFY(user.addRelative({QStringLiteral("kızı"), QStringLiteral("kızı")},
                                 QStringLiteral("2")));
        QVERIFY(user.addRelative({QStringLiteral("annesi"), QStringLiteral("babası")},
                                 QStringLiteral("1")));
        QTest::mouseClick(user.ZEForm.hesaplaButton, Qt::LeftButton);
        user.openTaksim();
        user.typeAmount(user.TaksimForm.estateEdit, QStringLiteral("1.000,00"));
        // The husband takes half. The other half goes to one male and two females as 2 + 1 + 1
        // parts, so the denominator is 2 × 4 = 8. The mother's father is excluded but keeps a row
        // with 0/8, unlike an excluded heir of the ordinary division, who is named in the notes
        // alone.
        const Table expected = {
            {"Zevc (Kocası)", "1", "4/8", "%50,00", "500,00 TL", "500,00 TL"},
            {"Kızının oğlu", "1", "2/8", "%25,00", "250,00 TL", "250,00 TL"},
            {"Kızının kızı", "2", "1/8", "%12,50", "125,00 TL", "250,00 TL"},
            {"Annesinin babası", "1", "0/8", "%0,00", "0,00 TL", "0,00 TL"},
            {"Toplam", "", "8/8", "%100,00", "", "1.000,00 TL"},
        };
        QCOMPARE(shownTable(user), expected);
        QCOMPARE(user.TaksimForm.notesPane->toPlainText(),
                 QStringLiteral(
                     "Pay almayanlar:\n0  Annesinin babası: daha yakın sınıftan olan "
                     "bulunduğu için pay almaz.\n\nEşin payından kalan, zevi'l-erhâm arasında İmam "
                     "Muhammed'in usulü (fetvâ) ile taksim edildi."));
        // Choosing a row fills the explanation pane. The share there is in lowest terms, 1/4,
        // where the table keeps the common denominator, 2/8.
        user.TaksimForm.divisionTable->setCurrentIndex(user.TaksimForm.table().index(1, 0));
        QCOMPARE(user.TaksimForm.explanationPane->toPlainText(),
                 QStringLiteral("Kızının oğlu: zevi'l-erhâmın en yakın sınıfından (Sınıf 1) "
                                "olduğu için İmam Muhammed'in usulü (fetvâ) ile 1/4 alır. (Enfâl "
                                "8/75; Sirâciyye, zevi'l-erhâm bâbı)"));
    }

    // With nobody at all the net estate goes to the treasury, whole.
    void nobodyLeavesTheNetEstateToTheTreasury() {
        WindowDriver user;
        user.openDistantKindred();
        QTest::mouseClick(user.ZEForm.hesaplaButton, Qt::LeftButton);
        user.openTaksim();
        user.typeAmount(user.TaksimForm.estateEdit, QStringLiteral("1.000"));
        user.typeAmount(user.TaksimForm.debtsEdit, QStringLiteral("250,10"));
        // 1.000,00 less debts of 250,10 leaves 749,90. The treasury is not a number of persons, so
        // its count and its amount per person stay empty.
        const Table expected = {
            {"Beytülmâl", "", "1/1", "%100,00", "", "749,90 TL"},
            {"Toplam", "", "1/1", "%100,00", "", "749,90 TL"},
        };
        QCOMPARE(shownTable(user), expected);
        QCOMPARE(user.TaksimForm.remainderLabel->text(),
                 QStringLiteral("Kuruşa yuvarlamadan artan: 0,00 TL"));
    }

    // Opening the distant-kindred window puts its case in the division
    // window at once: the last household's division does not linger there.
    void theDistantKindredWindowReplacesTheLastDivision() {
        WindowDriver user;
        openFamilyWithSons(user);
        // The widow alone stays of the family: the rest returns to her.
        for (const char* box : {"Edito", "Editk", "Editb", "Edita"}) {
            user.type(QString::fromLatin1(box), QStringLiteral("0"));
        }
        // Hesapla is not pressed in this window: opening it must be enough to replace the table.
        // No estate was typed, hence the zero amounts beside a share of 1/1.
        user.openDistantKindred();
        const Table expected = {
            {"Zevce (Hanımı)", "1", "1/1", "%100,00", "0,00 TL", "0,00 TL"},
            {"Toplam", "", "1/1", "%100,00", "", "0,00 TL"},
        };
        QCOMPARE(shownTable(user), expected);
    }

    void everyWayOfWritingTheEstateFillsTheTable_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("points between thousands, decimal comma") << QStringLiteral("1.250.000,50");
        QTest::newRow("decimal comma") << QStringLiteral("1250000,50");
        // Two digits after the point make it a decimal point. With three digits, as in the 1.000
        // typed in other tests, it separates thousands.
        QTest::newRow("decimal point") << QStringLiteral("1250000.50");
        QTest::newRow("as shown back, with TL") << QStringLiteral("1.250.000,50 TL");
    }

    void everyWayOfWritingTheEstateFillsTheTable() {
        QFETCH(QString, typed);
        WindowDriver user;
        openFamilyWithSons(user);
        user.typeAmount(user.TaksimForm.estateEdit, typed);
        QCOMPARE(shownTable(user), familyWithSonsTable);
        // The estate of 1.250.000,50 less the 1.250.000,48 in the total row. The rest is shown and
        // not given to an heir.
        QCOMPARE(user.TaksimForm.remainderLabel->text(),
                 QStringLiteral("Kuruşa yuvarlamadan artan: 0,02 TL"));
        // A box that is accepted shows neither a message nor a mark, whichever way the amount was
        // written.
        QCOMPARE(user.TaksimForm.amountMessage->text(), QString());
        QVERIFY(!isMarkedRefused(*user.TaksimForm.estateEdit));
    }

    void deductionsAndConsentChangeWhatTheHeirsShare_data() {
        QTest::addColumn<QString>("funeral");
        QTest::addColumn<QString>("debts");
        QTest::addColumn<QString>("bequest");
        QTest::addColumn<bool>("consent");
        QTest::addColumn<QString>("settled");
        QTest::addColumn<QString>("sonsLine"); // the two sons' amount together
        const QString cutToThird = QStringLiteral(
            "   Vasiyet net terikenin üçte birini aşıyor; vârisler icazet vermediğinden üçte "
            "biri ödenir.");
        // The net estate is 1.200.000 − 20.000 − 80.000 = 1.100.000, a third of which is above the
        // 300.000 bequeathed, so the bequest is paid whole. Each son takes 26/120 of 800.000, cut
        // to 173.333,33, and the line shows twice that.
        QTest::newRow("bequest within a third")
            << "20.000"
            << "80.000"
            << "300.000" << false
            << "Net terike: 1.100.000,00 TL   Ödenen vasiyet: 300.000,00 TL   Vârislere kalan: "
               "800.000,00 TL"
            << "346.666,66 TL";
        // A third of 1.100.000,00 is cut to 366.666,66, and the kuruş that is cut off stays with
        // the heirs: 733.333,34. A son's 26/120 of it is 158.888,89, and two sons have 317.777,78.
        QTest::newRow("above a third without consent")
            << "20.000"
            << "80.000"
            << "500.000" << false
            << "Net terike: 1.100.000,00 TL   Ödenen vasiyet: 366.666,66 TL   Vârislere kalan: "
               "733.333,34 TL" +
                   cutToThird
            << "317.777,78 TL";
        // Consent lifts the limit of a third: the whole 500.000 is paid, and the sons share 52/120
        // of the remaining 600.000.
        QTest::newRow("above a third with consent")
            << "20.000"
            << "80.000"
            << "500.000" << true
            << "Net terike: 1.100.000,00 TL   Ödenen vasiyet: 500.000,00 TL   Vârislere kalan: "
               "600.000,00 TL"
            << "260.000,00 TL";
        // The costs come before the debts: 700.000 is paid in full and the debts get the 500.000
        // that is left of their 600.000. Even with consent the bequest gets nothing, as the net
        // estate is zero.
        QTest::newRow("costs and debts above the estate")
            << "700.000"
            << "600.000"
            << "10" << true
            << "Ödenen teçhiz ve tekfin: 700.000,00 TL   Ödenen borçlar: 500.000,00 TL   "
               "Net terike: 0,00 TL   Ödenen vasiyet: 0,00 TL   Vârislere kalan: 0,00 TL   "
               "Borçlar ve masraflar terikeyi aşıyor; vârislere bir şey kalmaz."
            << "0,00 TL";
    }

    void deductionsAndConsentChangeWhatTheHeirsShare() {
        QFETCH(QString, funeral);
        QFETCH(QString, debts);
        QFETCH(QString, bequest);
        QFETCH(bool, consent);
        QFETCH(QString, settled);
        QFETCH(QString, sonsLine);
        WindowDriver user;
        openFamilyWithSons(user);
        TTaksimForm& taksim = user.TaksimForm;
        user.typeAmount(taksim.estateEdit, QStringLiteral("1.200.000"));
        user.typeAmount(taksim.funeralEdit, funeral);
        user.typeAmount(taksim.debtsEdit, debts);
        user.typeAmount(taksim.bequestEdit, bequest);
        if (consent) {
            // Space toggles the box, so this counts on consent being off in a newly opened window.
            QTest::keyClick(taksim.consentCheck, Qt::Key_Space);
        }
        QCOMPARE(taksim.settlementLabel->text(), settled);
        // Row 3, column 5 is the total of both sons. It is cut per person first and doubled
        // afterwards.
        QCOMPARE(user.cell(3, 5), sonsLine);
    }

    void aRefusedAmountEmptiesThePage_data() {
        // The box is given by object name because the widgets do not exist yet when the rows are
        // made. The mended text must restore exactly the estate of 1.250.000,50 with no
        // deductions, as the test expects the same table before and after.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mended");
        QTest::addColumn<QString>("message");
        QTest::newRow("estate with blanks between the thousands")
            << "estateEdit"
            << "1 250 000"
            << "1.250.000,50"
            << "Terike için yazılan '1 250 000' geçerli bir tutar değil; 1.250.000,50 gibi yazın.";
        QTest::newRow("estate with two decimal commas")
            << "estateEdit"
            << "1,2,3"
            << "1.250.000,50"
            << "Terike için yazılan '1,2,3' geçerli bir tutar değil; 1.250.000,50 gibi yazın.";
        QTest::newRow("negative debts") << "debtsEdit"
                                        << "-5"
                                        << "0"
                                        << "Borçlar eksi olamaz: '-5'.";
        QTest::newRow("funeral costs with letters")
            << "funeralEdit"
            << "on bin"
            << "0"
            << "Teçhiz ve tekfin masrafları için yazılan 'on bin' geçerli bir tutar değil; "
               "1.250.000,50 gibi yazın.";
        // One kuruş above the greatest amount allowed, so the row tests the limit itself.
        QTest::newRow("bequest of sixteen digits")
            << "bequestEdit"
            << "1000000000000000"
            << "0"
            << "Vasiyet için yazılan '1000000000000000' çok büyük; en çok "
               "999.999.999.999.999,99 TL olabilir.";
    }

    // A page that disagrees with the boxes is a wrong result: while a box is
    // refused, the table and the summary are empty and nothing can be printed,
    // saved or copied; the status line names the box to mend.
    void aRefusedAmountEmptiesThePage() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, mended);
        QFETCH(QString, message);
        WindowDriver user;
        openFamilyWithSons(user);
        TTaksimForm& taksim = user.TaksimForm;
        user.typeAmount(taksim.estateEdit, QStringLiteral("1.250.000,50"));
        // The page must be full first; otherwise the empty table expected below would prove
        // nothing.
        QCOMPARE(shownTable(user), familyWithSonsTable);
        auto* refused = taksim.findChild<QLineEdit*>(box);
        QVERIFY(refused != nullptr);

        // From here one box is refused while the others still hold amounts that could be
        // calculated.
        user.typeAmount(refused, typed);

        QCOMPARE(taksim.amountMessage->text(), message);
        QVERIFY(taksim.amountMessage->isVisible());
        QCOMPARE(refused->toolTip(), message);
        // The mark must be on the refused box and on no other, or the user would mend the wrong
        // one.
        for (const QLineEdit* edit :
             {taksim.estateEdit, taksim.funeralEdit, taksim.debtsEdit, taksim.bequestEdit}) {
            QCOMPARE(isMarkedRefused(*edit), edit == refused);
        }
        // No rows at all, so the total row has to go as well.
        QCOMPARE(shownTable(user), Table());
        QCOMPARE(taksim.settlementLabel->text(), QString());
        QCOMPARE(taksim.remainderLabel->text(), QString());
        QCOMPARE(taksim.explanationPane->toPlainText(), QString());
        QVERIFY(!taksim.pageShown());
        for (const QPushButton* button :
             {taksim.printButton, taksim.pdfButton, taksim.copyButton}) {
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        }
        // A known text on the clipboard shows that the click on the disabled button copied
        // nothing, not even an empty table.
        QApplication::clipboard()->setText(QStringLiteral("önceki"));
        QTest::mouseClick(taksim.copyButton, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("önceki"));
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("taksim.pdf"));
        // Called directly, past the disabled button: saving has to refuse by itself and must not
        // leave an empty file behind.
        QVERIFY(!taksim.savePdf(pdf));
        QVERIFY(!QFile::exists(pdf));

        // Mended, the mark and the message go and the page comes back.
        user.typeAmount(refused, mended);
        QVERIFY(!isMarkedRefused(*refused));
        QCOMPARE(taksim.amountMessage->text(), QString());
        QVERIFY(!taksim.amountMessage->isVisible());
        QCOMPARE(refused->toolTip(), QString());
        // Mending the one box brings back the whole page, with the estate typed at the start.
        QCOMPARE(shownTable(user), familyWithSonsTable);
        for (const QPushButton* button :
             {taksim.printButton, taksim.pdfButton, taksim.copyButton}) {
            QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
        }
    }

    void aNewDivisionTakesThePlaceOfTheLastWithTheSameAmounts() {
        WindowDriver user;
        user.type(QStringLiteral("Edito"), QStringLiteral("2"));
        user.pressHesapla();
        user.openTaksim();
        user.typeAmount(user.TaksimForm.estateEdit, QStringLiteral("1.000"));
        QCOMPARE(user.cell(0, 5), QStringLiteral("1.000,00 TL"));

        user.type(QStringLiteral("Editk"), QStringLiteral("1"));
        // The division window is still open and is not opened again: the new calculation must
        // reach it. The estate of 1.000 stays, now in five parts, so each son falls from 500 to
        // 400 and the daughter has 200.
        user.pressHesapla();

        QCOMPARE(shownTable(user), (Table{
                                       {"Oğlu", "2", "2/5", "%40,00", "400,00 TL", "800,00 TL"},
                                       {"Kızı", "1", "1/5", "%20,00", "200,00 TL", "200,00 TL"},
                                       {"Toplam", "", "5/5", "%100,00", "", "1.000,00 TL"},
                                   }));
    }

    void kopyalaPutsTheRowsOnTheClipboardAsTextAndAsATable() {
        WindowDriver user;
        user.type(QStringLiteral("Edito"), QStringLiteral("2"));
        user.type(QStringLiteral("Editk"), QStringLiteral("1"));
        user.pressHesapla();
        user.openTaksim();
        user.typeAmount(user.TaksimForm.estateEdit, QStringLiteral("1000"));
        // Emptied first, so that whatever is found afterwards was put there by the button.
        QApplication::clipboard()->clear();

        QTest::mouseClick(user.TaksimForm.copyButton, Qt::LeftButton);

        // The clipboard owns this object, so it must not be used after the clipboard changes
        // again.
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied != nullptr);
        // Tabs part the cells and a newline ends each line, the last one too. An empty cell still
        // gets its tab, which keeps the total's amounts under their headings when the text is
        // pasted into a spreadsheet.
        QCOMPARE(copied->text(),
                 QStringLiteral("Vâris\tKişi\tKişi başına hisse\tYüzde\tKişi başına miktar\t"
                                "Sınıfın toplamı\n"
                                "Oğlu\t2\t2/5\t%40,00\t400,00 TL\t800,00 TL\n"
                                "Kızı\t1\t1/5\t%20,00\t200,00 TL\t200,00 TL\n"
                                "Toplam\t\t5/5\t%100,00\t\t1.000,00 TL\n"));
        QVERIFY(copied->hasHtml());
        // The HTML is checked in three places: a heading cell, numbers aligned to the right, and
        // the total in bold.
        const QString html = copied->html();
        QVERIFY2(html.contains(QStringLiteral("<th>Kişi başına miktar</th>")), qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("<tr><td>Kızı</td><td align=\"right\">1</td>")),
                 qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("<b>1.000,00 TL</b>")), qPrintable(html));
    }

    void pdfOlarakKaydetWritesThePageWithItsFontsEmbedded() {
        WindowDriver user;
        openFamilyWithSons(user);
        user.typeAmount(user.TaksimForm.estateEdit, QStringLiteral("1.250.000,50"));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("taksim.pdf"));
        QObject context;
        // Armed before the click, which does not return until the file dialog is closed.
        answerNextDialog<QFileDialog>(context, [path](QFileDialog& dialog) {
            dialog.selectFile(path);
            static_cast<QDialog&>(dialog).accept(); // QFileDialog hides its accept
        });

        QTest::mouseClick(user.TaksimForm.pdfButton, Qt::LeftButton);

        // With -layout the cells of one table row come out on one line, as the patterns below
        // need; the dash sends the text to standard output.
        const QString text = run(QStringLiteral("pdftotext"), {"-layout", path, "-"});
        QVERIFY2(text.contains(QStringLiteral("Harzel Hesâbı — Taksim")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Tarih: ") +
                               QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))),
                 qPrintable(text));
        for (const QStringList& row : familyWithSonsTable) {
            QStringList cells = row;
            // An empty cell leaves no trace in the extracted text, so the pattern must not wait
            // for one.
            cells.removeAll(QString());
            // The cells are joined with a control character that does not occur in them, then
            // escaped, so that points and parentheses are taken literally. Escaping puts a
            // backslash before the control character too, and that pair becomes \s+, which accepts
            // any width of blank between columns. Putting \s+ in before escaping would turn it
            // into plain text.
            QRegularExpression line(QRegularExpression::escape(cells.join(QChar(1)))
                                        .replace(QStringLiteral("\\\001"), QStringLiteral("\\s+")));
            QVERIFY2(text.contains(line), qPrintable(row.join(QLatin1Char('|')) + "\n" + text));
        }
        // The heirs as they were typed, and the estate.
        for (const char* typed : {"Zevce \\(Hanımı\\)\\s+1", "Oğlu\\s+2", "Kızı\\s+1",
                                  "Babası\\s+1", "Anası\\s+1", "Terike\\s+1.250.000,50 TL"}) {
            QVERIFY2(text.contains(QRegularExpression(QString::fromUtf8(typed))),
                     qPrintable(QString::fromUtf8(typed) + "\n" + text));
        }
        QVERIFY2(text.contains(QStringLiteral("Kuruşa yuvarlamadan artan: 0,02 TL")),
                 qPrintable(text));
        // Why each heir takes what it takes.
        QVERIFY2(text.contains(QStringLiteral("Zevce (Hanımı): oğlu ve kızı bulunduğu için dörtte "
                                              "bir yerine sekizde bir (1/8) alır. (Nisâ 4/12)")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Sayfa 1 / 1")), qPrintable(text));

        // Every font in the file, and so every Turkish letter, travels with it.
        const QStringList fonts =
            run(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // pdffonts prints two heading lines first, so more than two lines means that at least one
        // font is listed.
        QVERIFY2(fonts.size() > 2, qPrintable(fonts.join(QLatin1Char('\n'))));
        for (const QString& font : fonts.mid(2)) {
            // The three columns tell whether the font is embedded, whether it is a subset, and
            // whether it has a map back to Unicode. A subset is as good as a full font, but the
            // map is needed for copying or searching the text.
            QVERIFY2(font.contains(QRegularExpression(QStringLiteral("\\byes\\s+(yes|no)\\s+yes"))),
                     qPrintable(font));
        }
    }

    void aLongPageGoesOnToNumberedPagesWithNothingLost() {
        TaksimPage page;
        for (int i = 1; i <= 80; ++i) {
            // The figures agree with one another: 80 lines of 12,50 make the 1.000,00 of the total
            // row, and 80 times 1,25 makes a hundred per cent.
            page.rows.push_back({QStringLiteral("Satır %1").arg(i),
                                 "1",
                                 "1/80",
                                 "%1,25",
                                 "12,50 TL",
                                 "12,50 TL",
                                 {}});
        }
        TaksimTableModel table;
        table.setRows(page.rows, {"Toplam", "", "80/80", "%100,00", "", "1.000,00 TL", {}});
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("uzun.pdf"));

        // An empty string means that the file was written; otherwise the comparison shows the
        // error text. The date is passed in, so the heading checked below does not depend on the
        // day of the run.
        QCOMPARE(writePdf(*taksimDocument(page, table, QDate(2026, 3, 1)), path), QString());

        const QStringList pages =
            run(QStringLiteral("pdftotext"), {"-layout", path, "-"}).split(QLatin1Char('\f'));
        const qsizetype pageCount = pages.size() - 1; // a form feed ends every page
        // With a single page the checks for repeated headers and page numbers would have nothing
        // to test.
        QVERIFY2(pageCount >= 2, qPrintable(pages.join("\n---\n")));
        QVERIFY(pages[0].contains(QStringLiteral("Tarih: 01.03.2026")));
        for (qsizetype i = 0; i < pageCount; ++i) {
            // The table's header row stands at the top of each page it runs onto.
            QVERIFY2(pages[i].contains(QStringLiteral("Kişi başına hisse")), qPrintable(pages[i]));
            // Trimming removes the blank end of the page, so the page number must be the last text
            // on it. Pages count from 1, the loop from 0.
            QVERIFY2(pages[i].trimmed().endsWith(
                         QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(pageCount)),
                     qPrintable(pages[i]));
        }
        const QString text = pages.join(QString());
        for (int i = 1; i <= 80; ++i) {
            // The blank after the number keeps "Satır 1" from matching "Satır 10". A count of
            // exactly one catches a row lost at a page break as well as one printed on both sides
            // of it.
            QVERIFY2(text.count(QRegularExpression(QStringLiteral("Satır %1\\s").arg(i))) == 1,
                     qPrintable(QStringLiteral("Satır %1").arg(i)));
        }
        // The total belongs after the last row and so on the last page.
        QVERIFY(pages[pageCount - 1].contains(QStringLiteral("1.000,00 TL")));
    }

    // The picture of the division: each line's part of the estate in the
    // table's order and colours, and those who take nothing under a heading
    // of their own, each with his reason.
    void thePictureShowsEachLinesPart() {
        WindowDriver user;
        // The son's son is excluded by the sons. He gets no row in the table and must turn up on
        // the saved page instead.
        user.type(QStringLiteral("Editoo"), QStringLiteral("1"));
        openFamilyWithSons(user);
        const TaksimTableModel& table = user.TaksimForm.table();
        QList<qint64> parts;
        for (int row = 0; row < table.rowCount(); ++row) {
            const QVariant colour = table.data(table.index(row, 0), Qt::DecorationRole);
            // The total is not a part of the picture, so it has no colour and is left out of the
            // sum of parts.
            if (table.isTotalRow(row)) {
                QVERIFY(!colour.isValid());
                continue;
            }
            // The row number chooses the colour, so the table can serve as the key to the picture.
            // A changed row order or colour order must be changed in both.
            QCOMPARE(colour.value<QColor>(), shareColour(static_cast<std::size_t>(row)));
            parts << sharedParts(table.rowAt(row), 120);
        }
        // Parts are per line, not per person: two sons at 26 make 52. Together the parts are 120,
        // the whole estate.
        QCOMPARE(parts, (QList<qint64>{15, 20, 20, 52, 13}));
        // Comparing the table with shareColour would also succeed if that function gave one colour
        // for everything.
        QVERIFY(shareColour(0) != shareColour(1));

        // A page without excluded heirs, drawn from the same table, must not carry their heading.
        // The heading therefore depends on the page's own data and not on the table's rows.
        const QString page = taksimDocument(TaksimPage{}, table, QDate(2026, 3, 1))->toPlainText();
        QVERIFY2(!page.contains(QStringLiteral("Pay almayanlar")), qPrintable(page));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("picture.pdf"));
        QVERIFY(user.TaksimForm.savePdf(path));
        const QString text = run(QStringLiteral("pdftotext"), {path, "-"});
        QVERIFY2(text.contains(QStringLiteral("Taksimin resmi")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Pay almayanlar")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Oğlunun oğlu")), qPrintable(text));
    }

    // A widow with child beside a son: the result window lists what is paid
    // now, what is kept back and every outcome; the division window settles
    // the estate over what is paid now, the reserve a row of its own; its
    // page carries every outcome over the one denominator, the rules with
    // their sources and the guarantor asked for.
    void aWidowWithChildIsPaidNowAndTheRestKeptBack() {
        WindowDriver user;
        user.type(QStringLiteral("Editze"), QStringLiteral("1"));
        user.type(QStringLiteral("Edito"), QStringLiteral("1"));
        user.Form1.pregnantBox->setChecked(true);
        user.pressHesapla();
        QVERIFY(user.ResForm.isVisible());
        const QString memo = user.memoText();
        for (const QString& line : {QStringLiteral("Şimdi verilenler:"),
                                    QStringLiteral("1  tane  OGLU               21/48"),
                                    QStringLiteral("Bekletilen                  21/48"),
                                    QStringLiteral("Çocuk kız doğarsa:"),
                                    QStringLiteral("1  tane  HAML               14/48")}) {
            QVERIFY2(memo.contains(line + QStringLiteral("\r\n")), qPrintable(memo));
        }
        user.openTaksim();
        TTaksimForm& taksim = user.TaksimForm;
        QVERIFY(taksim.showsHeldDivision());
        user.typeAmount(taksim.estateEdit, QStringLiteral("1.000"));
        const QStringList expected[] = {
            {"Oğlu", "1", "21/48", "%43,75", "437,50 TL", "437,50 TL"},
            {"Zevce (Hanımı)", "1", "6/48", "%12,50", "125,00 TL", "125,00 TL"},
            {"Bekletilen", "", "21/48", "%43,75", "", "437,50 TL"},
            {"Toplam", "", "48/48", "%100,00", "", "1.000,00 TL"},
        };
        QCOMPARE(taksim.table().rowCount(), 4);
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 6; ++column) {
                QCOMPARE(user.cell(row, column), expected[row][column]);
            }
        }
        // The son's row: what he takes in each outcome.
        taksim.divisionTable->selectRow(0);
        QCOMPARE(taksim.explanationPane->toPlainText(),
                 QStringLiteral("Çocuk oğlan doğarsa: 21/48\nÇocuk kız doğarsa: 28/48\n"
                                "Çocuk ölü doğarsa: 42/48"));
        // The reserve's row: why it waits, and that a guarantor is asked for.
        taksim.divisionTable->selectRow(2);
        QVERIFY(taksim.explanationPane->toPlainText().startsWith(
            QStringLiteral("Ana rahmindeki çocuk için, fetvâ verilen Ebû Yûsuf görüşüyle")));
        QVERIFY(taksim.explanationPane->toPlainText().contains(QStringLiteral("kefil istenir")));
        const QString notes = taksim.notesPane->toPlainText();
        QVERIFY2(
            notes.startsWith(QStringLiteral("Çocuk oğlan doğarsa:\n1  tane  OGLU               "
                                            "21/48\n")),
            qPrintable(notes));
        QVERIFY(notes.contains(QStringLiteral("şimdi pay alan mirasçılardan kefil istenir")));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("haml.pdf"));
        QVERIFY(taksim.savePdf(path));
        const QString text =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, "-"}).simplified();
        for (const QString& part :
             {QStringLiteral("Her ihtimalde taksim"),
              QStringLiteral("Vâris Sayı Şimdi verilenler Çocuk oğlan doğarsa Çocuk kız doğarsa "
                             "Çocuk ölü doğarsa"),
              QStringLiteral("Oğlu 1 21/48 21/48 28/48 42/48"),
              QStringLiteral("Haml (ana rahmindeki çocuk) 1 0/48 21/48 14/48 0/48"),
              QStringLiteral("Bekletilen 21/48"), QStringLiteral("Sirâciyye, haml bâbı"),
              QStringLiteral("kefil istenir")}) {
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral("\n") + text));
        }

        // A division without an heir not yet known takes its place.
        user.Form1.pregnantBox->setChecked(false);
        user.pressHesapla();
        QVERIFY(!taksim.showsHeldDivision());
        QCOMPARE(user.cell(1, 0), QStringLiteral("Oğlu"));
        QCOMPARE(user.cell(1, 2), QStringLiteral("7/8"));
        QCOMPARE(user.cell(1, 5), QStringLiteral("875,00 TL"));
    }

    // The missing person and the hermaphrodite chosen at their class: the
    // rows of what is paid now, the reserve's when something waits, and the
    // heir not yet known named on the page's table of outcomes.
    void theMissingAndTheHermaphroditeAreSettledNow_data() {
        QTest::addColumn<QString>("kind");      // the item of the box's menu
        QTest::addColumn<QString>("heirClass"); // the class he is chosen at
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("onThePage");
        QTest::newRow("a missing son beside a daughter")
            << "Mefkûd"
            << "sons" << QStringList{"Edito", "Editk"}
            << QStringList{"Kızı|1|1/3|%33,33|300,00 TL|300,00 TL",
                           "Bekletilen||2/3|%66,67||600,00 TL", "Toplam||3/3|%100,00||900,00 TL"}
            << "Mefkûd (Oğlu) 1 0/3 2/3 0/3";
        QTest::newRow("a hermaphrodite child beside a son")
            << "Hünsâ"
            << "sons" << QStringList{"Edito"}
            << QStringList{"Oğlu|1|4/6|%66,67|600,00 TL|600,00 TL",
                           "Hünsâ|1|2/6|%33,33|300,00 TL|300,00 TL",
                           "Toplam||6/6|%100,00||900,00 TL"}
            << "Vâris Sayı Taksim Hünsâ erkek sayılırsa Hünsâ kadın sayılırsa Oğlu 1 4/6 3/6 4/6 "
               "Hünsâ 1 2/6 3/6 2/6";
    }

    void theMissingAndTheHermaphroditeAreSettledNow() {
        QFETCH(QString, kind);
        QFETCH(QString, heirClass);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, rows);
        QFETCH(QString, onThePage);
        WindowDriver user;
        for (const QString& typed : boxes) {
            user.type(typed, QStringLiteral("1"));
        }
        user.Form1.chooseUncertainAt(harzel::heirClassIndex(heirClass.toStdString()),
                                     kind == QStringLiteral("Mefkûd")
                                         ? harzel::UncertainKind::missing
                                         : harzel::UncertainKind::hermaphrodite);
        user.pressHesapla();
        user.openTaksim();
        TTaksimForm& taksim = user.TaksimForm;
        QVERIFY(taksim.showsHeldDivision());
        user.typeAmount(taksim.estateEdit, QStringLiteral("900"));
        QCOMPARE(taksim.table().rowCount(), rows.size());
        for (int row = 0; row < rows.size(); ++row) {
            QStringList cells;
            for (int column = 0; column < 6; ++column) {
                cells << user.cell(row, column);
            }
            QCOMPARE(cells.join(QLatin1Char('|')), rows[row]);
        }
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("bilinmeyen.pdf"));
        QVERIFY(taksim.savePdf(path));
        const QString text =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, "-"}).simplified();
        QVERIFY2(text.contains(onThePage), qPrintable(text));
    }

    // A household divided by another school: the division window settles
    // the estate by it, the treasury's part a row with its amount, the rows
    // and the estate adding up; the page names the school. Beside the four
    // schools it settles the Hanafi division and its page carries their
    // table.
    void anotherSchoolsDivisionIsSettledWithTheTreasurysPart_data() {
        QTest::addColumn<QStringList>("boxes"); // each gets "1"
        QTest::addColumn<int>("school");        // the item of schoolBox
        QTest::addColumn<bool>("classical");
        QTest::addColumn<QStringList>("rows"); // cells apart by '|', the total row last
        QTest::addColumn<QString>("onThePage");
        QTest::newRow("Maliki classical: the treasury's half")
            << QStringList{"Editk"} << 2 << true
            << QStringList{"Kızı|1|1/2|%50,00|450,00 TL|450,00 TL",
                           "Beytülmâl||1/2|%50,00||450,00 TL", "Toplam||2/2|%100,00||900,00 TL"}
            << "Mezhep: Mâlikî (klasik görüş)";
        QTest::newRow("Shafi'i classical: the treasury's third")
            << QStringList{"Editk", "Edita"} << 1 << true
            << QStringList{"Kızı|1|3/6|%50,00|450,00 TL|450,00 TL",
                           "Anası|1|1/6|%16,67|150,00 TL|150,00 TL",
                           "Beytülmâl||2/6|%33,33||300,00 TL", "Toplam||6/6|%100,00||900,00 TL"}
            << "Beytülmâl: Şâfiî mezhebine göre (klasik görüş)";
        QTest::newRow("Shafi'i grandfather shares with the brother")
            << QStringList{"Editbb", "Editek"} << 1 << false
            << QStringList{"Babasının babası|1|1/2|%50,00|450,00 TL|450,00 TL",
                           "Erkek kardeş|1|1/2|%50,00|450,00 TL|450,00 TL",
                           "Toplam||2/2|%100,00||900,00 TL"}
            << "Mezhep: Şâfiî";
        QTest::newRow("the four schools: the Hanafi division and their table")
            << QStringList{"Editbb", "Editek"} << 4 << false
            << QStringList{"Babasının babası|1|1/1|%100,00|900,00 TL|900,00 TL",
                           "Toplam||1/1|%100,00||900,00 TL"}
            << "Dört mezhep yan yana Vâris Hanefî Şâfiî Mâlikî Hanbelî Fark Babasının babası (1) "
               "1 1/2 1/2 1/2 *";
    }

    void anotherSchoolsDivisionIsSettledWithTheTreasurysPart() {
        QFETCH(QStringList, boxes);
        QFETCH(int, school);
        QFETCH(bool, classical);
        QFETCH(QStringList, rows);
        QFETCH(QString, onThePage);
        WindowDriver user;
        for (const QString& box : boxes) {
            user.type(box, QStringLiteral("1"));
        }
        user.Form1.schoolBox->setCurrentIndex(school);
        user.Form1.classicalBox->setChecked(classical);
        user.pressHesapla();
        if (user.AsabeForm.isVisible()) {
            user.answer(QStringLiteral("0"), 0);
        }
        user.openTaksim();
        TTaksimForm& taksim = user.TaksimForm;
        user.typeAmount(taksim.estateEdit, QStringLiteral("1.000"));
        user.typeAmount(taksim.funeralEdit, QStringLiteral("100"));
        QCOMPARE(taksim.table().rowCount(), rows.size());
        for (int row = 0; row < rows.size(); ++row) {
            QStringList cells;
            for (int column = 0; column < 6; ++column) {
                cells << user.cell(row, column);
            }
            QCOMPARE(cells.join(QLatin1Char('|')), rows[row]);
        }
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("mezhep.pdf"));
        QVERIFY(taksim.savePdf(path));
        const QString text =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, "-"}).simplified();
        QVERIFY2(text.contains(onThePage), qPrintable(text));
    }

    // The page names the deceased, the date of death and the one who prepared
    // it; names not typed leave a line to write on.
    void thePageNamesTheCase() {
        WindowDriver user;
        openFamilyWithSons(user);
        TTaksimForm& taksim = user.TaksimForm;
        QTemporaryDir folder;
        const QString unnamed = folder.filePath(QStringLiteral("unnamed.pdf"));
        QVERIFY(taksim.savePdf(unnamed));
        const QString blank = run(QStringLiteral("pdftotext"), {unnamed, "-"});
        // The deceased's line is left out when no name is typed, while the preparer's line stays
        // with underscores to write on. A failed tool would give an empty text and pass the first
        // check; the second one catches that.
        QVERIFY2(!blank.contains(QStringLiteral("Mûris")), qPrintable(blank));
        QVERIFY2(blank.contains(QStringLiteral("Hazırlayan: ______")), qPrintable(blank));

        // Setting the text gives no key presses and no textEdited signal, so the name must reach
        // the page without either.
        taksim.deceasedEdit->setText(QStringLiteral("Ahmet Yılmaz")); // as pasted
        user.typeAmount(taksim.deathDateEdit, QStringLiteral("03.02.2024"));
        taksim.preparerEdit->setText(QStringLiteral("Ayşe Kaya"));
        const QString named = folder.filePath(QStringLiteral("named.pdf"));
        QVERIFY(taksim.savePdf(named));
        const QString text = run(QStringLiteral("pdftotext"), {named, "-"});
        // The signature stays a blank line even when the preparer's name is known.
        for (const QString& line :
             {QStringLiteral("Mûris: Ahmet Yılmaz"), QStringLiteral("Vefat tarihi: 03.02.2024"),
              QStringLiteral("Hazırlayan: Ayşe Kaya"), QStringLiteral("İmza: ______")}) {
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\n") + text));
        }
    }

    void aPdfThatCannotBeWrittenIsReported() {
        WindowDriver user;
        openFamilyWithSons(user);
        SeenMessageBox box;
        // Armed first, because saving shows the message box and waits until it is closed.
        user.closeNextMessageBox(box);
        QVERIFY(!user.TaksimForm.savePdf(QStringLiteral("/no-such-folder/taksim.pdf")));
        QVERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Harzel Hesâbı"));
        // The text names the path and the system's reason in brackets. That reason is the one for
        // a missing folder, so no such folder may exist where the test runs.
        QCOMPARE(box.text, QStringLiteral("PDF kaydedilemedi: '/no-such-folder/taksim.pdf' "
                                          "açılamıyor (Böyle bir dosya ya da dizin yok)."));
        QCOMPARE(box.icon, QMessageBox::Critical);
    }

    void theKeyboardFillsInTheAmountsPrintsAndCloses() {
        WindowDriver user;
        openFamilyWithSons(user);
        TTaksimForm& taksim = user.TaksimForm;
        // Focus and shortcuts work in the active window, so the key presses must wait for it.
        QVERIFY(QTest::qWaitForWindowActive(&taksim));
        taksim.estateEdit->setFocus();
        QTest::keyClicks(taksim.estateEdit, QStringLiteral("1000"));
        // Return on the main keys and Enter on the number pad are different key codes; both must
        // lead to the next amount.
        QTest::keyClick(taksim.estateEdit, Qt::Key_Return);
        QCOMPARE(taksim.focusWidget(), taksim.funeralEdit);
        QTest::keyClick(taksim.funeralEdit, Qt::Key_Enter);
        QCOMPARE(taksim.focusWidget(), taksim.debtsEdit);

        bool printDialogShown = false;
        QObject context;
        // The flag is set by reference from inside the dialog's event loop. Rejecting the dialog
        // means that nothing is sent to a printer.
        answerNextDialog<QPrintDialog>(context, [&printDialogShown](QPrintDialog& dialog) {
            printDialogShown = true;
            dialog.reject();
        });
        // The shortcut is pressed inside an amount box and must work although the box has the
        // focus.
        QTest::keyClick(taksim.debtsEdit, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(printDialogShown);

        // The print dialog took the activation, so the window needs it back before Escape can
        // close it.
        taksim.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&taksim));
        QTest::keyClick(taksim.debtsEdit, Qt::Key_Escape);
        QVERIFY(!taksim.isVisible());
        QVERIFY(user.ResForm.isVisible());
        // Leaving the box and closing the window keep the text as it was typed, without rewriting
        // it as 1.000,00 TL.
        QCOMPARE(taksim.estateEdit->text(), QStringLiteral("1000"));
    }
};

// Supplies main with a QApplication and runs the class. The .moc file has to be included below
// because the class with Q_OBJECT is declared in a source file, and its generated code needs the
// full declaration first.
QTEST_MAIN(DivisionWindowTest)
#include "DivisionWindowTest.moc"
