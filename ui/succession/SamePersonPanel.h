// SPDX-License-Identifier: GPL-3.0-or-later
// The part of the entry window shown only while the household of a later
// death is typed: who died, and for each heir typed whether he is a new person
// or one already known ("aynı kişi"), chosen among the persons of the earlier
// table who can stand on his line.
#pragma once

#include "SuccessionChain.h"

#include <QWidget>
#include <utility>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

class SamePersonPanel : public QWidget {
    Q_OBJECT

public:
    explicit SamePersonPanel(QWidget* parent);

    // Starts the entry of the death picked in the chain; nobody is known yet.
    void begin(const SuccessionChain& chain);
    // Offers a choice for each person of the counts typed; a choice made
    // before stays while its person is still typed.
    void showCounts(const SuccessionChain& chain, const SuccessionChain::Counts& counts);
    // The heirs marked as persons already known.
    std::vector<SamePerson> samePersons() const;
    // The choice of a heir: the line and his index among its persons.
    QComboBox* choice(int line, int index) const;
    // The controls in the order Tab reaches them: "Vazgeç", then the choices.
    std::vector<QWidget*> tabOrder() const;

    QLabel* deathLabel = nullptr;
    QPushButton* cancelButton = nullptr; // "Vazgeç": back to a single death

private:
    struct Choice {
        int line = 0;
        int index = 1;
        QLabel* label = nullptr;
        QComboBox* box = nullptr;
        std::vector<int> persons; // the person of each item after "yeni kişi"
    };

    QWidget* choicesArea_ = nullptr;
    QGridLayout* choicesGrid_ = nullptr;
    QLabel* noChoiceLabel_ = nullptr;
    std::vector<Choice> choices_;
};
