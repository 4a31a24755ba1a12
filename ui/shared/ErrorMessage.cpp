// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorMessage.h"

#include "harzel/Errors.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QSpacerItem>

namespace {

// Room beside the caption for the window's own buttons and icon.
constexpr int titleBarButtons = 160;

// A message box is as wide as its text; a short text would cut the program's
// title off in the caption bar.
void keepTitleWhole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + titleBarButtons;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

int execBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
            QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, QCoreApplication::applicationName(), text, buttons, parent);
    keepTitleWhole(box);
    return box.exec();
}

} // namespace

void showCalculationError(QWidget* parent, const harzel::CalculationError& error) {
    showMessage(parent, QMessageBox::Critical,
                QString::fromStdString(error.what()) + QLatin1Char('.'));
}

void showMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    execBox(parent, icon, text, QMessageBox::Ok);
}

bool askYesOrNo(QWidget* parent, const QString& question) {
    return execBox(parent, QMessageBox::Question, question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}
