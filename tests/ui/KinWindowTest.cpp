// SPDX-License-Identifier: GPL-3.0-or-later
// The distant-kindred window: building a relative's path link by link, the
// table of relatives, refusals, the spouse's share and "Hesapla".
#include "Application.h"
#include "KinTableModel.h"
#include "WindowDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

// The order counts as well as the content, because offeredLinks() is compared with this list
// element by element. The two child links must stay last: the tests take allLinks.mid(0, 8) as
// "everything but the children", which here means the two parents and the six kinds of sibling.
const QStringList allLinks{"babası",
                           "annesi",
                           "ana-baba bir erkek kardeşi",
                           "ana-baba bir kız kardeşi",
                           "baba bir erkek kardeşi",
                           "baba bir kız kardeşi",
                           "ana bir erkek kardeşi",
                           "ana bir kız kardeşi",
                           "oğlu",
                           "kızı"};
// Same order as the tail of allLinks, since the lists are compared by position.
const QStringList childLinks{"oğlu", "kızı"};

// Builds long paths of one link, to which a further list can be added with +: four "oğlu" plus
// {"kızı"} gives a path of five links. A count of zero or less gives an empty path.
QStringList repeated(const QString& link, int times) {
    QStringList links;
    for (int i = 0; i < times; ++i) {
        links << link;
    }
    return links;
}

// The table as the user reads it: relation, class and count of each row.
QStringList tableRows(const TZEForm& window) {
    QStringList rows;
    // Reads through the model with the default display role and not from the painted view, so
    // selection, scrolling and column widths have no influence on the result. A row comes out as,
    // for instance, "Kızının oğlu | Sınıf 1 | 2", and an empty table as an empty list.
    const KinTableModel& model = *window.kinModel;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            cells << model.index(row, column).data().toString();
        }
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

} // namespace

