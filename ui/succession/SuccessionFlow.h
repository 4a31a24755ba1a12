// SPDX-License-Identifier: GPL-3.0-or-later
// How the windows take successive deaths: "Sonra ölen vâris..." in the result
// window or the Münâsaha window asks who died next; the entry window then
// takes his household, with the "aynı kişi" choices below its pages; its
// Hesapla (after the residuary question, and then whether each residuary is a
// person already known) adds the death to the chain and shows the Münâsaha
// window, whose
// "Taksim ve Açıklama..." divides the first estate in the division window.
#pragma once

#include "NextDeceasedWindow.h"
#include "SameResiduaryWindow.h"
#include "SuccessionChain.h"
#include "harzel/Unit3.h"

#include <QObject>
#include <QSize>
#include <memory>
#include <optional>
#include <vector>

class SamePersonPanel;
class TForm1;
class TMunasahaForm;
class TResForm;
class TTaksimForm;

class SuccessionFlow : public QObject {
    Q_OBJECT

public:
    SuccessionFlow(harzel::CalculationState& state, TForm1& form1, TResForm& resForm,
                   TMunasahaForm& munasahaForm, TTaksimForm& taksimForm);
    ~SuccessionFlow() override;

    // Asks who died next: a chain not started starts from the last household
    // divided in the entry window.
    void nextDeathClick();
    // The household typed next is this person's.
    void pickDeceased(int person);
    // Whether the entry window takes a later death's household.
    bool entering() const;
    // Leaves the entry of a later death; the chain stays as it was.
    void cancelEntry();
    // Deletes the last death from the chain.
    void undoLastDeath();
    // Divides the first estate by the chain's reduced result.
    void taksimClick();

    const SuccessionChain& chain() const { return chain_; }
    SamePersonPanel* panel() const { return panel_.get(); }
    TSonraOlenForm SonraOlenForm;
    TSameResiduaryForm SameResiduaryForm;

private:
    // The entry window settled a household: a later death's, which is added
    // to the chain (true), or a first deceased's, which a new chain starts
    // from (false).
    bool householdSettled();
    // Adds the death to the chain, or says why it is refused and keeps the
    // entry.
    void addDeath(const SuccessionChain::Counts& counts, int asabeClass,
                  const std::vector<SamePerson>& same);
    // The residuaries were told apart as new or known persons, or the death
    // was given up.
    void residuaryAnswered(int result);
    void countsTyped();
    void deceasedAnswered(int result);
    void caseCleared();
    void showChain();
    // The panel stands in the entry window only while a later death is
    // entered; otherwise the window is as a single death has it.
    void showPanel();
    void hidePanel();
    // Once a later death is added or given up, the entry window shows the
    // first deceased's household again.
    void showFirstHousehold();
    // Tab reaches the panel after the last count, before "Hesapla".
    void orderTabs();

    harzel::CalculationState& state_;
    TForm1& form1_;
    TMunasahaForm& munasahaForm_;
    TTaksimForm& taksimForm_;
    std::unique_ptr<SamePersonPanel> panel_;
    SuccessionChain chain_;
    // The last household divided as a single death, the first of a new chain.
    SuccessionChain::Counts firstCounts_{};
    int firstAsabeClass_ = 0;
    bool firstDivided_ = false;
    // A later death whose residuaries are being asked about.
    struct PendingDeath {
        SuccessionChain::Counts counts{};
        int asabeClass = 0;
        std::vector<SamePerson> same;
    };
    std::optional<PendingDeath> pending_;
    // The entry window's size before the panel made it grow.
    QSize sizeBeforePanel_;
};
