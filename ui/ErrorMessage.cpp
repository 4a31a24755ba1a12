#include "ErrorMessage.h"

#include "harzel/Errors.h"

#include <QGuiApplication>
#include <QMessageBox>

void showCalculationError(QWidget* parent, const harzel::CalculationError& error) {
    QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(),
                          QString::fromStdString(error.what()) + QLatin1Char('.'));
}
