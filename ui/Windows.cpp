// SPDX-License-Identifier: GPL-3.0-or-later
#include "Windows.h"

#include <QPushButton>

// Form1 is created first but refers to the windows created after it; it only
// keeps the references until they exist.
Windows::Windows(harzel::CalculationState& state)
    : Form1(state, AsabeForm, ResForm, ZEForm, TaksimForm), AsabeForm(state, Form1),
      ZEForm(state, ResForm) {
    QObject::connect(ResForm.taksimButton, &QPushButton::clicked, &TaksimForm,
                     &TTaksimForm::bringUp);
}
