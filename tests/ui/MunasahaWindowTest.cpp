// SPDX-License-Identifier: GPL-3.0-or-later
// Successive deaths through the windows, as a user enters the Sirājiyya's four
// deaths: "Sonra ölen vâris..." in the result window and the Münâsaha window,
// each household typed in the entry window with its "aynı kişi" choices, the
// classical table, the last death undone, and the division with a page per
// problem.
#include "MunasahaWindow.h"

#include "Application.h"
#include "DivisionDocument.h"
#include "SamePersonPanel.h"
#include "SameResiduaryWindow.h"
#include "SuccessionBuilders.h"
#include "SuccessionPage.h"
#include "WindowDriver.h"
#include "harzel/Succession.h"
#include "harzel/SuccessionLines.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

// Gives what the program writes to standard output, read as UTF-8. A program that does not start,
// runs longer than 30 seconds or ends with a nonzero exit code leaves a warning in the test log
// and gives an empty string.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The wait comes first, because the exit code and the output are complete only once the
    // process has ended. It also returns false when the program could not be started, so a missing
    // tool takes the same path as a failed one.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), qPrintable(process.errorString()));
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The pages of a PDF file as text; a form feed ends every page.
QStringList pdfPages(const QString& path) {
    QStringList pages =
        run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).split(QLatin1Char('\f'));
    // Since a form feed follows the last page too, the split leaves one piece after it that is no
    // page: two pages give three pieces. When the tool failed, the empty text still splits into
    // one empty piece, so this removes that one and the list ends up with no pages.
    pages.removeLast();
    return pages;
}

// Reads the labels from the top of the list down, so a comparison checks the order of the persons
// as well as who is offered.
QStringList offeredPersons(const TSonraOlenForm& dialog) {
    QStringList shown;
    for (int row = 0; row < dialog.personList->count(); ++row) {
        shown << dialog.personList->item(row)->text();
    }
    return shown;
}

// The entries of a choice box in their order. The tests rely on that order: index 0 is "yeni
// kişi", and the known persons follow from index 1.
QStringList items(const QComboBox& box) {
    QStringList shown;
    for (int i = 0; i < box.count(); ++i) {
        shown << box.itemText(i);
    }
    return shown;
}

