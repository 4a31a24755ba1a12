// SPDX-License-Identifier: GPL-3.0-or-later
#include "SameChoice.h"

#include "harzel/SuccessionTexts.h"

#include <QComboBox>

QComboBox* makeSameChoice(QWidget* parent, const harzel::SuccessionResult& result,
                          const std::vector<int>& persons) {
    auto* box = new QComboBox(parent);
    box->addItem(QStringLiteral("yeni kişi"));
    for (const int person : persons) {
        box->addItem(QStringLiteral("aynı kişi: ") +
                     QString::fromStdString(harzel::personLabel(result, person)));
    }
    return box;
}
