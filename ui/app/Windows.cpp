// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

// Form1 and ZEForm refer to windows created after them; they only keep the
// references until those exist.
Windows::Windows(harzel::CalculationState& state)
    : Form1(state, AsabeForm, ResForm, ZEForm, TaksimForm), AsabeForm(state),
      ZEForm(state, ResForm, TaksimForm),
      Succession(state, Form1, ResForm, MunasahaForm, TaksimForm) {
    QObject::connect(ResForm.taksimButton, &QPushButton::clicked, &TaksimForm,
                     &TTaksimForm::bringUp);
    // The entry window asks the residuary question and acts on the answer.
    QObject::connect(&AsabeForm, &QDialog::finished, &Form1, &TForm1::residuaryAnswered);
    QObject::connect(Form1.familyButton, &QPushButton::clicked, &AileForm, &TAileForm::bringUp);
    // "Yeni hesap" empties the family too, once its own changes were asked
    // about.
    QObject::connect(&Form1, &TForm1::caseCleared, &AileForm, &TAileForm::newFamily);
    Form1.installEventFilter(&askBeforeQuitting);
    // The first key typed at start goes into the first box.
    Form1.Editz->setFocus();
}

bool Windows::AskBeforeQuitting::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && family_.isWindowModified()) {
        family_.bringUp();
        if (!family_.maySetAside()) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
