// SPDX-License-Identifier: GPL-3.0-or-later
// "harzel FILE.harzel": the family saved in the file, opened at the start.
#pragma once

#include <QString>

struct Windows;

// Shows the family window in front of the entry window with the family of
// the file; a file that cannot be opened is reported in a message box and
// the window stays empty. Returns whether the file was opened.
bool openFamilyAtStart(Windows& windows, const QString& path);
