// SPDX-License-Identifier: GPL-3.0-or-later
// The options that Qt itself takes from the command line of every program
// built on it (-platform, -style, -reverse, ...), so that harzel can tell
// them from a mistaken option before any display is opened.
#pragma once

class QCommandLineParser;

// Adds Qt's own options to the parser, hidden from the help unless shown.
void addQtOptions(QCommandLineParser& parser, bool shown);
