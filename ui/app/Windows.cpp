// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows.h"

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
}
