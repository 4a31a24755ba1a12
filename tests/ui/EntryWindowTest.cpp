// SPDX-License-Identifier: GPL-3.0-or-later
// The heir-entry window: how it starts, what "Hesapla" opens, and how a wrong
// entry reaches the user.
#include "Application.h"
#include "Controls.h"
#include "Estates.h"
#include "WindowDriver.h"
#include "harzel/HeirClasses.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

class EntryWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the set-up is done before any WindowDriver
    // builds its windows.
    void initTestCase() { setUpApplication(); }

    void startsWithOnlyTheEntryWindowOnTheSpousePage() {
        WindowDriver user;
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Harzel Hesâbı"));
        QCOMPARE(user.Form1.windowTitle(), QStringLiteral("Eshâb-ı Harzel"));
        QCOMPARE(user.AsabeForm.windowTitle(), QStringLiteral("Asabeler"));
        QCOMPARE(user.ResForm.windowTitle(), QStringLiteral("Terîkenin Taksîmi"));
        QCOMPARE(user.ZEForm.windowTitle(), QStringLiteral("Zevil Erhâm"));
        QCOMPARE(user.Form1.PageControl1->currentWidget(), user.Form1.Esi);
        // findChildren searches the whole widget tree, so boxes on tab pages that are not open are
        // counted too. The 22 equals the number of rows in the table below; a new box needs both
        // changed.
        const auto boxes = user.Form1.findChildren<QLineEdit*>();
        QCOMPARE(boxes.size(), 22);
        for (const QLineEdit* box : boxes) {
            QCOMPARE(box->text(), QStringLiteral("0"));
        }
        QVERIFY(user.Form1.isVisible());
        QVERIFY(!user.AsabeForm.isVisible());
        QVERIFY(!user.ResForm.isVisible());
        QVERIFY(!user.ZEForm.isVisible());
        // This lone line break is the baseline: later tests expect it in front of a report, or
        // unchanged when nothing was calculated.
        QCOMPARE(user.memoText(), QStringLiteral("\r\n"));
        QVERIFY(!user.Form1.BitBtn1->icon().isNull());
        QVERIFY(!QGuiApplication::windowIcon().isNull());
    }

    // Two tests share these rows: one reads box and countName, the other box, label and caption.
    void eachBoxHoldsTheCountOfItsHeirClass_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("countName");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        const char* const rows[][4] = {
            {"Editz", "husband", "Label21", "Zevc (Kocası)"},
            {"Editze", "wives", "Label22", "Zevce (Hanımı)"},
            {"Edito", "sons", "Label1", "Oğlu"},
            {"Editoo", "sonsSons", "Label2", "Oğlunun oğlu"},
            {"Editooo", "sonsSonsSons", "Label3", "Oğlunun oğlunun oğlu"},
            {"Editk", "daughters", "Label4", "Kızı"},
            {"Editok", "sonsDaughters", "Label5", "Oğlunun kızı"},
            {"Editook", "sonsSonsDaughters", "Label6", "Oğlunun oğlunun kızı"},
            {"Editb", "father", "Label7", "Babası"},
            {"Editbb", "fathersFather", "Label8", "Babasının babası"},
            {"Editbbb", "fathersFathersFather", "Label9", "Babasının babasının babası"},
            {"Edita", "mother", "Label10", "Anası"},
            {"Editaa", "mothersMother", "Label11", "Anasının anası"},
            {"Editaaa", "mothersMothersMother", "Label12", "Anasının anasının anası"},
            {"Editba", "fathersMother", "Label13", "Babasının anası"},
            {"Editbba", "fathersFathersMother", "Label14", "Babanın babasının anası"},
            {"Editbaa", "fathersMothersMother", "Label15", "Babanın anasının anası"},
            {"Editek", "fullBrothers", "Label16", "Erkek kardeş"},
            {"Editbek", "paternalBrothers", "Label17", "Babadan erkek kardeş"},
            {"Editkk", "fullSisters", "Label18", "Kızkardeş"},
            {"Editbkk", "paternalSisters", "Label19", "Babadan kız kardeş"},
            {"Editak", "maternalSiblings", "Label20", "Anadan kardeş"},
        };
        for (const auto& row : rows) {
            // The first column doubles as the row's tag. Captions go through fromUtf8 because
            // fromLatin1 would turn a letter such as ğ into two wrong characters.
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1])
                                  << QString::fromLatin1(row[2]) << QString::fromUtf8(row[3]);
        }
    }

    void eachBoxHoldsTheCountOfItsHeirClass() {
        QFETCH(QString, box);
        QFETCH(QString, countName);
        WindowDriver user;
        user.type(box, QStringLiteral("1"));
        user.pressHesapla();
        // Goes through all heir classes, not just the typed one, so a count landing in a second
        // field fails as well. For Editk, daughters must be 1 and sons 0.
        for (const harzel::HeirClass& heirClass : harzel::heirClasses) {
            const bool typed = heirClass.countName == countName.toStdString();
            QCOMPARE(user.state.*heirClass.count, typed ? 1 : 0);
        }
    }

    // The caption that stands to the left of each box, on the same page.
    void eachBoxIsCaptionedWithItsHeirClass_data() { eachBoxHoldsTheCountOfItsHeirClass_data(); }

    void eachBoxIsCaptionedWithItsHeirClass() {
        QFETCH(QString, box);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        WindowDriver user;
        const auto* entry = user.Form1.findChild<QLineEdit*>(box);
        const auto* text = user.Form1.findChild<QLabel*>(label);
        QVERIFY(entry != nullptr && text != nullptr);
        // setCurrentWidget takes a page of the tab control, so this relies on each box being a
        // direct child of its page.
        user.Form1.PageControl1->setCurrentWidget(entry->parentWidget());
        QApplication::processEvents(); // the page lays its controls out as it opens
        QCOMPARE(text->text(), caption);
        QCOMPARE(text->parentWidget(), entry->parentWidget());
        // x() is measured from the parent widget, so the comparison means something only because
        // the line above has shown both share one parent.
        QVERIFY(text->x() < entry->x());
    }

    void aResiduaryHeirOpensTheResultBesideTheEntryWindow() {
        WindowDriver user;
        // The expected figures add up to the whole: wife 15, father 20 and mother 20 leave 65 of
        // 120, split into five parts of 13, two for each son and one for the daughter: 15 + 20 +
        // 20 + 52 + 13 = 120.
        typeFamilyWithSons(user);
        user.pressHesapla();
        // The memo starts as one empty line; the report begins on the second.
        QCOMPARE(user.memoText(), QStringLiteral("\r\n") + familyWithSonsReport);
        QVERIFY(user.ResForm.isVisible());
        QVERIFY(user.Form1.isVisible());
        QVERIFY(!user.AsabeForm.isVisible());
        QVERIFY(!user.ZEForm.isVisible());
    }

    void hesaplaAgainAppendsTheReportAgain() {
        WindowDriver user;
        typeFamilyWithSons(user);
        user.pressHesapla();
        user.pressHesapla();
        QCOMPARE(user.memoText(),
                 QStringLiteral("\r\n") + familyWithSonsReport + familyWithSonsReport);
    }

    void withoutAResiduaryHeirTheUserIsAsked_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("nobody typed") << QString();
        QTest::newRow("husband alone") << QStringLiteral("Editz");
    }

    void withoutAResiduaryHeirTheUserIsAsked() {
        QFETCH(QString, box);
        WindowDriver user;
        // An empty name means nothing is typed, so every box keeps its starting 0.
        if (!box.isEmpty()) {
            user.type(box, QStringLiteral("1"));
        }
        user.pressHesapla();
        QVERIFY(user.AsabeForm.isVisible());
        QVERIFY(user.Form1.isVisible()); // the entry window stays in sight
        // The checks run while the question is still open, so the press has to return without
        // waiting for an answer, even though the window is modal.
        QVERIFY(user.AsabeForm.isModal());
        QVERIFY(!user.ResForm.isVisible());
        QVERIFY(!user.ZEForm.isVisible());
        QCOMPARE(user.memoText(), QStringLiteral("\r\n"));
    }

    // The widow with child, a missing son, a hermaphrodite child: what each
    // heir is paid now and what is kept back go to the result window, with
    // every outcome; the keyboard reaches the choices.
    void anHeirNotYetKnownIsDividedInEveryOutcome_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("choice"); // "hamile", or the kind's and the place's items
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("pregnant widow")
            << QStringList{"Editze", "Editb", "Edita", "Editk"} << QStringLiteral("hamile")
            << QStringList{"1  tane  ZEVCE               24/216",
                           "Bekletilen                   89/216",
                           "Çocuk oğlan doğarsa:", "1  tane  HAML                78/216"};
        QTest::newRow("missing son")
            << QStringList{"Edito", "Editk"} << QStringLiteral("1/Oğlu")
            << QStringList{"1  tane  KIZI                1/3", "Bekletilen                   2/3",
                           "Mefkûd ölmüş ise:"};
        QTest::newRow("hermaphrodite child")
            << QStringList{"Edito"} << QStringLiteral("2/Çocuğu")
            << QStringList{"Taksim:", "1  tane  OGLU               4/6",
                           "1  tane  HUNSA              2/6"};
    }

    void anHeirNotYetKnownIsDividedInEveryOutcome() {
        QFETCH(QStringList, boxes);
        QFETCH(QString, choice);
        QFETCH(QStringList, lines);
        WindowDriver user;
        for (const QString& box : boxes) {
            user.type(box, QStringLiteral("1"));
        }
        if (choice == QStringLiteral("hamile")) {
            user.Form1.PageControl1->setCurrentWidget(user.Form1.Esi);
            user.Form1.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&user.Form1));
            user.Form1.Editze->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
            QTRY_VERIFY(user.Form1.pregnantBox->isChecked());
        } else {
            const QStringList parts = choice.split(QLatin1Char('/'));
            user.Form1.uncertainKindBox->setCurrentIndex(parts[0].toInt());
            const int place = user.Form1.uncertainPlaceBox->findText(parts[1]);
            QVERIFY(place >= 0);
            user.Form1.uncertainPlaceBox->setCurrentIndex(place);
        }
        user.pressHesapla();
        QVERIFY(user.ResForm.isVisible());
        const QString memo = user.memoText();
        for (const QString& line : lines) {
            QVERIFY2(memo.contains(line + QStringLiteral("\r\n")), qPrintable(memo));
        }
        QVERIFY(memo.contains(QStringLiteral("Sirâciyye")));
    }

    // "Mefkûd" and "Hünsâ" are chosen at the class, from the menu of its
    // box opened by the menu key; the list below the pages follows, and the
    // same item again takes the choice back.
    void theClassMenuChoosesTheHeirNotYetKnown_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("item"); // "Mefkûd" or "Hünsâ"
        QTest::addColumn<bool>("hermaphroditeOffered");
        QTest::addColumn<QString>("place"); // what the list below then shows
        QTest::addColumn<QString>("line");  // a line of the result
        QTest::newRow("a missing son") << "Edito"
                                       << "2"
                                       << "Mefkûd" << true << "Oğlu"
                                       << "Mefkûd ölmüş ise:";
        QTest::newRow("a missing father") << "Editb"
                                          << "1"
                                          << "Mefkûd" << false << "Babası"
                                          << "Mefkûd sağ ise:";
        QTest::newRow("a hermaphrodite beside the daughters") << "Editk"
                                                              << "2"
                                                              << "Hünsâ" << true << "Çocuğu"
                                                              << "1  tane  HUNSA              4/12";
        QTest::newRow("a hermaphrodite full sibling") << "Editkk"
                                                      << "1"
                                                      << "Hünsâ" << true << "Ana-baba bir kardeşi"
                                                      << "Hünsâ erkek sayılırsa:";
    }

    void theClassMenuChoosesTheHeirNotYetKnown() {
        QFETCH(QString, box);
        QFETCH(QString, count);
        QFETCH(QString, item);
        QFETCH(bool, hermaphroditeOffered);
        QFETCH(QString, place);
        QFETCH(QString, line);
        WindowDriver user;
        user.type(box, count);
        QLineEdit* entry = user.entry(box);
        user.Form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&user.Form1));
        entry->setFocus();
        // Opens the box's menu as the menu key does and picks the item with
        // the keyboard; returns the items the menu offered.
        const auto pick = [&](const QString& caption) {
            QStringList offered;
            QTimer::singleShot(0, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (menu == nullptr) {
                    return;
                }
                for (QAction* action : menu->actions()) {
                    if (!action->isSeparator()) {
                        offered << action->text();
                    }
                    if (action->text() == caption) {
                        menu->setActiveAction(action);
                    }
                }
                QTest::keyClick(menu, Qt::Key_Return);
            });
            // What the platform sends the focused box for the menu key.
            const QPoint at = entry->rect().center();
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, entry->mapToGlobal(at));
            QApplication::sendEvent(QApplication::focusWidget(), &menuKey);
            return offered;
        };
        const QStringList offered = pick(item);
        QVERIFY2(offered.contains(QStringLiteral("Mefkûd")), qPrintable(offered.join(',')));
        QCOMPARE(offered.contains(QStringLiteral("Hünsâ")), hermaphroditeOffered);
        QCOMPARE(user.Form1.uncertainKindBox->currentText(), item);
        QCOMPARE(user.Form1.uncertainPlaceBox->currentText(), place);

        user.pressHesapla();
        if (user.AsabeForm.isVisible()) {
            user.answer(QStringLiteral("0"), 0);
        }
        QVERIFY2(user.memoText().contains(line + QStringLiteral("\r\n")),
                 qPrintable(user.memoText()));

        // The item again, checked now, takes the choice back.
        user.Form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&user.Form1));
        entry->setFocus();
        pick(item);
        QCOMPARE(user.Form1.uncertainKindBox->currentIndex(), 0);
    }

    void onlyOneHeirNotYetKnownIsTaken() {
        WindowDriver user;
        user.type(QStringLiteral("Editze"), QStringLiteral("1"));
        user.type(QStringLiteral("Edito"), QStringLiteral("1"));
        user.Form1.pregnantBox->setChecked(true);
        user.Form1.uncertainKindBox->setCurrentIndex(1);
        SeenMessageBox seen;
        user.closeNextMessageBox(seen);
        user.pressHesapla();
        QVERIFY(seen.seen);
        QCOMPARE(seen.text, QStringLiteral("Bir hesapta yalnız bir bilinmeyen vâris yazılabilir: "
                                           "hâmile zevce, mefkûd ya da hünsâ."));
        QCOMPARE(user.memoText(), QStringLiteral("\r\n"));
    }

    // boxes and texts run in parallel: texts[i] is typed into boxes[i], so both lists in a row
    // need the same length.
    void aWrongEntryIsShownAndChangesNothing_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("refusedBox"); // empty: no single box is to blame
        QTest::addColumn<QString>("message");
        QTest::newRow("a word for a count")
            << QStringList{"Edito", "Editb"} << QStringList{"iki", "1"} << "Edito"
            << QStringLiteral("Oğlu kutusundaki 'iki' bir tam sayı değil.");
        QTest::newRow("a fraction on another page")
            << QStringList{"Editk", "Editze"} << QStringList{"1,5", "1"} << "Editk"
            << QStringLiteral("Kızı kutusundaki '1,5' bir tam sayı değil.");
        QTest::newRow("an empty box") << QStringList{"Editek"} << QStringList{""} << "Editek"
                                      << QStringLiteral("Erkek kardeş kutusundaki '' bir tam sayı "
                                                        "değil.");
        // Editoo is typed first, yet Edito is the one refused: the order of the window decides,
        // not the order of typing.
        QTest::newRow("first wrong entry in reading order")
            << QStringList{"Editoo", "Edito"} << QStringList{"a", "b"} << "Edito"
            << QStringLiteral("Oğlu kutusundaki 'b' bir tam sayı değil.");
        // The blanks are not trimmed away to leave a valid 7; the entry is refused as typed.
        QTest::newRow("blanks kept in the message")
            << QStringList{"Editb"} << QStringList{" 7 "} << "Editb"
            << QStringLiteral("Babası kutusundaki ' 7 ' bir tam sayı değil.");
        QTest::newRow("negative count") << QStringList{"Edito"} << QStringList{"-1"} << "Edito"
                                        << QStringLiteral("Kişi sayısı eksi olamaz: '-1'.");
        QTest::newRow("two fathers")
            << QStringList{"Editb", "Edito"} << QStringList{"2", "1"} << "Editb"
            << QStringLiteral("Babası en çok bir kişi olabilir: '2'.");
        // Either entry would pass alone; only the pair is refused, so no box is marked.
        QTest::newRow("husband and wives")
            << QStringList{"Editz", "Editze"} << QStringList{"1", "2"} << ""
            << QStringLiteral("Zevc ile zevce birlikte yazılamaz.");
        // Of 71 characters the message keeps 63 and an ellipsis. The x that spoils the number is
        // cut from the message, but the box must still hold the full text.
        QTest::newRow("long text cut")
            << QStringList{"Edito"} << QStringList{QString(70, QLatin1Char('9')) + 'x'} << "Edito"
            << QStringLiteral("Oğlu kutusundaki '") + QString(63, QLatin1Char('9')) +
                   QStringLiteral("…' bir tam sayı değil.");
        // Each count fits a 32-bit int, but with sons weighing double the parts come to 2 ×
        // 2147483647 + 2 = 4294967296, which does not.
        QTest::newRow("counts too large")
            << QStringList{"Edito", "Editk"} << QStringList{"2147483647", "2"} << ""
            << QStringLiteral("Kişi sayıları çok büyük; paylar tam sayılarla hesaplanamıyor.");
        // Here the sons' count alone still fits, but the wife's 1/8 leaves 7/8 to split among
        // them, which needs a denominator of 8 × 2147483647 = 17179869176.
        QTest::newRow("shares too large to settle")
            << QStringList{"Editze", "Edito"} << QStringList{"1", "2147483647"} << ""
            << QStringLiteral("Kişi sayıları çok büyük; paylar tam sayılarla hesaplanamıyor.");
    }

    void aWrongEntryIsShownAndChangesNothing() {
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, texts);
        QFETCH(QString, refusedBox);
        QFETCH(QString, message);
        WindowDriver user;
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            user.type(boxes[i], texts[i]);
        }
        // Read after the typing and before the press, so that a refusal blaming no single box can
        // be shown to leave the open page alone.
        QWidget* const openPage = user.Form1.PageControl1->currentWidget();

        SeenMessageBox box;
        user.closeNextMessageBox(box);
        user.pressHesapla();

        QVERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Harzel Hesâbı"));
        QCOMPARE(box.text, message);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        for (const QLineEdit* entry : user.Form1.findChildren<QLineEdit*>()) {
            // indexOf gives -1 for a box the row did not type into, which must still read 0.
            const qsizetype typed = boxes.indexOf(entry->objectName());
            QCOMPARE(entry->text(), typed < 0 ? QStringLiteral("0") : texts[typed]);
        }
        // The window shows the box to mend, marked and holding the keys.
        QLineEdit* const refused = refusedBox.isEmpty() ? nullptr : user.entry(refusedBox);
        QCOMPARE(user.Form1.PageControl1->currentWidget(),
                 refused != nullptr ? refused->parentWidget() : openPage);
        // With no refused box the pointer is null and equals no entry, so the same loop then
        // demands that no box is marked.
        for (const QLineEdit* entry : user.Form1.findChildren<QLineEdit*>()) {
            QCOMPARE(isMarkedRefused(*entry), entry == refused);
        }
        if (refused != nullptr) {
            // Asks the window for its own focus child, which does not depend on the window being
            // the active one. The cast gives QCOMPARE two operands of one type.
            QCOMPARE(user.Form1.focusWidget(), static_cast<QWidget*>(refused));
        }
        QVERIFY(user.Form1.isVisible());
        QVERIFY(!user.AsabeForm.isVisible());
        QVERIFY(!user.ResForm.isVisible());
        QCOMPARE(user.memoText(), QStringLiteral("\r\n"));
    }
};

QTEST_MAIN(EntryWindowTest)
#include "EntryWindowTest.moc"
