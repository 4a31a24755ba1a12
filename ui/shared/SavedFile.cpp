// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedFile.h"

#include "harzel/InputFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A chain of links longer than the system follows is a loop.
constexpr int mostLinks = 40;

// The system's words for the last failure, in Turkish.
SaveProblem failure(bool opened, int error) {
    return {opened, QString::fromStdString(harzel::systemErrorText(error))};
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

QString savedPath(const QString& path) {
    // Link by link, so that a chain whose end does not exist yet is
    // followed too: the file is created where the last link points.
    QString at = QFileInfo(path).absoluteFilePath();
    for (int links = 0; links < mostLinks && QFileInfo(at).isSymLink(); ++links) {
        at = QFileInfo(at).symLinkTarget();
    }
    const QString real = QFileInfo(at).canonicalFilePath();
    return real.isEmpty() ? at : real;
}

SaveCaution saveCaution(const QString& path) {
    SaveCaution caution;
    struct stat status {};
    if (::stat(QFile::encodeName(savedPath(path)).constData(), &status) != 0 ||
        !S_ISREG(status.st_mode)) {
        return caution;
    }
    // By the file's mode, not by access(): the owner too, root too, is
    // asked before a file marked read-only is replaced.
    caution.readOnly = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                       ::access(QFile::encodeName(savedPath(path)).constData(), W_OK) != 0;
    caution.hardLinked = status.st_nlink > 1;
    return caution;
}

QString saveQuestion(const QString& path, const SaveCaution& caution) {
    const QString name = QLatin1Char('\'') + QFileInfo(path).fileName() + QLatin1Char('\'');
    QString question;
    if (caution.readOnly) {
        question += name + QStringLiteral(" salt okunur (yazma izni yok). ");
    }
    if (caution.hardLinked) {
        question += name + QStringLiteral(" başka adlarla da bağlı (sabit bağ); kaydedilen "
                                          "dosya bu bağdan kopar, öteki adlar eskisini gösterir. ");
    }
    if (question.isEmpty()) {
        return question;
    }
    return question + QStringLiteral("Yine de üzerine kaydedilsin mi?");
}

std::optional<SaveProblem> saveFile(const QString& path,
                                    const std::function<bool(QIODevice&)>& write,
                                    const SaveCaution& allowed) {
    // The whole chain of links is followed: the file at its end is
    // replaced, beside itself, and every link keeps naming it.
    const QString targetPath = savedPath(path);
    const QFileInfo target(targetPath);
    // A device, a pipe or a folder is no file to replace: renaming over it
    // would put a file in its place (as root, even over /dev/full).
    if (target.exists() && !target.isFile()) {
        return SaveProblem{false, QStringLiteral("normal bir dosya değil")};
    }
    const SaveCaution caution = saveCaution(targetPath);
    if (caution.readOnly && !allowed.readOnly) {
        return SaveProblem{false, QStringLiteral("dosya salt okunur, yazma izni yok")};
    }
    if (caution.hardLinked && !allowed.hardLinked) {
        return SaveProblem{false, QStringLiteral("dosya başka adlarla da bağlı, bir sabit bağ")};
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
    // The owner is kept where the system lets us (root saving another's
    // file); a refusal leaves the file the user's own, as it was written.
    struct stat old {};
    if (::stat(finalName.constData(), &old) == 0) {
        [[maybe_unused]] const int kept = ::fchown(descriptor, old.st_uid, old.st_gid);
    }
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
