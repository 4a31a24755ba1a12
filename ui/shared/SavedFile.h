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
    QString reason; // in Turkish, the system's words too; empty when the writer failed without one
};

// What replacing the file at path would do beyond changing its contents:
// the user is asked first, for a save is never done behind his back.
struct SaveCaution {
    bool readOnly = false;   // the file has no write permission
    bool hardLinked = false; // it has other names, which keep the old contents
};

// Where a save over path writes: the end of its chain of links (a -> b ->
// real is saved over real), path itself when it is no link.
QString savedPath(const QString& path);

// What replacing path would do that the user should allow; nothing for a
// file that does not exist yet.
SaveCaution saveCaution(const QString& path);

// The question that asks for it, in the window's words; empty when there is
// nothing to ask.
QString saveQuestion(const QString& path, const SaveCaution& caution);

// Writes the file at path through write, which returns false when it could
// not write everything. The whole chain of links is followed and the file
// at its end replaced, keeping its permissions; a target that exists must be
// a regular file, and one that saveCaution warns about is replaced only when
// `allowed` says so. Returns nothing when the file was saved.
std::optional<SaveProblem> saveFile(const QString& path,
                                    const std::function<bool(QIODevice&)>& write,
                                    const SaveCaution& allowed = {});
