// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The system's words for the last failure, as Qt gives them for its own files.
SaveProblem failure(bool opened, int error) {
    return {opened, qt_error_string(error)};
}

// The permissions of the new file: those of the file it replaces, or what
// the user's mask leaves of read and write for all.
mode_t permissionsFor(const QByteArray& target) {
    struct stat status {};
    if (::stat(target.constData(), &status) == 0) {
        return status.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int descriptor, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, at, static_cast<std::size_t>(left));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

} // namespace

std::optional<SaveProblem> saveFile(const QString& path,
                                    const std::function<bool(QIODevice&)>& write) {
    // A link is followed: the file it names is replaced, beside itself.
    const QFileInfo link(path);
    const QString targetPath = link.isSymLink() ? link.symLinkTarget() : path;
    const QFileInfo target(targetPath);
    // A device, a pipe or a folder is no file to replace: renaming over it
    // would put a file in its place (as root, even over /dev/full).
    if (target.exists() && !target.isFile()) {
        return SaveProblem{false, QStringLiteral("not a regular file")};
    }
    // The whole contents first, so that the file is written in one piece
    // whose every step can be checked.
    QByteArray contents;
    QBuffer buffer(&contents);
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer)) {
        return SaveProblem{true, QString()};
    }
    buffer.close();

    const QByteArray finalName = QFile::encodeName(targetPath);
    QByteArray temporaryName =
        QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName()) +
        ".XXXXXX";
    const int descriptor = ::mkstemp(temporaryName.data());
    if (descriptor < 0) {
        return failure(false, errno);
    }
    const auto abandon = [&](int error) {
        ::close(descriptor);
        ::unlink(temporaryName.constData());
        return failure(true, error);
    };
    // Written, flushed to the disk and closed, each checked, before the
    // name is taken over: a full disk is found here, never in the target.
    if (::fchmod(descriptor, permissionsFor(finalName)) != 0 || !writeAll(descriptor, contents) ||
        ::fsync(descriptor) != 0) {
        return abandon(errno);
    }
    if (::close(descriptor) != 0) {
        const int error = errno;
        ::unlink(temporaryName.constData());
        return failure(true, error);
    }
    if (::rename(temporaryName.constData(), finalName.constData()) != 0) {
        const int error = errno;
        ::unlink(temporaryName.constData());
        return failure(true, error);
    }
    return std::nullopt;
}
