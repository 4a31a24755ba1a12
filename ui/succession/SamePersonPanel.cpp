// SPDX-License-Identifier: GPL-3.0-or-later
#include "SamePersonPanel.h"

#include "Controls.h"
#include "SameChoice.h"
#include "harzel/HeirClasses.h"
#include "harzel/SuccessionTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Choices side by side, so that a large household stays compact.
constexpr int choicesPerRow = 2;

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

SamePersonPanel::SamePersonPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("samePersonPanel"));
    deathLabel = new QLabel(this);
    deathLabel->setObjectName(QStringLiteral("deathLabel"));
    deathLabel->setWordWrap(true);
    showAsNote(*deathLabel);
    cancelButton = new QPushButton(QStringLiteral("&Vazgeç"), this);
    cancelButton->setObjectName(QStringLiteral("samePersonCancelButton"));
    cancelButton->setToolTip(QStringLiteral("Sonra ölen vârisin girişini bırakır."));

    noChoiceLabel_ = new QLabel(this);
    choicesArea_ = new QWidget;
    choicesGrid_ = new QGridLayout(choicesArea_);
    choicesGrid_->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(choicesArea_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Three rows of choices, more by scrolling.
    scroll->setMaximumHeight(fontMetrics().lineSpacing() * 5);

    auto* top = new QHBoxLayout;
    top->addWidget(deathLabel, 1);
    top->addWidget(cancelButton, 0, Qt::AlignTop);
    auto* panel = new QVBoxLayout(this);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addLayout(top);
    panel->addWidget(noChoiceLabel_);
    panel->addWidget(scroll);
}

void SamePersonPanel::begin(const SuccessionChain& chain) {
    for (Choice& choice : choices_) {
        delete choice.label;
        delete choice.box;
    }
    choices_.clear();
    const int problem = chain.problemCount() + 1;
    const QString who =
        QString::fromStdString(harzel::personLabel(chain.result(), *chain.nextDeceased()));
    deathLabel->setText(QStringLiteral("%1. mesele: %2 terike paylaşılmadan öldü. Onun "
                                       "vârislerini yazıp Hesapla düğmesine basınız; önceki "
                                       "tabloda geçen bir kişiyi \"aynı kişi\" olarak seçiniz.")
                            .arg(problem)
                            .arg(who));
    showCounts(chain, SuccessionChain::Counts{});
}

void SamePersonPanel::showCounts(const SuccessionChain& chain,
                                 const SuccessionChain::Counts& counts) {
    std::vector<Choice> kept;
    // The residuary of a distant class is asked after Hesapla, and so is
    // whether he is a person already known.
    for (int line = 0; line < harzel::heirClassCount; ++line) {
        const std::vector<int> persons = chain.sameChoices(line);
        const int count = std::min(counts[static_cast<std::size_t>(line)], 99);
        for (int index = 1; index <= count && !persons.empty(); ++index) {
            const auto same = [&](const Choice& c) { return c.line == line && c.index == index; };
            const auto before = std::find_if(choices_.begin(), choices_.end(), same);
            if (before != choices_.end() && before->persons == persons) {
                kept.push_back(*before);
                before->box = nullptr;
                before->label = nullptr;
                continue;
            }
            Choice choice{line, index, nullptr, nullptr, persons};
            const std::string_view lineName =
                harzel::heirClasses[static_cast<std::size_t>(line)].turkishName;
            choice.label = new QLabel(
                text(lineName) + QStringLiteral(" %1/%2:").arg(index).arg(count), choicesArea_);
            choice.box = makeSameChoice(choicesArea_, chain.result(), persons);
            choice.box->setObjectName(QStringLiteral("same_%1_%2").arg(line).arg(index));
            choice.label->setBuddy(choice.box);
            kept.push_back(choice);
        }
    }
    for (Choice& gone : choices_) {
        delete gone.label;
        delete gone.box;
    }
    choices_ = std::move(kept);
    for (const Choice& choice : choices_) {
        choicesGrid_->removeWidget(choice.label);
        choicesGrid_->removeWidget(choice.box);
    }
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        const int row = static_cast<int>(i) / choicesPerRow;
        const int column = 2 * (static_cast<int>(i) % choicesPerRow);
        choicesGrid_->addWidget(choices_[i].label, row, column);
        choicesGrid_->addWidget(choices_[i].box, row, column + 1);
    }
    noChoiceLabel_->setText(choices_.empty()
                                ? QStringLiteral("Yazılan vârislerden hiçbiri önceki tabloda "
                                                 "geçen bir kişi olamaz; hepsi yeni kişidir.")
                                : QStringLiteral("Her vâris için: yeni kişi mi, önceki tablodaki "
                                                 "bir kişi mi (aynı kişi)?"));
}

std::vector<SamePerson> SamePersonPanel::samePersons() const {
    std::vector<SamePerson> same;
    for (const Choice& choice : choices_) {
        const int item = choice.box->currentIndex();
        if (item > 0) {
            same.push_back(
                {choice.line, choice.index, choice.persons[static_cast<std::size_t>(item - 1)]});
        }
    }
    return same;
}

std::vector<QWidget*> SamePersonPanel::tabOrder() const {
    std::vector<QWidget*> order{cancelButton};
    for (const Choice& choice : choices_) {
        order.push_back(choice.box);
    }
    return order;
}

QComboBox* SamePersonPanel::choice(int line, int index) const {
    for (const Choice& choice : choices_) {
        if (choice.line == line && choice.index == index) {
            return choice.box;
        }
    }
    return nullptr;
}