// Each test builds its own WindowDriver, so no path, table or typed count passes from one test to
// the next. Where a slot has a partner ending in _data, Qt Test runs it once for every row of that
// partner, and QFETCH reads the row's columns by name and type; both must match the addColumn
// calls. The tests drive the window through the driver and through key and mouse events, then read
// back the widgets' texts and the model.
class KinWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test and before any window exists.
    void initTestCase() { setUpApplication(); }

    // Opened without a spouse argument, so the spouse box must read "Yok", with an empty path and
    // an empty table. The other tests build on this starting state.
    void opensBelowItsGreetingWithTheFatwaMethod() {
        WindowDriver user;
        user.openDistantKindred();
        QCOMPARE(user.ZEForm.Label1->text(), QStringLiteral("ZevilErhâm kısmına hoş geldiniz."));
        QCOMPARE(user.ZEForm.Label1->pos(), QPoint(8, 8));
        QVERIFY(user.ZEForm.muhammadButton->isChecked());
        QVERIFY(!user.ZEForm.abuYusufButton->isChecked());
        QCOMPARE(user.ZEForm.spouseBox->text(), QStringLiteral("Yok"));
        QVERIFY(user.ZEForm.spouseBox->isReadOnly());
        QCOMPARE(user.offeredLinks(), allLinks);
        // A null QString equals an empty one in Qt, so this holds for a cleared text however it
        // was cleared.
        QCOMPARE(user.ZEForm.pathPhrase->text(), QString());
        QCOMPARE(user.ZEForm.kinModel->rowCount(), 0);
        QCOMPARE(user.ZEForm.twoLinesNote->text(),
                 QStringLiteral("Birden fazla yoldan akraba olan kişiyi yalnız bir yolla (en "
                                "yakın, eşitse en kuvvetli) yazın; birden çok yolun hesabı bu "
                                "programda yoktur."));
    }

    // An heir on the way has no class but may still lead to kin, so an empty class does not mean
    // an empty list. A path ends at six links, and a link is offered only where a relative can
    // still be reached within them.
    void theListOffersOnlyWhatMayFollow_data() {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("kinClass"); // empty while the path names no relative
        QTest::newRow("a daughter, an heir: her children")
            << QStringList{"kızı"} << childLinks << QStringLiteral("Kızı") << QString();
        QTest::newRow("a daughter's son: class 1")
            << QStringList{"kızı", "oğlu"} << childLinks << QStringLiteral("Kızının oğlu")
            << QStringLiteral("Sınıf 1");
        // Two links are left. A fifth son would leave room for one more link, to a son or daughter
        // of an unbroken male line, and both are heirs. A daughter as the fifth link leaves room
        // for her child, who is kin, so she alone is offered.
        QTest::newRow("four sons: only a daughter leads to kin")
            << repeated(QStringLiteral("oğlu"), 4) << QStringList{"kızı"}
            << QStringLiteral("Oğlunun oğlunun oğlunun oğlu") << QString();
        QTest::newRow("four sons and a daughter, an heir: her children")
            << repeated(QStringLiteral("oğlu"), 4) + QStringList{"kızı"} << childLinks
            << QStringLiteral("Oğlunun oğlunun oğlunun oğlunun kızı") << QString();
        // The path is at its full length, so the list is empty although the relative has a class
        // and could have children.
        QTest::newRow("six links: nothing more")
            << repeated(QStringLiteral("kızı"), 6) << QStringList{}
            << QStringLiteral("Kızının kızının kızının kızının kızının kızı")
            << QStringLiteral("Sınıf 1");
        QTest::newRow("a sister: only her children")
            << QStringList{"ana bir kız kardeşi"} << childLinks
            << QStringLiteral("Ana bir kız kardeşi") << QString();
        // The father's children are the deceased's own siblings, who have links of their own; the
        // first eight entries leave "oğlu" and "kızı" out.
        QTest::newRow("the father: up or across, never down")
            << QStringList{"babası"} << allLinks.mid(0, 8) << QStringLiteral("Babası") << QString();
        QTest::newRow("the mother's father: class 2")
            << QStringList{"annesi", "babası"} << allLinks.mid(0, 8)
            << QStringLiteral("Annesinin babası") << QStringLiteral("Sınıf 2");
        QTest::newRow("a full paternal aunt: class 4, first generation")
            << QStringList{"babası", "ana-baba bir kız kardeşi"} << childLinks
            << QStringLiteral("Babasının ana-baba bir kız kardeşi")
            << QStringLiteral("Sınıf 4, 1. kuşak");
        // One link is left, so the next person must already be kin. Father, mother, full brother
        // and paternal brother drop out of the eight links that may otherwise follow a father, and
        // four remain.
        QTest::newRow("five fathers: only the kin among their siblings")
            << repeated(QStringLiteral("babası"), 5)
            << QStringList{"ana-baba bir kız kardeşi", "baba bir kız kardeşi",
                           "ana bir erkek kardeşi", "ana bir kız kardeşi"}
            << QStringLiteral("Babasının babasının babasının babasının babası") << QString();
        QTest::newRow("a full brother's son, an heir: his children")
            << QStringList{"ana-baba bir erkek kardeşi", "oğlu"} << childLinks
            << QStringLiteral("Ana-baba bir erkek kardeşinin oğlu") << QString();
    }

    void theListOffersOnlyWhatMayFollow() {
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, offered);
        QFETCH(QString, phrase);
        QFETCH(QString, kinClass);
        WindowDriver user;
        user.openDistantKindred();
        // QVERIFY leaves the test on failure, so the comparisons below never run on a path that
        // was only partly built.
        QVERIFY(user.chooseLinks(chosen));
        QCOMPARE(user.offeredLinks(), offered);
        QCOMPARE(user.ZEForm.pathPhrase->text(), phrase);
        QCOMPARE(user.ZEForm.pathClass->text(), kinClass);
    }

    // Walks a path of three links back to nothing, by the key, then the button, then the key
    // again. After each step the phrase and the offered links must be those of the shorter path,
    // as if it had just been built. The class follows too: it returns with the aunt and disappears
    // at the father, who is an heir.
    void backspaceAndGeriTakeTheLastLinkBack() {
        WindowDriver user;
        user.openDistantKindred();
        QVERIFY(!user.ZEForm.backButton->isEnabled());
        QVERIFY(user.chooseLinks({"babası", "ana bir kız kardeşi", "kızı"}));
        QTest::keyClick(user.ZEForm.linkList, Qt::Key_Backspace);
        QCOMPARE(user.ZEForm.pathPhrase->text(), QStringLiteral("Babasının ana bir kız kardeşi"));
        QCOMPARE(user.ZEForm.pathClass->text(), QStringLiteral("Sınıf 4, 1. kuşak"));
        QCOMPARE(user.offeredLinks(), childLinks);
        QTest::mouseClick(user.ZEForm.backButton, Qt::LeftButton);
        QCOMPARE(user.ZEForm.pathPhrase->text(), QStringLiteral("Babası"));
        QCOMPARE(user.ZEForm.pathClass->text(), QString());
        QCOMPARE(user.offeredLinks(), allLinks.mid(0, 8));
        QTest::keyClick(user.ZEForm.linkList, Qt::Key_Backspace);
        QCOMPARE(user.ZEForm.pathPhrase->text(), QString());
        QCOMPARE(user.offeredLinks(), allLinks);
        QVERIFY(!user.ZEForm.backButton->isEnabled());
    }

    void addingAndRemovingRelatives() {
        WindowDriver user;
        user.openDistantKindred();
        QVERIFY(user.addRelative({"kızı", "oğlu"}, QStringLiteral("2")));
        // The path starts anew for the next relative.
        QCOMPARE(user.ZEForm.pathPhrase->text(), QString());
        // The count typed for the last relative was 2, so this shows the box going back to its
        // default and not keeping the old entry.
        QCOMPARE(user.ZEForm.countBox->text(), QStringLiteral("1"));
        QCOMPARE(user.offeredLinks(), allLinks);
        QVERIFY(user.addRelative({"annesi", "babası"}, QStringLiteral("1")));
        // A count of 0 is accepted and keeps its line in the table; it is a relative written down
        // with nobody living.
        QVERIFY(user.addRelative({"babası", "ana-baba bir kız kardeşi"}, QStringLiteral("0")));
        QCOMPARE(tableRows(user.ZEForm),
                 QStringList({"Kızının oğlu | Sınıf 1 | 2", "Annesinin babası | Sınıf 2 | 1",
                              "Babasının ana-baba bir kız kardeşi | Sınıf 4, 1. kuşak | 0"}));

        // Rows count from zero, so this marks the mother's father, the middle one of three. Taking
        // the middle row shows that the marked line goes, and not merely the first or the last.
        user.ZEForm.kinTable->selectRow(1);
        QTest::mouseClick(user.ZEForm.deleteButton, Qt::LeftButton);
        QCOMPARE(tableRows(user.ZEForm),
                 QStringList({"Kızının oğlu | Sınıf 1 | 2",
                              "Babasının ana-baba bir kız kardeşi | Sınıf 4, 1. kuşak | 0"}));
        user.ZEForm.kinTable->selectRow(0);
        QTest::keyClick(user.ZEForm.kinTable, Qt::Key_Delete);
        QCOMPARE(tableRows(user.ZEForm),
                 QStringList({"Babasının ana-baba bir kız kardeşi | Sınıf 4, 1. kuşak | 0"}));
        // Enter in the count box adds like "Ekle"; the table shows the count as
        // read, as the entry window's boxes read theirs.
        QVERIFY(user.chooseLinks({"kızı", "kızı"}));
        // A leading space and a hexadecimal number: $0A is 10, and the table must show 10, not the
        // text as typed.
        user.ZEForm.countBox->setText(QStringLiteral(" $0A"));
        QTest::keyClick(user.ZEForm.countBox, Qt::Key_Return);
        // The size is checked first because back() needs a list that is not empty.
        QCOMPARE(tableRows(user.ZEForm).size(), 2);
        QCOMPARE(tableRows(user.ZEForm).back(), QStringLiteral("Kızının kızı | Sınıf 1 | 10"));
    }

    // The test puts a daughter's son in the table before it tries the row's relative, so each
    // message speaks of the second one, "2. yakın". The messages are compared in full, including
    // the window named for an heir.
    void aRefusedRelativeIsShownAndNotAdded_data() {
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("message");
        QTest::newRow("a daughter, in the entry window")
            << QStringList{"kızı"} << QStringLiteral("1")
            << QStringLiteral("2. yakın: Kızı zevi'l-erhâmdan değil, vârisdir (Eshâb-ı Harzel "
                              "penceresi: Kızı).");
        QTest::newRow("a full brother's son, in the residuary window")
            << QStringList{"ana-baba bir erkek kardeşi", "oğlu"} << QStringLiteral("1")
            << QStringLiteral("2. yakın: Ana-baba bir erkek kardeşinin oğlu zevi'l-erhâmdan "
                              "değil, vârisdir (Asabeler penceresi: 1. seçenek).");
        QTest::newRow("a great-great-grandson, in no window of the program")
            << repeated(QStringLiteral("oğlu"), 4) << QStringLiteral("1")
            << QStringLiteral("2. yakın: Oğlunun oğlunun oğlunun oğlu zevi'l-erhâmdan değil, "
                              "vârisdir (bu programın sınıflarında yok).");
        QTest::newRow("no link chosen") << QStringList{} << QStringLiteral("1")
                                        << QStringLiteral("2. yakın: Yakınlık yolu boş.");
        // Repeats the path that the test itself adds first. The count differs, 3 against 1, to
        // show that the path alone makes a duplicate and that the counts are not added together.
        QTest::newRow("the same path again")
            << QStringList{"kızı", "oğlu"} << QStringLiteral("3")
            << QStringLiteral("2. yakın: Aynı yakınlık yolu iki kez yazılmış; bir kez, sayısıyla "
                              "yazın.");
        // The path is a valid one of class 2; the count is what is refused, since one path upwards
        // leads to a single person.
        QTest::newRow("two of one ancestor")
            << QStringList{"annesi", "babası"} << QStringLiteral("2")
            << QStringLiteral("2. yakın: Bir ata tek kişidir; sayı 0 ya da 1 olmalıdır.");
        QTest::newRow("a count that is no number")
            << QStringList{"kızı", "kızı"} << QStringLiteral("iki")
            << QStringLiteral("2. yakın: Kişi sayısı tam sayı olmalıdır.");
        QTest::newRow("a count below zero") << QStringList{"kızı", "kızı"} << QStringLiteral("-1")
                                            << QStringLiteral("2. yakın: Kişi sayısı eksi olamaz.");
    }

    void aRefusedRelativeIsShownAndNotAdded() {
        QFETCH(QStringList, links);
        QFETCH(QString, count);
        QFETCH(QString, message);
        WindowDriver user;
        user.openDistantKindred();
        QVERIFY(user.addRelative({"kızı", "oğlu"}, QStringLiteral("1")));

        SeenMessageBox box;
        // Must stand before the addition: a modal message box holds up the code that opened it, so
        // nothing after the call could close it. The box variable receives what was shown.
        user.closeNextMessageBox(box);
        // True although the relative is refused: the result tells that the driver could carry out
        // the steps, not that the window accepted the entry. The refusal shows in the message box
        // and in the unchanged table.
        QVERIFY(user.addRelative(links, count));

        QVERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Harzel Hesâbı"));
        QCOMPARE(box.text, message);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(tableRows(user.ZEForm), QStringList{"Kızının oğlu | Sınıf 1 | 1"});
        // What was typed stays, to be mended.
        QCOMPARE(user.ZEForm.countBox->text(), count);
        // Compares two truths: with no link chosen the phrase is empty, and in the other rows the
        // refused path must still be standing.
        QCOMPARE(user.ZEForm.pathPhrase->text().isEmpty(), links.isEmpty());
    }

    // An empty kinCount leaves the table without a line, while "0" adds a line with nobody on it.
    // Both must give the spouse the whole, so the share depends on persons and not on lines.
    void theSpouseComesFromTheEntryWindowWithItsShare_data() {
        QTest::addColumn<QString>("spouseBox");
        QTest::addColumn<QString>("spouseCount");
        QTest::addColumn<QString>("kinCount"); // of a daughter's son; empty: none typed
        QTest::addColumn<QString>("shown");
        QTest::newRow("husband, no kin: all returns to him")
            << QStringLiteral("Editz") << QStringLiteral("1") << QString()
            << QStringLiteral("Zevc (Kocası): 1");
        QTest::newRow("husband beside kin: the half")
            << QStringLiteral("Editz") << QStringLiteral("1") << QStringLiteral("1")
            << QStringLiteral("Zevc (Kocası): 1/2");
        QTest::newRow("husband beside a line with nobody on it")
            << QStringLiteral("Editz") << QStringLiteral("1") << QStringLiteral("0")
            << QStringLiteral("Zevc (Kocası): 1");
        QTest::newRow("a wife beside kin: the fourth")
            << QStringLiteral("Editze") << QStringLiteral("1") << QStringLiteral("3")
            << QStringLiteral("Zevce (Hanımı): 1/4");
        // The fourth belongs to the wives together: 1/4 divided by 2 is 1/8 for each.
        QTest::newRow("two wives beside kin share the fourth")
            << QStringLiteral("Editze") << QStringLiteral("2") << QStringLiteral("1")
            << QStringLiteral("Zevce (Hanımı), 2 kişi: herbiri 1/8");
        // Without kin the whole returns to them, so each has 1 divided by 2.
        QTest::newRow("two wives, no kin: all returns to them")
            << QStringLiteral("Editze") << QStringLiteral("2") << QString()
            << QStringLiteral("Zevce (Hanımı), 2 kişi: herbiri 1/2");
    }

    void theSpouseComesFromTheEntryWindowWithItsShare() {
        QFETCH(QString, spouseBox);
        QFETCH(QString, spouseCount);
        QFETCH(QString, kinCount);
        QFETCH(QString, shown);
        WindowDriver user;
        user.openDistantKindred(spouseBox, spouseCount);
        if (!kinCount.isEmpty()) {
            QVERIFY(user.addRelative({"kızı", "oğlu"}, kinCount));
        }
        // Read after the relative was added, so the text must have been worked out anew since the
        // window opened.
        QCOMPARE(user.ZEForm.spouseBox->text(), shown);
    }

    // Follows the share through adding, deleting and a second opening. The husband goes from 1/2
    // back to 1 when his only rival line is deleted, and the second opening must show the wife
    // with no trace of him.
    void eachOpeningTakesTheSpouseOfThatCalculation() {
        WindowDriver user;
        user.openDistantKindred(QStringLiteral("Editz"), QStringLiteral("1"));
        QVERIFY(user.addRelative({"kızı", "oğlu"}, QStringLiteral("1")));
        QCOMPARE(user.ZEForm.spouseBox->text(), QStringLiteral("Zevc (Kocası): 1/2"));
        user.ZEForm.kinTable->selectRow(0);
        QTest::mouseClick(user.ZEForm.deleteButton, Qt::LeftButton);
        QCOMPARE(user.ZEForm.spouseBox->text(), QStringLiteral("Zevc (Kocası): 1"));

        user.AsabeForm.close(); // back to the entry window
        // Husband and wife have separate boxes, so his must be set to 0 before hers is filled;
        // otherwise the entry window would hold both spouses.
        user.type(QStringLiteral("Editz"), QStringLiteral("0"));
        user.openDistantKindred(QStringLiteral("Editze"), QStringLiteral("1"));
        QCOMPARE(user.ZEForm.spouseBox->text(), QStringLiteral("Zevce (Hanımı): 1"));
    }

    // Reports are compared character by character, with their spacing, CR LF line ends and
    // capitals without Turkish letters. A closing line names the method when kin take a share;
    // with no kin it says instead where the estate goes.
    void hesaplaAppendsTheDivisionToTheResultWindow_data() {
        QTest::addColumn<QString>("spouseBox"); // empty: no spouse
        QTest::addColumn<QList<QStringList>>("relatives");
        QTest::addColumn<bool>("abuYusuf");
        QTest::addColumn<QString>("report");
        const QStringList brothersDaughter{"ana-baba bir erkek kardeşi", "kızı"};
        const QStringList sistersSon{"ana-baba bir kız kardeşi", "oğlu"};
        const QList<QStringList> sistersDaughters{{"ana-baba bir kız kardeşi", "kızı"},
                                                  {"baba bir kız kardeşi", "kızı"},
                                                  {"ana bir kız kardeşi", "kızı"}};
        // Muhammad divides where the sexes first differ, among the siblings: the brother counts 2
        // and the sister 1, and each part passes down to the child. His daughter gets 2/3 and her
        // son 1/3.
        QTest::newRow("a brother's daughter and a sister's son, Muhammad")
            << QString() << QList<QStringList>{brothersDaughter, sistersSon} << false
            << QStringLiteral("1  tane  ANA-BABA BIR ERKEK KARDESININ KIZI              2/3\r\n"
                              "1  tane  ANA-BABA BIR KIZ KARDESININ OGLU              1/3\r\n"
                              "ZEVI'L-ERHAM IMAM MUHAMMED'IN USULU (FETVA) ILE TAKSIM "
                              "EDILDI\r\n");
        // Abu Yusuf looks at the living relatives themselves: the daughter counts 1 and the son 2,
        // so the same family gives the shares the other way round.
        QTest::newRow("a brother's daughter and a sister's son, Abu Yusuf")
            << QString() << QList<QStringList>{brothersDaughter, sistersSon} << true
            << QStringLiteral("1  tane  ANA-BABA BIR ERKEK KARDESININ KIZI              1/3\r\n"
                              "1  tane  ANA-BABA BIR KIZ KARDESININ OGLU              2/3\r\n"
                              "ZEVI'L-ERHAM IMAM EBU YUSUF'UN USULU ILE TAKSIM EDILDI\r\n");
        // The sisters are taken as heirs first: full 1/2, paternal 1/6, maternal 1/6, together
        // 5/6. The remainder returns in proportion 3 : 1 : 1, which gives fifths, and each
        // daughter takes her mother's part.
        QTest::newRow("three sisters' daughters, Muhammad")
            << QString() << sistersDaughters << false
            << QStringLiteral("1  tane  ANA-BABA BIR KIZ KARDESININ KIZI              3/5\r\n"
                              "1  tane  BABA BIR KIZ KARDESININ KIZI              1/5\r\n"
                              "1  tane  ANA BIR KIZ KARDESININ KIZI              1/5\r\n"
                              "ZEVI'L-ERHAM IMAM MUHAMMED'IN USULU (FETVA) ILE TAKSIM "
                              "EDILDI\r\n");
        // Relatives who are shut out get no line in the report, and a whole share is written 1/1.
        QTest::newRow("three sisters' daughters, Abu Yusuf: the full blood alone")
            << QString() << sistersDaughters << true
            << QStringLiteral("1  tane  ANA-BABA BIR KIZ KARDESININ KIZI              1/1\r\n"
                              "ZEVI'L-ERHAM IMAM EBU YUSUF'UN USULU ILE TAKSIM EDILDI\r\n");
        // The wife's fourth comes off first, and the only relative takes the remaining 3/4 under
        // the chosen method.
        QTest::newRow("a widow and a sister's son")
            << QStringLiteral("Editze") << QList<QStringList>{sistersSon} << false
            << QStringLiteral("1  tane  ZEVCE              1/4\r\n"
                              "1  tane  ANA-BABA BIR KIZ KARDESININ OGLU              3/4\r\n"
                              "ZEVI'L-ERHAM IMAM MUHAMMED'IN USULU (FETVA) ILE TAKSIM "
                              "EDILDI\r\n");
        QTest::newRow("a husband alone: the rest returns to him")
            << QStringLiteral("Editz") << QList<QStringList>{} << false
            << QStringLiteral("1  tane  ZEVC              1/1\r\n"
                              "ZEVI'L-ERHAM YOK; TERIKE REDDLE ESE KALIR\r\n");
        // Abu Yusuf is chosen here, yet the report names no method, because there is nothing to
        // divide by it.
        QTest::newRow("nobody: the treasury")
            << QString() << QList<QStringList>{} << true
            << QStringLiteral("VARIS YOK; TERIKE BEYTULMALE KALIR (MEVLA'L-MUVALAT, NESEBI "
                              "BASKASINA IKRAR EDILEN VEYA UCTE BIRDEN FAZLASINA VASIYET EDILEN "
                              "BIRI VARSA BU PROGRAM ONU HESABA KATMAZ)\r\n");
    }

    void hesaplaAppendsTheDivisionToTheResultWindow() {
        QFETCH(QString, spouseBox);
        QFETCH(QList<QStringList>, relatives);
        QFETCH(bool, abuYusuf);
        QFETCH(QString, report);
        WindowDriver user;
        user.openDistantKindred(spouseBox, QStringLiteral("1"));
        for (const QStringList& links : relatives) {
            QVERIFY(user.addRelative(links, QStringLiteral("1")));
        }
        // Muhammad's method is already marked when the window opens, so only the other one needs a
        // click.
        if (abuYusuf) {
            QTest::mouseClick(user.ZEForm.abuYusufButton, Qt::LeftButton);
        }
        // Shows that it is the press below that brings the result window up, not the opening or
        // the additions.
        QVERIFY(!user.ResForm.isVisible());

        QTest::mouseClick(user.ZEForm.hesaplaButton, Qt::LeftButton);
        QVERIFY(user.ResForm.isVisible());
        // The memo holds one line break before any report is written; the refusal test below finds
        // just that when nothing was appended.
        QCOMPARE(user.memoText(), QStringLiteral("\r\n") + report);
        // Like the entry window's, a further press appends the division again.
        QTest::mouseClick(user.ZEForm.hesaplaButton, Qt::LeftButton);
        // The leading break stands once, in front of both reports, so it is no part of a report.
        QCOMPARE(user.memoText(), QStringLiteral("\r\n") + report + report);
        QVERIFY(user.ZEForm.isVisible());
    }

    // The entry window lets no such spouse through; should one reach this
    // window, the division's refusal is what the user sees.
    void aSpouseThatCannotBeDividedIsRefusedOnEveryPress() {
        WindowDriver user;
        // Set directly in the shared state, before open() reads it, because typing would go
        // through the entry window's own checks. Five is the first number above the limit of four.
        user.state.wives = 5;
        user.ZEForm.open();
        // No share can be worked out, so the box shows only who the spouses are and how many.
        QCOMPARE(user.ZEForm.spouseBox->text(), QStringLiteral("Zevce (Hanımı), 5 kişi"));
        const QString message = QStringLiteral("Zevce sayısı 0 ile 4 arasındadır.");

        SeenMessageBox onAdd;
        user.closeNextMessageBox(onAdd);
        // The relative is one that other tests add without trouble; the refusal comes from the
        // spouse, and the line must not stay in the table.
        QVERIFY(user.addRelative({"kızı", "oğlu"}, QStringLiteral("1")));
        QVERIFY(onAdd.seen);
        QCOMPARE(onAdd.text, message);
        QCOMPARE(user.ZEForm.kinModel->rowCount(), 0);

        // A fresh variable, since onAdd.seen is already true and could not show that a second box
        // appeared.
        SeenMessageBox onHesapla;
        user.closeNextMessageBox(onHesapla);
        QTest::mouseClick(user.ZEForm.hesaplaButton, Qt::LeftButton);
        QVERIFY(onHesapla.seen);
        QCOMPARE(onHesapla.text, message);
        QVERIFY(!user.ResForm.isVisible());
        // Only the initial line break: the refused division left nothing behind in the memo.
        QCOMPARE(user.memoText(), QStringLiteral("\r\n"));
    }
};

// Creates the QApplication before running the tests, which the widgets need. The include after it
// is necessary because a class with Q_OBJECT declared in a .cpp file has its generated code
// compiled along with that file.
QTEST_MAIN(KinWindowTest)
#include "KinWindowTest.moc"
