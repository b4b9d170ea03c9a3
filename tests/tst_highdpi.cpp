// The tool's window on a High-DPI screen. Qt 6 always scales for High-DPI and
// would scale by the screen's exact factor; the tool rounds it to a whole one
// as Qt 5 does, so the "scale is:" line and the window's 60% of the screen come
// out as in a Qt 5 build. Runs the tool's command line on a made-up screen.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

class HighDpiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaleIsWholeAndWindowIsSixtyPercent_data()
    {
        QTest::addColumn<int>("dpi"); // 96 is 100%
        QTest::addColumn<QString>("scale");
        QTest::addColumn<QString>("logical");
        QTest::addColumn<QString>("physical");
        // A 2400x1350 screen; the window is 60% of it in physical pixels.
        QTest::newRow("100%") << 96 << "1" << "1440 x 810" << "1440 x 810";
        QTest::newRow("125%, rounded down") << 120 << "1" << "1440 x 810" << "1440 x 810";
        QTest::newRow("150%, rounded up") << 144 << "2" << "720 x 405" << "1440 x 810";
        QTest::newRow("200%") << 192 << "2" << "720 x 405" << "1440 x 810";
    }
    void scaleIsWholeAndWindowIsSixtyPercent()
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        // Qt 5's offscreen platform has one fixed 100-dpi screen and takes no other.
        QSKIP("needs Qt 6's offscreen platform, which can be given a screen");
#else
        QFETCH(int, dpi);
        QFETCH(QString, scale);
        QFETCH(QString, logical);
        QFETCH(QString, physical);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("{\"screens\": [{\"name\": \"hidpi\", \"x\": 0, \"y\": 0, \"width\": 2400, "
                                  "\"height\": 1350, \"logicalDpi\": %1, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                       .arg(dpi)
                       .toUtf8());
        file.close();

        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/vr520x-tool");
        QVERIFY2(QFileInfo(program).isExecutable(), "build the vr520x-tool target");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_SCALE_FACTOR_ROUNDING_POLICY",
                                 "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"})
            env.remove(QString::fromLatin1(name));
        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(program, QStringList());
        QVERIFY(tool.waitForStarted());

        // The window is sized as it opens; the tool then runs until closed.
        QByteArray output;
        QElapsedTimer waited;
        waited.start();
        while (!output.contains("Window Physical Size:") && tool.state() == QProcess::Running
               && waited.elapsed() < 30000) {
            tool.waitForReadyRead(1000);
            output += tool.readAll();
        }
        tool.kill();
        tool.waitForFinished();
        output += tool.readAll();

        const QString log = QString::fromUtf8(output);
        QVERIFY2(log.contains(QStringLiteral("[DEBUG] scale is: ") + scale + QLatin1Char('\n')), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("[DEBUG] Window Logical Size: ") + logical + QLatin1Char('\n')),
                 qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("[DEBUG] Window Physical Size: ") + physical + QLatin1Char('\n')),
                 qPrintable(log));
#endif
    }
};

QTEST_GUILESS_MAIN(HighDpiTest)
#include "tst_highdpi.moc"
