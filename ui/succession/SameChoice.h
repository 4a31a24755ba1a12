// SPDX-License-Identifier: GPL-3.0-or-later
// The choice every heir of a later death's household is given, on a line of
// the entry window or as the residuary chosen after "Hesapla": a new person,
// or one of the persons already known who can be he ("aynı kişi").
#pragma once

#include "harzel/Succession.h"

#include <vector>

class QComboBox;
class QWidget;

// "yeni kişi" first, then "aynı kişi: <label>" for each person, in order: the
// item i > 0 is persons[i - 1].
QComboBox* makeSameChoice(QWidget* parent, const harzel::SuccessionResult& result,
                          const std::vector<int>& persons);
