// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardUse.h"

#include "ScreenFit.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class EnterPressesButton final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) {
            return false;
        }
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
            return false;
        }
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button == nullptr || !button->isEnabled()) {
            return false;
        }
        button->click();
        return true;
    }
};

} // namespace

void pressButtonsWithEnter(QWidget& window) {
    auto* filter = new EnterPressesButton(&window);
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        button->installEventFilter(filter);
    }
}

void closeWithEscape(QWidget& window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

void helpOnF1(QWidget& window, const QString& title, const QString& help) {
    auto* f1 = new QShortcut(QKeySequence::HelpContents, &window);
    QObject::connect(f1, &QShortcut::activated, &window, [&window, title, help] {
        auto* dialog = window.findChild<QDialog*>(QStringLiteral("helpDialog"));
        if (dialog == nullptr) {
            dialog = new QDialog(&window);
            dialog->setObjectName(QStringLiteral("helpDialog"));
            dialog->setWindowTitle(title);
            auto* text = new QTextBrowser(dialog);
            text->setObjectName(QStringLiteral("helpText"));
            text->setHtml(help);
            auto* buttons = new QDialogButtonBox(dialog);
            buttons->addButton(QStringLiteral("&Kapat"), QDialogButtonBox::RejectRole);
            QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
            auto* layout = new QVBoxLayout(dialog);
            layout->setContentsMargins(8, 8, 8, 8);
            layout->addWidget(text, 1);
            layout->addWidget(buttons);
            const QFontMetrics metrics(dialog->font());
            fitToScreen(*dialog, QSize(metrics.horizontalAdvance(QString(70, QLatin1Char('0'))),
                                       metrics.lineSpacing() * 26));
        }
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
}
