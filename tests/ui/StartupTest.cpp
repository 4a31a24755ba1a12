// Starting harzel as a user would, in environments that have no usable
// display: it opens its windows or says in one line why it cannot, and its
// help, version and mistaken command lines need no display at all.
#include <QProcess>
#include <QTest>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void endsWithOneLineOrItsAnswer_data() {
        QTest::addColumn<QStringList>("environment"); // beside PATH and HOME
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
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
        QTest::newRow("WAYLAND_DISPLAY that does not answer, in a Wayland session")
            << QStringList{QStringLiteral("WAYLAND_DISPLAY=harzel-none"),
                           QStringLiteral("DISPLAY=:9999"),
                           QStringLiteral("XDG_SESSION_TYPE=wayland")}
            << none << 2 << QString()
            << QStringLiteral("harzel: no display could be opened (WAYLAND_DISPLAY 'harzel-none' "
                              "does not answer; DISPLAY ':9999' does not answer); check that the "
                              "desktop session runs, or use harzel-cli or run xvfb-run harzel\n");
        QTest::newRow("WAYLAND_DISPLAY without a runtime folder")
            << QStringList{QStringLiteral("WAYLAND_DISPLAY=wayland-0"),
                           QStringLiteral("XDG_RUNTIME_DIR=")}
            << none << 2 << QString()
            << QStringLiteral("harzel: no display could be opened (WAYLAND_DISPLAY 'wayland-0' "
                              "does not answer); check that the desktop session runs, or use "
                              "harzel-cli or run xvfb-run harzel\n");
        QTest::newRow("QT_QPA_PLATFORM naming no platform")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=nosuch\x1b")} << none << 2 << QString()
            << QStringLiteral("harzel: no display could be opened (Qt has no platform "
                              "'nosuch\\x1b'); check QT_QPA_PLATFORM, or use harzel-cli\n");
        QTest::newRow("QT_QPA_PLATFORM xcb without an answering DISPLAY")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY=:9999")}
            << none << 2 << QString()
            << QStringLiteral("harzel: no display could be opened (DISPLAY ':9999' does not "
                              "answer); check QT_QPA_PLATFORM, or use harzel-cli\n");
        QTest::newRow("QT_QPA_PLATFORM wayland without WAYLAND_DISPLAY")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland")} << none << 2 << QString()
            << QStringLiteral("harzel: no display could be opened (WAYLAND_DISPLAY is not set); "
                              "check QT_QPA_PLATFORM, or use harzel-cli\n");
        QTest::newRow("-platform before QT_QPA_PLATFORM")
            << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")}
            << QStringList{QStringLiteral("-platform"), QStringLiteral("nosuch")} << 2 << QString()
            << QStringLiteral("harzel: no display could be opened (Qt has no platform "
                              "'nosuch'); check -platform, or use harzel-cli\n");
        QTest::newRow("version without a display")
            << none << QStringList{QStringLiteral("--version")} << 0
            << QStringLiteral("harzel " HARZEL_VERSION "\n") << QString();
        QTest::newRow("file argument refused before the display")
            << none << QStringList{QStringLiteral("case.txt")} << 64 << QString()
            << QStringLiteral("harzel: unexpected argument 'case.txt', harzel opens no files; "
                              "see harzel --help\n");
        QTest::newRow("argument shown escaped")
            << none << QStringList{QStringLiteral("\x1b]0;title\x07")} << 64 << QString()
            << QStringLiteral("harzel: unexpected argument '\\x1b]0;title\\x07', harzel opens no "
                              "files; see harzel --help\n");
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
        QCOMPARE(result.err, err);
        QCOMPARE(result.out, out);
        QCOMPARE(result.exitCode, exitCode);
    }

    void helpWithoutADisplay() {
        const Result result = run({}, {QStringLiteral("--help")});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.err, QString());
        QVERIFY2(result.out.startsWith(QStringLiteral("Usage: " HARZEL_PATH " [options]\n")),
                 qPrintable(result.out));
        QVERIFY2(result.out.contains(QStringLiteral("--screenshots <folder>")),
                 qPrintable(result.out));
    }

private:
    struct Result {
        int exitCode = -1; // -1: it did not end by itself (a crash, an abort)
        QString out;
        QString err;
    };

    // Runs harzel with only PATH, HOME and the given variables set.
    static Result run(const QStringList& environment, const QStringList& arguments) {
        QProcessEnvironment variables;
        const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("PATH"), system.value(QStringLiteral("PATH")));
        variables.insert(QStringLiteral("HOME"), system.value(QStringLiteral("HOME")));
        variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral(HARZEL_RUNTIME_DIR));
        for (const QString& variable : environment) {
            variables.insert(variable.section(QLatin1Char('='), 0, 0),
                             variable.section(QLatin1Char('='), 1));
        }
        QProcess process;
        process.setProcessEnvironment(variables);
        process.start(QStringLiteral(HARZEL_PATH), arguments);
        process.waitForFinished(60000);
        Result result;
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "StartupTest.moc"
