// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaterDeathForm.h"

#include "ErrorMessage.h"
#include "FamilyEditor.h"
#include "KeyboardUse.h"
#include "ScreenFit.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TLaterDeathForm::TLaterDeathForm(const harzel::statute::Person& heir, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("LaterDeathForm"));
    const QString name =
        heir.name.empty() ? QStringLiteral("(adsız)") : QString::fromStdString(heir.name);
    setWindowTitle(QStringLiteral("%1: paylaşımdan önce ölümü ve ailesi").arg(name));

    auto* note = new QLabel(QStringLiteral("Mirasbırakandan sonra, mirası paylaşılmadan önce ölen "
                                           "vârisin payı kendi mirasçılarına geçer. Ölüm "
                                           "tarihini ve onun ailesini (eşi dahil) girin."),
                            this);
    note->setWordWrap(true);
    editor = new FamilyEditor(this);
    editor->fixDeceased(name, heir.sex);
    if (!heir.laterDeath.empty()) {
        editor->setFamily(heir.laterDeath.front());
    }
    auto* buttons = new QDialogButtonBox(this);
    okButton = buttons->addButton(QStringLiteral("&Tamam"), QDialogButtonBox::AcceptRole);
    cancelButton = buttons->addButton(QStringLiteral("İ&ptal"), QDialogButtonBox::RejectRole);
    removeButton =
        buttons->addButton(QStringLiteral("Sonr&aki ölümü kaldır"), QDialogButtonBox::ResetRole);
    removeButton->setEnabled(!heir.laterDeath.empty());
    connect(buttons, &QDialogButtonBox::accepted, this, &TLaterDeathForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(removeButton, &QPushButton::clicked, this, [this] {
        laterDeath_.clear();
        QDialog::accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(note);
    layout->addWidget(editor, 1);
    layout->addWidget(buttons);
    pressButtonsWithEnter(*this);
    fitToScreen(*this, sizeHint().expandedTo(QSize(760, 520)));
}

void TLaterDeathForm::accept() {
    const auto family = editor->family();
    if (!family) {
        showMessage(this, QMessageBox::Warning, editor->dateProblem() + QLatin1Char('.'));
        return;
    }
    laterDeath_ = {*family};
    QDialog::accept();
}
