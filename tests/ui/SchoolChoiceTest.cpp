// SPDX-License-Identifier: GPL-3.0-or-later
// The entry window's school: another school's division, or the four side by
// side, goes to the result window as the command line writes it, and to the
// division window; the classical view is offered where a school has one; an
// heir not yet known keeps to the Hanafi school; the keyboard reaches the
// choice.
#include "Application.h"
#include "CaseRun.h"
#include "SchoolOutput.h"
#include "SchoolsSideBySide.h"
#include "WindowDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// The memo's CR LF for the command line's LF.
QString asMemoText(const std::string& text) {
    QString memo = QString::fromStdString(text);
    memo.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return memo;
}

// What harzel-cli --explain writes for the same household and school.
QString commandLineText(const QStringList& boxes, const QStringList& counts, int schoolItem,
                        bool classical) {
    static const std::pair<const char*, const char*> boxClasses[] = {
        {"Editbb", "fathersFather"}, {"Editek", "fullBrothers"}, {"Editk", "daughters"},
        {"Editz", "husband"},        {"Edita", "mother"},        {"Editak", "maternalSiblings"},
    };
    harzel::cli::CaseInput input;
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        for (const auto& [box, countName] : boxClasses) {
            if (boxes[i] == QLatin1String(box)) {
                input.entries[static_cast<std::size_t>(harzel::heirClassIndex(countName))] =
                    counts[i].toStdString();
            }
        }
    }
    input.allSchools = schoolItem == 4;
    input.school = {input.allSchools ? harzel::School::hanafi
                                     : harzel::allSchools[static_cast<std::size_t>(schoolItem)],
                    classical};
    std::string out;
    harzel::cli::CaseRefusal refusal;
    if (input.allSchools) {
        if (!harzel::cli::appendSchoolsSideBySide(out, input, false, true, refusal)) {
            return QString::fromStdString(refusal.message);
        }
        // The table stands in columns below the memo; the memo keeps the
        // reasons after a heading of its own.
        const std::string legend =
            "Her pay bir kişinin terikeden payıdır; * mezheplerin ayrıldığı satır.\n";
        const std::size_t reasons = out.find(legend);
        if (reasons == std::string::npos) {
            return QStringLiteral("no legend");
        }
        return QStringLiteral("Dört mezhep yan yana: paylar aşağıdaki tabloda, her mezhebin "
                              "ayrıldığı satırlar burada.\r\n") +
               asMemoText(out.substr(reasons + legend.size()));
    }
    harzel::CalculationState state;
    harzel::cli::CaseResult result;
    if (!harzel::cli::runCaseOrRefuse(state, input, true, result, refusal)) {
        return QString::fromStdString(refusal.message);
    }
    harzel::cli::appendSchoolText(out, result, true);
    return asMemoText(out);
}

// After the four schools: what the division window shows of them.
const QString divisionWindowNote =
    QStringLiteral("\r\nTaksim ve Açıklama penceresi terikeyi Hanefî mezhebine göre taksim eder; "
                   "sayfasında dört mezhebin tablosu da bulunur.\r\n");

} // namespace

class SchoolChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void startsWithTheHanafiSchool() {
        WindowDriver user;
        QCOMPARE(user.Form1.schoolBox->currentText(), QStringLiteral("Hanefî"));
        QStringList items;
        for (int i = 0; i < user.Form1.schoolBox->count(); ++i) {
            items << user.Form1.schoolBox->itemText(i);
        }
        QCOMPARE(items, (QStringList{"Hanefî", "Şâfiî", "Mâlikî", "Hanbelî",
                                     QStringLiteral("Dört mezhep yan yana")}));
        QVERIFY(!user.Form1.classicalBox->isEnabled());
    }

    // The report in the memo is the command line's text with CR LF, then the
    // note that the division window keeps to the Hanafi school; the lines the
    // school changes are checked on their own.
    void anotherSchoolsReportGoesToTheResultWindow_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("counts");
        QTest::addColumn<int>("school"); // the item of schoolBox
        QTest::addColumn<bool>("classical");
        // Without a residuary heir the window asks first: nobody more distant.
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QStringList>("lines");
        const QStringList grandfather{"Editbb", "Editek"};
        QTest::newRow("Shafi'i grandfather beside two brothers")
            << grandfather << QStringList{"1", "2"} << 1 << false << false
            << QStringList{"Mezhep: Şâfiî", "1  tane  BABASININ BABASI              1/3",
                           "2  tane  ERKEK KARDES  -  herbiri  1/3"};
        QTest::newRow("Hanbali grandfather beside two brothers")
            << grandfather << QStringList{"1", "2"} << 3 << false << false
            << QStringList{"Mezhep: Hanbelî", "1  tane  BABASININ BABASI              1/3"};
        QTest::newRow("Maliki classical view: the treasury's half")
            << QStringList{"Editk"} << QStringList{"1"} << 2 << true << true
            << QStringList{"Mezhep: Mâlikî (klasik görüş)", "1  tane  KIZ              1/2",
                           "BEYTULMAL  1/2"};
        // The four side by side: a row of the table below the memo is its
        // cells apart by '|'.
        QTest::newRow("four schools: grandfather beside two brothers")
            << grandfather << QStringList{"1", "2"} << 4 << false << false
            << QStringList{"Babasının babası (1)|1|1/3|1/3|1/3|*",
                           "Erkek kardeş (2)|0|1/3|1/3|1/3|*", "Mezhep: Mâlikî"};
        QTest::newRow("four schools: the mushtaraka")
            << QStringList{"Editz", "Edita", "Editak", "Editek"} << QStringList{"1", "1", "2", "1"}
            << 4 << false << false
            << QStringList{"Zevc (Kocası) (1)|1/2|1/2|1/2|1/2|", "Erkek kardeş (1)|0|1/9|1/9|0|*",
                           "Anadan kardeş (2)|1/6|1/9|1/9|1/6|*", "Anası (1)|1/6|1/6|1/6|1/6|"};
        QTest::newRow("four schools, classical: the treasury's row")
            << QStringList{"Editk"} << QStringList{"1"} << 4 << true << true
            << QStringList{"Kızı (1)|1|1/2|1/2|1|*", "Beytülmâl|0|1/2|1/2|0|*",
                           "Mezhep: Şâfiî (klasik görüş)"};
    }

    void anotherSchoolsReportGoesToTheResultWindow() {
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, counts);
        QFETCH(int, school);
        QFETCH(bool, classical);
        QFETCH(bool, asked);
        QFETCH(QStringList, lines);
        WindowDriver user;
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            user.type(boxes[i], counts[i]);
        }
        user.Form1.schoolBox->setCurrentIndex(school);
        user.Form1.classicalBox->setChecked(classical);
        user.pressHesapla();
        QCOMPARE(user.AsabeForm.isVisible(), asked);
        if (asked) {
            user.answer(QStringLiteral("0"), 0);
        }
        QVERIFY(user.ResForm.isVisible());
        const QString memo = user.memoText();
        QCOMPARE(memo, QStringLiteral("\r\n") + commandLineText(boxes, counts, school, classical) +
                           (school == 4 ? divisionWindowNote : QString()));
        // A school alone has no table; the four have a row per heir, and the
        // treasury's when a school leaves it a part.
        QCOMPARE(user.ResForm.schoolTable != nullptr, school == 4);
        QTableWidget empty;
        const QTableWidget& table = school == 4 ? *user.ResForm.schoolTable : empty;
        QStringList rows;
        for (int r = 0; r < table.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table.columnCount(); ++c) {
                cells << table.item(r, c)->text();
                // A share that parts from the Hanafi one stands out.
                if (c >= 2 && c <= 4) {
                    QCOMPARE(table.item(r, c)->font().bold(),
                             table.item(r, c)->text() != table.item(r, 1)->text());
                }
            }
            rows << cells.join(QLatin1Char('|'));
        }
        int tableRows = 0;
        for (const QString& line : lines) {
            if (line.contains(QLatin1Char('|'))) {
                QVERIFY2(rows.contains(line), qPrintable(rows.join(QLatin1Char('\n'))));
                ++tableRows;
            } else {
                QVERIFY2(memo.contains(line + QStringLiteral("\r\n")), qPrintable(line));
            }
        }
        if (school == 4) {
            QVERIFY(table.isVisible());
            QCOMPARE(table.columnCount(), 6);
            QCOMPARE(table.horizontalHeaderItem(0)->text(), QStringLiteral("Vâris"));
            QCOMPARE(table.horizontalHeaderItem(2)->text(), QStringLiteral("Şâfiî"));
            QCOMPARE(table.horizontalHeaderItem(5)->text(), QStringLiteral("Fark"));
            QVERIFY(tableRows >= 2);
            QCOMPARE(table.rowCount(), boxes.size() + (classical ? 1 : 0));
        }
        // The division window is given the school's division (the Hanafi
        // beside the four), not brought up by it.
        QVERIFY(!user.TaksimForm.isVisible());
        QVERIFY(user.TaksimForm.showsSchoolDivision());
        QVERIFY(user.TaksimForm.pageShown());
    }

    // Back to the Hanafi school, "Hesapla" writes the windows' own division.
    void theHanafiSchoolIsTheWindowsOwnDivision() {
        WindowDriver user;
        user.type(QStringLiteral("Editbb"), QStringLiteral("1"));
        user.type(QStringLiteral("Editek"), QStringLiteral("2"));
        user.Form1.schoolBox->setCurrentIndex(1);
        user.Form1.schoolBox->setCurrentIndex(0);
        user.pressHesapla();
        QCOMPARE(user.memoText(),
                 QStringLiteral("\r\nASABELER\r\n1  tane  BABASININ BABASI              1/1\r\n"));
    }

    void theClassicalViewOnlyWhereASchoolHasOne_data() {
        QTest::addColumn<int>("school");
        QTest::addColumn<bool>("offered");
        QTest::newRow("Hanefî") << 0 << false;
        QTest::newRow("Şâfiî") << 1 << true;
        QTest::newRow("Mâlikî") << 2 << true;
        QTest::newRow("Hanbelî") << 3 << false;
        QTest::newRow("side by side: the Maliki and Shafi'i columns") << 4 << true;
    }

    void theClassicalViewOnlyWhereASchoolHasOne() {
        QFETCH(int, school);
        QFETCH(bool, offered);
        WindowDriver user;
        // Checked under the Maliki school first: a school without the view
        // does not keep it.
        user.Form1.schoolBox->setCurrentIndex(2);
        user.Form1.classicalBox->setChecked(true);
        user.Form1.schoolBox->setCurrentIndex(school);
        QCOMPARE(user.Form1.classicalBox->isEnabled(), offered);
        QCOMPARE(user.Form1.classicalBox->isChecked(), offered);
    }

    void anHeirNotYetKnownKeepsToTheHanafiSchool_data() {
        QTest::addColumn<QString>("heir"); // "hamile", or the missing person's class
        QTest::addColumn<int>("school");
        QTest::newRow("widow with child, Shafi'i") << QStringLiteral("hamile") << 1;
        QTest::newRow("missing son, four schools") << QStringLiteral("Oğlu") << 4;
    }

    void anHeirNotYetKnownKeepsToTheHanafiSchool() {
        QFETCH(QString, heir);
        QFETCH(int, school);
        WindowDriver user;
        user.type(QStringLiteral("Editze"), QStringLiteral("1"));
        user.type(QStringLiteral("Edito"), QStringLiteral("1"));
        if (heir == QStringLiteral("hamile")) {
            user.Form1.pregnantBox->setChecked(true);
        } else {
            user.Form1.uncertainKindBox->setCurrentIndex(1);
            user.Form1.uncertainPlaceBox->setCurrentIndex(
                user.Form1.uncertainPlaceBox->findText(heir));
        }
        user.Form1.schoolBox->setCurrentIndex(school);
        SeenMessageBox seen;
        user.closeNextMessageBox(seen);
        user.pressHesapla();
        QVERIFY(seen.seen);
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.text,
                 QStringLiteral("Henüz bilinmeyen bir vâris yalnız Hanefî mezhebine göre taksim "
                                "edilir. Mezhep olarak Hanefî'yi seçiniz ya da bilinmeyen vârisi "
                                "kaldırınız."));
        QCOMPARE(user.memoText(), QStringLiteral("\r\n"));
    }

    // The distant kindred's window divides by the Hanafi school: with
    // another school it does not open.
    void theDistantKindredKeepToTheHanafiSchool() {
        WindowDriver user;
        user.Form1.schoolBox->setCurrentIndex(1);
        SeenMessageBox seen;
        user.closeNextMessageBox(seen);
        user.type(QStringLiteral("Editze"), QStringLiteral("1"));
        user.pressHesapla();
        user.answer(QStringLiteral("0"), 0);
        QVERIFY(seen.seen);
        QCOMPARE(seen.text, QStringLiteral("Uzak akrabalar bu pencerelerde yalnız Hanefî mezhebine "
                                           "göre taksim edilir. Öteki mezheplere göre taksimleri "
                                           "için komut satırında harzel-cli --school ile --kin "
                                           "kullanınız."));
        QVERIFY(!user.ZEForm.isVisible());
    }

    // Every letter that Alt presses in the entry window reaches one control:
    // its buttons, check boxes, captions and pages, the school's among them.
    void eachEntryWindowLetterReachesOneControl() {
        WindowDriver user;
        QStringList letters;
        const auto take = [&](const QString& text, const QString& name) {
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            if (at >= 0 && at + 1 < text.size()) {
                const QString letter = text.mid(at + 1, 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(name + ": " + letter));
                letters << letter;
            }
        };
        for (const QAbstractButton* button : user.Form1.findChildren<QAbstractButton*>()) {
            take(button->text(), button->objectName());
        }
        for (const QLabel* label : user.Form1.findChildren<QLabel*>()) {
            take(label->text(), label->objectName());
        }
        for (int page = 0; page < user.Form1.PageControl1->count(); ++page) {
            take(user.Form1.PageControl1->tabText(page), QStringLiteral("page"));
        }
        QVERIFY(letters.contains(QStringLiteral("z"))); // "Mezhep"
        QVERIFY(letters.contains(QStringLiteral("l"))); // "Klasik görüş"
    }

    // Alt+Z takes the keys to the choice, the arrows choose; Alt+L marks the
    // classical view; Tab goes from the choice to the check box.
    void theKeyboardReachesTheChoice() {
        WindowDriver user;
        user.Form1.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&user.Form1));
        user.Form1.Editz->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(user.Form1.schoolBox));
        QTest::keyClick(user.Form1.schoolBox, Qt::Key_Down);
        QTest::keyClick(user.Form1.schoolBox, Qt::Key_Down);
        QCOMPARE(user.Form1.schoolBox->currentText(), QStringLiteral("Mâlikî"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
        QTRY_VERIFY(user.Form1.classicalBox->isChecked());
        user.Form1.schoolBox->setFocus();
        QTest::keyClick(user.Form1.schoolBox, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(user.Form1.classicalBox));
    }
};

QTEST_MAIN(SchoolChoiceTest)
#include "SchoolChoiceTest.moc"
