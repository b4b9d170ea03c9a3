// The provisioning station, box after box, against call box simulators over
// pseudo-terminals; the port list stands for the cable being plugged in and
// pulled out.
#include "fullfolder.h"
#include "config/callboxrecord.h"
#include "config/messageaudio.h"
#include "config/recorddiff.h"
#include "config/settingsfile.h"
#include "engine/csv.h"
#include "engine/labelprinter.h"
#include "engine/portevents.h"
#include "engine/provisioningstation.h"
#include "engine/provisionrecord.h"
#include "engine/stationheadline.h"
#include "fakeports.h"
#include "protocol/frame.h"
#include "protocol/seriallink.h"
#include "imagebytes.h"
#include "labelcheck.h"
#include "sim/callboxsim.h"
#include "tonewav.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include <unistd.h>

using Fault = CallboxSim::Fault;
using State = ProvisioningStation::State;
// Lets headline_data() keep a whole Situation in a table column.
Q_DECLARE_METATYPE(ProvisioningStation::Situation)

namespace {
// The upper limit for one box to reach its outcome, not an expected duration: the waits return as
// soon as the signal or state is there. It also exceeds the 15 s settle time that two rows of
// portRefusedAfterItAppears allow.
constexpr int kBoxMs = 20000;


// Starts from the factory default and changes some fields, so that a box which took the settings
// differs from one still holding what a simulator starts with. The name "Fleet" is replaced when
// the profile gives names, as expectedRecord() does for the compare.
CallboxCfg fleetSettings()
{
    CallboxCfg cfg = CallboxRecord::factoryDefault();
    cfg.ucMode = 1;
    cfg.ucVolume = 9;
    cfg.ucChannel = 2;
    cfg.usProfileId = 77;
    CallboxRecord::setName(cfg, QStringLiteral("Fleet"));
    return cfg;
}

// Pads the serial with spaces to the 16 bytes that the box stores: "SN-A001" gets 9 of them. The
// station is expected to drop the padding, as the tests compare line.serial with the short form.
QByteArray serialBytes(const QByteArray &serial)
{
    return serial + QByteArray(16 - serial.size(), ' ');
}

// constData() hands over a plain C string, so the conversion stops at the first NUL; converting
// the array itself could carry the NULs along. The same text is used as the profile's version
// where the software update is to be skipped.
QString simVersion()
{
    // The version bytes end in NULs, which are no part of it.
    return QStringLiteral("vr") + QString::fromLatin1(CallboxSim::defaultVersion().constData()).trimmed();
}
} // namespace

