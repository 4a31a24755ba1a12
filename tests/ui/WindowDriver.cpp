// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowDriver.h"

#include "MemoBuffer.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

// Plays the user's part with QTest key and mouse events, on windows that share one
// CalculationState. The usual path fills boxes with type(), calls pressHesapla() and then
// answer(), and goes on to the result window or the distant-kindred window. The state is declared
// before the windows in the class, so it exists when they are built.
WindowDriver::WindowDriver() : windows(state) {
    Form1.show();
}

// Looks the box up by object name at any depth. A wrong name ends the whole run, so callers need
// no null check.
QLineEdit* WindowDriver::entry(const QString& name) const {
    auto* box = Form1.findChild<QLineEdit*>(name);
    if (box == nullptr) {
        qFatal("no entry %s", qPrintable(name));
    }
    return box;
}

void WindowDriver::type(const QString& entryName, const QString& text) {
    QLineEdit* box = entry(entryName);
    // The page must be in front before keys are sent to the box. The box has to be a direct child
    // of its page, as its parent is what gets selected.
    Form1.PageControl1->setCurrentWidget(box->parentWidget());
    box->selectAll();
    // Deleting first empties the box even when text is empty and no further key follows.
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void WindowDriver::pressHesapla() {
    QTest::mouseClick(Form1.BitBtn1, Qt::LeftButton);
}

void WindowDriver::answer(const QString& count, int radio) {
    AsabeForm.EditYeniAsabe->selectAll();
    QTest::keyClick(AsabeForm.EditYeniAsabe, Qt::Key_Delete);
    QTest::keyClicks(AsabeForm.EditYeniAsabe, count);
    if (radio != 0) {
        AsabeForm.findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(radio))->click();
    }
    QTest::mouseClick(AsabeForm.Button1, Qt::LeftButton);
}

void WindowDriver::pressTamam() {
    QTest::mouseClick(ResForm.Button1, Qt::LeftButton);
}

void WindowDriver::openDistantKindred(const QString& spouseBox, const QString& count) {
    if (!spouseBox.isEmpty()) {
        type(spouseBox, count);
    }
    pressHesapla();
    answer(QStringLiteral("0"), 0);
    // Stops here, where the cause is plain, rather than at a later click in a hidden window.
    if (!ZEForm.isVisible()) {
        qFatal("the distant-kindred window did not open");
    }
}

bool WindowDriver::chooseLinks(const QStringList& links) {
    for (const QString& link : links) {
        // The list is searched afresh for each link, since choosing one may change what it offers.
        // A text found twice is refused like a missing one, and links chosen before a failure stay
        // chosen.
        const auto found = ZEForm.linkList->findItems(link, Qt::MatchExactly);
        if (found.size() != 1) {
            qWarning("the list does not offer %s", qPrintable(link));
            return false;
        }
        ZEForm.linkList->setCurrentItem(found.front());
        QTest::keyClick(ZEForm.linkList, Qt::Key_Return);
    }
    return true;
}

QStringList WindowDriver::offeredLinks() const {
    QStringList texts;
    for (int row = 0; row < ZEForm.linkList->count(); ++row) {
        texts << ZEForm.linkList->item(row)->text();
    }
    return texts;
}

bool WindowDriver::addRelative(const QStringList& links, const QString& count) {
    if (!chooseLinks(links)) {
        return false;
    }
    ZEForm.countBox->selectAll();
    QTest::keyClick(ZEForm.countBox, Qt::Key_Delete);
    QTest::keyClicks(ZEForm.countBox, count);
    QTest::mouseClick(ZEForm.addButton, Qt::LeftButton);
    return true;
}

void WindowDriver::openTaksim() {
    QTest::mouseClick(ResForm.taksimButton, Qt::LeftButton);
}

void WindowDriver::typeAmount(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

QString WindowDriver::cell(int row, int column) const {
    const TaksimTableModel& table = TaksimForm.table();
    // Asks the model for its display text, so scrolling and column widths do not matter.
    return table.data(table.index(row, column), Qt::DisplayRole).toString();
}

QString WindowDriver::memoText() const {
    return QString::fromStdString(MemoBuffer(*ResForm.ResMemo).text());
}

void WindowDriver::closeNextMessageBox(SeenMessageBox& seen) {
    // A modal box blocks its caller, so the closer is queued beforehand and runs in the box's own
    // event loop. The reference to seen must outlive it.
    QTimer::singleShot(0, &context_, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no message box on top, seen.seen stays false, which tells the test that none
        // appeared.
        if (box == nullptr) {
            return;
        }
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.width = box->width();
        seen.titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
        box->accept();
    });
}
