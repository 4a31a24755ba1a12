// SPDX-License-Identifier: GPL-3.0-or-later
// Starting harzel as a user would, in environments that have no usable
// display: it opens its windows or says in one line why it cannot, and its
// help, version and mistaken command lines need no display at all.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // Each environment entry is one NAME=value string, which run() splits. The error text is
    // compared in full, so a change of wording in harzel must be made here too.
    void endsWithOneLineOrItsAnswer_data() {
        QTest::addColumn<QStringList>("environment"); // beside PATH and HOME
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // Stands for an empty list in both the environment and the arguments column.
        const QStringList none;
        QTest::newRow("no display at all")
            << none << none << 2 << QString()
            << QStringLiteral("harzel: a display is needed to open the windows; without one, use "
                              "harzel-cli or run xvfb-run harzel\n");
        QTest::newRow("DISPLAY that does not answer")
            << QStringList{QStringLiteral("DISPLAY=:9999")} << none << 2 << QString()
            << QStringLiteral("harzel: no display could be opened (DISPLAY ':9999' does not "
                              "answer); check that the desktop session runs, or use harzel-cli "
                              "or run xvfb-run harzel\n");
        // Both displays are tried and both reasons given, WAYLAND_DISPLAY first, joined by a
        // semicolon within the one line.
        QTest::newRow("WAYLAND_DISPLAY that does not answer, in a Wayland session")
            << QStringList{QStringLiteral("WAYLAND_DISPLAY=harzel-none"),
                           QStringLiteral("DISPLAY=:9999"),
                           QStringLiteral("XDG_SESSION_TYPE=wayland")}
            << none << 2 << QString()
            << QStringLiteral("harzel: no display could be opened (WAYLAND_DISPLAY 'harzel-none' "
                              "does not answer; DISPLAY ':9999' does not answer); check that the "
                              "desktop session runs, or use harzel-cli or run xvfb-run harzel\n");
        // The empty value replaces the XDG_RUNTIME_DIR that run() sets for every case, so the name
        // wayland-0 has no folder to be looked up in.
        QTest::newRow("WAYLAND_DISPLAY without a runtime folder")
            << QStringList{QStringLiteral("WAYLAND_DISPLAY=wayland-0"),
                           QStringLiteral("XDG_RUNTIME_DIR=")}
            << none << 2 << QString()
            << QStringLiteral("harzel: no display could be opened (WAYLAND_DISPLAY 'wayland-0' "
                              "does not answer); check that the desktop session runs, or use "
                              "harzel-cli or run xvfb-run harzel\n");
        // The escape character must come out as the four visible characters \x1b, so that it
        // cannot act on the terminal.
        QTest::newRow("QT_QPA_PLATFORM naming no platform")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=nosuch\x1b")} << none << 2 << QString()
            << QStringLiteral("harzel: no display could be opened (Qt has no platform "
                              "'nosuch\\x1b'); check QT_QPA_PLATFORM, or use harzel-cli\n");
        // The same dead DISPLAY as above, but with the platform chosen by hand the advice is to
        // check QT_QPA_PLATFORM and no longer the desktop session.
        QTest::newRow("QT_QPA_PLATFORM xcb without an answering DISPLAY")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY=:9999")}
            << none << 2 << QString()
            << QStringLiteral("harzel: no display could be opened (DISPLAY ':9999' does not "
                              "answer); check QT_QPA_PLATFORM, or use harzel-cli\n");
        // A variable that is absent is reported as "not set", in contrast to one that is set but
        // does not answer.
        QTest::newRow("QT_QPA_PLATFORM wayland without WAYLAND_DISPLAY")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland")} << none << 2 << QString()
            << QStringLiteral("harzel: no display could be opened (WAYLAND_DISPLAY is not set); "
                              "check QT_QPA_PLATFORM, or use harzel-cli\n");
        // The offscreen platform would have worked, so the failure shows that the option wins over
        // the variable; the advice names -platform accordingly.
        QTest::newRow("-platform before QT_QPA_PLATFORM")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")}
            << QStringList{QStringLiteral("-platform"), QStringLiteral("nosuch")} << 2 << QString()
            << QStringLiteral("harzel: no display could be opened (Qt has no platform "
                              "'nosuch'); check -platform, or use harzel-cli\n");
        QTest::newRow("version without a display")
            << none << QStringList{QStringLiteral("--version")} << 0
            << QStringLiteral("harzel " HARZEL_VERSION "\n") << QString();
        // There is no display here either: if that were checked first, the result would be exit
        // code 2 and the display message.
        QTest::newRow("file argument refused before the display")
            << none << QStringList{QStringLiteral("case.txt")} << 64 << QString()
            << QStringLiteral("harzel: unexpected argument 'case.txt', harzel opens one family "
                              "file (.harzel); see harzel --help\n");
        // Both control characters are escaped and the readable part between them is left as it is.
        QTest::newRow("argument shown escaped")
            << none << QStringList{QStringLiteral("\x1b]0;title\x07")} << 64 << QString()
            << QStringLiteral("harzel: unexpected argument '\\x1b]0;title\\x07', harzel opens one "
                              "family file (.harzel); see harzel --help\n");
        // The first family file is accepted, so only the second is named as unexpected.
        QTest::newRow("a second family file")
            << none << QStringList{QStringLiteral("a.harzel"), QStringLiteral("b.harzel")} << 64
            << QString()
            << QStringLiteral("harzel: unexpected argument 'b.harzel', harzel opens one family "
                              "file (.harzel); see harzel --help\n");
        QTest::newRow("unknown option without a display")
            << none << QStringList{QStringLiteral("--bogus")} << 64 << QString()
            << QStringLiteral("harzel: unknown option 'bogus'; see harzel --help\n");
        // If harzel judged these itself, it would end with 64 as for --bogus. Exit code 2 shows
        // that they were passed over and the missing display was what stopped it.
        QTest::newRow("Qt's own option is left to Qt, which needs a display")
            << none << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion")} << 2
            << QString()
            << QStringLiteral("harzel: a display is needed to open the windows; without one, use "
                              "harzel-cli or run xvfb-run harzel\n");
        // The null QString reaches harzel as an empty argument, so the option does have a value,
        // but one that names no folder.
        QTest::newRow("screenshots into a folder without a name")
            << none << QStringList{QStringLiteral("--screenshots"), QString()} << 64 << QString()
            << QStringLiteral("harzel: --screenshots needs the name of a folder; see harzel "
                              "--help\n");
        // 0, -1 and 0.09 lie below 0.1, 1000 lies above 10, and zwei is no number. The offscreen
        // platform works without a display, so only the factor can be the cause.
        for (const char* factor : {"0", "-1", "1000", "0.09", "zwei"}) {
            QTest::addRow("QT_SCALE_FACTOR %s", factor)
                << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                               QStringLiteral("QT_SCALE_FACTOR=") + QLatin1String(factor)}
                << none << 2 << QString()
                << QStringLiteral("harzel: QT_SCALE_FACTOR '%1' is refused; it must be a number "
                                  "from 0.1 to 10\n")
                       .arg(QLatin1String(factor));
        }
        // With a platform that works, Qt removes -style and Fusion, and --sons is what remains to
        // be refused.
        QTest::newRow("unknown option, once Qt has taken its own")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")}
            << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"),
                           QStringLiteral("--sons")}
            << 64 << QString()
            << QStringLiteral("harzel: unknown option 'sons'; see harzel --help\n");
    }

    void endsWithOneLineOrItsAnswer() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Result result = run(environment, arguments);
        // Compared first because QCOMPARE leaves the test at the first mismatch, and harzel's own
        // message tells more than a differing exit code.
        QCOMPARE(result.err, err);
        QCOMPARE(result.out, out);
        QCOMPARE(result.exitCode, exitCode);
    }

    // A platform that passes the check but fails inside Qt, here for want of
    // a graphics device: one line with Qt's reason, never an abort.
    void aPlatformThatFailsInsideQtEndsWithOneLine() {
        const Result result = run({QStringLiteral("QT_QPA_PLATFORM=eglfs")}, {});
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.out, QString());
        // Only the fixed start and end are compared, since the reason between them is Qt's and can
        // differ between machines.
        QVERIFY2(result.err.startsWith(QStringLiteral("harzel: no display could be opened (Qt: ")),
                 qPrintable(result.err));
        QVERIFY2(result.err.endsWith(QStringLiteral("); check DISPLAY, WAYLAND_DISPLAY and "
                                                    "QT_QPA_PLATFORM, or use harzel-cli\n")),
                 qPrintable(result.err));
        // One line break in all, so Qt's reason may not bring lines of its own.
        QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
    }

    // An X server that lets nobody in without its cookie: one line that gives
    // the server's reason, instead of the X library's lines and ours.
    void aRefusedXAuthorisationIsOneLine() {
        QTemporaryDir folder;
        const QString cookies = folder.filePath(QStringLiteral("cookies"));
        // The file must exist before the server is started with it. execute() returns the exit
        // code of xauth, or a negative number if it cannot be run, so a missing xauth fails here.
        QCOMPARE(
            QProcess::execute(QStringLiteral("xauth"),
                              {QStringLiteral("-q"), QStringLiteral("-f"), cookies,
                               QStringLiteral("add"), QStringLiteral(":0"), QStringLiteral("."),
                               QStringLiteral("0123456789abcdef0123456789abcdef")}),
            0);
        QProcess server;
        // With -displayfd 1 the server picks a free display number itself and writes it to its
        // standard output, so it cannot clash with a server already running.
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-auth"),
                      cookies, QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY(server.waitForReadyRead(20000)); // the display's number, once it listens
        // The line ends in a line break: "99\n" becomes "99", and DISPLAY becomes ":99".
        const QString display = QString::fromLatin1(server.readLine()).trimmed();

        // XAUTHORITY names a file that was never made, so harzel has no cookie to show; without
        // it, the X library would look for one in the home folder.
        const Result result =
            run({QStringLiteral("DISPLAY=:") + display,
                 QStringLiteral("XAUTHORITY=") + folder.filePath(QStringLiteral("none"))},
                {});
        // Stopped before the checks, because the first one that fails leaves the function.
        server.terminate();
        server.waitForFinished();
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.out, QString());
        QCOMPARE(result.err,
                 QStringLiteral("harzel: no display could be opened (DISPLAY ':%1' refuses the "
                                "connection: Authorization required, but no authorization "
                                "protocol specified); check that the desktop session runs, or "
                                "use harzel-cli or run xvfb-run harzel\n")
                     .arg(display));
    }

    void helpWithoutADisplay() {
        // --help-all is the help with Qt's own options.
        for (const bool all : {false, true}) {
            // The empty environment list means that neither DISPLAY nor WAYLAND_DISPLAY is set.
            const Result result =
                run({}, {all ? QStringLiteral("--help-all") : QStringLiteral("--help")});
            QCOMPARE(result.exitCode, 0);
            QCOMPARE(result.err, QString());
            QVERIFY2(result.out.startsWith(
                         QStringLiteral("Usage: " HARZEL_PATH " [options] [FILE.harzel]\n")),
                     qPrintable(result.out));
            QVERIFY2(result.out.contains(QStringLiteral("--screenshots <folder>")),
                     qPrintable(result.out));
            // Works both ways: Qt's options must be in --help-all and must not be in --help.
            QCOMPARE(result.out.contains(QStringLiteral("-platform <name[:options]>")), all);
        }
    }

    // The screenshots on a disk that fills up (here the file size limit):
    // one line and exit 1 at the first file that cannot be written, and every
    // file that is there is whole.
    void screenshotsOnAFullDiskEndWithOneLineAndNoBrokenFile() {
        QTemporaryDir folder;
        const Result result = run({QStringLiteral("QT_QPA_PLATFORM=offscreen")},
                                  {QStringLiteral("--screenshots"), folder.path()}, 40'000);
        QCOMPARE(result.out, QString());
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
        QVERIFY2(result.err.startsWith(QStringLiteral("harzel: ")), qPrintable(result.err));
        QVERIFY2(result.err.endsWith(QStringLiteral("yazılamadı: Dosya çok büyük\n")) ||
                     result.err.endsWith(QStringLiteral("yazılamıyor (Dosya çok büyük)\n")),
                 qPrintable(result.err));
        const QDir dir(folder.path());
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            const bool whole =
                name.endsWith(QStringLiteral(".png"))
                    ? bytes.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8))
                    : name.endsWith(QStringLiteral(".pdf")) && bytes.trimmed().endsWith("%%EOF");
            QVERIFY2(whole, qPrintable(name));
        }
    }