// A test plugs boxes in and out by assigning m_ports, which the station reads through its
// PortDiscovery. The outcome is then checked in up to three places: the station's signals and
// counts, what the simulator stored, and the CSV report in m_dir. init() prepares files and a
// station for each row but does not start it, so a test can first set a printer, a file writer,
// events or other limits. The station works from the event loop, so a test has to wait for it with
// a spy's wait(), qWaitFor or a QTRY macro.
class StationTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The list that the station is shown at each look. Assigning it is the whole act of plugging
    // in or pulling out as far as the system's port list goes; the link to a simulator is a
    // separate matter and stays up until the simulator's own unplug().
    QList<SerialPortEntry> m_ports;
    std::unique_ptr<ProvisioningStation> m_station;
    QByteArray m_image;
    QByteArray m_assuranceWav; // as converted, what the assurance slot must hold
    ProcessLabelPrinter m_labelPrinter;
    std::unique_ptr<LabelPrinter> m_otherPrinter; // a test's own; goes after the station
    CupsServer m_cups; // started by the first test that prints on a queue

    // A profile that names its boxes and makes their labels as `label` says.
    QString labelProfile(const QByteArray &label)
    {
        return writeProfile(QByteArrayLiteral("\"settings\":\"fleet.json\",\"names\":{\"pattern\":\"Lobby {n}\",\"start\":1,"
                                              "\"digits\":2},\"label\":")
                            + label);
    }

    // Names are relative to the test's temporary folder, where the profile, its inputs, the
    // report, the backups and the labels all lie together.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Truncating matters when a name is written a second time, as with profile.json: a shorter
    // text would otherwise keep the tail of the longer one. A short write counts as failure as
    // well.
    bool writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }

    // `extra` is a run of JSON keys without the outer braces. Given "settings":"fleet.json", the
    // file reads as one object with format, version and settings. The name of the file is fixed,
    // so a second call replaces the first profile, and secondStationOnOneRecordStarts can load it
    // again by that name.
    QString writeProfile(const QByteArray &extra)
    {
        const QByteArray json = QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,") + extra + '}';
        writeFile(QStringLiteral("profile.json"), json);
        return path(QStringLiteral("profile.json"));
    }

    // The usual profile: settings, French, a pattern, the assurance message and an image.
    QString fullProfile(const QByteArray &softwareVersion = QByteArrayLiteral("vr9.9.99"))
    {
        // The default version differs from what the simulators report, so the software step runs.
        // Called with simVersion(), the same profile makes the station skip it. French is language
        // 1, which is why the tests look for the assurance message in slot 3 * 1 + 0.
        return writeProfile(QByteArrayLiteral("\"settings\":\"fleet.json\",\"language\":\"fr\","
                                              "\"names\":{\"pattern\":\"Lobby {n}\",\"start\":1,\"digits\":2},"
                                              "\"messages\":{\"assurance\":\"help.wav\"},"
                                              "\"software\":{\"image\":\"sw.bin\",\"version\":\"")
                            + softwareVersion + QByteArrayLiteral("\"}"));
    }

    // Returns false both for a profile that does not load and for a station that refuses to start,
    // and writes the reason to the log, since the caller's QVERIFY could tell no more than
    // "false". With a count, as in eightLanesWithLabels, the run ends by itself after that many
    // boxes.
    bool startStation(const QString &profilePath, int count = -1)
    {
        const StationProfile::Result profile = StationProfile::load(profilePath);
        if (!profile.ok()) {
            qWarning() << profile.problem;
            return false;
        }
        QString problem;
        if (!m_station->start(profile.profile, &problem, count)) {
            qWarning() << problem;
            return false;
        }
        return true;
    }

    std::unique_ptr<CallboxSim> newBox(const QByteArray &serial)
    {
        // The serial has to be set before the simulator starts to serve. The result is null when
        // no port could be opened, so callers check it or use it at once; otherwise the caller
        // owns the box, and its port lasts as long as the object.
        auto sim = std::make_unique<CallboxSim>();
        sim->setSerial(serialBytes(serial));
        return sim->start() ? std::move(sim) : nullptr;
    }

    // Plugs the box in (at `position`: by default its port's own) and waits
    // for its outcome; the report line it got.
    ProvisionReport::Line provision(CallboxSim &sim, QString *message = nullptr, const QString &position = QString())
    {
        // The spy is made before the box is plugged in, so an outcome cannot slip by between the
        // two.
        QSignalSpy finished(m_station.get(), &ProvisioningStation::boxFinished);
        // On a mismatch QTRY_COMPARE leaves the function with a bare return, which does not
        // compile in a function that returns a value; inside a void lambda it does. Waiting for
        // the idle state makes sure that the station has seen the last box go, so callers unplug()
        // before they provision the next one.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(m_station->state(), State::Waiting, kBoxMs); }();
        // A built-in port stands beside the call box's, so the station also has to pick the right
        // one.
        m_ports = {builtInPort(QStringLiteral("ttyS0")), callBoxPort(sim.portName())};
        m_ports.last().position = position;
        // wait() waits for a further signal, so one that has already been recorded must be looked
        // for in the list as well. With no outcome in time the result is a default line. The box
        // is left plugged in either way, and the caller decides when it goes.
        if (!finished.wait(kBoxMs) && finished.isEmpty())
            return ProvisionReport::Line();
        if (message)
            *message = finished.first().at(2).toString();
        return finished.first().at(1).value<ProvisionReport::Line>();
    }

    // Takes the box off the port list and leaves the simulator's link alone. The built-in port
    // stays, so the list does not become empty and the station must notice the one entry that is
    // missing.
    void unplug() { m_ports = {builtInPort(QStringLiteral("ttyS0"))}; }

    // A call box port at a USB position, as the system lists it.
    static SerialPortEntry socket(const CallboxSim &sim, const QString &position)
    {
        SerialPortEntry entry = callBoxPort(sim.portName());
        entry.position = position;
        return entry;
    }

    // Each finished box's report line, by serial.
    static QHash<QString, ProvisionReport::Line> linesBySerial(const QSignalSpy &finished)
    {
        // Lanes finish in whatever order their boxes allow, so tests with several boxes look lines
        // up by serial and not by position. A serial that finished twice would keep its later
        // line, so this suits runs where each box finishes once.
        QHash<QString, ProvisionReport::Line> lines;
        for (const QList<QVariant> &args : finished) {
            const ProvisionReport::Line line = args.at(1).value<ProvisionReport::Line>();
            lines.insert(line.serial, line);
        }
        return lines;
    }

    // The report's lines after the header, as fields.
    QList<QStringList> reportRecords() const
    {
        QList<QStringList> records;
        const QStringList lines = reportLines();
        // Starts at 1 to pass over the header. reportLines() drops empty lines, so there is a
        // record to take from each text, and parsing it as CSV keeps a quoted name with a comma in
        // one field.
        for (int i = 1; i < lines.size(); ++i)
            records.append(Csv::read(lines.at(i)).records.first().fields);
        return records;
    }

    // Waits for the first progress of `step` in any lane.
    bool waitForStep(const QSignalSpy &progress, const QString &step)
    {
        // The spy's whole record is searched, so a step that was reached before the call counts
        // too. The spy must exist before the box is plugged in, or a quick step could be missed.
        // Waiting this way keeps the event loop, and with it the station, going.
        return QTest::qWaitFor(
            [&] {
                return std::any_of(progress.cbegin(), progress.cend(),
                                   [&step](const QList<QVariant> &args) { return args.at(2).toString() == step; });
            },
            kBoxMs);
    }

    QStringList reportLines() const
    {
        // A missing report gives an empty list, not a failure. The header is the first entry, so a
        // run of three boxes has four lines and box n is at index n.
        QFile f(path(QStringLiteral("provision-report.csv")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1String("\r\n"), Qt::SkipEmptyParts);
    }

    // What a box must hold after its deployment: the fleet settings under the box's own name,
    // turned into their deployed form for the language. Compared byte for byte with the
    // simulator's record, this also catches a change to a field that the station had no business
    // with.
    CallboxCfg expectedRecord(const QString &name, quint8 language) const
    {
        CallboxCfg cfg = fleetSettings();
        CallboxRecord::setName(cfg, name);
        return CallboxRecord::forDeploy(cfg, language);
    }

private Q_SLOTS:
    // QSignalSpy keeps signal arguments as QVariants, which needs the type to be registered before
    // the first spy is made.
    void initTestCase() { qRegisterMetaType<ProvisionReport::Line>(); }

    void init()
    {
        // A new folder for each test and row, so that no report, names list or backup of an
        // earlier one can bind a name or a serial.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(writeFile(QStringLiteral("fleet.json"), SettingsFile::write(fleetSettings())));
        QVERIFY(writeFile(QStringLiteral("help.wav"), toneWav(11025, 800, 330)));
        // 3000 bytes do not fit into one data packet of at most 1024, so the faults set on the
        // second software packet have a packet to act on.
        m_image = imageOf(3000);
        QVERIFY(writeFile(QStringLiteral("sw.bin"), m_image));
        // Converts the message once for the test itself, to learn what the box should end up with
        // without repeating the conversion's rules here.
        QCOMPARE(int(MessageAudio::convert(path(QStringLiteral("help.wav")), path(QStringLiteral("expected.wav")))),
                 int(MessageAudio::Problem::None));
        QFile converted(path(QStringLiteral("expected.wav")));
        QVERIFY(converted.open(QIODevice::ReadOnly));
        const QByteArray wav = converted.readAll();
        // In the slot, the 44 bytes of WAV header are filled up with 212 zeros to 256, the size of
        // the first audio packet, and the sound follows from there. The converted file has the
        // sound directly behind the header, so it can't be compared as it is.
        m_assuranceWav = wav.left(44) + QByteArray(212, '\0') + wav.mid(44);
        m_ports.clear();
        // Brief limits let a silent box fail within about a second. They also bound the slow
        // replies in these tests: an ACK of 5 bytes dribbled at 20 ms a byte takes around 100 ms,
        // well within both limits, so it slows the step and does not fail it.
        TimeLimits limits;
        limits.idleTimeoutMs = 500;
        limits.frameDeadlineMs = 1500;
        // The lambda reads m_ports anew at each look, so assigning the list is enough for the
        // station to see a change at its next poll, 20 ms later at most by the interval set below.
        // It refers to this object, which outlives the station.
        m_station = std::make_unique<ProvisioningStation>(PortDiscovery([this] { return m_ports; }), limits);
        m_station->setPollInterval(20);
    }

    void cleanup()
    {
        // The order is the point here. Members are destroyed in reverse order of declaration,
        // which would take m_otherPrinter away before the station that was given it, so both are
        // let go by hand, the station first. The folder goes last, as a station cut off in mid-box
        // still writes its report line.
        m_station.reset();
        m_otherPrinter.reset();
        m_dir.reset();
    }

    void threeBoxes()
    {
        QVERIFY(startStation(fullProfile()));
        const QByteArray serials[] = {"SN-A001", "SN-B002", "SN-C003"};
        int n = 0;
        for (const QByteArray &serial : serials) {
            ++n;
            std::unique_ptr<CallboxSim> sim = newBox(serial);
            QVERIFY(sim);
            const ProvisionReport::Line line = provision(*sim);
            // Two digits with a leading zero, the same rule that the profile's pattern states: box
            // 1 is "Lobby 01".
            const QString name = QStringLiteral("Lobby %1").arg(n, 2, 10, QLatin1Char('0'));
            QVERIFY(line.ok);
            QCOMPARE(line.serial, QString::fromLatin1(serial));
            QCOMPARE(line.name, name);
            // Listed in the order in which they were done. The backup comes before anything is
            // written to the box, and the software comes last.
            QCOMPARE(line.steps, (QStringList{QStringLiteral("backup"), QStringLiteral("messages"),
                                              QStringLiteral("settings"), QStringLiteral("software")}));
            QCOMPARE(sim->record().toHex(' '), CallboxRecord::bytes(expectedRecord(name, 1)).toHex(' '));
            QCOMPARE(sim->audio(3 * 1 + 0), m_assuranceWav); // French assurance slot
            // The slot of the other language stays empty: the message went to the profile's
            // language and nowhere else.
            QVERIFY(sim->audio(0).isEmpty());
            QCOMPARE(sim->image(), m_image);
            // Done lasts while the finished box is still plugged in. Taking it away brings the
            // station back to Waiting, which the next provision() needs.
            QCOMPARE(m_station->state(), State::Done);
            unplug();
        }
        QCOMPARE(m_station->okCount(), 3);
        const QStringList lines = reportLines();
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.first(), QStringLiteral("time,serial,software,name,result,cause,seconds,steps,lane,station"));
        const QStringList second = Csv::read(lines.at(2)).records.first().fields;
        QCOMPARE(second.size(), 10);
        QCOMPARE(second.at(9), ProvisionRecord::stationLabel(QSysInfo::machineHostName(), QCoreApplication::applicationPid()));
        QCOMPARE(second.at(1), QStringLiteral("SN-B002"));
        QCOMPARE(second.at(2), simVersion());
        QCOMPARE(second.at(3), QStringLiteral("Lobby 02"));
        QCOMPARE(second.at(4), QStringLiteral("ok"));
        QCOMPARE(second.at(5), QString());
        QCOMPARE(second.at(7), QStringLiteral("backup;messages;settings;software"));
        QVERIFY(QDateTime::fromString(second.at(0), Qt::ISODate).isValid());
        // One backup per box, holding what the box held before.
        const QStringList backups = QDir(path(QStringLiteral("backups"))).entryList(QDir::Files, QDir::Name);
        QCOMPARE(backups.size(), 3);
        QVERIFY(backups.at(0).startsWith(QLatin1String("SN-A001-")));
        QFile backup(path(QStringLiteral("backups/")) + backups.at(0));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        // The simulator starts out with the factory default. Finding exactly that in the backup
        // proves that it was read before the new settings went to the box.
        QCOMPARE(backup.readAll(), SettingsFile::write(CallboxRecord::factoryDefault()));
        // A settings file: a deploy of it restores what the box held.
        const SettingsFile::Result restored = SettingsFile::load(backup.fileName());
        QVERIFY2(restored.ok(), qPrintable(restored.problem));
        QCOMPARE(RecordDiff::lines(RecordDiff::compare(CallboxRecord::factoryDefault(), restored.cfg)), QString());
    }

    // The software fails after the settings went: the box holds its name,
    // so it keeps it, and the next box gets the next one.
    void failureAfterTheSettingsKeepsTheName()
    {
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> bad = newBox("SN-BAD");
        QVERIFY(bad);
        // The announcement and the first data packet pass, and the second is refused, so the
        // failure comes when messages and settings are already on the box.
        bad->addFault(Fault(Frame::kAppData, 2, Fault::Nack));
        QString message;
        const ProvisionReport::Line failed = provision(*bad, &message);
        QVERIFY(!failed.ok);
        QCOMPARE(failed.cause, QStringLiteral("refused"));
        // A step is listed once it is complete; the software that failed is absent, and this is
        // how the report shows how far the box got.
        QCOMPARE(failed.steps, (QStringList{QStringLiteral("backup"), QStringLiteral("messages"),
                                            QStringLiteral("settings")}));
        QCOMPARE(message, QStringLiteral("The call box refused the software."));
        QCOMPARE(failed.name, QStringLiteral("Lobby 01"));
        QCOMPARE(m_station->state(), State::Failed);
        unplug();

        std::unique_ptr<CallboxSim> good = newBox("SN-GOOD");
        const ProvisionReport::Line ok = provision(*good);
        QVERIFY(ok.ok);
        QCOMPARE(ok.name, QStringLiteral("Lobby 02"));
        QCOMPARE(m_station->failedSerials(), QStringList{QStringLiteral("SN-BAD")});
        const QStringList lines = reportLines();
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(1).contains(QLatin1String(",failed,refused,")));
    }

    // A full disk, as the writer handed to the station tells it: a backup
    // that can't be written fails its box before anything is sent to it,
    // and leaves no part of itself; a report line that can't be written is
    // the station's problem and leaves the report as it was.
    void fullDisk_data()
    {
        QTest::addColumn<QString>("refused"); // how the name of the file the disk refuses ends
        QTest::addColumn<bool>("boxOk");
        QTest::newRow("backup") << ".json" << false;
        QTest::newRow("report line") << ".csv" << true;
    }
    void fullDisk()
    {
        QFETCH(QString, refused);
        QFETCH(bool, boxOk);
        // Shared, because the writer's lambda keeps its captures by value and a const call could
        // not count in a plain copy. The station also outlives this function, being destroyed in
        // cleanup(), so a reference to a local would be left hanging.
        auto csvWrites = std::make_shared<int>(0);
        m_station->setFileWriter(
            FileWriter([refused, csvWrites](QFileDevice &file, const char *data, qint64 size, QString *error) {
                // The report's header goes in; then half of a refused file's bytes, and the disk is full.
                const bool header = file.fileName().endsWith(QLatin1String(".csv")) && (*csvWrites)++ == 0;
                // The counter moves for .csv files alone, as the left side of the && is tested
                // first. In the row "report line" the first such write, the header, passes and the
                // second is refused; in the row "backup" the .json file is refused and the report
                // is written as usual.
                if (header || !file.fileName().endsWith(refused))
                    return file.write(data, size);
                // Leaving half of the bytes behind before failing makes the station clean up: a
                // writer that failed with nothing written would not show whether a torn backup or
                // a torn report line stays in the folder.
                file.write(data, size / 2);
                *error = QStringLiteral("No space left on device");
                return qint64(-1);
            }));
        QSignalSpy problems(m_station.get(), &ProvisioningStation::problem);
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> sim = newBox("SN-FULL");
        QVERIFY(sim);
        QString message;
        const ProvisionReport::Line line = provision(*sim, &message);
        QCOMPARE(line.serial, QStringLiteral("SN-FULL"));
        // The box itself is ok when the report line fails, since its settings and software did
        // arrive. What fails is the station's own record, told through problem() and not through
        // the box's line.
        QCOMPARE(line.ok, boxOk);
        const QStringList lines = reportLines();
        if (boxOk) {
            QCOMPARE(problems.size(), 1);
            QVERIFY2(problems.first().first().toString().contains(QLatin1String("No space left on device")),
                     qPrintable(problems.first().first().toString()));
            // No box is provisioned without its line: the station stopped.
            QVERIFY(!m_station->isRunning());
            // The header and nothing else: the half line written before the failure has been taken
            // back out.
            QCOMPARE(lines, QStringList{QString(ProvisionRecord::kExportHeader)});
            return;
        }
        QCOMPARE(line.cause, QStringLiteral("file"));
        QVERIFY2(message.endsWith(QLatin1String("could not be written: No space left on device")), qPrintable(message));
        QVERIFY(line.steps.isEmpty());
        // No announcement of a message, settings or software reached the box, so it still holds
        // what the missing backup would have saved.
        QVERIFY(sim->received(Frame::kAudioInfo).isEmpty());
        QVERIFY(sim->received(Frame::kAppCfgUpdateInfo).isEmpty());
        QVERIFY(sim->received(Frame::kAppInfo).isEmpty());
        // Hidden files are included, so a temporary file with a leading dot would be found too.
        QCOMPARE(QDir(path(QStringLiteral("backups"))).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(1).contains(QLatin1String(",failed,file,")), qPrintable(lines.at(1)));
        // A failed backup is one box's failure and has its line in the report. It is no problem of
        // the station.
        QVERIFY(problems.isEmpty());
    }

    // A call box port that has just appeared may be refused (its access not
    // yet granted) or held by a modem manager's probe: the station tries it
    // again within the settle time and provisions the box; past that time
    // the box fails with the cause the port gave.
    void portRefusedAfterItAppears_data()
    {
        QTest::addColumn<QString>("how");     // "busy": held by another program; "refused": mode 000
        QTest::addColumn<int>("settleMs");    // how long a new port is tried again
        QTest::addColumn<int>("refusedMs");   // how long after it appears the port refuses to open
        QTest::addColumn<QString>("cause");   // empty: provisioned
        // Each way of refusing has two rows. With 15000 ms of settle time and the port free after
        // 2000 the retries succeed; with 500 ms against 3000 they must give up long before the
        // port is free.
        QTest::newRow("busy for 2 s") << QStringLiteral("busy") << 15000 << 2000 << QString();
        QTest::newRow("busy past the settle time") << QStringLiteral("busy") << 500 << 3000 << QStringLiteral("port-busy");
        QTest::newRow("refused for 2 s") << QStringLiteral("refused") << 15000 << 2000 << QString();
        QTest::newRow("refused past the settle time")
            << QStringLiteral("refused") << 500 << 3000 << QStringLiteral("permission");
    }
    void portRefusedAfterItAppears()
    {
        QFETCH(QString, how);
        QFETCH(int, settleMs);
        QFETCH(int, refusedMs);
        QFETCH(QString, cause);
        if (how == QLatin1String("refused") && ::geteuid() == 0)
            QSKIP("root opens a port whatever its mode");
        TimeLimits limits;
        limits.idleTimeoutMs = 500;
        limits.frameDeadlineMs = 1500;
        limits.portSettleMs = settleMs;
        // Replaces the station that init() made, because the limits are given at construction. The
        // poll interval has to be set again for the new one.
        m_station = std::make_unique<ProvisioningStation>(PortDiscovery([this] { return m_ports; }), limits);
        m_station->setPollInterval(20);
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> sim = newBox("SN-LATE");
        QVERIFY(sim);
        const QString port = sim->portName();
        std::unique_ptr<QSerialPort> holder;
        if (how == QLatin1String("busy")) {
            // The test opens the port first and keeps it, as another program would, so the station
            // finds it taken until `holder` is reset.
            holder = openCallboxPort(port);
            QVERIFY(holder);
        } else {
            QVERIFY(QFile::setPermissions(port, QFileDevice::Permissions()));
        }
        QTimer release; // stopped when the row ends
        release.setSingleShot(true);
        release.setTimerType(Qt::PreciseTimer); // a coarse timer may fire early, before the time measured
        // Undoes both kinds of refusal whichever row is running. The timer is declared after the
        // holder and the port name that the lambda uses, so it is destroyed before them.
        connect(&release, &QTimer::timeout, this, [&] {
            holder.reset();
            QFile::setPermissions(port, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        });
        release.start(refusedMs);
        QString message;
        QElapsedTimer clock;
        clock.start();
        const ProvisionReport::Line line = provision(*sim, &message);
        QCOMPARE(line.serial.isEmpty(), !cause.isEmpty()); // a failed open reads no serial
        QCOMPARE(line.ok, cause.isEmpty());
        QCOMPARE(line.cause, cause);
        if (cause.isEmpty()) {
            // Success before the release would mean that the port had never refused at all.
            QVERIFY2(clock.elapsed() >= refusedMs, qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(sim->image(), m_image);
        } else {
            // The failure has to come from the end of the settle time, not from the moment the
            // port became free. That the simulator received nothing shows the same from its side:
            // no attempt got as far as sending a frame.
            QVERIFY2(clock.elapsed() < refusedMs, qPrintable(QString::number(clock.elapsed())));
            QVERIFY(sim->received().isEmpty());
            if (cause == QLatin1String("permission"))
                QVERIFY2(message.startsWith(QStringLiteral("You may not use %1.").arg(port)), qPrintable(message));
        }
    }

    // A box that answers NACK refused what it was sent: its own cause and
    // sentence, apart from a box that says nothing, which is the link's.
    void refusedApartFromLink_data()
    {
        QTest::addColumn<quint8>("frame");
        QTest::addColumn<int>("action"); // Fault::Action
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("sentence");
        // Added to the rows where the box stays silent and to no others. A box that answers NACK
        // has a working cable, so its sentence ends without this advice.
        const QString check = QStringLiteral(" Check the USB-C connection and try again.");
        // The frame is the announcement of each step, so each pair of rows fails at the same point
        // of the same step, and the box's answer is the sole difference. The action is kept as an
        // int in the table and turned back when the fault is made.
        QTest::newRow("message refused") << Frame::kAudioInfo << int(Fault::Nack) << "refused"
                                         << "The call box refused the message.";
        QTest::newRow("message silent") << Frame::kAudioInfo << int(Fault::Silence) << "link"
                                        << QStringLiteral("Uploading the message failed.") + check;
        QTest::newRow("settings refused") << Frame::kAppCfgUpdateInfo << int(Fault::Nack) << "refused"
                                          << "The call box refused the settings.";
        QTest::newRow("settings silent") << Frame::kAppCfgUpdateInfo << int(Fault::Silence) << "link"
                                         << QStringLiteral("Deploying the settings failed.") + check;
        QTest::newRow("software refused") << Frame::kAppInfo << int(Fault::Nack) << "refused"
                                          << "The call box refused the software.";
        QTest::newRow("software silent") << Frame::kAppInfo << int(Fault::Silence) << "link"
                                         << QStringLiteral("The software update failed.") + check;
    }
    void refusedApartFromLink()
    {
        QFETCH(quint8, frame);
        QFETCH(int, action);
        QFETCH(QString, cause);
        QFETCH(QString, sentence);
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> sim = newBox("SN-REFUSES");
        QVERIFY(sim);
        sim->addFault(Fault(frame, 1, Fault::Action(action)));
        QString message;
        const ProvisionReport::Line line = provision(*sim, &message);
        QVERIFY(!line.ok);
        QCOMPARE(line.cause, cause);
        QCOMPARE(message, sentence);
        // Besides the text, the cause decides the exit code: 8 for a refusal and 1 for the link.
        // Scripts can tell the two apart by it.
        QCOMPARE(int(OutcomeCause::exitCode(OutcomeCause::fromName(cause))), cause == QLatin1String("refused") ? 8 : 1);
    }

    // The headline tells the station as a whole, never one lane's event.
    void headline_data()
    {
        using Situation = ProvisioningStation::Situation;
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<QString>("headline");
        Situation running;
        running.running = running.started = true;
        running.lanes = 8;
        running.inHand = 3;
        QTest::newRow("running") << running << "Running: 3 of 8 lanes busy.";
        // The situations are built from one another by copying and changing a few fields, so each
        // row shows what the headline depends on. Here one failed and six ok boxes change nothing
        // in the words; the number of busy lanes does.
        Situation lastFailed = running;
        lastFailed.inHand = 1;
        lastFailed.counts.ok = 6;
        lastFailed.counts.failed = 1; // the lane that just failed
        QTest::newRow("last lane failing, others ok") << lastFailed << "Running: 1 of 8 lanes busy.";
        Situation waiting = running;
        waiting.inHand = 0;
        QTest::newRow("waiting") << waiting << "Waiting for call boxes (lanes: 8).";
        Situation none = waiting;
        // With no lane known yet the number is left out, so the text does not read "lanes: 0".
        none.lanes = 0;
        QTest::newRow("no lane yet") << none << "Waiting for call boxes.";
        Situation retrying = running;
        // A box that holds a name is shown as "Lobby 01 (SN-1)". One that failed before it was
        // given a name has its serial alone, as SN-2 does.
        retrying.retrying = {RetryBox{QStringLiteral("SN-1"), QStringLiteral("Lobby 01")}, RetryBox{QStringLiteral("SN-2"), QString()}};
        QTest::newRow("retrying") << retrying << "Retrying Lobby 01 (SN-1), SN-2: connect them in any lane.";
        Situation retried = waiting;
        retried.retryDone = true;
        QTest::newRow("retried") << retried << "No failed call boxes left: waiting for new call boxes.";
        // Not running but started makes it a stopped station, and the counts appear in the text.
        // With neither set, as in the last row, the station has not begun and the headline is
        // empty.
        Situation stopped;
        stopped.started = true;
        stopped.counts.done = 8;
        stopped.counts.ok = 6;
        stopped.counts.failed = 2;
        QTest::newRow("stopped") << stopped << "Stopped: 8 done, 6 OK, 2 failed.";
        Situation broken = stopped;
        // A problem takes the place of the whole headline, counts included, though the station is
        // stopped just as in the row before.
        broken.problem = QStringLiteral("The report r.csv could not be written: disk full. The station stopped.");
        QTest::newRow("the record's problem") << broken << broken.problem;
        QTest::newRow("never started") << Situation() << QString();
    }
    void headline()
    {
        QFETCH(ProvisioningStation::Situation, situation);
        QFETCH(QString, headline);
        QCOMPARE(StationHeadline::text(situation), headline);
    }

    // The counts through a failure, an unplug, a successful retry and a
    // stop: each box once, by how its last attempt ended.
    void countsThroughARun()
    {
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> refusing = newBox("SN-REFUSE");
        std::unique_ptr<CallboxSim> pulled = newBox("SN-PULLED");
        std::unique_ptr<CallboxSim> good = newBox("SN-GOOD");
        QVERIFY(refusing && pulled && good);
        // Slows the replies to the software packets, so the pulled box is still in that step when
        // the cable goes. The refusing box fails at its first settings announcement and at no
        // later one.
        pulled->addFault(Fault(Frame::kAppData, 0, Fault::Dribble, 20));
        refusing->addFault(Fault(Frame::kAppCfgUpdateInfo, 1, Fault::Nack));
        QVERIFY(!provision(*refusing).ok);
        unplug();
        // Pulled out in its software.
        QSignalSpy progress(m_station.get(), &ProvisioningStation::progress);
        QSignalSpy finished(m_station.get(), &ProvisioningStation::boxFinished);
        [&] { QTRY_COMPARE_WITH_TIMEOUT(m_station->state(), State::Waiting, kBoxMs); }();
        m_ports = {callBoxPort(pulled->portName())};
        QVERIFY(waitForStep(progress, QStringLiteral("software")));
        // The list loses the port first and the link follows at once. The cause must be the unplug
        // and not a link failure, whichever the station notices first.
        unplug();
        pulled->unplug();
        QVERIFY(finished.wait(kBoxMs));
        QCOMPARE(finished.first().at(1).value<ProvisionReport::Line>().cause, QStringLiteral("device-removed"));
        QVERIFY(provision(*good).ok);
        unplug();
        StationCounts counts = m_station->counts();
        // Three boxes have had an outcome: the refusing and the pulled one failed, the good one is
        // ok. The number of failed attempts equals the failed boxes so far, as none has been tried
        // twice.
        QCOMPARE(counts.done, 3);
        QCOMPARE(counts.ok, 1);
        QCOMPARE(counts.failed, 2);
        QCOMPARE(counts.failedAttempts, 2);
        // Retried, the refusing box ends ok: it moves to ok, its failed attempt stays counted.
        m_station->retryFailed();
        QCOMPARE(m_station->failedBoxes().size(), 2);
        // Without this the outcome of the retry would still hang on the fault list. Afterwards
        // done stays 3 because the serial has been counted already, while ok and failed trade one
        // box.
        refusing->clearFaults();
        QVERIFY(provision(*refusing).ok);
        unplug();
        counts = m_station->counts();
        QCOMPARE(counts.done, 3);
        QCOMPARE(counts.ok, 2);
        QCOMPARE(counts.failed, 1);
        QCOMPARE(counts.failedAttempts, 2);
        // The pulled box, retried too, is stopped in its middle: stopped now, not failed.
        QVERIFY(m_station->isRetrying());
        // The first simulator dropped its link for good, so a new one with the same serial plays
        // the box's return. The station knows a box by its serial and takes it for the one that
        // failed.
        std::unique_ptr<CallboxSim> again = newBox("SN-PULLED"); // plugged back in
        QVERIFY(again);
        // Silence at the settings announcement keeps the box in that step until the idle limit of
        // 500 ms, which leaves time to stop the station there.
        again->addFault(Fault(Frame::kAppCfgUpdateInfo, 1, Fault::Silence));
        progress.clear();
        m_ports = {callBoxPort(again->portName())};
        // Asks the lanes for their present step. The progress record would tell that the step was
        // reached once, not that the box is still in it.
        const auto inSettings = [this] {
            const QList<StationLane> lanes = m_station->lanes();
            return std::any_of(lanes.cbegin(), lanes.cend(),
                               [](const StationLane &lane) { return lane.step == QLatin1String("settings"); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(inSettings(), kBoxMs);
        m_station->stop();
        // stop() has dealt with the box in hand by the time it returns, so the counts are read
        // without waiting. The box leaves the failed group for the stopped one, and the three
        // groups still add up to done: 2 ok, 1 stopped, 0 failed.
        counts = m_station->counts();
        QCOMPARE(counts.stopped, 1);
        QCOMPARE(counts.failed, 0);
        QCOMPARE(counts.ok, 2);
        QCOMPARE(counts.done, 3);
        QCOMPARE(counts.failedAttempts, 2);
        // Refused, pulled, good, refused box retried, pulled box stopped: five attempts by three
        // boxes. The counts go by box, the report by attempt.
        QCOMPARE(reportLines().size() - 1, 5); // every attempt has its line
    }

    // Where the system tells of ports, the station looks the moment one
    // comes or goes and does not poll at all.
    void portEventsInsteadOfPolling()
    {
        PortEvents events;
        m_station->setPollInterval(60000); // a poll would come far too late
        // Set before the start, so the station does not begin with polling. `events` is local to
        // this test, and the station outlives it until cleanup(), so the pointer has to be taken
        // back at the end.
        m_station->setEvents(&events);
        QVERIFY(startStation(fullProfile()));
        QVERIFY(!m_station->polls());
        std::unique_ptr<CallboxSim> sim = newBox("SN-EVENT");
        QVERIFY(sim);
        sim->addFault(Fault(Frame::kAppData, 0, Fault::Dribble, 20));
        QSignalSpy arrived(m_station.get(), &ProvisioningStation::arrived);
        QSignalSpy progress(m_station.get(), &ProvisioningStation::progress);
        QSignalSpy finished(m_station.get(), &ProvisioningStation::boxFinished);
        QTRY_COMPARE(m_station->state(), State::Waiting);
        // The list changes before the signal is sent. The station looks at the list when the event
        // comes, and with no poll to follow it would not find a port added later.
        m_ports = {callBoxPort(sim->portName())};
        QElapsedTimer seen;
        seen.start();
        Q_EMIT events.portAdded(sim->portName());
        QVERIFY(arrived.wait(kBoxMs));
        QCOMPARE(arrived.first().at(1).toString(), QStringLiteral("SN-EVENT"));
        qInfo() << "event to the box read:" << seen.elapsed() << "ms";
        // Compared with a poll interval of 60 s, anything under 5 s can have come from the event
        // alone.
        QVERIFY2(seen.elapsed() < 5000, qPrintable(QString::number(seen.elapsed())));
        // Unplugged in its software: told by the event alone.
        QVERIFY(waitForStep(progress, QStringLiteral("software")));
        unplug();
        seen.restart();
        // The simulator's link is still up when the event goes out, so the event with the new list
        // is the first sign of the unplug.
        Q_EMIT events.portRemoved(sim->portName());
        sim->unplug();
        QVERIFY(finished.wait(kBoxMs));
        QCOMPARE(finished.first().at(1).value<ProvisionReport::Line>().cause, QStringLiteral("device-removed"));
        qInfo() << "event to the unplug told:" << seen.elapsed() << "ms";
        QVERIFY(!m_station->polls());
        // Without events the poll comes back.
        m_station->setEvents(nullptr);
        QVERIFY(m_station->polls());
    }

    // A modem manager probing a new port leaves bytes behind; the station
    // waits until the port falls quiet before its first read, so they are
    // not taken for the box's reply.
    void probeBytesBeforeTheFirstRead()
    {
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> sim = newBox("SN-PROBED");
        QVERIFY(sim);
        QTimer probe;
        int sent = 0;
        connect(&probe, &QTimer::timeout, this, [&] {
            // Fifteen bursts at 30 ms, the last after 450 ms; the sixteenth tick stops the timer.
            // The final value of 16 therefore tells that the probe ran to its end while the box
            // was in the station.
            if (++sent > 15)
                probe.stop();
            else
                sim->injectNoise(QByteArrayLiteral("AT\r"));
        });
        QSignalSpy finished(m_station.get(), &ProvisioningStation::boxFinished);
        [&] { QTRY_COMPARE_WITH_TIMEOUT(m_station->state(), State::Waiting, kBoxMs); }();
        m_ports = {callBoxPort(sim->portName())};
        probe.start(30);
        QVERIFY(finished.wait(kBoxMs));
        const auto line = finished.first().at(1).value<ProvisionReport::Line>();
        QVERIFY2(line.ok, qPrintable(line.cause));
        QCOMPARE(sent, 16); // the probe was over before the box was read
        QCOMPARE(line.serial, QStringLiteral("SN-PROBED"));
    }

    void boxAtTheVersionSkipsTheUpdate()
    {
        // The profile asks for the version that the simulator already reports, in the same form,
        // "vr" prefix included.
        QVERIFY(startStation(fullProfile(simVersion().toLatin1())));
        std::unique_ptr<CallboxSim> sim = newBox("SN-CURRENT");
        const ProvisionReport::Line line = provision(*sim);
        QVERIFY(line.ok);
        // Skipping is recorded as a step of its own, so the report can tell a box that needed no
        // update from one that never got that far. The simulator confirms it: no software
        // announcement and no image.
        QCOMPARE(line.steps.last(), QStringLiteral("software-skipped"));
        QVERIFY(sim->image().isEmpty());
        QVERIFY(sim->received(Frame::kAppInfo).isEmpty());
    }

    // A real unplug in either order: the link dies first and the port list
    // follows a moment later, or the list goes first. Both are one box gone,
    // "device-removed", never "link".
    void unplugMidBox_data()
    {
        QTest::addColumn<bool>("linkFirst");
        QTest::newRow("link first") << true;
        QTest::newRow("list first") << false;
    }
    void unplugMidBox()
    {
        QFETCH(bool, linkFirst);
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> sim = newBox("SN-PULLED");
        // Every reply to a software packet is slowed, not just one, so the update lasts long
        // enough for the cable to be pulled within it.
        sim->addFault(Fault(Frame::kAppData, 0, Fault::Dribble, 20));
        QSignalSpy finished(m_station.get(), &ProvisioningStation::boxFinished);
        QSignalSpy progress(m_station.get(), &ProvisioningStation::progress);
        [&] { QTRY_COMPARE_WITH_TIMEOUT(m_station->state(), State::Waiting, kBoxMs); }();
        m_ports = {callBoxPort(sim->portName())};
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const QList<QVariant> &args : progress) {
                    if (args.at(2).toString() == QLatin1String("software"))
                        return true;
                }
                return false;
            },
            kBoxMs));
        if (linkFirst) {
            sim->unplug();
            // For 200 ms the port is still listed though the link is dead, some ten polls long. A
            // station that named the cause at the first failed read would report the link; it has
            // to wait and see whether the port goes as well.
            QTimer::singleShot(200, this, [this] { unplug(); });
        } else {
            unplug();
            sim->unplug();
        }
        QVERIFY(finished.wait(kBoxMs));
        const ProvisionReport::Line line = finished.first().at(1).value<ProvisionReport::Line>();
        QVERIFY(!line.ok);
        QCOMPARE(line.cause, QStringLiteral("device-removed"));
        QCOMPARE(finished.first().at(2).toString(), QStringLiteral("USB-C has been unplugged."));
        // The outcome alone brings the station back to waiting, as the port has gone. The box
        // after it proves that the lane can be used again, and the report then has its header and
        // two lines.
        QTRY_COMPARE(m_station->state(), State::Waiting);
        // The station goes on with the next box.
        std::unique_ptr<CallboxSim> next = newBox("SN-NEXT");
        QVERIFY(provision(*next).ok);
        QCOMPARE(reportLines().size(), 3);
    }

    // Profile mistakes that would skip work in silence, or give boxes the
    // wrong name, are refused when the profile is read, each named by its key.
    void profileMistakesRefused_data()
    {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<QByteArray>("names"); // names.csv, when the profile lists one
        QTest::addColumn<QString>("problem");
        // Opens the object and leaves it open: each row adds its keys and the closing brace. The
        // row for the JSON syntax error leaves the brace out on purpose.
        const QByteArray head("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\",");
        QTest::newRow("unknown key") << head + "\"mesages\":{\"assurance\":\"help.wav\"}}" << QByteArray()
                                     << "mesages: unknown key; did you mean messages?";
        QTest::newRow("unknown key of names")
            << head + "\"names\":{\"patern\":\"Lobby {n}\"}}" << QByteArray()
            << "names.patern: unknown key; did you mean names.pattern?";
        QTest::newRow("unknown message kind") << head + "\"messages\":{\"doorbell\":\"help.wav\"}}" << QByteArray()
                                              << "messages.doorbell: unknown message kind; use assurance, radio, battery";
        QTest::newRow("message kind mistyped") << head + "\"messages\":{\"assurence\":\"help.wav\"}}"
                                               << QByteArray()
                                               << "messages.assurence: unknown message kind; did you mean "
                                                  "messages.assurance?";
        QTest::newRow("duplicate serial") << head + "\"names\":{\"csv\":\"names.csv\"}}"
                                          << QByteArray("serial,name\nSN-1,Door A\nSN-2,Door B\nSN-1,Door C\n")
                                          << "SN-1 is listed twice in %1, on lines 2 and 4";
        QTest::newRow("serial twice, in two letter cases")
            << head + "\"names\":{\"csv\":\"names.csv\"}}" << QByteArray("SN-a1,Door A\nSN-B2,Door B\nSN-A1,Door C\n")
            << "SN-A1 is listed twice in %1, on lines 1 and 3";
        // The length of 23 has to be given because the text holds a NUL: 12 bytes for the first
        // line and 11 for the second. Without it the array would end at "Ga". The message must
        // show the character in its escaped form.
        QTest::newRow("NUL inside a name")
            << head + "\"names\":{\"csv\":\"names.csv\"}}" << QByteArray("SN-1,Door A\nSN-2,Ga\0te\n", 23)
            << "names: line 2 of %1: the name \"Ga\\u0000te\" holds \\u0000, which the call box cannot show";
        // The literal is split after \x01, as a hexadecimal escape takes in all the hex digits
        // that follow and would swallow the A.
        QTest::newRow("control character inside a name")
            << head + "\"names\":{\"csv\":\"names.csv\"}}" << QByteArray("SN-1,Door\x01" "A\n")
            << "names: line 1 of %1: the name \"Door\\u0001A\" holds \\u0001";
        // One name is quoted and the other is not. They are the same name once read, so the check
        // has to compare the parsed fields and not the text of the lines.
        QTest::newRow("duplicate name") << head + "\"names\":{\"csv\":\"names.csv\"}}"
                                        << QByteArray("SN-1,\"Door A\"\nSN-2,Door A\n")
                                        << "the name \"Door A\" is given twice in %1, on lines 1 and 2";
        QTest::newRow("pattern with csv") << head + "\"names\":{\"pattern\":\"Lobby {n}\",\"csv\":\"names.csv\"}}"
                                          << QByteArray("SN-1,Door A\n") << "names: give a pattern or a csv, not both";
        QTest::newRow("empty name") << QByteArray("{\"format\":\"vr520x-profile\",\"version\":1,"
                                                  "\"settings\":\"unnamed.json\"}")
                                    << QByteArray() << "gives no call box name";
        QTest::newRow("newer version") << QByteArray("{\"format\":\"vr520x-profile\",\"version\":2,"
                                                     "\"settings\":\"fleet.json\"}")
                                       << QByteArray() << "version 2: made by a newer version of the tool";
        // Far too large for an integer type, so a version converted before it is checked could
        // turn into some other number. It has to be refused as newer, like the plain 2 above.
        QTest::newRow("a version beyond any whole number")
            << QByteArray("{\"format\":\"vr520x-profile\",\"version\":1e300,\"settings\":\"fleet.json\"}")
            << QByteArray() << "made by a newer version of the tool";
        QTest::newRow("settings file of a newer version")
            << QByteArray("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"newer.json\"}")
            << QByteArray() << "version 2: made by a newer version of the tool";
        QTest::newRow("record empty") << head + "\"record\":\"\"}" << QByteArray() << "record: expected a text";
        QTest::newRow("record a folder") << head + "\"record\":\".\"}" << QByteArray()
                                         << "is a folder; give a file or a postgresql:// address";
        QTest::newRow("JSON syntax error") << head + "\"language\":\"fr\"" << QByteArray()
                                           << "the profile is not JSON: ";
    }
    void profileMistakesRefused()
    {
        QFETCH(QByteArray, profile);
        QFETCH(QByteArray, names);
        QFETCH(QString, problem);
        // Both helper files are written for every row, used or not. The unnamed settings are valid
        // in themselves and fail because neither they nor a names key give the box a name.
        CallboxCfg unnamed = fleetSettings();
        CallboxRecord::setName(unnamed, QString());
        QVERIFY(writeFile(QStringLiteral("unnamed.json"), SettingsFile::write(unnamed)));
        QByteArray newer = SettingsFile::write(fleetSettings());
        newer.replace("\"version\": 1", "\"version\": 2");
        // The replacement works on the text as SettingsFile writes it. Should that spacing change,
        // nothing would be replaced and the row would test an ordinary file, so the result is
        // checked first.
        QVERIFY(newer.contains("\"version\": 2"));
        QVERIFY(writeFile(QStringLiteral("newer.json"), newer));
        if (!names.isEmpty())
            QVERIFY(writeFile(QStringLiteral("names.csv"), names));
        QVERIFY(writeFile(QStringLiteral("profile.json"), profile));
        const StationProfile::Result result = StationProfile::load(path(QStringLiteral("profile.json")));
        QVERIFY(!result.ok());
        // arg() is called when there is a place for the path, since QString::arg prints a warning
        // for a text without one.
        const QString expected = problem.contains(QLatin1String("%1")) ? problem.arg(path(QStringLiteral("names.csv")))
                                                                       : problem;
        QVERIFY2(result.problem.contains(expected), qPrintable(result.problem));
        if (problem.startsWith(QLatin1String("the profile is not JSON"))) // where, as for a settings file
            QVERIFY2(result.problem.contains(QLatin1String(" at byte ")), qPrintable(result.problem));
    }

    // A names list as a spreadsheet writes it: quoted fields, commas and
    // quotes inside them, CRLF lines.
    void namesListTakesQuotedFields()
    {
        QVERIFY(writeFile(QStringLiteral("names.csv"),
                          "\"serial\",\"name\"\r\n\"SN-Q1\",\"Door A\"\r\n\"SN-Q2\",\"Gate, east\"\r\n"
                          "SN-Q3,\"Hall B\"\r\n"));
        const QString profilePath =
            writeProfile(QByteArrayLiteral("\"settings\":\"fleet.json\",\"names\":{\"csv\":\"names.csv\"}"));
        const StationProfile::Result result = StationProfile::load(profilePath);
        QVERIFY2(result.ok(), qPrintable(result.problem));
        // The header line must not turn up as a box, so the map has exactly three entries. Quotes
        // are gone from the values and the comma within "Gate, east" is kept.
        const QHash<QString, QString> expected{{QStringLiteral("SN-Q1"), QStringLiteral("Door A")},
                                               {QStringLiteral("SN-Q2"), QStringLiteral("Gate, east")},
                                               {QStringLiteral("SN-Q3"), QStringLiteral("Hall B")}};
        QCOMPARE(result.profile.namesBySerial, expected);
        QVERIFY(startStation(profilePath));
        // The box whose name has a comma is the one provisioned: that name has to survive the
        // list, the record on the box and the report's own quoting.
        std::unique_ptr<CallboxSim> sim = newBox("SN-Q2");
        QVERIFY(sim);
        const ProvisionReport::Line line = provision(*sim);
        QVERIFY(line.ok);
        QCOMPARE(line.name, QStringLiteral("Gate, east"));
        // The report quotes the name, and reads back to it.
        const QStringList lines = reportLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(1).contains(QLatin1String(",\"Gate, east\",")), qPrintable(lines.at(1)));
        QCOMPARE(Csv::read(lines.at(1)).records.first().fields.at(3), QStringLiteral("Gate, east"));
    }

    // The box stored its settings, but their acknowledgement never came:
    // the name is the box's from the moment the settings went, so the box
    // fails with it and the next box gets another.
    void lostAcknowledgementKeepsTheName()
    {
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> stored = newBox("SN-ACK-LOST");
        QVERIFY(stored);
        // The simulator stores the settings and sends no ACK. To the station this looks like a
        // failure, while the box has its new record, which the compare of the records below
        // confirms.
        stored->addFault(Fault(Frame::kAppCfgUpdateData, 1, Fault::Lost));
        const ProvisionReport::Line lost = provision(*stored);
        QVERIFY(!lost.ok);
        QCOMPARE(lost.name, QStringLiteral("Lobby 01"));
        QCOMPARE(stored->record().toHex(' '), CallboxRecord::bytes(expectedRecord(QStringLiteral("Lobby 01"), 1)).toHex(' '));
        unplug();
        std::unique_ptr<CallboxSim> next = newBox("SN-ACK-NEXT");
        QVERIFY(next);
        // "Lobby 01" may be on a box already, so giving it out again could leave two boxes with
        // one name. The counter goes on to 02.
        QCOMPARE(provision(*next).name, QStringLiteral("Lobby 02"));
        unplug();
        QVERIFY2(reportLines().value(1).contains(QLatin1String(",Lobby 01,failed,")), qPrintable(reportLines().value(1)));
    }

    // A names list giving a box a name the record binds to another box: that
    // box fails "name-taken" and nothing is written to it.
    void listedNameOfAnotherBox()
    {
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> first = newBox("SN-HOLDER");
        QVERIFY(first);
        QCOMPARE(provision(*first).name, QStringLiteral("Lobby 01"));
        unplug();
        // The first run ends before the second profile is loaded. The tie between "Lobby 01" and
        // SN-HOLDER has to come from the report left in the folder, not from the station's memory
        // of the run.
        m_station->stop();
        QVERIFY(writeFile(QStringLiteral("names.csv"), QByteArrayLiteral("serial,name\nSN-CLAIMS,Lobby 01\n")));
        QVERIFY(startStation(writeProfile(QByteArrayLiteral("\"settings\":\"fleet.json\",\"names\":{\"csv\":\"names.csv\"}"))));
        std::unique_ptr<CallboxSim> claims = newBox("SN-CLAIMS");
        QVERIFY(claims);
        const ProvisionReport::Line line = provision(*claims);
        QVERIFY(!line.ok);
        // The name is left empty in the line, as the box did not get it, and no settings
        // announcement reached the simulator.
        QCOMPARE(line.cause, QStringLiteral("name-taken"));
        QCOMPARE(line.name, QString());
        QVERIFY(claims->received(Frame::kAppCfgUpdateInfo).isEmpty());
    }

    // What the station writes may not be what it reads: the record and the
    // report are refused over any input of the
    // profile, also through a symbolic link, before the first box, and the
    // input stays as it was.
    void outputOverAnInputRefused_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QString>("link");  // made first: a symbolic link of this name to fleet.json
        QTest::addColumn<QString>("input"); // the file that must stay as it was
        QTest::addColumn<QString>("problem");
        QTest::newRow("record is the settings file") << QByteArray("\"record\":\"fleet.json\"") << QString()
                                                     << "fleet.json" << "record: ";
        QTest::newRow("report is the profile") << QByteArray("\"report\":\"profile.json\"") << QString() << "profile.json"
                                               << "report: ";
        QTest::newRow("report is the image") << QByteArray("\"report\":\"sw.bin\"") << QString() << "sw.bin" << "report: ";
        QTest::newRow("record is a message") << QByteArray("\"record\":\"help.wav\"") << QString() << "help.wav"
                                             << "record: ";
        // Both link rows point to fleet.json from a name that looks like a proper output.
        // Comparing paths as text would let them through, so the check has to follow the link to
        // the file.
        QTest::newRow("report through a link") << QByteArray("\"report\":\"link.csv\"") << "link.csv" << "fleet.json"
                                               << "report: ";
        QTest::newRow("record through a link") << QByteArray("\"record\":\"link.db\"") << "link.db" << "fleet.json"
                                               << "record: ";
    }
    void outputOverAnInputRefused()
    {
        QFETCH(QByteArray, keys);
        QFETCH(QString, link);
        QFETCH(QString, input);
        QFETCH(QString, problem);
        if (!link.isEmpty())
            QVERIFY(QFile::link(path(QStringLiteral("fleet.json")), path(link)));
        const QString profilePath = writeProfile(
            QByteArrayLiteral("\"settings\":\"fleet.json\",\"names\":{\"pattern\":\"Lobby {n}\"},"
                              "\"messages\":{\"assurance\":\"help.wav\"},\"software\":{\"image\":\"sw.bin\"},")
            + keys);
        QFile before(path(input));
        QVERIFY(before.open(QIODevice::ReadOnly));
        // Taken before the profile is loaded, because the load itself must not touch the file
        // either.
        const QByteArray bytes = before.readAll();
        before.close();
        const StationProfile::Result loaded = StationProfile::load(profilePath);
        QVERIFY(!loaded.ok());
        // The problem begins with the key at fault, which tells the user where to look in the
        // profile, and says in plain words what is wrong.
        QVERIFY2(loaded.problem.startsWith(problem) && loaded.problem.contains(QLatin1String("write over what it reads")),
                 qPrintable(loaded.problem));
        QFile after(path(input));
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
    }

    // A record named instead of the profile's (the command line's --record)
    // is checked as the station starts: over an input it does not start.
    void recordGivenLaterIsChecked()
    {
        StationProfile::Result loaded = StationProfile::load(fullProfile());
        QVERIFY2(loaded.ok(), qPrintable(loaded.problem));
        // The profile was valid when it was loaded, so the check made there can't have seen this
        // address. The start has to make the same check on its own.
        loaded.profile.recordAddress = path(QStringLiteral("fleet.json"));
        QString problem;
        QVERIFY(!m_station->start(loaded.profile, &problem));
        QVERIFY2(problem.startsWith(QLatin1String("record: ")), qPrintable(problem));
        QVERIFY(!m_station->isRunning());
        // Still readable as a settings file, so the refused start wrote nothing over it.
        QVERIFY(SettingsFile::load(path(QStringLiteral("fleet.json"))).ok());
    }

    // Several stations on one record is what the record is for: a second
    // station on the same profile starts while the first runs, and neither
    // gives a name the other gave.
    void secondStationOnOneRecordStarts()
    {
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> first = newBox("SN-FIRST-ST");
        QVERIFY(first);
        QCOMPARE(provision(*first).name, QStringLiteral("Lobby 01"));
        const StationProfile::Result profile = StationProfile::load(path(QStringLiteral("profile.json")));
        QVERIFY(profile.ok());
        // The second station has a port list of its own, so the two do not compete for a box, just
        // for names. It is declared before the station whose lambda refers to it and so is
        // destroyed after it.
        QList<SerialPortEntry> secondPorts;
        ProvisioningStation second(PortDiscovery([&secondPorts] { return secondPorts; }));
        second.setPollInterval(20);
        QString problem;
        QVERIFY2(second.start(profile.profile, &problem), qPrintable(problem));
        std::unique_ptr<CallboxSim> other = newBox("SN-SECOND-ST");
        QVERIFY(other);
        QSignalSpy finished(&second, &ProvisioningStation::boxFinished);
        secondPorts = {callBoxPort(other->portName())};
        QVERIFY(finished.wait(kBoxMs));
        const ProvisionReport::Line line = finished.first().at(1).value<ProvisionReport::Line>();
        QVERIFY(line.ok);
        // The first station gave out 01 before this one met its box, and the record they share is
        // where the second learns of it.
        QCOMPARE(line.name, QStringLiteral("Lobby 02"));
        second.stop();
        m_station->stop();
    }

    // A station that can't take its report says why, in the system's words.
    void startRefusedWithTheSystemsReason_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a file where the report's folder should be") << "under a file" << "Not a directory";
        QTest::newRow("a full disk") << "full disk" << "No space left on device";
    }
    void startRefusedWithTheSystemsReason()
    {
        QFETCH(QString, where);
        QFETCH(QString, reason);
        StationProfile::Result profile = StationProfile::load(fullProfile());
        QVERIFY2(profile.ok(), qPrintable(profile.problem));
        FullFolder disk;
        if (where == QLatin1String("under a file")) {
            QVERIFY(writeFile(QStringLiteral("plain.txt"), "not a folder"));
            // plain.txt is a file, so a path that goes on beneath it cannot be created or opened.
            // The system's answer to that is the text the row expects at the end of the message.
            profile.profile.reportPath = path(QStringLiteral("plain.txt/reports/report.csv"));
        } else {
            // A full disk needs a small file system of the test's own, which takes root to mount.
            // Elsewhere the row is skipped and not counted as passed.
            if (!disk.valid())
                QSKIP("no file system of its own can be mounted here (root only)");
            QVERIFY(disk.leaveRoom(0));
            profile.profile.reportPath = disk.filePath(QStringLiteral("report.csv"));
        }
        QString problem;
        QVERIFY(!m_station->start(profile.profile, &problem));
        QVERIFY(!m_station->isRunning());
        // The path comes first and the system's reason last, with a colon between them, so the
        // user learns which file it was and why in one line.
        QVERIFY2(problem.startsWith(QStringLiteral("report: %1 ").arg(profile.profile.reportPath)), qPrintable(problem));
        QVERIFY2(problem.endsWith(QLatin1String(": ") + reason), qPrintable(problem));
    }

    // The report replaced by a folder mid-run: the station stops and says
    // why in sentences that end in one full stop each.
    void reportLostMidRunToldInWholeSentences()
    {
        QVERIFY(startStation(fullProfile()));
        QSignalSpy problems(m_station.get(), &ProvisioningStation::problem);
        const QString report = path(QStringLiteral("provision-report.csv"));
        // The station has its report open for business when the file goes and a folder takes its
        // name. The next line can't be written, which is found when the box ends and not earlier.
        QVERIFY(QFile::remove(report));
        QVERIFY(QDir().mkdir(report));
        std::unique_ptr<CallboxSim> sim = newBox("SN-FOLDER");
        QVERIFY(sim);
        // The box's own outcome does not matter here; provisioning it is what makes the station
        // write to the report.
        provision(*sim);
        QTRY_COMPARE(problems.size(), 1);
        const QString text = problems.first().first().toString();
        QVERIFY2(text.endsWith(QLatin1String("is a folder, not a file: nothing was written. The station stopped.")),
                 qPrintable(text));
        // Looks for doubled full stops, which appear when a sentence that already ends in one is
        // joined to another with ". ".
        QVERIFY2(!text.contains(QLatin1String("..")), qPrintable(text));
    }

    // Pulled out between two steps: the next step can't open the port, and
    // no call box is listed. That is the unplug too, not "no device".
    void unplugBetweenSteps()
    {
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> sim = newBox("SN-BETWEEN");
        QVERIFY(sim);
        // Read and named: the cable goes before the first message is sent.
        connect(m_station.get(), &ProvisioningStation::boxStarted, this, [&] {
            sim->unplug();
            unplug();
        });
        // The handler runs within the signal, before the station goes on, so link and port are
        // both gone when the first step after the backup tries to open the port.
        const ProvisionReport::Line line = provision(*sim);
        QVERIFY(!line.ok);
        QCOMPARE(line.cause, QStringLiteral("device-removed"));
        QVERIFY(sim->received(Frame::kAudioInfo).isEmpty());
    }

    void retryFailedTakesOnlyTheFailed()
    {
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> bad = newBox("SN-RETRY");
        // Refused at the announcement, so the settings were not sent and the box holds no name.
        // "Lobby 01" thus stays free and goes to SN-FINE, which is why the retried box ends up as
        // 02.
        bad->addFault(Fault(Frame::kAppCfgUpdateInfo, 1, Fault::Nack));
        QVERIFY(!provision(*bad).ok);
        unplug();
        std::unique_ptr<CallboxSim> good = newBox("SN-FINE");
        QVERIFY(provision(*good).ok);
        unplug();

        m_station->retryFailed();
        QSignalSpy finished(m_station.get(), &ProvisioningStation::boxFinished);
        [&] { QTRY_COMPARE_WITH_TIMEOUT(m_station->state(), State::Waiting, kBoxMs); }();
        std::unique_ptr<CallboxSim> other = newBox("SN-OTHER");
        m_ports = {callBoxPort(other->portName())};
        // While retrying, a box that did not fail is read, recognised as not wanted and left
        // alone. Ignored is a state and not an outcome, so there is no finished signal, and no
        // settings go to the box.
        QTRY_COMPARE_WITH_TIMEOUT(m_station->state(), State::Ignored, kBoxMs);
        QVERIFY(finished.isEmpty());
        QVERIFY(other->received(Frame::kAppCfgUpdateInfo).isEmpty());
        unplug();

        bad->clearFaults();
        const ProvisionReport::Line retried = provision(*bad);
        QVERIFY(retried.ok);
        QCOMPARE(retried.name, QStringLiteral("Lobby 02"));
        QVERIFY(m_station->failedSerials().isEmpty());
    }

    void boxSeenAgainKeepsItsName()
    {
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> first = newBox("SN-ONE");
        QCOMPARE(provision(*first).name, QStringLiteral("Lobby 01"));
        unplug();
        std::unique_ptr<CallboxSim> second = newBox("SN-TWO");
        QCOMPARE(provision(*second).name, QStringLiteral("Lobby 02"));
        unplug();
        // Into another socket: the one it left would take it for the same
        // box back from the restart its update ends with.
        const ProvisionReport::Line again = provision(*first, nullptr, QStringLiteral("1-1.4"));
        QVERIFY(again.ok);
        QCOMPARE(again.name, QStringLiteral("Lobby 01"));
        unplug();
        std::unique_ptr<CallboxSim> third = newBox("SN-THREE");
        QCOMPARE(provision(*third).name, QStringLiteral("Lobby 03"));
    }

    void namesFromAList()
    {
        QVERIFY(writeFile(QStringLiteral("names.csv"),
                          QByteArrayLiteral("serial,name\nSN-LISTED,\"Gate, east\"\n")));
        QVERIFY(startStation(writeProfile(QByteArrayLiteral("\"settings\":\"fleet.json\",\"names\":{\"csv\":\"names.csv\"}"))));
        std::unique_ptr<CallboxSim> listed = newBox("SN-LISTED");
        const ProvisionReport::Line line = provision(*listed);
        QVERIFY(line.ok);
        QCOMPARE(line.name, QStringLiteral("Gate, east"));
        // This profile has no messages and no software, so two steps remain, and the backup is one
        // of them even so.
        QCOMPARE(line.steps, (QStringList{QStringLiteral("backup"), QStringLiteral("settings")}));
        unplug();
        std::unique_ptr<CallboxSim> unlisted = newBox("SN-UNLISTED");
        const ProvisionReport::Line refused = provision(*unlisted);
        QVERIFY(!refused.ok);
        // With a list there is no number to fall back on: an unlisted box has no name and fails
        // before its settings are announced.
        QCOMPARE(refused.cause, QStringLiteral("file"));
        QVERIFY(unlisted->received(Frame::kAppCfgUpdateInfo).isEmpty());
    }

    // Three call boxes at once, the second refusing its settings: the other
    // two end ok, each byte for byte, the refused one fails with its cause
    // and no name (its settings were never written), and no name is given twice.
    void threeLanesOneRefused()
    {
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> sims[3] = {newBox("SN-L1"), newBox("SN-L2"), newBox("SN-L3")};
        for (const std::unique_ptr<CallboxSim> &sim : sims)
            QVERIFY(sim);
        sims[1]->addFault(Fault(Frame::kAppCfgUpdateInfo, 1, Fault::Nack));
        QSignalSpy finished(m_station.get(), &ProvisioningStation::boxFinished);
        // Three positions give three lanes, numbered from 1 in the order of this list. The
        // positions are what a lane is known by, so boxes need distinct ones to be worked on side
        // by side.
        m_ports = {builtInPort(QStringLiteral("ttyS0")), socket(*sims[0], QStringLiteral("1-1.1")),
                   socket(*sims[1], QStringLiteral("1-1.2")), socket(*sims[2], QStringLiteral("1-1.3"))};
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 3, 3 * kBoxMs);
        const QList<StationLane> lanes = m_station->lanes();
        QCOMPARE(lanes.size(), 3);
        QStringList positions;
        for (const StationLane &lane : lanes)
            positions.append(lane.position);
        QCOMPARE(positions, (QStringList{QStringLiteral("1-1.1"), QStringLiteral("1-1.2"), QStringLiteral("1-1.3")}));

        const QHash<QString, ProvisionReport::Line> lines = linesBySerial(finished);
        const ProvisionReport::Line refused = lines.value(QStringLiteral("SN-L2"));
        QVERIFY(!refused.ok);
        QCOMPARE(refused.cause, QStringLiteral("refused"));
        // Its settings were refused before they were written, so the name meant for it went back.
        // The software step was not tried either.
        QCOMPARE(refused.name, QString());
        QCOMPARE(refused.lane, 2);
        QVERIFY(sims[1]->received(Frame::kAppInfo).isEmpty()); // nothing after the refusal
        QSet<QString> names;
        // The two boxes that succeed. Which number each of them gets depends on the order in which
        // the lanes ask, so the name is taken from its line and then looked for on that very box.
        for (int i : {0, 2}) {
            const ProvisionReport::Line line = lines.value(QStringLiteral("SN-L%1").arg(i + 1));
            QVERIFY2(line.ok, qPrintable(line.cause));
            QCOMPARE(line.lane, i + 1);
            QVERIFY(line.name.startsWith(QLatin1String("Lobby 0")));
            names.insert(line.name);
            QCOMPARE(sims[i]->record().toHex(' '), CallboxRecord::bytes(expectedRecord(line.name, 1)).toHex(' '));
            QCOMPARE(sims[i]->audio(3 * 1 + 0), m_assuranceWav);
            QCOMPARE(sims[i]->image(), m_image);
        }
        QCOMPARE(names.size(), 2);
        QCOMPARE(m_station->okCount(), 2);
        QCOMPARE(m_station->failedCount(), 1);
        // One whole line per box, each with its lane.
        const QList<QStringList> records = reportRecords();
        QCOMPARE(records.size(), 3);
        QSet<QString> laneColumn;
        for (const QStringList &fields : records) {
            QCOMPARE(fields.size(), 10);
            laneColumn.insert(fields.at(8));
        }
        // Collected in a set, because the lines stand in the order in which the boxes finished,
        // which may differ from one run to the next.
        QCOMPARE(laneColumn, (QSet<QString>{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    }

    // Two runs on one report: the numbers go on from the first run's, a box
    // seen again keeps its name, and a box whose software failed after its
    // settings keeps the name it holds when it is retried.
    void twoRunsOnOneReport()
    {
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> a = newBox("SN-RUN-A");
        std::unique_ptr<CallboxSim> b = newBox("SN-RUN-B");
        // The second software packet is refused, after the settings were written. Box B is
        // therefore in the report as failed and with a name, the case that the second run has to
        // read correctly.
        b->addFault(Fault(Frame::kAppData, 2, Fault::Nack));
        QCOMPARE(provision(*a).name, QStringLiteral("Lobby 01"));
        unplug();
        const ProvisionReport::Line failed = provision(*b);
        QVERIFY(!failed.ok);
        QCOMPARE(failed.name, QStringLiteral("Lobby 02"));
        unplug();
        m_station->stop();

        // A second start on the same folder finds the first run's report. Numbering goes on at 03,
        // so the name of the failed box counts as given along with the one that succeeded.
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> c = newBox("SN-RUN-C");
        QCOMPARE(provision(*c).name, QStringLiteral("Lobby 03"));
        unplug();
        const ProvisionReport::Line again = provision(*a);
        QVERIFY(again.ok);
        QCOMPARE(again.name, QStringLiteral("Lobby 01"));
        unplug();
        b->clearFaults();
        const ProvisionReport::Line retried = provision(*b);
        QVERIFY(retried.ok);
        QCOMPARE(retried.name, QStringLiteral("Lobby 02"));
        QCOMPARE(b->record().toHex(' '), CallboxRecord::bytes(expectedRecord(QStringLiteral("Lobby 02"), 1)).toHex(' '));
        unplug();
        std::unique_ptr<CallboxSim> d = newBox("SN-RUN-D");
        // A and B came back in between with their old names, and neither used up a number: 04
        // follows directly on C's 03.
        QCOMPARE(provision(*d).name, QStringLiteral("Lobby 04"));
    }

    // A report written before the lane column: its names count, and its
    // header gains the column.
    void reportWithoutLaneColumn()
    {
        // Eight columns, without lane and station. SN-OLD has "settings" among its steps, so its
        // name is in use; SN-HALF stopped after the backup, so the name in its line was not
        // written to it.
        QVERIFY(writeFile(QStringLiteral("provision-report.csv"),
                          "time,serial,software,name,result,cause,seconds,steps\n"
                          "2026-01-02T10:00:00+01:00,SN-OLD,vr1.0.00,Lobby 01,ok,,80.1,backup;settings\n"
                          "2026-01-02T10:02:00+01:00,SN-HALF,vr1.0.00,Lobby 02,failed,link,3.0,backup\n"));
        QVERIFY(startStation(fullProfile()));
        // The header is brought up to date by the start itself, before a box has come.
        QCOMPARE(reportLines().first(), QString(ProvisionRecord::kExportHeader));
        std::unique_ptr<CallboxSim> sim = newBox("SN-NEW");
        // Lobby 02 was never written to SN-HALF: free.
        QCOMPARE(provision(*sim).name, QStringLiteral("Lobby 02"));
        // Header, the two old lines and the new one: bringing the header up to date dropped none
        // of the earlier boxes.
        QCOMPARE(reportLines().size(), 4);
    }

    // Stopped in the middle of a box, by Stop or by the station going away
    // (the window closing, the end of the session): the box gets one whole
    // "cancelled" line with the steps done so far, and a name only once its
    // settings were written.
    void stopMidBox_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("destroyed");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("name");
        // The steps column holds what was complete before the stop, so it lacks the step in the
        // row's first column. In the messages no settings have been written yet and the name stays
        // empty; in the software the box already has it.
        QTest::newRow("Stop in the messages") << "messages" << false << "backup" << "";
        QTest::newRow("Stop in the software") << "software" << false << "backup;messages;settings" << "Lobby 01";
        QTest::newRow("closed in the software") << "software" << true << "backup;messages;settings" << "Lobby 01";
    }
    void stopMidBox()
    {
        QFETCH(QString, step);
        QFETCH(bool, destroyed);
        QFETCH(QString, steps);
        QFETCH(QString, name);
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> sim = newBox("SN-STOPPED");
        // Slows the replies in the step where the stop is to come, so the station is caught in it.
        // The other step runs at full speed.
        sim->addFault(Fault(step == QLatin1String("software") ? Frame::kAppData : Frame::kAudioData, 0, Fault::Dribble, 20));
        QSignalSpy finished(m_station.get(), &ProvisioningStation::boxFinished);
        QSignalSpy ended(m_station.get(), &ProvisioningStation::finished);
        QSignalSpy progress(m_station.get(), &ProvisioningStation::progress);
        m_ports = {callBoxPort(sim->portName())};
        QVERIFY(waitForStep(progress, step));
        QVERIFY(m_station->boxInHand());
        QVERIFY2(m_station->boxInHandText().contains(QStringLiteral("step ") + step), qPrintable(m_station->boxInHandText()));
        // When the station is destroyed its signals can't be relied on, so that row is judged by
        // the report file alone. For stop() the signals must be there when the call returns, with
        // no event loop run in between.
        if (destroyed) {
            m_station.reset();
        } else {
            m_station->stop();
            QCOMPARE(finished.size(), 1);
            QCOMPARE(ended.size(), 1);
            const ProvisionReport::Line line = finished.first().at(1).value<ProvisionReport::Line>();
            QVERIFY(line.cancelled);
            QCOMPARE(line.result(), QStringLiteral("cancelled"));
            QVERIFY(!m_station->isRunning());
        }
        const QList<QStringList> records = reportRecords();
        QCOMPARE(records.size(), 1);
        const QStringList fields = records.first();
        QCOMPARE(fields.size(), 10);
        QCOMPARE(fields.at(1), QStringLiteral("SN-STOPPED"));
        QCOMPARE(fields.at(3), name);
        QCOMPARE(fields.at(4), QStringLiteral("cancelled"));
        // "cancelled" is the result and "interrupted" the cause; neither counts the box as failed.
        // Both ways of stopping must leave this same line behind.
        QCOMPARE(fields.at(5), QStringLiteral("interrupted"));
        QCOMPARE(fields.at(7), steps);
        QCOMPARE(fields.at(8), QStringLiteral("1"));
    }

    // One box pulled out mid-update: the other lane's box goes on to the end.
    void unplugOnOneLane()
    {
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> pulled = newBox("SN-PULL");
        std::unique_ptr<CallboxSim> stays = newBox("SN-STAY");
        pulled->addFault(Fault(Frame::kAppData, 0, Fault::Dribble, 20));
        // The box that stays answers ten times as fast as the pulled one, yet slowly enough for
        // its update to overlap with the unplug.
        stays->addFault(Fault(Frame::kAppData, 0, Fault::Dribble, 2));
        QSignalSpy finished(m_station.get(), &ProvisioningStation::boxFinished);
        QSignalSpy progress(m_station.get(), &ProvisioningStation::progress);
        m_ports = {socket(*pulled, QStringLiteral("2-1")), socket(*stays, QStringLiteral("2-2"))};
        QVERIFY(waitForStep(progress, QStringLiteral("software")));
        pulled->unplug();
        // The new list still has the second box at its old position, so the station has to end one
        // lane without disturbing the other.
        m_ports = {socket(*stays, QStringLiteral("2-2"))};
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 2 * kBoxMs);
        const QHash<QString, ProvisionReport::Line> lines = linesBySerial(finished);
        QCOMPARE(lines.value(QStringLiteral("SN-PULL")).cause, QStringLiteral("device-removed"));
        QVERIFY(lines.value(QStringLiteral("SN-STAY")).ok);
        QCOMPARE(stays->image(), m_image);
        QVERIFY(m_station->isRunning());
    }

    // Retrying ends by itself once the last failed box is provisioned: the
    // station takes new boxes again, and says so.
    void retryReturnsToNewBoxes()
    {
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> bad = newBox("SN-AGAIN");
        bad->addFault(Fault(Frame::kAppCfgUpdateInfo, 1, Fault::Nack));
        QVERIFY(!provision(*bad).ok);
        unplug();
        // Made after the first failure and before retryFailed(), so the two entries checked below
        // are the beginning and the end of the retry.
        QSignalSpy retrying(m_station.get(), &ProvisioningStation::retryingChanged);
        m_station->retryFailed();
        QVERIFY(m_station->isRetrying());
        QCOMPARE(m_station->retryLeft(), 1);
        QCOMPARE(retrying.size(), 1);
        QCOMPARE(retrying.first().at(0).toBool(), true);
        QCOMPARE(retrying.first().at(1).toInt(), 1);
        bad->clearFaults();
        QVERIFY(provision(*bad).ok);
        // No further call is needed: the last failed box ending ok switches the mode off, and the
        // second signal reports false with 0 boxes left.
        QVERIFY(!m_station->isRetrying());
        QCOMPARE(retrying.size(), 2);
        QCOMPARE(retrying.last().at(0).toBool(), false);
        QCOMPARE(retrying.last().at(1).toInt(), 0);
        unplug();
        std::unique_ptr<CallboxSim> fresh = newBox("SN-FRESH");
        const ProvisionReport::Line line = provision(*fresh);
        QVERIFY(line.ok);
        QCOMPARE(m_station->okCount(), 2);
        // The retried box has moved from failed to ok, and together with the fresh one that makes
        // 2 ok and none failed.
        QCOMPARE(m_station->failedCount(), 0);
    }

    // The same serial in two lanes at once: the second lane refuses it,
    // naming the lane that holds it; the first goes on.
    void sameSerialOnTwoLanes()
    {
        QVERIFY(startStation(fullProfile()));
        std::unique_ptr<CallboxSim> first = newBox("SN-TWIN");
        std::unique_ptr<CallboxSim> twin = newBox("SN-TWIN");
        // Slow replies to the audio packets keep the first box in hand while its twin is plugged
        // in. Had it finished, the second would just be a box seen again.
        first->addFault(Fault(Frame::kAudioData, 0, Fault::Dribble, 5));
        QSignalSpy finished(m_station.get(), &ProvisioningStation::boxFinished);
        QSignalSpy started(m_station.get(), &ProvisioningStation::boxStarted);
        m_ports = {socket(*first, QStringLiteral("3-1"))};
        // Waiting for the first box to be read and started settles which lane holds the serial, so
        // the refusal is certain to fall on lane 2.
        QVERIFY(started.wait(kBoxMs));
        m_ports = {socket(*first, QStringLiteral("3-1")), socket(*twin, QStringLiteral("3-2"))};
        QVERIFY(finished.wait(kBoxMs));
        const ProvisionReport::Line refused = finished.first().at(1).value<ProvisionReport::Line>();
        QCOMPARE(refused.lane, 2);
        QCOMPARE(refused.cause, QStringLiteral("same-serial"));
        QVERIFY2(finished.first().at(2).toString().contains(QLatin1String("lane 1")),
                 qPrintable(finished.first().at(2).toString()));
        QVERIFY(twin->received(Frame::kAudioInfo).isEmpty());
        // The first box's outcome is the second signal, and it is ok: the refused twin neither
        // stopped it nor took its name.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, kBoxMs);
        QVERIFY(finished.last().at(1).value<ProvisionReport::Line>().ok);
    }

    // A port that can't be opened fails a box with no serial: it counts.
    void failedWithoutSerialCounts()
    {
        QVERIFY(startStation(fullProfile()));
        QSignalSpy finished(m_station.get(), &ProvisioningStation::boxFinished);
        QSignalSpy counts(m_station.get(), &ProvisioningStation::countsChanged);
        // A path that does not exist, shown to the station as a call box port. Opening it fails
        // before a serial can be read, so the box has nothing to be known by and must be counted
        // all the same.
        m_ports = {callBoxPort(path(QStringLiteral("no-such-port")))};
        QVERIFY(finished.wait(kBoxMs));
        const ProvisionReport::Line line = finished.first().at(1).value<ProvisionReport::Line>();
        QVERIFY(line.serial.isEmpty());
        QCOMPARE(line.cause, QStringLiteral("no-device"));
        QCOMPARE(m_station->failedCount(), 1);
        QVERIFY(!counts.isEmpty());
    }

    // Where a tty's device link leads, and the USB path a lane is known by.
    void usbPositionOfDevice_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("position");
        // The position is the last USB device in the path, which the interface folder repeats
        // before its colon: 1-1.3:1.0 belongs to 1-1.3. The dots are hubs on the way, so 3-2.4.1
        // lies two hubs deep.
        QTest::newRow("ACM behind a hub") << "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1.3/1-1.3:1.0"
                                          << "1-1.3";
        QTest::newRow("two hubs deep") << "/sys/devices/pci0000:00/0000:00:14.0/usb3/3-2/3-2.4/3-2.4.1/3-2.4.1:1.2"
                                       << "3-2.4.1";
        QTest::newRow("on a root port") << "/sys/devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0" << "2-1";
        // The link of a converter ends one folder below the interface, at ttyUSB0, so the
        // interface can't simply be taken as the last part of the path.
        QTest::newRow("USB serial converter")
            << "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/ttyUSB0" << "1-2";
        QTest::newRow("built-in port") << "/sys/devices/platform/serial8250/tty/ttyS0" << "";
        QTest::newRow("no link") << "" << "";
    }
    void usbPositionOfDevice()
    {
        QFETCH(QString, device);
        QFETCH(QString, position);
        // The leading :: is needed: this method has the same name as the function it tests and
        // would hide it.
        QCOMPARE(::usbPositionOfDevice(device), position);
    }

    // A profile with any problem stops the start; nothing is sent.
    void invalidProfile_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no settings") << QByteArray("\"language\":\"en\"") << QStringLiteral("settings");
        QTest::newRow("settings missing") << QByteArray("\"settings\":\"gone.json\"") << QStringLiteral("gone.json");
        // help.wav exists and can be read, so this row is about contents that are not settings,
        // while the row before is about a file that is not there.
        QTest::newRow("settings invalid") << QByteArray("\"settings\":\"help.wav\"") << QStringLiteral("settings");
        QTest::newRow("language unknown") << QByteArray("\"settings\":\"fleet.json\",\"language\":\"de\"")
                                          << QStringLiteral("language");
        QTest::newRow("pattern without {n}")
            << QByteArray("\"settings\":\"fleet.json\",\"names\":{\"pattern\":\"Lobby\"}") << QStringLiteral("{n}");
        QTest::newRow("pattern name too wide")
            << QByteArray("\"settings\":\"fleet.json\",\"names\":{\"pattern\":\"WWWWWWWWWWWWWW {n}\"}")
            << QStringLiteral("names.pattern");
        QTest::newRow("names csv missing")
            << QByteArray("\"settings\":\"fleet.json\",\"names\":{\"csv\":\"nobody.csv\"}") << QStringLiteral("nobody.csv");
        QTest::newRow("message missing")
            << QByteArray("\"settings\":\"fleet.json\",\"messages\":{\"radio\":\"none.mp3\"}")
            << QStringLiteral("messages.radio");
        QTest::newRow("message not audio")
            << QByteArray("\"settings\":\"fleet.json\",\"messages\":{\"battery\":\"sw.bin\"}")
            << QStringLiteral("messages.battery");
        QTest::newRow("image missing")
            << QByteArray("\"settings\":\"fleet.json\",\"software\":{\"image\":\"none.bin\"}")
            << QStringLiteral("software.image");
        QTest::newRow("image empty")
            << QByteArray("\"settings\":\"fleet.json\",\"software\":{\"image\":\"empty.bin\"}")
            << QStringLiteral("software.image");
        QTest::newRow("wrong format") << QByteArray("\"settings\":\"fleet.json\",\"format\":\"other\"")
                                      << QStringLiteral("format");
    }

    void invalidProfile()
    {
        QFETCH(QByteArray, keys);
        QFETCH(QString, problem);
        // Exists and has no bytes, for the row where the image is found but is empty.
        QVERIFY(writeFile(QStringLiteral("empty.bin"), QByteArray()));
        std::unique_ptr<CallboxSim> sim = newBox("SN-UNTOUCHED");
        // The box is plugged in before the start, so a station that went ahead in spite of the
        // problem would have one to send to at once.
        m_ports = {callBoxPort(sim->portName())};
        QByteArray json = QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,") + keys + '}';
        // This row brings its own format key, so the usual one is left out; otherwise the object
        // would have the key twice and the result would depend on which of them the parser keeps.
        if (keys.contains("\"format\":\"other\""))
            json = QByteArrayLiteral("{\"version\":1,") + keys + '}';
        QVERIFY(writeFile(QStringLiteral("profile.json"), json));
        const StationProfile::Result profile = StationProfile::load(path(QStringLiteral("profile.json")));
        QString found = profile.problem;
        // A problem may be found when the profile is loaded or not until the start. Either place
        // will do, provided that the station does not run and the reason names what is wrong.
        if (profile.ok()) {
            QVERIFY(!m_station->start(profile.profile, &found));
            QVERIFY(!m_station->isRunning());
        }
        QVERIFY2(found.contains(problem), qPrintable(found));
        QVERIFY(sim->received().isEmpty());
    }

    // Eight boxes at once with labels as PDF files, two refusing their
    // settings: one label per box that ended ok, each reading back as that
    // box's serial and name, none for the failed ones; a run with a count
    // ends once its labels are made.
    void eightLanesWithLabels()
    {
        m_station->setLabelPrinter(&m_labelPrinter);
        QVERIFY(startStation(labelProfile("{\"size\":\"62x29\"}"), 8));
        std::vector<std::unique_ptr<CallboxSim>> sims;
        m_ports = {builtInPort(QStringLiteral("ttyS0"))};
        for (int i = 1; i <= 8; ++i) {
            sims.push_back(newBox(QByteArray("SN-LABEL-") + QByteArray::number(i)));
            QVERIFY(sims.back());
            // Boxes 3 and 6 refuse their settings, so six of the eight end ok, and six labels are
            // due.
            if (i == 3 || i == 6)
                sims.back()->addFault(Fault(Frame::kAppCfgUpdateInfo, 1, Fault::Nack));
            m_ports.append(socket(*sims.back(), QStringLiteral("1-1.%1").arg(i)));
        }
        QSignalSpy finished(m_station.get(), &ProvisioningStation::boxFinished);
        QSignalSpy labels(m_station.get(), &ProvisioningStation::labelFinished);
        QSignalSpy ended(m_station.get(), &ProvisioningStation::finished);
        // The run ends by itself at the count of 8, failures included. The second condition covers
        // an end that was recorded without wait() seeing it.
        QVERIFY(ended.wait(8 * kBoxMs) || !ended.isEmpty());
        QCOMPARE(finished.size(), 8);
        // The run ended after its last label, not before.
        QCOMPARE(labels.size(), 6);

        const QHash<QString, ProvisionReport::Line> lines = linesBySerial(finished);
        const QString folder = path(QStringLiteral("labels"));
        QStringList expected;
        for (int i = 1; i <= 8; ++i) {
            const QString serial = QStringLiteral("SN-LABEL-%1").arg(i);
            const ProvisionReport::Line line = lines.value(serial);
            QCOMPARE(line.ok, i != 3 && i != 6);
            // A failed box has no label to read, and its file name is not added to the expected
            // list. The compare of the folder below then fails if one was made for it.
            if (!line.ok)
                continue;
            expected.append(serial + QStringLiteral(".pdf"));
            // Reads the finished PDF back, code and text, so what is checked is what a scanner and
            // a person would get and not what the station meant to print.
            const LabelReadBack r = readLabel(QDir(folder).filePath(serial + QStringLiteral(".pdf")), m_dir->path());
            QVERIFY2(r.problem.isEmpty(), qPrintable(r.problem));
            QCOMPARE(r.qr, QStringLiteral("VR520X;SN:%1;NAME:%2").arg(serial, line.name));
            QVERIFY2(r.text.contains(line.name) && r.text.contains(serial), qPrintable(r.text));
            QVERIFY2(r.text.contains(simVersion()), qPrintable(r.text));
        }
        // Hidden files count here too, so an unfinished file left under another name would show up
        // beside the six labels.
        QStringList written = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        expected.sort();
        QCOMPARE(written, expected);
        for (const QList<QVariant> &args : labels) {
            const LabelOutcome outcome = args.at(2).value<LabelOutcome>();
            QVERIFY2(outcome.ok(), qPrintable(outcome.reason));
        }
        for (const StationLane &lane : m_station->lanes()) {
            const bool ok = lane.state == StationLane::State::Done;
            // A lane whose box failed has no label state at all, which differs from Failed: none
            // was asked for.
            QCOMPARE(lane.label, ok ? StationLane::Label::Ok : StationLane::Label::None);
            QCOMPARE(lane.labelReason, QString());
        }
        // The report keeps its columns: a label is no part of a box's line.
        for (const QStringList &fields : reportRecords())
            QCOMPARE(fields.size(), 10);
    }

    // A queue that refuses the job, a label program that is not there: the
    // box stays ok, its lane tells why its label was not made, and the
    // station goes on to the next box.
    void labelFailureLeavesTheBoxOk_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("queue refusing jobs") << "queue" << "not accepting jobs";
        QTest::newRow("no label program") << "program" << "is not installed";
    }
    void labelFailureLeavesTheBoxOk()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        QByteArray label = "{\"size\":\"62x29\"}";
        // The label program there when the station starts, gone before the first label.
        const QString program = path(QStringLiteral("vr520x-label"));
        // A copy, so that it can be deleted while the real program stays for the other tests. The
        // station checks for the program when it starts, which is why the copy is removed after
        // the start and not before.
        QVERIFY(QFile::copy(ProcessLabelPrinter::defaultProgram(), program));
        if (how == QLatin1String("queue")) {
            const QString problem = m_cups.withQueue(QStringLiteral("labels-refusing"), false);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            label = "{\"size\":\"62x29\",\"printer\":\"labels-refusing\"}";
        }
        // Kept in a member, not in a local variable, because the station holds on to the printer
        // until cleanup().
        m_otherPrinter = std::make_unique<ProcessLabelPrinter>(program);
        m_station->setLabelPrinter(m_otherPrinter.get());
        QVERIFY(startStation(labelProfile(label)));
        if (how == QLatin1String("program"))
            QVERIFY(QFile::remove(program));
        QSignalSpy labels(m_station.get(), &ProvisioningStation::labelFinished);
        std::unique_ptr<CallboxSim> sim = newBox("SN-NOLABEL");
        QVERIFY(sim);
        const ProvisionReport::Line line = provision(*sim);
        QVERIFY(line.ok);
        // The label is made after the box has finished, so its signal may come before or after
        // provision() returns. Both cases are covered.
        QVERIFY(labels.wait(kToolMs) || !labels.isEmpty());
        const LabelOutcome outcome = labels.first().at(2).value<LabelOutcome>();
        QVERIFY(!outcome.ok());
        const StationLane lane = m_station->lanes().first();
        QCOMPARE(lane.state, StationLane::State::Done);
        QCOMPARE(lane.label, StationLane::Label::Failed);
        QVERIFY2(lane.labelReason.contains(reason), qPrintable(lane.labelReason));
        QCOMPARE(m_station->okCount(), 1);
        QCOMPARE(m_station->failedCount(), 0);
        // The report shows a plain ok with an empty cause: a missing label is told by the lane and
        // does not touch the box's result.
        QVERIFY(reportLines().last().contains(QLatin1String(",Lobby 01,ok,,")));
        // The lanes go on.
        unplug();
        std::unique_ptr<CallboxSim> next = newBox("SN-NEXT");
        QVERIFY(provision(*next).ok);
    }

    // Labels that can't be made refuse the start before the first box: a
    // printer the system does not know (with those it has), no label
    // program. The record is not even taken.
    void labelsCheckedBeforeTheFirstBox_data()
    {
        QTest::addColumn<QByteArray>("label");
        QTest::addColumn<bool>("program");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("names"); // a printer the problem names
        QTest::newRow("unknown printer") << QByteArray("{\"size\":\"62x29\",\"printer\":\"labels-missing\"}") << true
                                         << "label.printer: there is no printer \"labels-missing\"; the printers are: "
                                         << "labels-known";
        QTest::newRow("no label program") << QByteArray("{\"size\":\"62x29\"}") << false << "label: the label program "
                                          << "";
    }
    void labelsCheckedBeforeTheFirstBox()
    {
        QFETCH(QByteArray, label);
        QFETCH(bool, program);
        QFETCH(QString, problem);
        QFETCH(QString, names);
        // The row without a program needs no queue, so no print server is started for it. In the
        // other row a working queue has to exist, because the message lists the printers that
        // there are.
        const QString cups = names.isEmpty() ? QString() : m_cups.withQueue(names, true);
        QVERIFY2(cups.isEmpty(), qPrintable(cups));
        m_otherPrinter = std::make_unique<ProcessLabelPrinter>(program ? ProcessLabelPrinter::defaultProgram()
                                                                       : path(QStringLiteral("no-program")));
        m_station->setLabelPrinter(m_otherPrinter.get());
        std::unique_ptr<CallboxSim> sim = newBox("SN-UNTOUCHED");
        QVERIFY(sim);
        m_ports = {callBoxPort(sim->portName())};
        const StationProfile::Result profile = StationProfile::load(labelProfile(label));
        // The profile itself is fine. Whether the printer and the program exist depends on this
        // computer at this moment, so it is the start that checks them.
        QVERIFY2(profile.ok(), qPrintable(profile.problem));
        QString found;
        QVERIFY(!m_station->start(profile.profile, &found));
        QVERIFY(!m_station->isRunning());
        QVERIFY2(found.startsWith(problem), qPrintable(found));
        QVERIFY2(found.contains(names), qPrintable(found));
        // Time for about five polls at 20 ms, in which a station that was running after all would
        // have opened the port of the waiting box.
        QTest::qWait(100);
        QVERIFY(sim->received().isEmpty());
        // No report file exists, so the check of the labels comes before the station creates or
        // opens its record.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("provision-report.csv"))));
    }
};

QTEST_GUILESS_MAIN(StationTest)
#include "tst_station.moc"
