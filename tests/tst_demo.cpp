// Demo mode: the real window, offscreen, against the simulator that the tool
// serves itself, driven through its buttons, dialogs and file dialogs; the
// fault texts of --demo-fault; the tool's command line.
#include "app/demomode.h"
#include "app/programmingtool.h"
#include "app/toolssettings.h"
#include "imagebytes.h"
#include "sim/callboxsim.h"
#include "findchild.h"
#include "modalcloser.h"
#include "otherworkingfolder.h"
#include "usercache.h"
#include "signalvalues.h"
#include "tonewav.h"
#include "ui/apppaths.h"
#include "windowfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <csignal>
#include <memory>

#include <signal.h>
#include <sys/types.h>

namespace {
constexpr int kWaitMs = 15000; // upper bound for a job and its 3-second result page
const QString kEnglishTitle = QStringLiteral(" | VR520X Programming Tool");
const QString kFrenchTitle = QStringLiteral(" | Outil de programmation VR520X");
const QString kDemoMark = QStringLiteral(" (demo)");




} // namespace

class DemoTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DemoMode> m_demo;
    std::unique_ptr<WindowFixture> m_fixture; // its window lists the demo's ports
    QTemporaryDir m_files;
    QString m_nextFile;  // what the next file dialog chooses
    QStringList m_boxes; // "title|text" of every message box, each pressed OK

    WindowFixture &f() { return *m_fixture; }
    ProgrammingTool &w() { return f().window(); }
    int currentPage() { return f().currentPage(); }
    QWidget *page(int index) { return f().page(index); }

    // As main() does: the demo first, then the window.
    void startDemo(const QStringList &faults = QStringList())
    {
        m_demo = std::make_unique<DemoMode>();
        for (const QString &fault : faults)
            QVERIFY(m_demo->addFault(fault));
        QVERIFY(m_demo->start());
        ToolSeams seams; // the serial time limits of the real tool
        seams.ports = m_demo->portLister();
        m_fixture = std::make_unique<WindowFixture>();
        f().open(seams);
        m_demo->showIn(&w());
        w().show();
    }

    // Answers every modal window once: message boxes with OK, file dialogs
    // with m_nextFile, notices with their confirm button.
    void answerModals()
    {
        auto handled = std::make_shared<QPointer<QWidget>>();
        f().setModalAction([this, handled](QWidget *modal) {
            if (*handled == modal)
                return;
            *handled = modal;
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                m_boxes.append(box->windowTitle() + QLatin1Char('|') + box->text());
                box->buttons().first()->click();
            } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                files->selectFile(m_nextFile);
                static_cast<QDialog *>(files)->accept(); // public there
            } else {
                child<QPushButton>(*modal, "ConfirmButton")->click();
            }
        });
    }

    // "Read to Configure" with "Auto Select Com" on the Home page.
    void readToConfigure()
    {
        if (currentPage() != 0)
            child<QPushButton>(w(), "pushButtonHome")->click();
        QComboBox *ports = child<QComboBox>(*page(0), "ComPortBox");
        ports->setCurrentIndex(0);
        child<QPushButton>(*page(0), "ReadConfigureButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), 1, kWaitMs);
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_files.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        f.write(bytes);
        return path;
    }

    QString shownName() { return child<QLineEdit>(*page(1), "CbNameLineEdit")->text(); }

private Q_SLOTS:
    void initTestCase()
    {
        if (!DemoMode::available())
            QSKIP("this build has no demo mode");
        QVERIFY(m_files.isValid());
        QVERIFY2(QFile::exists(QStringLiteral("translations/i18n_fr.qm")), "run from the build's bin folder");
    }

    void init() { m_boxes.clear(); }

    void cleanup()
    {
        m_fixture.reset();
        m_demo.reset();
        AppPaths::setBaseDirOverride(QString());
    }

    // The simulator is one more port, known as the call box; it goes with
    // the demo.
    void simulatorListedAsTheCallBox()
    {
        startDemo();
        const QString port = m_demo->portName();
        QVERIFY2(port.startsWith(QStringLiteral("/dev/")), qPrintable(port));
        QComboBox *ports = child<QComboBox>(*page(0), "ComPortBox");
        QCOMPARE(ports->itemText(0), QStringLiteral("Auto Select Com"));
        QCOMPARE(ports->itemText(ports->count() - 1), port);
        QCOMPARE(ports->count(), systemSerialPorts().size() + 2);

        QCOMPARE(w().windowTitle(), kEnglishTitle + kDemoMark);
        auto *status = child<QLabel>(w(), "DemoStatusLabel");
        QVERIFY(status->isVisible());
        QVERIFY(w().statusBar()->isAncestorOf(status));
        QCOMPARE(status->text(), QStringLiteral("Demo mode: the call box is simulated on %1. No real call box is "
                                                "involved.")
                                     .arg(port));

        m_fixture.reset();
        m_demo.reset();
        for (const SerialPortEntry &entry : systemSerialPorts())
            QVERIFY(entry.portName != port);
    }

    // A language change sets the form's title again; the mark must come back
    // once, also when the catalogue is missing and the title stays.
    void titleKeepsTheDemoMark_data()
    {
        QTest::addColumn<QList<int>>("languages");
        QTest::addColumn<bool>("lastCatalogueMissing");
        QTest::addColumn<QString>("title");
        QTest::newRow("French") << QList<int>{1} << false << kFrenchTitle;
        QTest::newRow("French, then English") << QList<int>{1, 0} << false << kEnglishTitle;
        QTest::newRow("French, then a missing catalogue") << QList<int>{1, 3} << true << kFrenchTitle;
    }
    void titleKeepsTheDemoMark()
    {
        QFETCH(QList<int>, languages);
        QFETCH(bool, lastCatalogueMissing);
        QFETCH(QString, title);
        startDemo();
        answerModals();
        auto *settings = w().findChild<ToolsSettings *>();
        QVERIFY(settings);
        QTemporaryDir emptyInstall;
        std::unique_ptr<OtherWorkingFolder> elsewhere;
        for (int i = 0; i < languages.size(); ++i) {
            if (lastCatalogueMissing && i == languages.size() - 1) {
                AppPaths::setBaseDirOverride(emptyInstall.path());
                elsewhere = std::make_unique<OtherWorkingFolder>();
            }
            Q_EMIT settings->languageSettingSaved(uchar(languages[i]));
            QCoreApplication::sendPostedEvents(); // the language change reaches the window
        }
        QCOMPARE(m_boxes.size(), lastCatalogueMissing ? 1 : 0);
        // The mark speaks the language the interface is in now.
        QCOMPARE(w().windowTitle(), title + QCoreApplication::translate("DemoMode", " (demo)"));
        QVERIFY(child<QLabel>(w(), "DemoStatusLabel")->text().contains(m_demo->portName()));
    }

    // The main job end to end with nothing replaced but the simulator's
    // place: read, deploy an edited name, read it back, update the software
    // and upload a message, each through the window's own controls.
    void wholeJobThroughTheWindow()
    {
        OtherWorkingFolder elsewhere;
        OwnUserCache cache;
        startDemo();
        answerModals();
        CallboxSim *sim = m_demo->simulator();

        readToConfigure();
        QCOMPARE(shownName(), QStringLiteral("CB Unnamed"));
        QCOMPARE(child<QLabel>(*page(1), "CbSnidLabel")->text(), QStringLiteral("VR520X - VR520X2406000123"));
        QVERIFY(!child<QPushButton>(w(), "pushButtonConfigure")->isHidden());

        // Deploy an edited name.
        QLineEdit *name = child<QLineEdit>(*page(1), "CbNameLineEdit");
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Demo Box 7"));
        QCOMPARE(name->text(), QStringLiteral("Demo Box 7"));
        child<QPushButton>(*page(1), "DeploySettingButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), 6, kWaitMs);
        QCOMPARE(sim->record().mid(CallboxSim::kSettingsSize, 11), QByteArray("Demo Box 7\0", 11));

        // A second read shows what was deployed.
        readToConfigure();
        QCOMPARE(shownName(), QStringLiteral("Demo Box 7"));

        // A 3 KiB software image, with its progress.
        const QByteArray image = imageOf(3 * 1024);
        m_nextFile = writeFile(QStringLiteral("demo.bin"), image);
        QSignalSpy progress(child<QProgressBar>(*page(3), "UpdatingProgressBar"), &QProgressBar::valueChanged);
        child<QPushButton>(*page(1), "UpdateSoftButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), 5, kWaitMs);
        QCOMPARE(sim->image(), image);
        QCOMPARE(progressValues(progress), (QList<int>{33, 66, 100, 0}));

        // An assurance message, converted and uploaded into the first slot.
        readToConfigure();
        m_nextFile = writeFile(QStringLiteral("tone.wav"), toneWav(8000, 1000));
        child<QPushButton>(*page(1), "SelectAssurButton")->click();
        QCOMPARE(child<QLineEdit>(*page(1), "AssurNameLineEdit")->text(), QStringLiteral("tone.wav"));
        QFile converted(OwnUserCache::converted(QStringLiteral("tonefromwav.wav")));
        QVERIFY(converted.open(QIODevice::ReadOnly));
        const QByteArray wav = converted.readAll();
        child<QPushButton>(*page(1), "UploadAssurButton")->click(); // returns when the dialog has closed
        QCOMPARE(sim->audio(0).left(44), wav.left(44));
        QCOMPARE(sim->audio(0).mid(256), wav.mid(44));

        QCOMPARE(m_boxes, QStringList());
        QCOMPARE(currentPage(), 1);
    }

    // A trainer's fault shows the failure as the user would meet it.
    void faultShowsAFailedUpdate_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("pageAfter");
        QTest::newRow("second packet refused")
            << QStringLiteral("C6:2:nack") << QStringLiteral("Warning|The call box refused the software.")
            << 1; // back to the configure page, to try again
        // A dropped link takes the port away, as a pulled cable does.
        QTest::newRow("link dropped") << QStringLiteral("C6:2:drop")
                                      << QStringLiteral("Warning|USB-C has been unplugged.\nThe software update did "
                                                        "not finish. Connect the call box and start the update again.")
                                      << 0;
    }
    void faultShowsAFailedUpdate()
    {
        QFETCH(QString, fault);
        QFETCH(QString, box);
        QFETCH(int, pageAfter);
        startDemo({fault});
        answerModals();
        readToConfigure();
        const QByteArray image = imageOf(3 * 1024);
        m_nextFile = writeFile(QStringLiteral("demo.bin"), image);
        child<QPushButton>(*page(1), "UpdateSoftButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes, QStringList{box}, kWaitMs);
        QCOMPARE(currentPage(), pageAfter);
        QTest::qWait(3500); // no result page follows
        QCOMPARE(currentPage(), pageAfter);
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_demo->simulator()->image(), image.left(1024)); // the first packet only
    }

    // The text form of a fault, shared by --demo-fault and callbox-sim --fault.
    void faultText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("nth");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("raw");
        using F = CallboxSim::Fault;
        QTest::newRow("nack") << "C6:2:nack" << true << 0xC6 << 2 << int(F::Nack) << 0 << QByteArray();
        QTest::newRow("any, every one") << "any:0:dribble:5" << true << 0 << 0 << int(F::Dribble) << 5 << QByteArray();
        QTest::newRow("type value in hex") << "c0:1:other-type:F1" << true << 0xC0 << 1 << int(F::OtherType) << 0xF1
                                           << QByteArray();
        QTest::newRow("raw bytes") << "F0:1:raw:68030086" << true << 0xF0 << 1 << int(F::Raw) << 0
                                   << QByteArray::fromHex("68030086");
        QTest::newRow("drop") << "C4:1:drop:3" << true << 0xC4 << 1 << int(F::DropLink) << 3 << QByteArray();
        QTest::newRow("raw without bytes") << "F0:1:raw" << false << 0 << 0 << 0 << 0 << QByteArray();
        QTest::newRow("unknown action") << "C6:2:explode" << false << 0 << 0 << 0 << 0 << QByteArray();
        QTest::newRow("type 0") << "0:1:nack" << false << 0 << 0 << 0 << 0 << QByteArray();
        QTest::newRow("type beyond a byte") << "100:1:nack" << false << 0 << 0 << 0 << 0 << QByteArray();
        QTest::newRow("negative count") << "C6:-1:nack" << false << 0 << 0 << 0 << 0 << QByteArray();
        QTest::newRow("decimal value not a number") << "C6:1:dribble:x" << false << 0 << 0 << 0 << 0 << QByteArray();
        QTest::newRow("too few parts") << "C6:2" << false << 0 << 0 << 0 << 0 << QByteArray();
        QTest::newRow("too many parts") << "C6:2:split:1:2" << false << 0 << 0 << 0 << 0 << QByteArray();
    }
    void faultText()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        CallboxSim::Fault fault;
        QCOMPARE(CallboxSim::parseFault(text, &fault), ok);
        QCOMPARE(DemoMode().addFault(text), ok);
        if (!ok)
            return;
        QFETCH(int, type);
        QFETCH(int, nth);
        QFETCH(int, action);
        QFETCH(int, value);
        QFETCH(QByteArray, raw);
        QCOMPARE(int(fault.onType), type);
        QCOMPARE(fault.nth, nth);
        QCOMPARE(int(fault.action), action);
        QCOMPARE(fault.value, value);
        QCOMPARE(fault.raw, raw);
    }

    // A request to stop from outside, sent to the real tool in demo mode:
    // a running update stops as "Stop and Close" stops it, logged with the
    // signal's name, and the tool exits 0 within a second; with nothing
    // running it exits at once. A module loaded into the tool drives its
    // window and says when the update is under way.
    void stopSignal_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("logged"); // empty: no transfer to cancel
        QTest::newRow("SIGTERM mid-update") << "update" << int(SIGTERM) << "[WARNING] transfer cancelled: SIGTERM";
        QTest::newRow("SIGINT mid-update") << "update" << int(SIGINT) << "[WARNING] transfer cancelled: SIGINT";
        QTest::newRow("SIGTERM with nothing running") << "idle" << int(SIGTERM) << QString();
    }
    void stopSignal()
    {
        QFETCH(QString, drive);
        QFETCH(int, signal);
        QFETCH(QString, logged);
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/vr520x-tool");
        const QString driver = QCoreApplication::applicationDirPath() + QStringLiteral("/libvr520x-demodriver.so");
        QVERIFY2(QFileInfo(program).isExecutable(), "build the vr520x-tool target");
        QVERIFY2(QFileInfo::exists(driver), "build the vr520x-demodriver target");

        // 60,000 bytes, each reply a byte every 20 ms: the update takes seconds.
        const QString image = writeFile(QStringLiteral("stop.bin"), imageOf(60000));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), driver);
        environment.insert(QStringLiteral("VR520X_DRIVE"), drive);
        environment.insert(QStringLiteral("VR520X_DRIVE_IMAGE"), image);
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(program, {QStringLiteral("--demo-fault"), QStringLiteral("C6:0:dribble:20")});
        QVERIFY(tool.waitForStarted());
        QString output;
        const QString stage = drive == QLatin1String("update") ? QStringLiteral("driver: updating")
                                                                : QStringLiteral("driver: ready");
        QElapsedTimer waited;
        waited.start();
        while (!output.contains(stage) && tool.state() == QProcess::Running && waited.elapsed() < 30000) {
            tool.waitForReadyRead(1000);
            output += QString::fromLocal8Bit(tool.readAll());
        }
        QVERIFY2(output.contains(stage), qPrintable(output.right(1500)));

        QElapsedTimer stopping;
        stopping.start();
        QCOMPARE(::kill(pid_t(tool.processId()), signal), 0);
        QVERIFY(tool.waitForFinished(5000));
        const qint64 took = stopping.elapsed();
        output += QString::fromLocal8Bit(tool.readAll());
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), 0);
        QVERIFY2(took < 1000, qPrintable(QString::number(took)));
        QVERIFY2(!output.contains(QStringLiteral("driver: unexpected box")), qPrintable(output));
        if (logged.isEmpty())
            QVERIFY2(!output.contains(QStringLiteral("transfer cancelled")), qPrintable(output));
        else
            QVERIFY2(output.contains(logged), qPrintable(output));
        QVERIFY(!output.contains(QStringLiteral("end update software success")));
    }

    // Play on a message card of the running tool: the driver chooses its
    // tone through the card's file dialog and presses Play. The media back
    // end the package depends on must move the player's position, and the
    // preview must end on its own with the card ready again; a player that
    // cannot play shows its reason on the card, which the driver passes on.
    void previewPlaysInTheRunningTool()
    {
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/vr520x-tool");
        const QString driver = QCoreApplication::applicationDirPath() + QStringLiteral("/libvr520x-demodriver.so");
        QVERIFY2(QFileInfo(program).isExecutable(), "build the vr520x-tool target");
        QVERIFY2(QFileInfo::exists(driver), "build the vr520x-demodriver target");
        // This tool converts into a cache of its own.
        OwnUserCache cache;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), driver);
        environment.insert(QStringLiteral("VR520X_DRIVE"), QStringLiteral("play"));
        environment.remove(QStringLiteral("VR520X_DRIVE_IMAGE"));
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(program, {QStringLiteral("--demo")});
        QVERIFY(tool.waitForStarted());
        // The page's own limits end a preview within seconds of a one-second tone.
        const bool finished = tool.waitForFinished(60000);
        if (!finished) {
            tool.kill();
            tool.waitForFinished(5000);
        }
        const QString output = QString::fromLocal8Bit(tool.readAll());
        // What the driver and the player said, without the serial traffic.
        const QString said = output.split(QLatin1Char('\n'))
                                 .filter(QRegularExpression(QStringLiteral("^driver: |WARNING|CRITICAL|preview")))
                                 .join(QLatin1Char('\n'));
        QVERIFY2(finished, qPrintable(said));
        QVERIFY2(output.contains(QStringLiteral("driver: playing")), qPrintable(said));
        QVERIFY2(output.contains(QStringLiteral("driver: played")), qPrintable(said));
        QVERIFY2(!output.contains(QStringLiteral("driver: play-failed")), qPrintable(said));
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), 0);
    }

    // The tool's own command line; none of these rows but the last opens a
    // window, and --help and --version need no display at all.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output"); // standard output and error together
        QTest::newRow("version") << QStringList{"--version"} << true << 0 << QStringLiteral("vr520x-tool 1.0");
        QTest::newRow("version, no display") << QStringList{"--version"} << false << 0
                                             << QStringLiteral("vr520x-tool 1.0");
        QTest::newRow("help names the demo options")
            << QStringList{"--help"} << true << 0 << QStringLiteral("--demo-fault <fault>");
        QTest::newRow("help, no display") << QStringList{"--help"} << false << 0 << QStringLiteral("--demo-fault <fault>");
        QTest::newRow("-h, no display") << QStringList{"-h"} << false << 0 << QStringLiteral("Usage: ");
        QTest::newRow("unknown fault") << QStringList{"--demo", "--demo-fault", "C6:2:explode"} << true << 1
                                       << QStringLiteral("Unknown demo fault \"C6:2:explode\": expected "
                                                         "TYPE:NTH:ACTION[:VALUE], for example C6:2:nack.");
        QTest::newRow("unknown fault lists the actions")
            << QStringList{"--demo-fault", "C6:2:explode"} << true << 1
            << QStringLiteral("ACTION is one of: nack, other-type, wrong-start, bad-crc, wrong-index, raw, silence, lost, "
                              "drop, dribble, split, trickle.");
        QTest::newRow("quit after a time that is no number")
            << QStringList{"--quit-after", "soon"} << true << 1
            << QStringLiteral("--quit-after takes a number of milliseconds.");
        // What the start-up benchmark runs: the window opens and ends by itself.
        QTest::newRow("quit after 300 ms") << QStringList{"--quit-after", "300"} << true << 0
                                           << QStringLiteral("scale is:");
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/vr520x-tool");
        QVERIFY2(QFileInfo(program).isExecutable(), "build the vr520x-tool target");
        QProcess tool;
        if (!display) {
            // As on a terminal without any: no platform chosen, no X display.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
                environment.remove(QString::fromLatin1(name));
            tool.setProcessEnvironment(environment);
        }
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(program, arguments);
        QVERIFY(tool.waitForFinished(30000));
        const QString text = QString::fromLocal8Bit(tool.readAll());
        QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tool.exitCode(), exitCode);
        QVERIFY2(text.contains(output), qPrintable(text));
    }
};

QTEST_MAIN(DemoTest)
#include "tst_demo.moc"
