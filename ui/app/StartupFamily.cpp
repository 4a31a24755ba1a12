// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupFamily.h"

#include "Windows.h"

bool openFamilyAtStart(Windows& windows, const QString& path) {
    windows.AileForm.bringUp();
    return windows.AileForm.openFile(path);
}