// Presses the button, then chooses the person in the dialog it opens.
void chooseNextDeceased(WindowDriver& user, QPushButton* button, const QString& label) {
    // The click is handled before this call returns and the dialog stays open afterwards, so it
    // can be operated in the lines below without a timer. A failed check in this helper marks the
    // test as failed but leaves only the helper; the calling test goes on.
    QTest::mouseClick(button, Qt::LeftButton);
    TSonraOlenForm& dialog = user.windows.Succession.SonraOlenForm;
    QVERIFY(dialog.isVisible());
    // The label has to match one row exactly. This catches a person who is missing as well as one
    // listed twice, before a wrong row could be chosen and shift all the later figures.
    const QList<QListWidgetItem*> found = dialog.personList->findItems(label, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(label));
    dialog.personList->setCurrentItem(found.constFirst());
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

// The first deceased: a woman leaves husband, daughter and mother, nobody
// to take the residue.
void enterFirstDeceased(WindowDriver& user) {
    // The household behind most of the tests. Its shares come to 16 parts: the husband takes a
    // quarter, 4, and the remaining 12 go to daughter and mother in the ratio 3 to 1, so 9 and 3.
    // Changing a count here changes the expected tables further down.
    user.type(QStringLiteral("Editz"), QStringLiteral("1"));
    user.type(QStringLiteral("Editk"), QStringLiteral("1"));
    user.type(QStringLiteral("Edita"), QStringLiteral("1"));
    user.pressHesapla();
    // With nobody typed who takes the residue, Hesapla asks for a residuary. Answering that there
    // is none lets the rest return to daughter and mother, and only then does the result window
    // have a result to go on from.
    QTest::mouseClick(user.AsabeForm.noneButton, Qt::LeftButton);
}

// The four deaths, the grandmother of the daughter's household marked as the
// first deceased's mother.
void enterSirajiyya(WindowDriver& user) {
    enterFirstDeceased(user);
    TMunasahaForm& munasaha = user.windows.MunasahaForm;
    // The second death starts from the result window, because the Münâsaha window first appears
    // once a second problem is added. The later deaths start from that window's own button.
    chooseNextDeceased(user, user.ResForm.nextDeathButton, QStringLiteral("M1 kocası 1/1"));
    // The husband's household divides by 4: the wife takes 1, the mother a third of the rest, 1,
    // and the father the remaining 2. He held 4 of 16, which equals this 4, so neither side needs
    // a multiplier.
    user.type(QStringLiteral("Editze"), QStringLiteral("1"));
    user.type(QStringLiteral("Edita"), QStringLiteral("1"));
    user.type(QStringLiteral("Editb"), QStringLiteral("1"));
    user.pressHesapla();
    chooseNextDeceased(user, munasaha.nextDeathButton, QStringLiteral("M1 kızı 1/1"));
    // The daughter's household divides by 6: the grandmother takes 1, the two sons 2 each and the
    // daughter 1. Of the 9 parts she held, 9 and 6 share the factor 3, so the earlier table is
    // multiplied by 2 and this one by 3.
    user.type(QStringLiteral("Edito"), QStringLiteral("2"));
    user.type(QStringLiteral("Editk"), QStringLiteral("1"));
    user.type(QStringLiteral("Editaa"), QStringLiteral("1"));
    // The choice box exists only after a count is typed on its line, so it is fetched after the
    // grandmother's entry. Persons of a line are numbered from 1.
    QComboBox* grandmother =
        user.windows.Succession.panel()->choice(harzel::successionLineIndex("mothersMother"), 1);
    QVERIFY(grandmother != nullptr);
    // Without this choice the grandmother would count as a new person with a row of her own, and
    // the mother would not gather the 3 × 2 + 1 × 3 = 9 parts that the fourth death hands on.
    grandmother->setCurrentIndex(grandmother->findText(QStringLiteral("aynı kişi: M1 annesi 1/1")));
    user.pressHesapla();
    chooseNextDeceased(user, munasaha.nextDeathButton, QStringLiteral("M1 annesi 1/1"));
    // The fourth household divides by 4: the husband takes 2 and the two brothers 1 each. The
    // mother's 9 parts have no factor in common with 4, so the table grows from 32 to 32 × 4 = 128
    // and these shares are multiplied by 9.
    user.type(QStringLiteral("Editz"), QStringLiteral("1"));
    user.type(QStringLiteral("Editek"), QStringLiteral("2"));
    user.pressHesapla();
}

// A man leaves a wife, a daughter and his son's son; the daughter dies
// leaving her husband, her mother (his wife) and her full brother's son, the
// residuary chosen after Hesapla, who is asked about next.
void enterNephewsDeath(WindowDriver& user) {
    // The first household divides by 8: the wife takes 1, the daughter 4 and the son's son the
    // remaining 3. He takes the residue himself, so the residuary question must stay closed after
    // Hesapla.
    user.type(QStringLiteral("Editze"), QStringLiteral("1"));
    user.type(QStringLiteral("Editk"), QStringLiteral("1"));
    user.type(QStringLiteral("Editoo"), QStringLiteral("1"));
    user.pressHesapla();
    QVERIFY(!user.AsabeForm.isVisible());
    chooseNextDeceased(user, user.ResForm.nextDeathButton, QStringLiteral("M1 kızı 1/1"));
    // The daughter leaves no child, so her husband takes 3 of 6 and her mother 2. The last part
    // waits for a residuary, which is why Hesapla opens the question this time.
    user.type(QStringLiteral("Editz"), QStringLiteral("1"));
    user.type(QStringLiteral("Edita"), QStringLiteral("1"));
    QComboBox* mother =
        user.windows.Succession.panel()->choice(harzel::successionLineIndex("mother"), 1);
    QVERIFY(mother != nullptr);
    // The mother is typed in the entry window and is matched there, before Hesapla. The nephew is
    // not typed at all, so he can be matched only in the dialog that follows the residuary
    // question.
    mother->setCurrentIndex(mother->findText(QStringLiteral("aynı kişi: M1 karısı 1/1")));
    user.pressHesapla();
    QVERIFY(user.AsabeForm.isVisible());
    // One person of the class at index 1, the brother's son. The helper ends with the dialog about
    // him still open, so each caller decides whether to accept, cancel or use the keyboard.
    user.answer(QStringLiteral("1"), 1);
    QVERIFY(!user.AsabeForm.isVisible());
    QVERIFY(user.windows.Succession.SameResiduaryForm.isVisible());
}

// A whole row of the table as text, with empty cells kept as empty strings. The number of columns
// grows with the deaths, so comparing the full list also notices a column too many or too few.
QStringList row(const TMunasahaForm& form, int at) {
    QStringList cells;
    for (int column = 0; column < form.munasahaTable->columnCount(); ++column) {
        cells << form.cellText(at, column);
    }
    return cells;
}

// The names of the controls Tab reaches from `start` on, up to `count` of them.
QStringList tabChain(QWidget* start, int count) {
    // The chain is a ring, so the walk ends when it comes back to `start`, even if fewer than
    // `count` names were found. Visibility is not checked: a control that is hidden but still in
    // the chain would be listed.
    QStringList names;
    for (QWidget* w = start->nextInFocusChain(); w != start && names.size() < count;
         w = w->nextInFocusChain()) {
        // Labels and other widgets that take no Tab focus stay out, and so do widgets without an
        // object name, which a test could not tell apart.
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && !w->objectName().isEmpty()) {
            names << w->objectName();
        }
    }
    return names;
}

// Whether every control of the window stands inside its margin, covers no
// other, and a label shows its text whole; the first fault, or nothing.
QString layoutFault(const QWidget& window) {
    // In a window 400 pixels wide the room runs from x = 8 to x = 391; a control starting at x = 7
    // is already reported.
    constexpr int margin = 8; // the room every window keeps around its controls
    const QRect room = window.rect().adjusted(margin, margin, -margin, -margin);
    // Only direct children are compared, since a widget inside another always lies over its parent
    // and would be reported as covering it.
    const auto controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        if (!control->isVisible()) {
            continue;
        }
        const QString name = control->objectName();
        if (!room.contains(control->geometry())) {
            return name + QStringLiteral(" leaves the window");
        }
        // The text is measured with wrapping at the label's present width. A text that needs more
        // lines than the label is high gives a rectangle reaching below the contents, which counts
        // as cut off.
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            const QRect text = label->fontMetrics().boundingRect(
                label->contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                label->text());
            if (!label->contentsRect().contains(text)) {
                return name + QStringLiteral(" cuts its text off");
            }
        }
        for (const QWidget* other : controls) {
            if (other != control && other->isVisible() &&
                control->geometry().intersects(other->geometry())) {
                return name + QStringLiteral(" covers ") + other->objectName();
            }
        }
    }
    // A null string means no fault. The callers compare with QString(), so a failing test prints
    // the name of the control and what is wrong with it.
    return {};
}

