// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the program writes is written whole or not at all: into a
// temporary file beside the target, checked through flush, sync and close,
// then renamed over the target. A full disk or a device that refuses to
// write leaves the target as it was, and no partial file behind.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QIODevice;

// Why a file was not saved: it could not be created at all, or not written
// whole.
struct SaveProblem {
    bool opened = false; // false: not even a temporary file could be created
    QString reason;      // as the system words it; empty when the writer failed without one
};

// Writes the file at path through write, which returns false when it could
// not write everything. A target that exists must be a regular file (a link
// is followed). Returns nothing when the file was saved.
std::optional<SaveProblem> saveFile(const QString& path,
                                    const std::function<bool(QIODevice&)>& write);
