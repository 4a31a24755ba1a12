// SPDX-License-Identifier: GPL-3.0-or-later
// The program driven by the keyboard alone: a whole division from the first
// count to a new case, with the accelerators, Enter, Tab and Escape.
#include "Application.h"
#include "Controls.h"
#include "ErrorMessage.h"
#include "FamilyEditor.h"
#include "PeopleModel.h"
#include "WindowDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>

namespace {

// The widget that the next key reaches.
QWidget* focused() {
    return QApplication::focusWidget();
}

// Types into the focused widget, as the keys reach it.
void typeKeys(const QString& text) {
    QTest::keyClicks(focused(), text);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(focused(), key, modifiers);
}

// Brings a window to the front as the desktop does when the window above it
// closes.
[[nodiscard]] bool activate(QWidget& window) {
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Answers the next question box with its "Yes" button.
void answerYes(QObject& context) {
    QTimer::singleShot(0, &context, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->button(QMessageBox::Yes)->click();
        }
    });
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    // Qt's own buttons and dialogs speak Turkish, as the program does.
    void qtsOwnButtonsSpeakTurkish() {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Harzel Hesâbı"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Evet"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Hayır"));
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("Tamam"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("İptal"));
    }

    // A message box with a short text is still wide enough for the
    // program's title beside the caption bar's buttons.
    void aMessageBoxKeepsItsTitleWhole() {
        WindowDriver user;
        SeenMessageBox box;
        user.closeNextMessageBox(box);
        showMessage(&user.Form1, QMessageBox::Information, QStringLiteral("Bitti."));
        QVERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Harzel Hesâbı"));
        QVERIFY2(box.width >= box.titleWidth + 100,
                 qPrintable(QStringLiteral("%1 < %2 + 100").arg(box.width).arg(box.titleWidth)));
    }

    // Every button has a letter that Alt presses.
    void everyButtonHasAnAccelerator() {
        WindowDriver user;
        for (QWidget* window : std::initializer_list<QWidget*>{
                 &user.Form1, &user.AsabeForm, &user.ResForm, &user.ZEForm, &user.TaksimForm,
                 &user.windows.AileForm, &user.windows.Succession.SameResiduaryForm}) {
            for (const QPushButton* button : window->findChildren<QPushButton*>()) {
                QVERIFY2(button->text().contains(QLatin1Char('&')),
                         qPrintable(window->objectName() + '.' + button->objectName()));
            }
        }
    }

