// SPDX-License-Identifier: GPL-3.0-or-later
// The family window's result for a family that waits on an heir not yet
// known (a child in the womb, a missing person): under Hanafi law what each
// person is paid now and what is kept back, beside each outcome's share;
// the Civil Code's side (the division postponed, or the missing heir's share
// held); each outcome divided by both laws; the rules with their sources.
// The captions, headings and sentences are the report layer's (HeldReport),
// as the command line and the division window write them; the family's page
// prints the same document.
#pragma once

#include "harzel/HeldFamily.h"

#include <QString>
#include <QWidget>

class QTextBrowser;

// The held family as rich text, for the window and for the page; `note`,
// when given, is said first.
QString heldFamilyHtml(const harzel::family::HeldFamily& held, const QString& note = {});

class THeldFamilyView : public QWidget {
    Q_OBJECT

public:
    explicit THeldFamilyView(QWidget* parent = nullptr);

    void showHeld(const harzel::family::HeldFamily& held, const QString& note = {});
    void clear();

    QTextBrowser* text = nullptr; // "heldFamilyText"
};
