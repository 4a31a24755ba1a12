// SPDX-License-Identifier: GPL-3.0-or-later
// The frame both question dialogs of the family window share: the heading,
// the questions scrolled below it, and the buttons that answer or turn them
// away, sized to the screen.
#pragma once

#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

struct QuestionsFrame {
    QScrollArea* scrollArea = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

// Lays the dialog out around `questions`; the dialog asks for a size of
// `columns` digits by `lines` lines, inside the screen.
QuestionsFrame frameQuestions(QDialog& dialog, QLabel* heading, QWidget* questions,
                              const QString& areaName, const QString& okCaption,
                              const QString& cancelCaption, int columns, int lines);
