// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the program's windows as a user does: types into the boxes, opens
// pages, marks radio buttons and presses the buttons.
#pragma once

#include "Windows.h"
#include "harzel/Unit3.h"

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

class QLineEdit;

// What a message box showed before the driver closed it.
struct SeenMessageBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int width = 0;      // of the box, in its own pixels
    int titleWidth = 0; // of the title in the box's font
};

class WindowDriver {
public:
    // The windows as the program starts them: only the entry window shown.
    WindowDriver();

    QLineEdit* entry(const QString& name) const;
    // Opens the page that holds the box and types text in place of its content.
    void type(const QString& entryName, const QString& text);
    void pressHesapla();
    // Types the count, marks RadioButton<radio> (none for 0) and presses "OK".
    void answer(const QString& count, int radio);
    void pressTamam();
    // Takes the road to the distant-kindred window: the spouse typed into its
    // box (none when spouseBox is empty), "Hesapla", and nobody more distant.
    void openDistantKindred(const QString& spouseBox = {}, const QString& count = {});
    // Chooses each link by its text in the distant-kindred window's list, with
    // the keyboard; false when the list does not offer one of them.
    [[nodiscard]] bool chooseLinks(const QStringList& links);
    // The texts the list offers now.
    QStringList offeredLinks() const;
    // Chooses the links, types the count and presses "Ekle"; false when the
    // list does not offer one of the links.
    [[nodiscard]] bool addRelative(const QStringList& links, const QString& count);
    // Presses "Taksim ve Açıklama..." in the result window.
    void openTaksim();
    // Types text in place of what an amount box of the division window holds.
    void typeAmount(QLineEdit* box, const QString& text);
    // The text of a cell of the division window's table.
    QString cell(int row, int column) const;
    // The memo's text as the report reads it, lines ending with CR LF.
    QString memoText() const;
    // Arms the closing of the next modal message box; call it before the press
    // that shows the box, which would otherwise wait for a click forever.
    void closeNextMessageBox(SeenMessageBox& seen);

    harzel::CalculationState state;
    Windows windows;
    TForm1& Form1 = windows.Form1;
    TAsabeForm& AsabeForm = windows.AsabeForm;
    TResForm& ResForm = windows.ResForm;
    TZEForm& ZEForm = windows.ZEForm;
    TTaksimForm& TaksimForm = windows.TaksimForm;

private:
    QObject context_; // ends a pending closer with the driver
};
