// SPDX-License-Identifier: GPL-3.0-or-later
// Every window fits the screen it opens on: the pictures that
// "harzel --screenshots" takes on a screen of a given size and scale are
// never wider or taller than the screen.
#include <QDir>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    // The scale shrinks the room a window has: 1366 × 768 pixels at 1.25 leave about 1092 × 614
    // units, and 1920 × 1080 at 2 leave 960 × 540.
    void everyPictureFitsTheScreen_data() {
        QTest::addColumn<QSize>("screen"); // in pixels
        QTest::addColumn<QString>("scale");
        QTest::newRow("1366 × 768 at 125 %") << QSize(1366, 768) << QStringLiteral("1.25");
        QTest::newRow("1920 × 1080 at 200 %") << QSize(1920, 1080) << QStringLiteral("2");
    }

    void everyPictureFitsTheScreen() {
        QFETCH(QSize, screen);
        QFETCH(QString, scale);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Qt's offscreen platform with one screen of that size.
        const QString configPath = folder.filePath(QStringLiteral("screen.json"));
        QFile config(configPath);
        QVERIFY(config.open(QIODevice::WriteOnly));
        const QJsonObject screenObject{{"name", "screen"},
                                       {"x", 0},
                                       {"y", 0},
                                       {"width", screen.width()},
                                       {"height", screen.height()},
                                       {"logicalDpi", 96},
                                       {"logicalBaseDpi", 96},
                                       {"dpr", 1}};
        config.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screenObject}}}).toJson());
        config.close();
        const QString pictures = folder.filePath(QStringLiteral("pictures"));

        QProcess harzel;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           QStringLiteral("offscreen:configfile=") + configPath);
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral(HARZEL_RUNTIME_DIR));
        harzel.setProcessEnvironment(environment);
        harzel.start(QStringLiteral(HARZEL_PATH), {QStringLiteral("--screenshots"), pictures});
        QVERIFY(harzel.waitForFinished(120000));
        QCOMPARE(harzel.exitCode(), 0);

        const QStringList names =
            QDir(pictures).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(names,
                 (QStringList{"AileForm-Cizim.png", "AileForm-Hesap.png", "AileForm.png",
                              "AsabeForm.png", "Form1-Ceddi.png", "Form1-Esi.png",
                              "Form1-Kardesleri.png", "Form1-Nesli.png", "Form1-SonraOlen.png",
                              "MunasahaForm.png", "ResForm.png", "SameResiduaryForm.png",
                              "SonraOlenForm.png", "TaksimForm-Munasaha.png",
                              "TaksimForm-ZevilErham.png", "TaksimForm.png", "ZEForm.png"}));
        // Placed, not only sized: each window with its frame lies inside the
        // room the screen gives windows, as a window manager would frame it
        // (its title bar above, its border around) and as it stands without.
        QFile placesFile(QDir(pictures).filePath(QStringLiteral("places.json")));
        QVERIFY(placesFile.open(QIODevice::ReadOnly));
        const QJsonArray places = QJsonDocument::fromJson(placesFile.readAll()).array();
        QCOMPARE(places.size(), names.size());
        for (const QJsonValue& value : places) {
            const QJsonObject place = value.toObject();
            QRect frame(place["x"].toInt(), place["y"].toInt(), place["width"].toInt(),
                        place["height"].toInt());
            const QRect room(place["roomX"].toInt(), place["roomY"].toInt(),
                             place["roomWidth"].toInt(), place["roomHeight"].toInt());
            QVERIFY2(room.contains(frame),
                     qPrintable(place["name"].toString() + QStringLiteral(" without a frame")));
            if (!place["framed"].toBool()) {
                frame = frame.marginsAdded(QMargins(8, 40, 8, 8)).translated(8, 40);
            }
            QVERIFY2(room.contains(frame),
                     qPrintable(QStringLiteral("%1 framed at %2,%3 %4 × %5 in %6 × %7")
                                    .arg(place["name"].toString())
                                    .arg(frame.x())
                                    .arg(frame.y())
                                    .arg(frame.width())
                                    .arg(frame.height())
                                    .arg(room.width())
                                    .arg(room.height())));
        }
        for (const QString& name : names) {
            const QSize size = QImageReader(QDir(pictures).filePath(name)).size();
            QVERIFY2(size.isValid(), qPrintable(name));
            QVERIFY2(size.width() <= screen.width() && size.height() <= screen.height(),
                     qPrintable(QStringLiteral("%1 is %2 × %3")
                                    .arg(name)
                                    .arg(size.width())
                                    .arg(size.height())));
        }
    }
};

// Needs no display itself: the windows belong to the harzel process.
QTEST_GUILESS_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