private:
    // The tests above can use this type and run() although both are declared below them, since
    // member function bodies are compiled with the whole class known.
    struct Result {
        int exitCode = -1; // -1: it did not end by itself (a crash, an abort)
        QString out;
        QString err;
    };

    // Runs harzel with only PATH, HOME and the given variables set, and no
    // file it writes growing past fileSizeLimit bytes.
    static Result run(const QStringList& environment, const QStringList& arguments,
                      rlim_t fileSizeLimit = RLIM_INFINITY) {
        // Starts empty instead of as a copy, so the DISPLAY or QT_QPA_PLATFORM of the session
        // running the tests cannot change a result.
        QProcessEnvironment variables;
        const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("PATH"), system.value(QStringLiteral("PATH")));
        variables.insert(QStringLiteral("HOME"), system.value(QStringLiteral("HOME")));
        // Set before the loop, so that a case can replace it with a value of its own.
        variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral(HARZEL_RUNTIME_DIR));
        for (const QString& variable : environment) {
            // Splits at the first '=' only: "A=b=c" gives the name A and the value "b=c", and "A="
            // sets A to an empty value.
            variables.insert(variable.section(QLatin1Char('='), 0, 0),
                             variable.section(QLatin1Char('='), 1));
        }
        QProcess process;
        process.setProcessEnvironment(variables);
        // Runs in the child between fork and exec. The limit and the ignored signal both survive
        // exec, so they hold for harzel, while the test process can go on writing freely.
        process.setChildProcessModifier([fileSizeLimit] {
            // A write past the limit fails as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit changes; the hard limit stays as getrlimit() read it.
            limit.rlim_cur = fileSizeLimit;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        process.start(QStringLiteral(HARZEL_PATH), arguments);
        process.waitForFinished(60000);
        Result result;
        // After a crash exitCode() has no meaning, so -1 takes its place. No case expects -1, so a
        // crash cannot pass for an expected ending.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }
};

// Runs without a display of its own, so these tests work on the machines whose lack of one they
// imitate.
QTEST_GUILESS_MAIN(StartupTest)
#include "StartupTest.moc"