    void aWholeDivisionByKeyboard() {
        WindowDriver user;
        QObject context;
        QVERIFY(activate(user.Form1));
        user.Form1.Editz->setFocus();

        // Alt+N opens the descendants' page; Tab reaches its first box.
        press(Qt::Key_N, Qt::AltModifier);
        QCOMPARE(user.Form1.PageControl1->currentWidget(), user.Form1.Nesli);
        user.Form1.PageControl1->findChild<QTabBar*>()->setFocus();
        press(Qt::Key_Tab);
        QCOMPARE(focused(), static_cast<QWidget*>(user.Form1.Edito));
        typeKeys(QStringLiteral("2"));
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(focused(), static_cast<QWidget*>(user.Form1.Editk));
        typeKeys(QStringLiteral("1"));
        // Enter in a box calculates.
        press(Qt::Key_Return);
        QVERIFY(user.ResForm.isVisible());
        QCOMPARE(user.memoText(), QStringLiteral("\r\nASABELER\r\n"
                                                 "2  tane  OGLU  -  herbiri  2/5\r\n"
                                                 "1  tane  KIZI              1/5\r\n"));

        // The result window: Alt+A opens the division.
        QVERIFY(activate(user.ResForm));
        user.ResForm.ResMemo->setFocus();
        // An accelerator presses its button as a click does, and lets it go
        // a moment later.
        press(Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(user.TaksimForm.isVisible());
        QVERIFY(activate(user.TaksimForm));
        user.TaksimForm.estateEdit->setFocus();
        typeKeys(QStringLiteral("1.000"));
        // Enter goes on to the next box.
        press(Qt::Key_Return);
        QCOMPARE(focused(), static_cast<QWidget*>(user.TaksimForm.funeralEdit));
        QCOMPARE(user.cell(0, 4), QStringLiteral("400,00 TL"));
        // Alt+K copies the table.
        QApplication::clipboard()->clear();
        press(Qt::Key_K, Qt::AltModifier);
        QTRY_VERIFY(QApplication::clipboard()->text().contains(QStringLiteral("400,00 TL")));
        // Escape closes the division window, then the result window.
        press(Qt::Key_Escape);
        QVERIFY(!user.TaksimForm.isVisible());
        QVERIFY(activate(user.ResForm));
        user.ResForm.ResMemo->setFocus();
        press(Qt::Key_Escape);
        QVERIFY(!user.ResForm.isVisible());

        // Back in the entry window: Tab reaches "Hesapla", and Enter on the
        // focused button presses it.
        QVERIFY(activate(user.Form1));
        user.Form1.Editook->setFocus();
        press(Qt::Key_Tab);
        QCOMPARE(focused(), static_cast<QWidget*>(user.Form1.BitBtn1));
        press(Qt::Key_Return);
        QVERIFY(user.ResForm.isVisible());

        // Ctrl+N asks, then empties every window for a new case.
        QVERIFY(activate(user.Form1));
        user.Form1.Edito->setFocus();
        answerYes(context);
        press(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(user.Form1.Edito->text(), QStringLiteral("0"));
        QCOMPARE(user.Form1.Editk->text(), QStringLiteral("0"));
        QCOMPARE(user.Form1.PageControl1->currentWidget(), user.Form1.Esi);
        QVERIFY(!user.ResForm.isVisible());
        QVERIFY(!user.TaksimForm.isVisible());
        QCOMPARE(user.TaksimForm.estateEdit->text(), QString());
        QCOMPARE(user.TaksimForm.table().rowCount(), 0);
        QCOMPARE(user.memoText(), QStringLiteral("\r\n"));

        // The residuary question by keyboard: Enter calculates, Alt+H answers
        // "Hiçbiri", and the distant kindred's window opens; Escape closes it.
        QVERIFY(activate(user.Form1));
        user.Form1.Editz->setFocus();
        typeKeys(QStringLiteral("1"));
        press(Qt::Key_Return);
        QVERIFY(user.AsabeForm.isVisible());
        QVERIFY(user.Form1.isVisible());
        QVERIFY(activate(user.AsabeForm));
        QCOMPARE(focused(), static_cast<QWidget*>(user.AsabeForm.EditYeniAsabe));
        press(Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(!user.AsabeForm.isVisible());
        QVERIFY(user.ZEForm.isVisible());
        QVERIFY(activate(user.ZEForm));
        user.ZEForm.linkList->setFocus();
        press(Qt::Key_Escape);
        QVERIFY(!user.ZEForm.isVisible());
    }

    // Without an heir, "Uzak akrabalar..." opens the distant kindred's window
    // at once; beside an heir it says why it does not.
    void theDistantKindredOpenDirectly() {
        WindowDriver user;
        user.type(QStringLiteral("Editze"), QStringLiteral("2"));
        QTest::mouseClick(user.Form1.distantKindredButton, Qt::LeftButton);
        QVERIFY(user.ZEForm.isVisible());
        QVERIFY(!user.AsabeForm.isVisible());
        QCOMPARE(user.ZEForm.spouseBox->text(),
                 QStringLiteral("Zevce (Hanımı), 2 kişi: herbiri 1/2"));
        user.ZEForm.close();

        user.type(QStringLiteral("Editb"), QStringLiteral("1"));
        SeenMessageBox box;
        user.closeNextMessageBox(box);
        QTest::mouseClick(user.Form1.distantKindredButton, Qt::LeftButton);
        QVERIFY(box.seen);
        QCOMPARE(box.text, QStringLiteral("Uzak akrabalar ancak eşten başka vâris bulunmadığında "
                                          "mirasçı olur. Yazılan vârisler varken önce Hesapla "
                                          "düğmesine basınız."));
        QVERIFY(!user.ZEForm.isVisible());
    }

    // A family from the entry window to both laws' shares, by the keys alone:
    // Ctrl+Shift+A, the deceased's fields, the tree's keys, Alt+H.
    // The first key typed is not lost: the entry window's first box, and the
    // family window's deceased, have the keys when each window opens.
    void theFirstBoxHasTheKeys() {
        WindowDriver user;
        QVERIFY(QTest::qWaitForWindowActive(&user.Form1));
        QCOMPARE(focused(), static_cast<QWidget*>(user.Form1.Editz));
        TAileForm& aile = user.windows.AileForm;
        user.Form1.familyButton->click();
        QVERIFY(activate(aile));
        QCOMPARE(focused(), static_cast<QWidget*>(aile.editor->deceasedEdit));
    }

    // After "Sonra ölen vâris" the keys are in the later deceased's first
    // box, and Tab goes on to the next box, not to "Yeni hesap".
    void theKeysReturnAfterTheNextDeceased() {
        WindowDriver user;
        QVERIFY(activate(user.Form1));
        user.type(QStringLiteral("Editz"), QStringLiteral("1"));
        user.type(QStringLiteral("Editk"), QStringLiteral("1"));
        user.type(QStringLiteral("Edita"), QStringLiteral("1"));
        user.pressHesapla();
        QTest::mouseClick(user.AsabeForm.noneButton, Qt::LeftButton);
        QTest::mouseClick(user.ResForm.nextDeathButton, Qt::LeftButton);
        TSonraOlenForm& dialog = user.windows.Succession.SonraOlenForm;
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.personList->setCurrentRow(0);
        press(Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QVERIFY(activate(user.Form1));
        QTRY_COMPARE(focused(), static_cast<QWidget*>(user.Form1.Editz));
        press(Qt::Key_Tab);
        QVERIFY(focused() != static_cast<QWidget*>(user.Form1.newCaseButton));
        QVERIFY(qobject_cast<QLineEdit*>(focused()) != nullptr);
    }

    // Escape closes a dialog of the family window and the keys return to
    // where they were; in the window itself it closes nothing. F1 opens its
    // help.
    void escapeClosesOnlyADialog() {
        WindowDriver user;
        TAileForm& aile = user.windows.AileForm;
        aile.bringUp();
        QVERIFY(activate(aile));
        aile.editor->select(0);
        aile.editor->addChild();
        QCOMPARE(focused(), aile.editor->nameEdit);
        typeKeys(QStringLiteral("Ali"));
        press(Qt::Key_Escape);
        QVERIFY(aile.isVisible());
        QCOMPARE(aile.editor->nameEdit->text(), QStringLiteral("Ali"));

        press(Qt::Key_F1);
        auto* help = aile.findChild<QDialog*>(QStringLiteral("helpDialog"));
        QVERIFY(help != nullptr);
        QVERIFY(help->isVisible());
        const QString text = help->findChild<QTextBrowser*>()->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("Ctrl+Z geri alır")), qPrintable(text));
        QTest::keyClick(help->focusWidget() != nullptr ? help->focusWidget() : help,
                        Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QVERIFY(aile.isVisible());
        QVERIFY(activate(aile));
        QTRY_COMPARE(focused(), aile.editor->nameEdit);
    }

    // A later death by the keys alone: the day of the division, the wife
    // by Ctrl+E, the sons by Insert, a son's date of death typed in his
    // row's fields, his own wife and son added to him the same way.
    void aLaterDeathByKeyboard() {
        WindowDriver user;
        TAileForm& aile = user.windows.AileForm;
        aile.bringUp();
        QVERIFY(activate(aile));
        aile.editor->deceasedEdit->setFocus();
        typeKeys(QStringLiteral("Ahmet"));
        press(Qt::Key_Tab);
        press(Qt::Key_Down); // Erkek
        press(Qt::Key_Tab);
        typeKeys(QStringLiteral("10.3.2024"));
        press(Qt::Key_Tab);
        typeKeys(QStringLiteral("1.6.2025"));
        press(Qt::Key_Tab);
        QCOMPARE(focused(), aile.editor->personView);
        const auto add = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, const char* name,
                             int sexSteps) {
            press(key, modifiers);
            QCOMPARE(focused(), aile.editor->nameEdit);
            typeKeys(QString::fromLatin1(name));
            press(Qt::Key_Tab);
            QCOMPARE(focused(), aile.editor->sexBox);
            for (int step = 0; step < sexSteps; ++step) {
                press(Qt::Key_Down); // 1 Erkek, 2 Kadın
            }
        };
        // From the sex back to the name, where Enter goes to the list.
        const auto backToTheList = [&] {
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(focused(), aile.editor->nameEdit);
            press(Qt::Key_Return);
            QCOMPARE(focused(), static_cast<QWidget*>(aile.editor->personView));
        };
        add(Qt::Key_E, Qt::ControlModifier, "Ayse", 2);
        backToTheList();
        press(Qt::Key_Up); // the deceased again
        add(Qt::Key_Insert, Qt::NoModifier, "Mehmet", 1);
        add(Qt::Key_K, Qt::ControlModifier, "Ali", 1);
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(focused(), aile.editor->diedEdit);
        typeKeys(QStringLiteral("1.9.2024"));
        add(Qt::Key_E, Qt::ControlModifier, "Zehra", 2);
        backToTheList();
        press(Qt::Key_Up); // Ali
        add(Qt::Key_Insert, Qt::NoModifier, "Can", 1);
        QStringList places;
        for (int row = 0; row < aile.editor->model->rowCount(); ++row) {
            places << QString::fromStdString(aile.editor->model->person(row).name) +
                          QStringLiteral(": ") + aile.editor->model->placeOf(row);
        }
        QCOMPARE(places, (QStringList{"Ahmet: mirasbırakan", "Ayse: karısı", "Mehmet: oğlu",
                                      "Ali: oğlu", "Zehra: Ali'nin karısı", "Can: torunu"}));
        SeenMessageBox box;
        user.closeNextMessageBox(box);
        press(Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(aile.comparison().has_value());
        QVERIFY2(!box.seen, qPrintable(box.text));
        QStringList persons;
        for (const auto& person : aile.comparison()->persons) {
            persons << QString::fromStdString(person.name + " " + person.hanafi.text() + " " +
                                              person.statutory.text());
        }
        QVERIFY2(persons.contains(QStringLiteral("Ayse 19/96 1/4")), qPrintable(persons.join('|')));
        QVERIFY2(persons.contains(QStringLiteral("Can 119/384 9/32")),
                 qPrintable(persons.join('|')));
    }

    void aFamilyByKeyboard() {
        WindowDriver user;
        TAileForm& aile = user.windows.AileForm;
        QVERIFY(activate(user.Form1));
        press(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(activate(aile));
        aile.editor->deceasedEdit->setFocus();
        typeKeys(QStringLiteral("Ahmet"));
        press(Qt::Key_Tab);
        QCOMPARE(focused(), aile.editor->deceasedSexBox);
        press(Qt::Key_Down); // Erkek
        press(Qt::Key_Tab);
        typeKeys(QStringLiteral("1.3.2024"));
        press(Qt::Key_Tab);
        QCOMPARE(focused(), aile.editor->dividedEdit); // empty: today
        press(Qt::Key_Tab);
        QCOMPARE(focused(), aile.editor->personView);
        // The deceased marked: a son, then a daughter beside him.
        QCOMPARE(aile.editor->currentRow(), 0);
        press(Qt::Key_Insert);
        QCOMPARE(focused(), aile.editor->nameEdit);
        typeKeys(QStringLiteral("Ali"));
        press(Qt::Key_Tab);
        press(Qt::Key_Down);                   // Erkek
        press(Qt::Key_K, Qt::ControlModifier); // from the sex of the son
        QCOMPARE(focused(), aile.editor->nameEdit);
        typeKeys(QStringLiteral("Elif"));
        press(Qt::Key_Tab);
        press(Qt::Key_Down);
        press(Qt::Key_Down); // Kadın
        SeenMessageBox box;
        user.closeNextMessageBox(box);
        press(Qt::Key_H, Qt::AltModifier);
        // The accelerator lets the button go a moment later.
        QTRY_VERIFY(aile.comparison().has_value());
        QVERIFY2(!box.seen, qPrintable(box.text));
        QStringList persons;
        for (const auto& person : aile.comparison()->persons) {
            persons << QString::fromStdString(person.name + " " + person.hanafi.text());
        }
        QCOMPARE(persons, (QStringList{"Ali 2/3", "Elif 1/3"}));
        // Escape never closes the window with its family.
        press(Qt::Key_Escape);
        QVERIFY(aile.isVisible());
        QCOMPARE(aile.comparison()->persons.size(), std::size_t{2});
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
