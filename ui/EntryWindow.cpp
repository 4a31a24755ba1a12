// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryWindow.h"

#include "Controls.h"
#include "DivisionWindow.h"
#include "ErrorMessage.h"
#include "KinWindow.h"
#include "MemoBuffer.h"
#include "ResiduaryWindow.h"
#include "ResultWindow.h"
#include "harzel/Calculation.h"
#include "harzel/Classification.h"
#include "harzel/Errors.h"
#include "harzel/Report.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

TForm1::TForm1(harzel::CalculationState& state, TAsabeForm& asabeForm, TResForm& resForm,
               TZEForm& zeForm, TTaksimForm& taksimForm)
    : state_(state), AsabeForm_(asabeForm), ResForm_(resForm), ZEForm_(zeForm),
      TaksimForm_(taksimForm) {
    createControls();
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    FormCreate();
}

// Also run by newCase(), so whatever a fresh calculation needs reset belongs here and not in the
// constructor.
void TForm1::FormCreate() {
    harzel::resetState(state_);
    PageControl1->setCurrentWidget(Esi);
}

void TForm1::BitBtn1Click() {
    try {
        harzel::classifyHeirs(state_, entries());
        if (harzel::residuaryMissing(state_)) {
            askForResiduary();
            return;
        }
        Netice();
    } catch (const harzel::CalculationError& error) {
        showCalculationError(this, error);
    }
}

void TForm1::askForResiduary() {
    hide();
    AsabeForm_.ask();
}

void TForm1::Netice() {
    harzel::settleForReport(state_);
    MemoBuffer memo(*ResForm_.ResMemo);
    harzel::writeReport(state_, memo);
    TaksimForm_.showDivision(state_);
    bringToFront(ResForm_);
}

void TForm1::ZevilErham() {
    ZEForm_.open();
}

// The position of a box is its heir class: showRefusal() uses the class in an error as an index
// into the same entryBoxes_, so the order of the boxes must not change on its own.
harzel::HeirEntries TForm1::entries() const {
    harzel::HeirEntries texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = entryBoxes_[i]->text().toStdString();
    }
    return texts;
}
