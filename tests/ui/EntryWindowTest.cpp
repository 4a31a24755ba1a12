// The heir-entry window: how it starts, what "Hesapla" opens, and how a wrong
// entry reaches the user.
#include "Application.h"
#include "Estates.h"
#include "WindowDriver.h"
#include "harzel/HeirClasses.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

class EntryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void startsWithOnlyTheEntryWindowOnTheSpousePage() {
        WindowDriver user;
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Harzel Hesâbı"));
        QCOMPARE(user.Form1.windowTitle(), QStringLiteral("Eshâb-ı Harzel"));
        QCOMPARE(user.AsabeForm.windowTitle(), QStringLiteral("Asabeler"));
        QCOMPARE(user.ResForm.windowTitle(), QStringLiteral("Terîkenin Taksîmi"));
        QCOMPARE(user.ZEForm.windowTitle(), QStringLiteral("Zevil Erhâm"));
        QCOMPARE(user.Form1.PageControl1->currentWidget(), user.Form1.Esi);
        const auto boxes = user.Form1.findChildren<QLineEdit*>();
        QCOMPARE(boxes.size(), 22);
        for (const QLineEdit* box : boxes) {
            QCOMPARE(box->text(), QStringLiteral("0"));
        }
        QVERIFY(user.Form1.isVisible());
        QVERIFY(!user.AsabeForm.isVisible());
        QVERIFY(!user.ResForm.isVisible());
        QVERIFY(!user.ZEForm.isVisible());
        QCOMPARE(user.memoText(), QStringLiteral("\r\n"));
        QVERIFY(!user.Form1.BitBtn1->icon().isNull());
        QVERIFY(!QGuiApplication::windowIcon().isNull());
    }

    void eachBoxHoldsTheCountOfItsHeirClass_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("countName");
        const char* const rows[][2] = {
            {"Editz", "husband"},
            {"Editze", "wives"},
            {"Edito", "sons"},
            {"Editoo", "sonsSons"},
            {"Editooo", "sonsSonsSons"},
            {"Editk", "daughters"},
            {"Editok", "sonsDaughters"},
            {"Editook", "sonsSonsDaughters"},
            {"Editb", "father"},
            {"Editbb", "fathersFather"},
            {"Editbbb", "fathersFathersFather"},
            {"Edita", "mother"},
            {"Editaa", "mothersMother"},
            {"Editaaa", "mothersMothersMother"},
            {"Editba", "fathersMother"},
            {"Editbba", "fathersFathersMother"},
            {"Editbaa", "fathersMothersMother"},
            {"Editek", "fullBrothers"},
            {"Editbek", "paternalBrothers"},
            {"Editkk", "fullSisters"},
            {"Editbkk", "paternalSisters"},
            {"Editak", "maternalSiblings"},
        };
        for (const auto& row : rows) {
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
        }
    }

    void eachBoxHoldsTheCountOfItsHeirClass() {
        QFETCH(QString, box);
        QFETCH(QString, countName);
        WindowDriver user;
        user.type(box, QStringLiteral("1"));
        user.pressHesapla();
        for (const harzel::HeirClass& heirClass : harzel::heirClasses) {
            const bool typed = heirClass.countName == countName.toStdString();
            QCOMPARE(user.state.*heirClass.count, typed ? 1 : 0);
        }
    }

    void aResiduaryHeirOpensTheResultBesideTheEntryWindow() {
        WindowDriver user;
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
        if (!box.isEmpty()) {
            user.type(box, QStringLiteral("1"));
        }
        user.pressHesapla();
        QVERIFY(user.AsabeForm.isVisible());
        QVERIFY(!user.Form1.isVisible());
        QVERIFY(!user.ResForm.isVisible());
        QVERIFY(!user.ZEForm.isVisible());
        QCOMPARE(user.memoText(), QStringLiteral("\r\n"));
    }

    void aWrongEntryIsShownAndChangesNothing_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a whole number")
            << QStringList{"Edito", "Editk"} << QStringList{"1", "x"}
            << QStringLiteral("'x' is not a valid integer value.");
        QTest::newRow("first wrong entry in reading order")
            << QStringList{"Editoo", "Edito"} << QStringList{"a", "b"}
            << QStringLiteral("'b' is not a valid integer value.");
        QTest::newRow("blanks kept in the message")
            << QStringList{"Editb"} << QStringList{" 7 "}
            << QStringLiteral("' 7 ' is not a valid integer value.");
        QTest::newRow("negative count") << QStringList{"Edito"} << QStringList{"-1"}
                                        << QStringLiteral("Kişi sayısı eksi olamaz: '-1'.");
        QTest::newRow("two fathers") << QStringList{"Editb", "Edito"} << QStringList{"2", "1"}
                                     << QStringLiteral("Babası en çok bir kişi olabilir: '2'.");
        QTest::newRow("husband and wives")
            << QStringList{"Editz", "Editze"} << QStringList{"1", "2"}
            << QStringLiteral("Zevc ile zevce birlikte yazılamaz.");
        QTest::newRow("long text cut")
            << QStringList{"Edito"} << QStringList{QString(70, QLatin1Char('9')) + 'x'}
            << QStringLiteral("'") + QString(63, QLatin1Char('9')) +
                   QStringLiteral("…' is not a valid integer value.");
        QTest::newRow("counts too large")
            << QStringList{"Edito", "Editk"} << QStringList{"2147483647", "2"}
            << QStringLiteral("Kişi sayıları çok büyük; paylar tam sayılarla hesaplanamıyor.");
        QTest::newRow("shares too large to settle")
            << QStringList{"Editze", "Edito"} << QStringList{"1", "2147483647"}
            << QStringLiteral("Kişi sayıları çok büyük; paylar tam sayılarla hesaplanamıyor.");
    }

    void aWrongEntryIsShownAndChangesNothing() {
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        WindowDriver user;
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            user.type(boxes[i], texts[i]);
        }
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
            const qsizetype typed = boxes.indexOf(entry->objectName());
            QCOMPARE(entry->text(), typed < 0 ? QStringLiteral("0") : texts[typed]);
        }
        QCOMPARE(user.Form1.PageControl1->currentWidget(), openPage);
        QVERIFY(user.Form1.isVisible());
        QVERIFY(!user.AsabeForm.isVisible());
        QVERIFY(!user.ResForm.isVisible());
        QCOMPARE(user.memoText(), QStringLiteral("\r\n"));
    }
};

QTEST_MAIN(EntryWindowTest)
#include "EntryWindowTest.moc"
