// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows, created in this order: the first is the main window,
// and closing it ends the program; closing another only hides it.
#pragma once

#include "DivisionWindow.h"
#include "EntryWindow.h"
#include "FamilyWindow.h"
#include "KinWindow.h"
#include "MunasahaWindow.h"
#include "ResiduaryWindow.h"
#include "ResultWindow.h"
#include "SuccessionFlow.h"
#include "harzel/Unit3.h"

struct Windows {
    // Every window that calculates works on this one state.
    explicit Windows(harzel::CalculationState& state);

    TForm1 Form1;
    TAsabeForm AsabeForm;
    TResForm ResForm;
    TZEForm ZEForm;
    TTaksimForm TaksimForm;
    TMunasahaForm MunasahaForm;
    // Successive deaths, across the windows above.
    SuccessionFlow Succession;
    TAileForm AileForm;

private:
    // Closing the main window ends the program: the family's unsaved changes
    // are asked about first, and "Vazgeç" keeps the program open.
    class AskBeforeQuitting : public QObject {
    public:
        explicit AskBeforeQuitting(TAileForm& family) : family_(family) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        TAileForm& family_;
    };
    AskBeforeQuitting askBeforeQuitting{AileForm};
};
