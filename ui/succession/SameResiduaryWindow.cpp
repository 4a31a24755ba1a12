// SPDX-License-Identifier: GPL-3.0-or-later
#include "SameResiduaryWindow.h"

#include "Controls.h"
#include "KeyboardUse.h"
#include "SameChoice.h"
#include "ScreenFit.h"
#include "harzel/SuccessionLines.h"
#include "harzel/SuccessionTexts.h"
#include "harzel/Unit3.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Rows of choices the dialog shows before it scrolls.
constexpr int rowsShown = 6;

} // namespace

TSameResiduaryForm::TSameResiduaryForm() {
    setObjectName(QStringLiteral("SameResiduaryForm"));
    setWindowTitle(QStringLiteral("Asabe: yeni kişi mi, aynı kişi mi?"));
    setModal(true);
    setAttribute(Qt::WA_QuitOnClose, false);
    questionLabel = new QLabel(this);
    questionLabel->setObjectName(QStringLiteral("questionLabel"));
    questionLabel->setWordWrap(true);
    showAsNote(*questionLabel);

    choicesArea_ = new QWidget;
    choicesGrid_ = new QGridLayout;
    choicesGrid_->setColumnStretch(1, 1);
    // The choices stand at the top of their area, however many there are.
    auto* area = new QVBoxLayout(choicesArea_);
    area->setContentsMargins(0, 0, 0, 0);
    area->addLayout(choicesGrid_);
    area->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("choicesScroll"));
    scroll->setWidget(choicesArea_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    const QFontMetrics metrics(font());
    scroll->setMaximumHeight(metrics.lineSpacing() * 2 * rowsShown);

    okButton = new QPushButton(QStringLiteral("&Tamam"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("İ&ptal"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setToolTip(QStringLiteral("Ölümü eklemez; vârislerin girişine döner."));
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(8, 8, 8, 8); // the margin every window keeps
    window->addWidget(questionLabel);
    window->addWidget(scroll);
    window->addStretch(1);
    window->addLayout(buttons);
    pressButtonsWithEnter(*this);
}

void TSameResiduaryForm::ask(const SuccessionChain& chain, int asabeClass, int count) {
    for (Choice& choice : choices_) {
        delete choice.label;
        delete choice.box;
    }
    choices_.clear();
    persons_ = chain.residuaryChoices(asabeClass);
    const QString caption = text(harzel::asabeCaptions.at(static_cast<std::size_t>(asabeClass)));
    const QString deceased =
        QString::fromStdString(harzel::personLabel(chain.result(), *chain.nextDeceased()));
    questionLabel->setText(QStringLiteral("%1. mesele: %2 öldü. Asabesi olarak seçilen "
                                          "\"%3\" önceki tabloda geçen bir kişi olabilir. Her "
                                          "biri için seçiniz: yeni kişi mi, önceki tablodaki bir "
                                          "kişi mi (aynı kişi)?")
                               .arg(chain.problemCount() + 1)
                               .arg(deceased, caption));
    QWidget* previous = nullptr;
    for (int index = 1; index <= count; ++index) {
        Choice choice;
        choice.box = makeSameChoice(choicesArea_, chain.result(), persons_);
        choice.box->setObjectName(QStringLiteral("sameResiduary_%1").arg(index));
        choice.label =
            new QLabel(caption + QStringLiteral(" %1/%2:").arg(index).arg(count), choicesArea_);
        choice.label->setBuddy(choice.box);
        choicesGrid_->addWidget(choice.label, index - 1, 0);
        choicesGrid_->addWidget(choice.box, index - 1, 1);
        if (previous != nullptr) {
            setTabOrder(previous, choice.box);
        }
        previous = choice.box;
        choices_.push_back(choice);
    }
    if (previous != nullptr) {
        setTabOrder(previous, okButton);
        setTabOrder(okButton, cancelButton);
        choices_.front().box->setFocus();
    }
    // Wide enough for the question in a few lines, as high as they need.
    const int width = std::max(sizeHint().width(),
                               fontMetrics().horizontalAdvance(QString(60, QLatin1Char('0'))));
    const int height = heightForWidth(width);
    fitToScreen(*this, QSize(width, height > 0 ? height : sizeHint().height()));
    open();
}

std::vector<SamePerson> TSameResiduaryForm::samePersons() const {
    std::vector<SamePerson> same;
    for (std::size_t i = 0; i < choices_.size(); ++i) {
        const int item = choices_[i].box->currentIndex();
        if (item > 0) {
            same.push_back({harzel::asabeLine, static_cast<int>(i) + 1,
                            persons_.at(static_cast<std::size_t>(item - 1))});
        }
    }
    return same;
}

QComboBox* TSameResiduaryForm::choice(int index) const {
    if (index < 1 || index > static_cast<int>(choices_.size())) {
        return nullptr;
    }
    return choices_[static_cast<std::size_t>(index - 1)].box;
}