// The column headings from left to right. A heading can hold a line break: the relation between
// the share held and the new problem stands under the problem's name.
QStringList headings(const TMunasahaForm& form) {
    QStringList shown;
    for (int column = 0; column < form.munasahaTable->columnCount(); ++column) {
        shown << form.columnHeading(column);
    }
    return shown;
}

} // namespace

class MunasahaWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the application's setup is done before the
    // first window is built.
    void initTestCase() { setUpApplication(); }

    // With an ihtisar, each person's share over the reduced base stands in
    // the last column, beside that base: three sons, the first dies leaving
    // his two brothers; câmia 6, reduced by 3 to 2, one each.
    void eachShareStandsBesideTheReducedBase() {
        harzel::SuccessionInput input;
        input.problems = {
            harzel::test::household({{"sons", 3}}),
            harzel::test::death("1.sons.1", {{"fullBrothers", 2}},
                                {{"fullBrothers.1", "1.sons.2"}, {"fullBrothers.2", "1.sons.3"}})};
        const harzel::SuccessionResult result = harzel::composeSuccession(input).result();
        TMunasahaForm form;
        form.showTable(result);
        const QStringList shown = headings(form);
        QCOMPARE(shown.last(), QStringLiteral("İhtisar ÷3"));
        const int last = form.munasahaTable->columnCount() - 1;
        QCOMPARE(form.cellText(1, last), QStringLiteral("2"));
        QStringList reduced;
        for (int at = 2; at < form.munasahaTable->rowCount(); ++at) {
            reduced << form.cellText(at, 0) + QLatin1Char('=') + form.cellText(at, last);
        }
        // The dead son takes nothing at the end; his brothers, one row, one each.
        QCOMPARE(reduced, (QStringList{"M1 oğlu 1/3 †=", "M1 oğlu (2 kişi, herbiri)=1"}));
    }

    void theDialogOffersTheHeirsAndTheEntryWindowTheKnownPersons() {
        WindowDriver user;
        SamePersonPanel& panel = *user.windows.Succession.panel();
        enterFirstDeceased(user);
        QVERIFY(!panel.isVisible());
        QTest::mouseClick(user.ResForm.nextDeathButton, Qt::LeftButton);
        TSonraOlenForm& dialog = user.windows.Succession.SonraOlenForm;
        // The daughter comes first although the husband was typed first: the dialog keeps its own
        // order of heirs. The keyboard test further down depends on it.
        QCOMPARE(offeredPersons(dialog),
                 (QStringList{"M1 kızı 1/1", "M1 kocası 1/1", "M1 annesi 1/1"}));
        // Cancelling must leave the entry window without the "aynı kişi" panel, so the same button
        // can start the choice afresh below.
        QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
        QVERIFY(!panel.isVisible());

        chooseNextDeceased(user, user.ResForm.nextDeathButton, QStringLiteral("M1 kızı 1/1"));
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.deathLabel->text(),
                 QStringLiteral("2. mesele: M1 kızı 1/1 terike paylaşılmadan öldü. Onun "
                                "vârislerini yazıp Hesapla düğmesine basınız; önceki tabloda "
                                "geçen bir kişiyi \"aynı kişi\" olarak seçiniz."));
        // A choice for each person typed, of the persons his line allows.
        user.type(QStringLiteral("Editaa"), QStringLiteral("1"));
        user.type(QStringLiteral("Editb"), QStringLiteral("1"));
        const int grandmotherLine = harzel::successionLineIndex("mothersMother");
        const int father = harzel::successionLineIndex("father");
        const QComboBox* grandmother = panel.choice(grandmotherLine, 1);
        const QComboBox* fatherBox = panel.choice(father, 1);
        QVERIFY(grandmother != nullptr && fatherBox != nullptr);
        // The lines separate the candidates: only the first deceased's mother can be the
        // grandmother, only her husband the father. The daughter herself is offered in neither,
        // since it is her death being entered.
        QCOMPARE(items(*grandmother), (QStringList{"yeni kişi", "aynı kişi: M1 annesi 1/1"}));
        QCOMPARE(items(*fatherBox), (QStringList{"yeni kişi", "aynı kişi: M1 kocası 1/1"}));
        // One grandmother was typed, so there is a box for person 1 and none for person 2.
        QVERIFY(panel.choice(grandmotherLine, 2) == nullptr);

        // Tab reaches the choices after the last count, before "Hesapla".
        QCOMPARE(tabChain(user.entry(QStringLiteral("Editak")), 5),
                 (QStringList{"samePersonCancelButton", QStringLiteral("same_%1_1").arg(father),
                              QStringLiteral("same_%1_1").arg(grandmotherLine), "BitBtn1",
                              "distantKindredButton"}));

        QTest::mouseClick(panel.cancelButton, Qt::LeftButton);
        QVERIFY(!panel.isVisible());
        // Giving up the death must also take the choices and their cancel button out of the Tab
        // chain, otherwise the focus would pass through controls that are no longer shown.
        QCOMPARE(tabChain(user.entry(QStringLiteral("Editak")), 2),
                 (QStringList{"BitBtn1", "distantKindredButton"}));
        QVERIFY(!user.windows.MunasahaForm.isVisible());
    }

    // The nephew chosen in the residuary question is the first deceased's
    // grandson: his two parts stand on one row.
    void aResiduaryKnownBeforeStandsOnOneRow() {
        WindowDriver user;
        enterNephewsDeath(user);
        TSameResiduaryForm& dialog = user.windows.Succession.SameResiduaryForm;
        QCOMPARE(dialog.questionLabel->text(),
                 QStringLiteral("2. mesele: M1 kızı 1/1 öldü. Asabesi olarak seçilen \"Erkek "
                                "Kardeşin Oğlu\" önceki tabloda geçen bir kişi olabilir. Her "
                                "biri için seçiniz: yeni kişi mi, önceki tablodaki bir kişi mi "
                                "(aynı kişi)?"));
        // Men only: the wife is no nephew.
        QComboBox* nephew = dialog.choice(1);
        QVERIFY(nephew != nullptr);
        QVERIFY(dialog.choice(2) == nullptr);
        QCOMPARE(items(*nephew), (QStringList{"yeni kişi", "aynı kişi: M1 oğlunun oğlu 1/1"}));
        nephew->setCurrentIndex(1);
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());

        const TMunasahaForm& munasaha = user.windows.MunasahaForm;
        QVERIFY(munasaha.isVisible());
        QVERIFY(!user.windows.Succession.panel()->isVisible());
        // The daughter held 4 of 8 and her own problem is 6. Both share the factor 2, so the first
        // table is multiplied by 6 / 2 = 3, the second by 4 / 2 = 2, and the common denominator is
        // 8 × 3 = 24.
        QCOMPARE(headings(munasaha), (QStringList{"", "M1", "M2\ntevâfuk (1/2 ile)", "C2"}));
        QCOMPARE(row(munasaha, 0), (QStringList{"çarpan (vefk)", "×3", "×2", ""}));
        QCOMPARE(row(munasaha, 1), (QStringList{"tashih / câmia", "8", "6", "24"}));
        // The grandson gathers 3 × 3 + 1 × 2 = 11 and the wife 1 × 3 + 2 × 2 = 7, while the
        // husband has 3 × 2 = 6; together 24. The dead daughter's last cell is empty because her
        // parts have passed on.
        const QList<QStringList> persons = {
            {"M1 kızı 1/1 †", "4", "", ""},
            {"M1 oğlunun oğlu 1/1", "3", "1", "11"},
            {"M1 karısı 1/1", "1", "2", "7"},
            {"M2 kocası 1/1", "", "3", "6"},
        };
        // Two rows stand above the persons: the multipliers and the denominators. The count also
        // fails if the nephew were given a second row of his own.
        QCOMPARE(munasaha.munasahaTable->rowCount(), 2 + static_cast<int>(persons.size()));
        for (int i = 0; i < persons.size(); ++i) {
            QCOMPARE(row(munasaha, 2 + i), persons[i]);
        }
        QCOMPARE(munasaha.resultLabel->text(), QStringLiteral("Sonuç: payda 24"));
    }

    // "İptal" adds nothing and keeps the household typed; asked again, the
    // nephew starts as a new person, and as one he stands on a row of his own.
    void givingUpTheResiduarysChoiceKeepsTheEntry() {
        WindowDriver user;
        enterNephewsDeath(user);
        TSameResiduaryForm& dialog = user.windows.Succession.SameResiduaryForm;
        // The box is set to the known person before cancelling, so that the later check for index
        // 0 shows the choice was really dropped and not merely never made.
        dialog.choice(1)->setCurrentIndex(1);
        QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // The first deceased's problem is already in the chain while the second household is being
        // entered, so 1 means that nothing was added.
        QCOMPARE(user.windows.Succession.chain().problemCount(), 1);
        QVERIFY(user.windows.Succession.entering());
        QVERIFY(user.windows.Succession.panel()->isVisible());
        QVERIFY(!user.windows.MunasahaForm.isVisible());
        QCOMPARE(user.entry(QStringLiteral("Editz"))->text(), QStringLiteral("1"));

        user.pressHesapla();
        user.answer(QStringLiteral("1"), 1);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.choice(1)->currentIndex(), 0);
        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        const TMunasahaForm& munasaha = user.windows.MunasahaForm;
        QVERIFY(munasaha.isVisible());
        // As two different persons the 11 parts split up: the grandson keeps 3 × 3 = 9 and the
        // nephew has 1 × 2 = 2. The denominator stays 24.
        QCOMPARE(row(munasaha, 3), (QStringList{"M1 oğlunun oğlu 1/1", "3", "", "9"}));
        QCOMPARE(row(munasaha, 6), (QStringList{"M2 Erkek Kardeşin Oğlu 1/1", "", "1", "2"}));
    }

    // The first deceased's residuary is nobody's "aynı kişi"; nor is a later
    // one when nobody known can be of his class.
    void theDialogIsAskedOnlyWhenSomeoneKnownFits() {
        WindowDriver user;
        TSameResiduaryForm& dialog = user.windows.Succession.SameResiduaryForm;
        user.type(QStringLiteral("Editze"), QStringLiteral("1"));
        user.type(QStringLiteral("Editk"), QStringLiteral("1"));
        user.pressHesapla();
        user.answer(QStringLiteral("0"), 0);
        QVERIFY(!dialog.isVisible());
        QVERIFY(user.ResForm.isVisible());
        // The daughter leaves her husband and a paternal uncle; of the table
        // only her mother lives, a woman.
        chooseNextDeceased(user, user.ResForm.nextDeathButton, QStringLiteral("M1 kızı 1/1"));
        user.type(QStringLiteral("Editz"), QStringLiteral("1"));
        user.pressHesapla();
        user.answer(QStringLiteral("1"), 3);
        QVERIFY(!dialog.isVisible());
        // The second problem was added straight from the residuary question, with no step between.
        QCOMPARE(user.windows.Succession.chain().problemCount(), 2);
        // Rows 0 and 1 are the multipliers and denominators, then come the daughter, the wife and
        // the daughter's husband, so the uncle stands on row 5.
        QCOMPARE(row(user.windows.MunasahaForm, 5).constFirst(), QStringLiteral("M2 Amca 1/1"));
    }

    // More residuaries than the table takes are refused at once, not asked
    // about one by one.
    void tooManyResiduariesAreRefusedWithoutTheDialog() {
        WindowDriver user;
        user.type(QStringLiteral("Editze"), QStringLiteral("1"));
        user.type(QStringLiteral("Editk"), QStringLiteral("1"));
        user.type(QStringLiteral("Editoo"), QStringLiteral("1"));
        user.pressHesapla();
        chooseNextDeceased(user, user.ResForm.nextDeathButton, QStringLiteral("M1 kızı 1/1"));
        user.type(QStringLiteral("Editz"), QStringLiteral("1"));
        user.pressHesapla();
        SeenMessageBox seen;
        user.closeNextMessageBox(seen);
        user.answer(QStringLiteral("1000"), 1);
        QVERIFY(!user.windows.Succession.SameResiduaryForm.isVisible());
        QVERIFY(seen.seen);
        QCOMPARE(seen.text, QStringLiteral("2. mesele, \"asabeCount\": Geçersiz giriş: kişi "
                                           "sayısı 0 ile 999 arasında bir tam sayı olmalı."));
        QVERIFY(user.windows.Succession.entering());
    }

    // The dialog opens on the first residuary's choice: the arrows choose,
    // Tab goes on to the buttons, Enter takes the answer.
    void theResiduarysChoiceIsMadeWithTheKeyboard() {
        WindowDriver user;
        enterNephewsDeath(user);
        TSameResiduaryForm& dialog = user.windows.Succession.SameResiduaryForm;
        dialog.activateWindow();
        // Keyboard focus belongs to the active window. Without this wait
        // QApplication::focusWidget() could still be null or name a control of another window.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.choice(1)));
        QCOMPARE(tabChain(dialog.choice(1), 2), (QStringList{"okButton", "cancelButton"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(dialog.choice(1)->currentText(), QStringLiteral("aynı kişi: M1 oğlunun oğlu 1/1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        // The keyboard must lead to the same combined row as the mouse: 3 × 3 + 1 × 2 = 11.
        QCOMPARE(row(user.windows.MunasahaForm, 3),
                 (QStringList{"M1 oğlunun oğlu 1/1", "3", "1", "11"}));
    }

    // The entry window grows to hold the "aynı kişi" choices and takes back
    // its size once they are gone, whether the death is given up or added.
    void theEntryWindowTakesBackItsSize() {
        WindowDriver user;
        enterFirstDeceased(user);
        // Pending layout events are worked off before the size is read, here and after each later
        // change; otherwise the comparison could use a size that is about to change.
        QApplication::processEvents();
        const QSize before = user.Form1.size();
        // Giving up comes first because it leaves the chain as it was, so the husband can be
        // chosen again in the second round. That round also starts from a size just proved to be
        // the original one.
        for (const bool added : {false, true}) {
            chooseNextDeceased(user, user.ResForm.nextDeathButton, QStringLiteral("M1 kocası 1/1"));
            user.type(QStringLiteral("Edita"), QStringLiteral("1"));
            user.type(QStringLiteral("Editb"), QStringLiteral("1"));
            QApplication::processEvents();
            QVERIFY(user.Form1.height() > before.height());
            if (added) {
                user.pressHesapla();
                QVERIFY(user.windows.MunasahaForm.isVisible());
            } else {
                QTest::mouseClick(user.windows.Succession.panel()->cancelButton, Qt::LeftButton);
            }
            QApplication::processEvents();
            QCOMPARE(user.Form1.size(), before);
        }
    }

    void theMunasahaWindowShowsTheClassicalTable() {
        WindowDriver user;
        enterSirajiyya(user);
        const TMunasahaForm& munasaha = user.windows.MunasahaForm;
        QVERIFY(munasaha.isVisible());
        QVERIFY(!user.windows.Succession.panel()->isVisible());
        QCOMPARE(headings(munasaha),
                 (QStringList{"", "M1", "M2\nistikamet", "C2", "M3\ntevâfuk (1/3 ile)", "C3",
                              "M4\ntebâyün", "C4"}));
        // Each pair of multipliers belongs to one step: ×1 and ×1 for the second death, ×2 and ×3
        // for the third, ×4 and ×9 for the fourth. The last column has none, as nothing follows
        // it.
        QCOMPARE(row(munasaha, 0),
                 (QStringList{"çarpan (vefk)", "×1", "×1", "×2", "×3", "×4", "×9", ""}));
        QCOMPARE(row(munasaha, 1),
                 (QStringList{"tashih / câmia", "16", "4", "16", "6", "32", "4", "128"}));
        // The cells of a group hold the part of one person, so the last column adds up only with
        // the numbers counted in: 8 + 16 + 8 + 2 × 24 + 12 + 18 + 2 × 9 = 128. The mother's row
        // shows both sources of her 9 parts in C3.
        const QList<QStringList> persons = {
            {"M1 kızı 1/1 †", "9", "", "9", "", "", "", ""},
            {"M1 kocası 1/1 †", "4", "", "", "", "", "", ""},
            {"M1 annesi 1/1 †", "3", "", "3", "1", "9", "", ""},
            {"M2 karısı 1/1", "", "1", "1", "", "2", "", "8"},
            {"M2 babası 1/1", "", "2", "2", "", "4", "", "16"},
            {"M2 annesi 1/1", "", "1", "1", "", "2", "", "8"},
            {"M3 oğlu (2 kişi, herbiri)", "", "", "", "2", "6", "", "24"},
            {"M3 kızı 1/1", "", "", "", "1", "3", "", "12"},
            {"M4 kocası 1/1", "", "", "", "", "", "2", "18"},
            {"M4 ana-baba bir erkek kardeşi (2 kişi, herbiri)", "", "", "", "", "", "1", "9"},
        };
        QCOMPARE(munasaha.munasahaTable->rowCount(), 2 + static_cast<int>(persons.size()));
        for (int i = 0; i < persons.size(); ++i) {
            QCOMPARE(row(munasaha, 2 + i), persons[i]);
        }
        QCOMPARE(munasaha.resultLabel->text(), QStringLiteral("Sonuç: payda 128"));
        // Four problems are joined in three steps, and each step is one line of text. The first
        // line therefore begins with the second problem.
        QCOMPARE(munasaha.stepsPane->toPlainText().split(QLatin1Char('\n')).size(), 3);
        QVERIFY(munasaha.stepsPane->toPlainText().startsWith(
            QStringLiteral("2. mesele: M1 kocası 1/1 öldü; elindeki 4 ile meselenin tashihi 4 "
                           "arasında istikamet var;")));
    }

    void deletingTheLastDeathUndoesIt() {
        WindowDriver user;
        enterSirajiyya(user);
        const TMunasahaForm& munasaha = user.windows.MunasahaForm;
        QTest::mouseClick(munasaha.undoButton, Qt::LeftButton);
        QCOMPARE(headings(munasaha),
                 (QStringList{"", "M1", "M2\nistikamet", "C2", "M3\ntevâfuk (1/3 ile)", "C3"}));
        // With the fourth death gone, C3 is the last column again and loses its multiplier ×4; the
        // denominator falls back from 128 to 32.
        QCOMPARE(row(munasaha, 0), (QStringList{"çarpan (vefk)", "×1", "×1", "×2", "×3", ""}));
        // The mother counts as living again: the † is gone from her label and her 3 × 2 + 1 × 3 =
        // 9 parts stay in the last column.
        QCOMPARE(row(munasaha, 4), (QStringList{"M1 annesi 1/1", "3", "", "3", "1", "9"}));
        QCOMPARE(munasaha.resultLabel->text(), QStringLiteral("Sonuç: payda 32"));
        QTest::mouseClick(munasaha.undoButton, Qt::LeftButton);
        QCOMPARE(headings(munasaha), (QStringList{"", "M1", "M2\nistikamet", "C2"}));
        QVERIFY(munasaha.undoButton->isEnabled());
        QTest::mouseClick(munasaha.undoButton, Qt::LeftButton);
        QCOMPARE(headings(munasaha), (QStringList{"", "M1"}));
        QCOMPARE(row(munasaha, 1), (QStringList{"tashih / câmia", "16"}));
        // The first problem cannot be undone, so the button is disabled once it stands alone. With
        // two problems it was still enabled.
        QVERIFY(!munasaha.undoButton->isEnabled());
    }

    // A refused household is said in a message box; the entry goes on.
    void aRefusedHouseholdKeepsTheEntry() {
        WindowDriver user;
        enterFirstDeceased(user);
        chooseNextDeceased(user, user.ResForm.nextDeathButton, QStringLiteral("M1 kocası 1/1"));
        // The deceased is a man, so a husband among his heirs has to be refused. The son typed
        // with him takes the residue, so Hesapla goes directly to the check without the residuary
        // question.
        user.type(QStringLiteral("Editz"), QStringLiteral("1"));
        user.type(QStringLiteral("Edito"), QStringLiteral("1"));
        SeenMessageBox seen;
        user.closeNextMessageBox(seen);
        user.pressHesapla();
        QVERIFY(seen.seen);
        // The message names the problem by its number in the chain and the field at fault, so the
        // user can tell which household is meant.
        QCOMPARE(seen.text,
                 QStringLiteral("2. mesele, \"heirs.husband\": Erkek ölünün kocası olamaz."));
        QVERIFY(user.windows.Succession.panel()->isVisible());
        QVERIFY(user.windows.Succession.entering());
        QVERIFY(!user.windows.MunasahaForm.isVisible());
    }

    // A later problem's heir who takes nothing of it says why, beside the
    // words that problem names him by.
    void aLaterProblemsZeroSaysWhy() {
        using harzel::test::death;
        using harzel::test::household;
        harzel::SuccessionInput input;
        input.problems = {household({{"sons", 2}, {"wives", 1}}),
                          death("1.sons.1", {{"sons", 1}, {"mother", 1}, {"fullBrothers", 1}},
                                {{"mother.1", "1.wives.1"}, {"fullBrothers.1", "1.sons.2"}})};
        const harzel::SuccessionOutcome outcome = harzel::composeSuccession(input);
        QVERIFY(outcome.ok());
        harzel::EstateFigures figures;
        figures.gross = 120000;
        const TaksimPage page = successionTaksimPage(outcome.result(), figures);
        QCOMPARE(page.stepPages.size(), 2);
        QTextDocument second;
        second.setHtml(page.stepPages[1]);
        const QStringList lines = second.toPlainText().split(QLatin1Char('\n'));
        const qsizetype brother = lines.indexOf(
            QStringLiteral("M2 ana-baba bir erkek kardeşi 1/1 (tabloda M1 oğlu 2/2)"));
        QVERIFY(brother >= 0);
        QCOMPARE(lines.mid(brother + 1, 4),
                 (QStringList{"", "0", "",
                              "Erkek kardeş: oğlu bulunduğu için mahcûbdur; mirastan pay almaz."}));
        QVERIFY(lines.contains(QStringLiteral("M2 annesi 1/1 (tabloda M1 karısı 1/1)")));
    }

    void theDivisionWindowDividesByTheReducedResultWithTheProblemsWhole() {
        WindowDriver user;
        enterSirajiyya(user);
        QTest::mouseClick(user.windows.MunasahaForm.taksimButton, Qt::LeftButton);
        TTaksimForm& taksim = user.TaksimForm;
        QVERIFY(taksim.isVisible());
        user.typeAmount(taksim.estateEdit, QStringLiteral("1280"));
        QVERIFY(taksim.pageShown());
        const QList<QStringList> rows = {
            {"M2 karısı 1/1", "1", "8/128", "80,00 TL"},
            {"M2 babası 1/1", "1", "16/128", "160,00 TL"},
            {"M2 annesi 1/1", "1", "8/128", "80,00 TL"},
            {"M3 oğlu (2 kişi, herbiri)", "2", "24/128", "240,00 TL"},
            {"M3 kızı 1/1", "1", "12/128", "120,00 TL"},
            {"M4 kocası 1/1", "1", "18/128", "180,00 TL"},
            {"M4 ana-baba bir erkek kardeşi (2 kişi, herbiri)", "2", "9/128", "90,00 TL"},
        };
        QCOMPARE(taksim.table().lines().size(), static_cast<std::size_t>(rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(
                (QStringList{user.cell(i, 0), user.cell(i, 1), user.cell(i, 2), user.cell(i, 4)}),
                rows[i]);
        }
        QCOMPARE(user.cell(static_cast<int>(rows.size()), 5), QStringLiteral("1.280,00 TL"));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("munasaha.pdf"));
        QVERIFY(taksim.savePdf(path));
        const QStringList pages = pdfPages(path);
        // After the division the problems follow one another, sharing pages,
        // each whole on one page: its heading, its heirs and its sentence.
        struct Problem {
            const char* heading;
            const char* last; // the problem's last words
        };
        const Problem problems[] = {
            {"1. mesele (tashih 16)", "M1 annesi 1/1"},
            {"2. mesele (tashih 4)", "câmia 16."},
            {"3. mesele (tashih 6)", "câmia 32."},
            {"4. mesele (tashih 4)", "câmia 128."},
        };
        QSet<int> problemPages;
        for (const Problem& problem : problems) {
            int found = -1;
            for (int i = 0; i < pages.size(); ++i) {
                if (pages[i].contains(QString::fromUtf8(problem.heading))) {
                    found = i;
                }
            }
            QVERIFY2(found >= 0, problem.heading);
            const QString rest =
                pages[found].section(QString::fromUtf8(problem.heading), 1).simplified();
            QVERIFY2(rest.contains(QString::fromUtf8(problem.last)), problem.heading);
            problemPages.insert(found);
        }
        QVERIFY(problemPages.size() < static_cast<int>(std::size(problems)));
        // The combined table starts a page of its own after the division.
        QStringList tablePages;
        for (int i = 0; i < pages.size(); ++i) {
            if (pages[i].contains(QStringLiteral("çarpan (vefk)"))) {
                tablePages << QString::number(i + 1) + QLatin1Char(' ') +
                                  pages[i].trimmed().section(QLatin1Char('\n'), 0, 0);
            }
        }
        QCOMPARE(tablePages, (QStringList{QStringLiteral("2 Münâsaha")}));

        // Without the problems the same division is shorter by fewer pages
        // than it has problems.
        harzel::EstateFigures figures;
        figures.gross = 128000;
        TaksimPage page = successionTaksimPage(user.windows.Succession.chain().result(), figures);
        // Each problem names its heirs from its own deceased: the first
        // deceased's mother is the later daughter's grandmother, as the
        // table knows her.
        QCOMPARE(page.stepPages.size(), 4);
        QTextDocument third;
        third.setHtml(page.stepPages[2]);
        QStringList heirs;
        for (const QString& line : third.toPlainText().split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("M"))) {
                heirs << line;
            }
        }
        QCOMPARE(heirs, (QStringList{"M3 oğlu 1/2", "M3 oğlu 2/2", "M3 kızı 1/1",
                                     "M3 annesinin annesi 1/1 (tabloda M1 annesi 1/1)"}));
        page.stepPages.clear();
        const QString shorter = folder.filePath(QStringLiteral("shorter.pdf"));
        QCOMPARE(writePdf(*taksimDocument(page, taksim.table(), QDate::currentDate()), shorter),
                 QString());
        const qsizetype withoutProblems = pdfPages(shorter).size();
        QVERIFY(withoutProblems < pages.size());
        QVERIFY(withoutProblems + 4 > pages.size());

        // The division follows the table when the last death is deleted.
        QTest::mouseClick(user.windows.MunasahaForm.undoButton, Qt::LeftButton);
        QCOMPARE(taksim.table().lines().size(), std::size_t{6});
        QCOMPARE(user.cell(0, 0), QStringLiteral("M1 annesi 1/1"));
        QCOMPARE(user.cell(0, 2), QStringLiteral("9/32"));
        QCOMPARE(user.cell(0, 4), QStringLiteral("360,00 TL"));
    }

    // The entry window shows the first deceased's household again, which
    // divided again keeps the chain; a household divided alone ends it.
    void aNewFirstDeceasedEndsTheChain() {
        WindowDriver user;
        enterSirajiyya(user);
        // The boxes must hold the first household and not the fourth, which was typed last; the
        // brothers' count of 2 has gone back to 0.
        for (const char* box : {"Editz", "Editk", "Edita"}) {
            QCOMPARE(user.entry(QString::fromLatin1(box))->text(), QStringLiteral("1"));
        }
        QCOMPARE(user.entry(QStringLiteral("Editek"))->text(), QStringLiteral("0"));
        user.pressHesapla();
        // The residuary question has to be answered as it was the first time, because the answer
        // is part of the household being divided again.
        QTest::mouseClick(user.AsabeForm.noneButton, Qt::LeftButton);
        QCOMPARE(user.windows.Succession.chain().problemCount(), 4);
        QVERIFY(user.windows.MunasahaForm.isVisible());
        // The added son makes this a different household, which ends the chain of four. He takes
        // the residue, so no residuary question follows Hesapla.
        user.type(QStringLiteral("Edito"), QStringLiteral("1"));
        user.type(QStringLiteral("Editek"), QStringLiteral("2"));
        user.pressHesapla();
        QVERIFY(!user.windows.Succession.chain().started());
        QVERIFY(!user.windows.MunasahaForm.isVisible());
        // The son excludes the brothers: they have no part that could pass on.
        QTest::mouseClick(user.ResForm.nextDeathButton, Qt::LeftButton);
        TSonraOlenForm& dialog = user.windows.Succession.SonraOlenForm;
        QCOMPARE(offeredPersons(dialog),
                 (QStringList{"M1 oğlu 1/1", "M1 kızı 1/1", "M1 kocası 1/1", "M1 annesi 1/1"}));
        QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    }

    void nothingIsCutOffOrCovered() {
        WindowDriver user;
        enterSirajiyya(user);
        // Sizes and positions are final only after the layout events have run, so they are
        // processed before each of the two windows is measured.
        QApplication::processEvents();
        QCOMPARE(layoutFault(user.windows.MunasahaForm), QString());
        QTest::mouseClick(user.windows.MunasahaForm.nextDeathButton, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(layoutFault(user.windows.Succession.SonraOlenForm), QString());
        user.windows.Succession.SonraOlenForm.reject();
    }

    // The arrows choose who died, Enter takes him.
    void theDialogIsUsedWithTheKeyboard() {
        WindowDriver user;
        enterFirstDeceased(user);
        QTest::mouseClick(user.ResForm.nextDeathButton, Qt::LeftButton);
        TSonraOlenForm& dialog = user.windows.Succession.SonraOlenForm;
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.personList));
        // The list opens on its first person, the daughter, so one step down reaches the husband.
        // The text checked at the end proves that the arrow moved the choice and Enter did not
        // just take the first row.
        QTest::keyClick(dialog.personList, Qt::Key_Down);
        QTest::keyClick(dialog.personList, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QVERIFY(user.windows.Succession.panel()->isVisible());
        QVERIFY(user.windows.Succession.panel()->deathLabel->text().startsWith(
            QStringLiteral("2. mesele: M1 kocası 1/1 terike paylaşılmadan öldü.")));
    }

    void theWindowIsUsedWithTheKeyboard() {
        WindowDriver user;
        enterSirajiyya(user);
        TMunasahaForm& munasaha = user.windows.MunasahaForm;
        munasaha.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&munasaha));
        // Alt+L deletes the last death, Escape closes the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
        // A button pressed through its shortcut can perform its click a moment later, so the new
        // result is waited for instead of being read at once.
        QTRY_COMPARE(munasaha.resultLabel->text(), QStringLiteral("Sonuç: payda 32"));
        QCOMPARE(tabChain(munasaha.munasahaTable, 5),
                 (QStringList{"stepsPane", "nextDeathButton", "undoButton", "taksimButton",
                              "closeButton"}));
        // The focus is put on a control inside the window to show that Escape closes the window
        // from there too.
        munasaha.nextDeathButton->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!munasaha.isVisible());
    }
};

QTEST_MAIN(MunasahaWindowTest)
#include "MunasahaWindowTest.moc"
