// SPDX-License-Identifier: GPL-3.0-or-later
// How the program presents itself: its title, its look and its icon.
#pragma once

// Gives the running application the title "Harzel Hesâbı", which every message
// box bears as its caption, and the style, font and icon of every window. Call
// once, after the QApplication exists.
void setUpApplication();
