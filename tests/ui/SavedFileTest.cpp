// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file whole or not at all: a write that fails half way (the file
// size limit standing in for a full disk) or a target that is no file is
// reported, leaves the file that was there as it was, and leaves nothing
// behind; the PDF of a division says so in its message.
#include "SavedFile.h"

#include "DivisionDocument.h"
#include "SystemEnglish.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// While it lives, no file may grow past `bytes`: a write past it fails as on
// a full disk, instead of ending the program.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signalBefore_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*signalBefore_)(int) = nullptr;
};

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList everyEntry(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

bool writeBytes(QIODevice& file, qint64 size) {
    return file.write(QByteArray(size, 'x')) == size;
}

} // namespace

class SavedFileTest : public QObject {
    Q_OBJECT

private slots:
    void savesWholeOrLeavesTheTargetAsItWas() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("taksim.pdf"));
        const QString pipe = folder.filePath(QStringLiteral("pipe"));
        QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        const QString linkToPipe = folder.filePath(QStringLiteral("link-to-pipe.pdf"));
        QVERIFY(QFile::link(pipe, linkToPipe));
        const QStringList before = everyEntry(folder.path());

        struct Row {
            const char* name;
            QString target;
            qint64 size;
            rlim_t sizeLimit;
            std::optional<SaveProblem> expected;
        };
        const Row rows[] = {
            {"written whole", path, 100'000, RLIM_INFINITY, std::nullopt},
            {"cut short, as on a full disk", path, 100'000, 4096,
             SaveProblem{true, QStringLiteral("Dosya çok büyük")}},
            {"no folder", folder.filePath(QStringLiteral("none/taksim.pdf")), 10, RLIM_INFINITY,
             SaveProblem{false, QStringLiteral("Böyle bir dosya ya da dizin yok")}},
            {"a link to a pipe", linkToPipe, 10, RLIM_INFINITY,
             SaveProblem{false, QStringLiteral("normal bir dosya değil")}},
            {"the writer fails without a reason", path, 0, RLIM_INFINITY,
             SaveProblem{true, QString()}},
        };
        for (const Row& row : rows) {
            // The file that was there before each save.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("önceki");
            old.close();
            std::optional<SaveProblem> problem;
            {
                FileSizeLimit limit(row.sizeLimit);
                problem = saveFile(row.target, [&](QIODevice& file) {
                    return row.size > 0 && writeBytes(file, row.size);
                });
            }
            const QString name = QString::fromUtf8(row.name);
            QVERIFY2(problem.has_value() == row.expected.has_value(), qPrintable(name));
            if (row.expected) {
                QCOMPARE(harzel::test::systemEnglishIn(problem->reason.toStdString()),
                         std::string());
                QCOMPARE(problem->opened, row.expected->opened);
                QCOMPARE(problem->reason, row.expected->reason);
                QCOMPARE(contents(path), QByteArray("önceki"));
            } else {
                QCOMPARE(contents(path), QByteArray(row.size, 'x'));
            }
            // No temporary file is left, and the pipe is still a pipe.
            QCOMPARE(everyEntry(folder.path()), before + QStringList{QStringLiteral("taksim.pdf")});
            QVERIFY2(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile(), qPrintable(name));
        }
    }

    void aPdfCutShortIsReported() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("taksim.pdf"));
        QTextDocument document;
        document.setPlainText(QStringLiteral("Taksim"));
        QString message;
        {
            FileSizeLimit limit(1024);
            message = writePdf(document, path);
        }
        QCOMPARE(message,
                 QStringLiteral("PDF kaydedilemedi: '%1' yazılamıyor (Dosya çok büyük)").arg(path));
        QCOMPARE(everyEntry(folder.path()), QStringList());
    }

    // A PDF saved over a read-only file, where no window asks, is refused
    // with the reason, and the file stays as it was.
    void aPdfOverAReadOnlyFileIsRefused() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("taksim.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("önceki");
        old.close();
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        QTextDocument document;
        document.setPlainText(QStringLiteral("Taksim"));
        QCOMPARE(writePdf(document, path),
                 QStringLiteral("PDF kaydedilemedi: '%1' açılamıyor (dosya salt okunur, yazma izni "
                                "yok)")
                     .arg(path));
        QCOMPARE(contents(path), QByteArray("önceki"));
    }

    // On a tmpfs where there is one, as most users' /tmp: a chain of links
    // is saved over the file at its end, which keeps its mode; a read-only
    // or hard-linked file is replaced only when the user allowed it, and the
    // question says which.
    void savesOverTheRealFileAndAsksFirst() {
        const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/harzel-save-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/harzel-save-XXXXXX");
        QTemporaryDir folder(base);
        QVERIFY(folder.isValid());
        const auto at = [&](const char* name) { return folder.filePath(QString::fromUtf8(name)); };
        struct Row {
            const char* name;
            const char* saved; // the name the user saves to
            mode_t mode;       // of the real file before
            bool hardLinked;   // the real file has a second name
            SaveCaution allowed;
            QString question; // asked before the save
            QString refusal;  // the save's problem, empty when saved
        };
        const QString readOnly =
            QStringLiteral("'a' salt okunur (yazma izni yok). Yine de üzerine kaydedilsin mi?");
        const QString linked = QStringLiteral(
            "'a' başka adlarla da bağlı (sabit bağ); kaydedilen dosya bu bağdan kopar, öteki "
            "adlar eskisini gösterir. Yine de üzerine kaydedilsin mi?");
        const Row rows[] = {
            {"a chain of links", "a", 0640, false, {}, QString(), QString()},
            {"read-only, not allowed",
             "a",
             0444,
             false,
             {},
             readOnly,
             QStringLiteral("dosya salt okunur, yazma izni yok")},
            {"read-only, allowed", "a", 0444, false, {true, false}, readOnly, QString()},
            {"hard-linked, not allowed",
             "a",
             0600,
             true,
             {},
             linked,
             QStringLiteral("dosya başka adlarla da bağlı, bir sabit bağ")},
            {"hard-linked, allowed", "a", 0600, true, {false, true}, linked, QString()},
            {"the real file itself", "real", 0604, false, {}, QString(), QString()},
        };
        for (const Row& row : rows) {
            const QString name = QString::fromUtf8(row.name);
            for (const char* file : {"a", "b", "real", "other"}) {
                QFile::remove(at(file));
            }
            // a -> b -> real, b a relative link.
            QFile old(at("real"));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("önceki");
            old.close();
            QVERIFY(::chmod(QFile::encodeName(at("real")).constData(), row.mode) == 0);
            QVERIFY(QFile::link(QStringLiteral("real"), at("b")));
            QVERIFY(QFile::link(at("b"), at("a")));
            if (row.hardLinked) {
                QVERIFY(::link(QFile::encodeName(at("real")).constData(),
                               QFile::encodeName(at("other")).constData()) == 0);
            }
            const QString saved = at(row.saved);
            QCOMPARE(savedPath(saved), QFileInfo(at("real")).canonicalFilePath());
            QCOMPARE(saveQuestion(QStringLiteral("a"), saveCaution(saved)), row.question);
            const std::optional<SaveProblem> problem = saveFile(
                saved, [](QIODevice& file) { return writeBytes(file, 3); }, row.allowed);
            QVERIFY2(problem.has_value() == !row.refusal.isEmpty(), qPrintable(name));
            QCOMPARE(problem ? problem->reason : QString(), row.refusal);
            QCOMPARE(contents(at("real")),
                     row.refusal.isEmpty() ? QByteArray("xxx") : QByteArray("önceki"));
            // The links are links still, and the mode is the file's own.
            QVERIFY2(QFileInfo(at("a")).isSymLink() && QFileInfo(at("b")).isSymLink(),
                     qPrintable(name));
            struct stat status {};
            QVERIFY(::stat(QFile::encodeName(at("real")).constData(), &status) == 0);
            QCOMPARE(status.st_mode & 07777, row.mode);
            if (row.hardLinked) {
                QCOMPARE(contents(at("other")), QByteArray("önceki"));
            }
        }
    }
};

QTEST_MAIN(SavedFileTest)
#include "SavedFileTest.moc"
