// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorMessage.h"

#include "harzel/Errors.h"

#include <QCoreApplication>
#include <QMessageBox>

void showCalculationError(QWidget* parent, const harzel::CalculationError& error) {
    QMessageBox::critical(parent, QCoreApplication::applicationName(),
                          QString::fromStdString(error.what()) + QLatin1Char('.'));
}
