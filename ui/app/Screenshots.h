// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of every window and of every page of the heir-entry window, to
// check how they look.
#pragma once

#include <QString>

struct Windows;

// Divides a sample estate so that the result window shows a report and the
// division window its amounts, saves each window and page as a PNG file and
// the division's page as Taksim.pdf in folder, and returns the program's exit
// code.
int saveScreenshots(Windows& windows, const QString& folder);
