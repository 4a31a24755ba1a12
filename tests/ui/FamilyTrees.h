// SPDX-License-Identifier: GPL-3.0-or-later
// Family trees for the window tests, written as the JSON the command line's
// --family reads.
#pragma once

#include "harzel/FamilyTree.h"

#include <QByteArray>

// The tree the JSON text describes; an empty tree, after a test failure
// naming the refusal, when the engine refuses it.
harzel::statute::FamilyTree familyTreeOf(const QByteArray& json);
