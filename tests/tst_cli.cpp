// vr520x-cli as a script or a factory line runs it: the program itself,
// against the call box simulator over a pseudo-terminal, checked by its exit
// code, its JSON Lines and the bytes the simulator received.
#include "config/callboxrecord.h"
#include "config/messageaudio.h"
#include "config/settingsfile.h"
#include "protocol/frame.h"
#include "protocol/seriallink.h"
#include "imagebytes.h"
#include "sim/callboxsim.h"
#include "tonewav.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

using Fault = CallboxSim::Fault;
Q_DECLARE_METATYPE(Fault)

namespace {
constexpr int kRunMs = 30000;


CallboxCfg fleetSettings()
{
    CallboxCfg cfg = CallboxRecord::factoryDefault();
    cfg.ucMode = 1;
    cfg.ucChannel = 4;
    cfg.ucVolume = 6;
    cfg.ucCycleDelay = 60;
    cfg.usProfileId = 2024;
    CallboxRecord::setName(cfg, QStringLiteral("Gate 3"));
    return cfg;
}

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QList<QJsonObject> events; // standard output as JSON Lines, when every line is one object
    bool jsonLines = true;
    qint64 ms = 0;

    QJsonObject last(const QString &event) const
    {
        for (auto it = events.crbegin(); it != events.crend(); ++it) {
            if (it->value(QStringLiteral("event")).toString() == event)
                return *it;
        }
        return QJsonObject();
    }
};
} // namespace

class CliTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<CallboxSim> m_sim;
    QTemporaryDir m_files;

    static QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/vr520x-cli"); }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_files.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    static Run finish(QProcess &process, const QElapsedTimer &clock)
    {
        Run run;
        if (!process.waitForFinished(kRunMs))
            process.kill();
        process.waitForFinished(2000);
        run.ms = clock.elapsed();
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        const QList<QByteArray> lines = run.out.split('\n');
        for (const QByteArray &line : lines) {
            if (line.isEmpty())
                continue;
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
            if (error.error != QJsonParseError::NoError || !doc.isObject()) {
                run.jsonLines = false;
                continue;
            }
            run.events.append(doc.object());
        }
        return run;
    }

    static Run run(const QStringList &arguments)
    {
        QProcess process;
        QElapsedTimer clock;
        clock.start();
        process.start(program(), arguments);
        return finish(process, clock);
    }

    // What the command line wrote to today's log files beside it, the same
    // files the window writes.
    static QString todaysLog()
    {
        const QDir logs(QCoreApplication::applicationDirPath() + QStringLiteral("/log"));
        QString text;
        const QStringList files = logs.entryList(
            {QStringLiteral("app_%1_*.log").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")))},
            QDir::Files, QDir::Name);
        for (const QString &name : files) {
            QFile file(logs.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }

    QStringList onSim(const QStringList &arguments) const
    {
        return QStringList{QStringLiteral("--port"), m_sim->portName(), QStringLiteral("--json")} + arguments;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(program()).isExecutable(), "build the vr520x-cli target");
        QVERIFY(m_files.isValid());
    }

    void init()
    {
        m_sim = std::make_unique<CallboxSim>();
        QVERIFY(m_sim->start());
    }

    void cleanup() { m_sim.reset(); }

    void readPrintsSettingsSerialAndVersion()
    {
        const CallboxCfg cfg = CallboxRecord::forDeploy(fleetSettings(), 2);
        m_sim->setRecord(CallboxRecord::bytes(cfg));
        const QString out = m_files.filePath(QStringLiteral("read.json"));
        const Run r = run(onSim({QStringLiteral("read"), QStringLiteral("--out"), out}));
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.jsonLines);
        QCOMPARE(r.events.first().value(QStringLiteral("event")).toString(), QStringLiteral("start"));
        QCOMPARE(r.events.first().value(QStringLiteral("action")).toString(), QStringLiteral("read"));
        QCOMPARE(r.events.first().value(QStringLiteral("port")).toString(), m_sim->portName());
        const QJsonObject done = r.last(QStringLiteral("done"));
        QCOMPARE(done.value(QStringLiteral("result")).toString(), QStringLiteral("ok"));
        QCOMPARE(done.value(QStringLiteral("serial")).toString(),
                 QString::fromLatin1(CallboxSim::defaultSerial().constData()).trimmed());
        QCOMPARE(done.value(QStringLiteral("version")).toString(),
                 QStringLiteral("vr") + QString::fromLatin1(CallboxSim::defaultVersion().constData()).trimmed());
        // The settings object and the file are the window's settings file of this record.
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes, SettingsFile::write(cfg));
        QCOMPARE(done.value(QStringLiteral("settings")).toObject(), QJsonDocument::fromJson(bytes).object());
        QCOMPARE(m_sim->received().first(), QByteArray::fromHex("680300C086"));
        QVERIFY(todaysLog().contains(QStringLiteral("[INFO] end read cfg success")));
    }

    void readWithoutJsonWritesTheSettingsFileToStandardOutput()
    {
        m_sim->setRecord(CallboxRecord::bytes(CallboxRecord::forDeploy(fleetSettings(), 0)));
        const Run r = run({QStringLiteral("--port"), m_sim->portName(), QStringLiteral("read")});
        QCOMPARE(r.exitCode, 0);
        const SettingsFile::Result back = SettingsFile::read(r.out);
        QVERIFY2(back.ok(), qPrintable(back.problem));
        QVERIFY(r.err.contains("Serial number: "));
        QVERIFY(r.err.contains("Software version: vr"));
    }

    void deployAppliesTheFileToTheCallBox_data()
    {
        QTest::addColumn<QStringList>("language");
        QTest::addColumn<int>("languageId");
        QTest::newRow("the call box's own language") << QStringList() << 3;
        QTest::newRow("--language fr") << QStringList{QStringLiteral("--language"), QStringLiteral("fr")} << 1;
    }

    void deployAppliesTheFileToTheCallBox()
    {
        QFETCH(QStringList, language);
        QFETCH(int, languageId);
        CallboxCfg before = CallboxRecord::factoryDefault();
        before.ucLangId = 3;
        m_sim->setRecord(CallboxRecord::bytes(before));
        const QString file = writeFile(QStringLiteral("fleet.json"), SettingsFile::write(fleetSettings()));
        const Run r = run(onSim(QStringList{QStringLiteral("deploy"), file} + language));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(m_sim->record().toHex(' '),
                 CallboxRecord::bytes(CallboxRecord::forDeploy(fleetSettings(), quint8(languageId))).toHex(' '));
        QStringList actions;
        for (const QJsonObject &event : r.events) {
            if (event.value(QStringLiteral("event")).toString() == QLatin1String("done"))
                actions << event.value(QStringLiteral("action")).toString();
        }
        QCOMPARE(actions, (QStringList{QStringLiteral("read"), QStringLiteral("deploy")}));
    }

    void updateSendsTheImage()
    {
        const QByteArray image = imageOf(5000);
        const Run r = run(onSim({QStringLiteral("update"), writeFile(QStringLiteral("sw.bin"), image)}));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(m_sim->image(), image);
        QList<int> percents;
        for (const QJsonObject &event : r.events) {
            if (event.value(QStringLiteral("event")).toString() == QLatin1String("progress"))
                percents << event.value(QStringLiteral("percent")).toInt();
        }
        QVERIFY(!percents.isEmpty());
        QCOMPARE(percents.last(), 100);
    }

    void uploadConvertsAndFillsTheSlot()
    {
        const QString source = writeFile(QStringLiteral("radio.wav"), toneWav(22050, 1000));
        const QString expected = m_files.filePath(QStringLiteral("expected.wav"));
        QCOMPARE(int(MessageAudio::convert(source, expected)), int(MessageAudio::Problem::None));
        QFile converted(expected);
        QVERIFY(converted.open(QIODevice::ReadOnly));
        const QByteArray wav = converted.readAll();
        const Run r = run(onSim({QStringLiteral("upload"), QStringLiteral("radio"), source, QStringLiteral("--language"),
                                 QStringLiteral("es")}));
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(m_sim->audio(3 * 2 + 1), wav.left(44) + QByteArray(212, '\0') + wav.mid(44));
    }

    // Each fault kind ends in its exit code and its done event; nothing is
    // sent for an input that is refused.
    void faults_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QList<Fault>>("faults");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("sends");

        const QString image = writeFile(QStringLiteral("fault.bin"), imageOf(3000));
        QTest::newRow("refused") << QStringList{QStringLiteral("update"), image}
                                 << QList<Fault>{Fault(Frame::kAppData, 2, Fault::Nack)} << 1 << QStringLiteral("link")
                                 << true;
        QTest::newRow("silence") << QStringList{QStringLiteral("read")}
                                 << QList<Fault>{Fault(Frame::kAppCfg, 1, Fault::Silence)} << 1
                                 << QStringLiteral("link") << true;
        QTest::newRow("dropped link") << QStringList{QStringLiteral("update"), image}
                                      << QList<Fault>{Fault(Frame::kAppData, 2, Fault::DropLink)} << 6
                                      << QStringLiteral("device-removed") << true;
        QTest::newRow("invalid settings file")
            << QStringList{QStringLiteral("deploy"),
                           writeFile(QStringLiteral("bad.json"), QByteArrayLiteral("{\"format\":\"other\"}"))}
            << QList<Fault>{} << 4 << QStringLiteral("file") << false;
        QTest::newRow("missing image") << QStringList{QStringLiteral("update"), m_files.filePath(QStringLiteral("no.bin"))}
                                       << QList<Fault>{} << 4 << QStringLiteral("file") << false;
        QTest::newRow("unconvertible audio")
            << QStringList{QStringLiteral("upload"), QStringLiteral("battery"),
                           writeFile(QStringLiteral("noise.mp3"), imageOf(4000)), QStringLiteral("--language"),
                           QStringLiteral("en")}
            << QList<Fault>{} << 4 << QStringLiteral("file") << false;
        QTest::newRow("audio too long")
            << QStringList{QStringLiteral("upload"), QStringLiteral("assurance"),
                           writeFile(QStringLiteral("long.wav"), toneWav(11025, 12000)), QStringLiteral("--language"),
                           QStringLiteral("en")}
            << QList<Fault>{} << 4 << QStringLiteral("file") << false;
        QTest::newRow("unknown command") << QStringList{QStringLiteral("flash")} << QList<Fault>{} << 2
                                         << QStringLiteral("usage") << false;
        QTest::newRow("unknown option") << QStringList{QStringLiteral("read"), QStringLiteral("--fast")}
                                        << QList<Fault>{} << 2 << QStringLiteral("usage") << false;
        QTest::newRow("missing argument") << QStringList{QStringLiteral("update")} << QList<Fault>{} << 2
                                          << QStringLiteral("usage") << false;
        QTest::newRow("unknown message kind")
            << QStringList{QStringLiteral("upload"), QStringLiteral("alarm"), image} << QList<Fault>{} << 2
            << QStringLiteral("usage") << false;
    }

    void faults()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QList<Fault>, faults);
        QFETCH(int, exitCode);
        QFETCH(QString, cause);
        QFETCH(bool, sends);
        for (const Fault &fault : faults)
            m_sim->addFault(fault);
        const Run r = run(onSim(arguments));
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY(r.jsonLines);
        const QJsonObject done = r.last(QStringLiteral("done"));
        QCOMPARE(done.value(QStringLiteral("result")).toString(), QStringLiteral("failed"));
        QCOMPARE(done.value(QStringLiteral("cause")).toString(), cause);
        QVERIFY(!done.value(QStringLiteral("message")).toString().isEmpty());
        QCOMPARE(!m_sim->received().isEmpty(), sends);
        QVERIFY(!r.err.isEmpty()); // one line for people too
    }

    // A port that can't be opened is told by why: the user may not use it,
    // another program holds it, or it isn't there. Each has its own cause,
    // sentence and exit code, and a port named by the user fails at once.
    void openErrors_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("message"); // %1: the port
        QTest::newRow("permission") << QStringLiteral("permission") << 7 << QStringLiteral("permission")
                                    << QStringLiteral("You may not use %1. Install the tool's package (it grants "
                                                      "access), or add your user to the group dialout and log in "
                                                      "again.");
        QTest::newRow("busy") << QStringLiteral("busy") << 5 << QStringLiteral("port-busy")
                              << QStringLiteral("The call box port is in use by another program. Close that program "
                                                "and try again.");
        QTest::newRow("missing") << QStringLiteral("missing") << 3 << QStringLiteral("no-device")
                                 << QStringLiteral("Reading the call box configuration failed. Check the USB-C "
                                                   "connection and try again.");
    }
    void openErrors()
    {
        QFETCH(QString, how);
        QFETCH(int, exitCode);
        QFETCH(QString, cause);
        QFETCH(QString, message);
        QString port = m_sim->portName();
        std::unique_ptr<QSerialPort> other;
        QProcess process;
        QString program = CliTest::program();
        QStringList arguments;
        QTemporaryDir home; // an unprivileged user's log goes there
        QVERIFY(home.isValid());
        if (how == QLatin1String("permission")) {
            // A port whose device file nobody may open; root may open anything,
            // so then the command line runs as the user nobody.
            QVERIFY(QFile::setPermissions(port, QFileDevice::Permissions()));
            if (::geteuid() == 0) {
                QVERIFY(QFile::setPermissions(home.path(), QFileDevice::Permissions(QFlag(0x7777))));
                const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
                if (setpriv.isEmpty())
                    QSKIP("running as root without setpriv: no way to be refused");
                arguments = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                        QStringLiteral("--clear-groups"), QStringLiteral("--"), program};
                program = setpriv;
            }
        } else if (how == QLatin1String("busy")) {
            QSerialPort::SerialPortError error = QSerialPort::UnknownError;
            other = openCallboxPort(port, &error);
            QVERIFY(other);
        } else {
            port = QStringLiteral("/dev/no-call-box-here");
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        process.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        process.start(program, arguments + QStringList{QStringLiteral("--port"), port, QStringLiteral("--json"),
                                                       QStringLiteral("read")});
        const Run r = finish(process, clock);
        QVERIFY2(r.exitCode == exitCode, r.err.constData());
        const QJsonObject done = r.last(QStringLiteral("done"));
        QCOMPARE(done.value(QStringLiteral("cause")).toString(), cause);
        QCOMPARE(done.value(QStringLiteral("message")).toString(), message.arg(port));
        QVERIFY(m_sim->received().isEmpty());
        // A port the user named is not waited for.
        QVERIFY2(r.ms < 10000, qPrintable(QString::number(r.ms)));
    }

    void noCallBox_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no port given, none listed") << QStringList{QStringLiteral("--json"), QStringLiteral("read")};
        QTest::newRow("a port that isn't there")
            << QStringList{QStringLiteral("--json"), QStringLiteral("--port"), QStringLiteral("/dev/no-call-box-here"),
                           QStringLiteral("read")};
    }

    void noCallBox()
    {
        QFETCH(QStringList, arguments);
        const Run r = run(arguments);
        QCOMPARE(r.exitCode, 3);
        QCOMPARE(r.last(QStringLiteral("done")).value(QStringLiteral("cause")).toString(), QStringLiteral("no-device"));
    }

    // Ctrl-C and SIGTERM cancel the running transfer: exit 130 within a
    // second, "transfer cancelled" with the signal's name in the log.
    void interruptedUpdateExits130_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("name");
        QTest::newRow("SIGTERM") << int(SIGTERM) << QStringLiteral("SIGTERM");
        QTest::newRow("SIGINT (Ctrl-C)") << int(SIGINT) << QStringLiteral("SIGINT");
    }

    void interruptedUpdateExits130()
    {
        QFETCH(int, signal);
        QFETCH(QString, name);
        m_sim->addFault(Fault(Frame::kAppData, 0, Fault::Dribble, 5)); // a slow link
        QProcess process;
        process.start(program(), onSim({QStringLiteral("update"), writeFile(QStringLiteral("big.bin"), imageOf(60000))}));
        QByteArray out;
        QVERIFY(QTest::qWaitFor(
            [&] {
                out += process.readAllStandardOutput();
                return out.contains("\"progress\"");
            },
            kRunMs));
        QElapsedTimer stop;
        stop.start();
        QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
        QVERIFY(process.waitForFinished(5000));
        QVERIFY2(stop.elapsed() < 1000, qPrintable(QString::number(stop.elapsed())));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);
        out += process.readAllStandardOutput();
        QVERIFY(out.contains("\"result\":\"cancelled\""));
        QVERIFY(m_sim->image().size() < 60000);
        QVERIFY2(todaysLog().contains(QStringLiteral("[WARNING] transfer cancelled: ") + name),
                 qPrintable(todaysLog().right(2000)));
    }

    void demoListsAndProvisions()
    {
        const Run ports = run({QStringLiteral("--demo"), QStringLiteral("ports")});
        QCOMPARE(ports.exitCode, 0);
        QVERIFY(ports.out.startsWith("/dev/"));

        writeFile(QStringLiteral("fleet.json"), SettingsFile::write(fleetSettings()));
        const QString profile = writeFile(
            QStringLiteral("profile.json"),
            QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                              "\"language\":\"fr\",\"names\":{\"pattern\":\"Lobby {n}\",\"start\":7,\"digits\":2}}"));
        const Run r = run({QStringLiteral("--demo"), QStringLiteral("--json"), QStringLiteral("provision"), profile,
                           QStringLiteral("--count"), QStringLiteral("1")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.jsonLines);
        QCOMPARE(r.events.first().value(QStringLiteral("event")).toString(), QStringLiteral("waiting"));
        const QJsonObject box = r.last(QStringLiteral("box"));
        QCOMPARE(box.value(QStringLiteral("result")).toString(), QStringLiteral("ok"));
        QCOMPARE(box.value(QStringLiteral("name")).toString(), QStringLiteral("Lobby 07"));
        QCOMPARE(box.value(QStringLiteral("cause")).toString(), QString());
        QVERIFY(box.value(QStringLiteral("seconds")).toDouble() > 0);
        QVERIFY(!box.value(QStringLiteral("serial")).toString().isEmpty());
        QVERIFY(QFileInfo::exists(m_files.filePath(QStringLiteral("provision-report.csv"))));
    }

    void helpAndVersionNeedNothing()
    {
        const Run help = run({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        for (const char *word : {"ports", "read", "deploy", "update", "upload", "provision", "130"})
            QVERIFY2(help.out.contains(word), word);
        const Run version = run({QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        QVERIFY(version.out.startsWith("vr520x-cli "));
    }
};

QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
