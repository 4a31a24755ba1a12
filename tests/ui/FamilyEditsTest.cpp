// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing of a family is lost in its window: the title marks unsaved
// changes, every edit is undone and done again, and closing, opening,
// taking a GEDCOM file, "Yeni" and the entry window's "Yeni hesap" ask about
// the changes first.
#include "Application.h"
#include "FamilyEditor.h"
#include "FamilyFile.h"
#include "PeopleModel.h"
#include "WindowDriver.h"
#include "harzel/FamilyDocument.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <functional>

namespace {

using Edit = std::function<void(TAileForm&)>;

// Everything the window holds, as one text to compare.
QString held(const TAileForm& form) {
    QString text =
        QString::fromStdString(harzel::statute::peopleDocumentJson(form.editor->typedPeople()));
    text += QLatin1Char('|') + form.editor->deceasedEdit->text() + QLatin1Char('|') +
            form.editor->deceasedSexBox->currentText() + QLatin1Char('|') +
            form.editor->deathDateEdit->text();
    for (const QLineEdit* amount : form.amountEdits()) {
        text += QLatin1Char('|') + amount->text();
    }
    return text + (form.consentCheck->isChecked() ? QStringLiteral("|icazet") : QString());
}

// A family with a son, opened as from its file: nothing to undo.
void showSon(TAileForm& form) {
    harzel::statute::FamilyDocument document;
    harzel::statute::Person son;
    son.alive = true;
    son.name = "Ali";
    son.sex = harzel::statute::Sex::male;
    document.tree.children.push_back(son);
    document.tree.sex = harzel::statute::Sex::male;
    document.tree.deathDate = harzel::statute::DeathDate{2024, 1, 9};
    document.deceasedName = "Ahmet";
    document.estate = "1000.00";
    form.showDocument(document);
}

int son(const TAileForm& form) {
    return form.editor->model->rowOf("children[0]");
}

// What the question about unsaved changes showed.
struct SeenQuestion {
    bool seen = false;
    QString text;
    QStringList buttons;
};

// Answers the next question with the button, and closes any file dialog
// that follows it unanswered.
void answerNextQuestion(QMessageBox::StandardButton answer, SeenQuestion& seen) {
    QTimer::singleShot(0, qApp, [answer, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        seen.seen = true;
        seen.text = box->text();
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
        }
        box->button(answer)->click();
        QTimer::singleShot(0, qApp, [] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                dialog->reject();
            }
        });
    });
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class FamilyEditsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(); }

    void eachEditIsUndoneAndDoneAgain_data() {
        QTest::addColumn<Edit>("edit");
        QTest::newRow("a child added") << Edit([](TAileForm& form) {
            form.editor->select(son(form));
            form.editor->addChild();
        });
        QTest::newRow("a person removed") << Edit([](TAileForm& form) {
            form.editor->select(son(form));
            form.editor->removePerson();
        });
        QTest::newRow("a name typed") << Edit([](TAileForm& form) {
            form.editor->select(son(form));
            form.editor->nameEdit->setFocus();
            QTest::keyClicks(form.editor->nameEdit, QStringLiteral("can"));
        });
        QTest::newRow("died before the deceased") << Edit([](TAileForm& form) {
            form.editor->select(son(form));
            form.editor->deadCheck->click();
        });
        QTest::newRow("a later death") << Edit([](TAileForm& form) {
            form.editor->select(son(form));
            form.editor->diedEdit->setFocus();
            QTest::keyClicks(form.editor->diedEdit, QStringLiteral("1.9.2024"));
        });
        QTest::newRow("a spouse added to the son") << Edit([](TAileForm& form) {
            form.editor->select(son(form));
            form.editor->addSpouse();
        });
        QTest::newRow("the day of the division") << Edit([](TAileForm& form) {
            form.editor->dividedEdit->setText(QStringLiteral("01.06.2025"));
        });
        QTest::newRow("the deceased's sex") << Edit([](TAileForm& form) {
            form.editor->deceasedSexBox->setCurrentIndex(form.editor->deceasedSexBox->findData(
                static_cast<int>(harzel::statute::Sex::female)));
        });
        QTest::newRow("the date of death") << Edit([](TAileForm& form) {
            form.editor->deathDateEdit->setText(QStringLiteral("14.03.2023"));
        });
        QTest::newRow("the estate") << Edit([](TAileForm& form) {
            form.estateEdit->setFocus();
            QTest::keyClicks(form.estateEdit, QStringLiteral("50"));
        });
        QTest::newRow("the heirs' consent")
            << Edit([](TAileForm& form) { form.consentCheck->click(); });
    }

    // Ctrl+Z takes the family back to what it was, Ctrl+Shift+Z forward
    // again; the title's mark follows whether it differs from its file.
    void eachEditIsUndoneAndDoneAgain() {
        QFETCH(Edit, edit);
        TAileForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        showSon(form);
        const QString before = held(form);
        QVERIFY(!form.isWindowModified());
        QVERIFY(form.windowTitle().endsWith(QStringLiteral("[*]")));
        edit(form);
        const QString after = held(form);
        QVERIFY(after != before);
        QVERIFY(form.isWindowModified());
        // One step for the whole edit, letters typed in one box included.
        QCOMPARE(form.undoStack->count(), 1);
        QWidget* keys =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form;
        QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(held(form), before);
        QVERIFY(!form.isWindowModified());
        keys = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form;
        QTest::keyClick(keys, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(held(form), after);
        QVERIFY(form.isWindowModified());
    }

    // Saving is the new clean state: the mark goes, and comes back with
    // the next edit.
    void savingClearsTheMark() {
        QTemporaryDir folder;
        TAileForm form;
        showSon(form);
        form.estateEdit->setText(QStringLiteral("2000"));
        QVERIFY(form.isWindowModified());
        QCOMPARE(form.writeFile(folder.filePath(QStringLiteral("aile.harzel"))), QString());
        QVERIFY(!form.isWindowModified());
        form.estateEdit->setText(QStringLiteral("3000"));
        QVERIFY(form.isWindowModified());
        form.undoStack->undo();
        QVERIFY(!form.isWindowModified());
    }

    void everyWayOutAsks_data() {
        QTest::addColumn<Edit>("wayOut");
        QTest::addColumn<int>("answer"); // QMessageBox::StandardButton
        QTest::addColumn<bool>("familyKept");
        QTest::addColumn<bool>("windowOpen");
        const Edit close = [](TAileForm& form) { form.close(); };
        const Edit open = [](TAileForm& form) { form.openButton->click(); };
        const Edit gedcom = [](TAileForm& form) { form.gedcomButton->click(); };
        const Edit yeni = [](TAileForm& form) { form.newButton->click(); };
        QTest::newRow("closing, Vazgeç") << close << int(QMessageBox::Cancel) << true << true;
        QTest::newRow("closing, Kaydetme") << close << int(QMessageBox::Discard) << false << false;
        QTest::newRow("Aç..., Vazgeç") << open << int(QMessageBox::Cancel) << true << true;
        QTest::newRow("Aç..., Kaydetme, no file chosen")
            << open << int(QMessageBox::Discard) << true << true;
        QTest::newRow("GEDCOM'dan al..., Vazgeç")
            << gedcom << int(QMessageBox::Cancel) << true << true;
        QTest::newRow("Yeni, Vazgeç") << yeni << int(QMessageBox::Cancel) << true << true;
        QTest::newRow("Yeni, Kaydetme") << yeni << int(QMessageBox::Discard) << false << true;
    }

    // The question, its three answers, and what each leaves.
    void everyWayOutAsks() {
        QFETCH(Edit, wayOut);
        QFETCH(int, answer);
        QFETCH(bool, familyKept);
        QFETCH(bool, windowOpen);
        TAileForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        showSon(form);
        form.editor->deathDateEdit->setText(QStringLiteral("01.02.2024"));
        const QString edited = held(form);
        SeenQuestion seen;
        answerNextQuestion(static_cast<QMessageBox::StandardButton>(answer), seen);
        wayOut(form);
        QVERIFY(seen.seen);
        QCOMPARE(seen.text, QStringLiteral("Kaydedilmemiş değişiklikler var."));
        QCOMPARE(seen.buttons.size(), 3);
        for (const char* button : {"Kaydet", "Kaydetme", "Vazgeç"}) {
            QVERIFY2(seen.buttons.contains(QString::fromUtf8(button)), button);
        }
        QCOMPARE(held(form) == edited, familyKept);
        QCOMPARE(form.isVisible(), windowOpen);
        if (!familyKept) {
            QCOMPARE(form.editor->model->rowCount(), 1); // the deceased alone
            QVERIFY(!form.isWindowModified());
        }
    }

    // "Kaydet" saves to the family's file, then the window closes.
    void kaydetSavesBeforeClosing() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("aile.harzel"));
        TAileForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        showSon(form);
        QCOMPARE(form.writeFile(path), QString());
        form.estateEdit->setText(QStringLiteral("7500"));
        SeenQuestion seen;
        answerNextQuestion(QMessageBox::Save, seen);
        form.close();
        QVERIFY(seen.seen);
        QVERIFY(!form.isVisible());
        const auto saved = readFamilyFile(path);
        QVERIFY(std::holds_alternative<harzel::statute::FamilyDocument>(saved));
        QCOMPARE(std::get<harzel::statute::FamilyDocument>(saved).estate,
                 std::optional<std::string>("7500.00"));
    }

    // Nothing changed: nothing asked.
    void aSavedFamilyGoesWithoutAQuestion() {
        TAileForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        showSon(form);
        SeenQuestion seen;
        answerNextQuestion(QMessageBox::Cancel, seen);
        form.newButton->click();
        QCoreApplication::processEvents();
        QVERIFY(!seen.seen);
        QCOMPARE(form.editor->model->rowCount(), 1); // the deceased alone
    }

    // "Yeni hesap" in the entry window empties the family window too, after
    // its question; closing the main window asks before the program ends.
    void theEntryWindowsNewCaseAndQuitAsk() {
        WindowDriver user;
        TAileForm& form = user.windows.AileForm;
        showSon(form);
        form.estateEdit->setText(QStringLiteral("5000"));
        SeenQuestion kept;
        answerNextQuestion(QMessageBox::Cancel, kept);
        user.Form1.newCaseButton->click();
        QVERIFY(kept.seen);
        QCOMPARE(form.estateEdit->text(), QStringLiteral("5000"));

        SeenQuestion stay;
        answerNextQuestion(QMessageBox::Cancel, stay);
        QVERIFY(!user.Form1.close());
        QVERIFY(stay.seen);
        QVERIFY(user.Form1.isVisible());

        SeenQuestion cleared;
        answerNextQuestion(QMessageBox::Discard, cleared);
        user.Form1.newCaseButton->click();
        QVERIFY(cleared.seen);
        QCOMPARE(form.estateEdit->text(), QString());
        QCOMPARE(form.editor->model->rowCount(), 1); // the deceased alone
    }
};

QTEST_MAIN(FamilyEditsTest)
#include "FamilyEditsTest.moc"
