// The engine on its own, as a front end without a window drives it: the
// session reads, deploys, updates and uploads against the call box simulator
// over a pseudo-terminal, and every action ends in one typed result. This
// executable links no Qt Gui (a CTest test checks it).
#include "config/callboxrecord.h"
#include "config/languageandkind.h"
#include "engine/callboxsession.h"
#include "engine/failuresentence.h"
#include "engine/installplaces.h"
#include "engine/outcomecause.h"
#include "engine/presencewatcher.h"
#include "jobs/transferjobs.h"
#include "fakeports.h"
#include "logcapture.h"
#include "readforms.h"
#include "signalvalues.h"
#include "imagebytes.h"
#include "protocol/crc16.h"
#include "protocol/frame.h"
#include "sim/callboxsim.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

#include <unistd.h>

using Fault = CallboxSim::Fault;
using Kind = Action::Kind;
using Status = TransferOutcome::Status;
using Cause = TransferOutcome::Cause;
// Lets a Fault travel in a QVariant, which the "fault" column of failuresAreTyped needs. The macro
// must stand at global scope, so it can't move into the namespace below.
Q_DECLARE_METATYPE(Fault)

namespace {
// An upper bound, not a delay: each wait that uses it ends as soon as its condition holds, so only
// a failing run spends the full ten seconds.
constexpr int kWaitMs = 10000;

// Builds the smallest header the upload test needs, with `samples` behind it. The header is 4 + 4
// + 8 + 20 + 4 + 4 = 44 bytes, and actionsReachTheCallBox cuts at that same 44. The RIFF size and
// the format fields hold filler, so the result isn't playable audio.
QByteArray wavOf(const QByteArray &samples)
{
    QByteArray wav = QByteArrayLiteral("RIFF") + QByteArray(4, '\0') + QByteArrayLiteral("WAVEfmt ")
                     + QByteArray(20, '\1') + QByteArrayLiteral("data");
    const int size = samples.size();
    // The data size goes in lowest byte first, as WAV has it: 600 is 0x0258 and becomes 58 02 00
    // 00.
    for (int i = 0; i < 4; ++i)
        wav.append(char((size >> (8 * i)) & 0xFF));
    return wav + samples;
}


// The record the simulator would hold after a deploy of `cfg`.
CallboxCfg sampleRecord()
{
    // Starting from the factory record gives a defined value to each field that isn't set below,
    // so two calls yield the same bytes and can be compared.
    CallboxCfg cfg = CallboxRecord::factoryDefault();
    cfg.ucMode = 1;
    cfg.ucChannel = 3;
    cfg.ucVolume = 5;
    cfg.usProfileId = 1356;
    CallboxRecord::setName(cfg, QStringLiteral("Lobby 07"));
    return CallboxRecord::forDeploy(cfg, 2);
}
} // namespace

class EngineTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<CallboxSim> m_sim;
    // Declared after m_sim, so it is also destroyed first if cleanup hasn't run.
    std::unique_ptr<CallboxSession> m_session;
    // The lambda handed to PortDiscovery in init reads this list through `this` on each call, so
    // the list must be filled before an action looks for its port.
    QList<SerialPortEntry> m_ports;
    QTemporaryDir m_files;

    // Gives the full path, or an empty string when the file can't be opened or is written short.
    // Names such as "sw.bin" are used by several tests, so an earlier file is truncated and not
    // appended to.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_files.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    // Asks for `kind` on the simulator's port.
    void request(Kind kind, const QString &file = QString())
    {
        const QString port = m_sim->portName();
        switch (kind) {
        case Kind::ReadCfg:
            m_session->read(port);
            break;
        case Kind::DeployCfg:
            m_session->deploy(port, sampleRecord());
            break;
        case Kind::UpdateSoftware:
            m_session->updateSoftware(port, file);
            break;
        case Kind::UploadAudio:
            m_session->uploadMessage(port, file, Language::Spanish, RADIO_MSG);
            break;
        }
    }

    // Starts `kind` on the simulator's port and waits for its one result.
    TransferOutcome run(Kind kind, const QString &file = QString())
    {
        QSignalSpy finished(m_session.get(), &CallboxSession::finished);
        request(kind, file);
        if (!QTest::qWaitFor([&] { return !finished.isEmpty(); }, kWaitMs))
            return TransferOutcome::failure(QStringLiteral("test: no result"), Cause::None);
        QTest::qWait(50); // a second result would come from the same event loop turn
        if (finished.size() != 1)
            return TransferOutcome::failure(QStringLiteral("test: more than one result"), Cause::None);
        if (finished.first().at(0).value<Kind>() != kind)
            return TransferOutcome::failure(QStringLiteral("test: the result of another action"), Cause::None);
        return finished.first().at(1).value<TransferOutcome>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<TransferOutcome>();
        QVERIFY(m_files.isValid());
    }

    void init()
    {
        // The simulator must be running before its port name goes into m_ports, and the list must
        // be there before the session looks for ports.
        m_sim = std::make_unique<CallboxSim>();
        QVERIFY(m_sim->start());
        m_ports = {callBoxPort(m_sim->portName())};
        // Short limits let an action against a silent simulator give up well within kWaitMs.
        TimeLimits limits;
        limits.idleTimeoutMs = 400;
        limits.frameDeadlineMs = 1200;
        m_session = std::make_unique<CallboxSession>(PortDiscovery([this] { return m_ports; }), limits);
    }

    void cleanup()
    {
        // The session goes first, so it never outlives the simulator at the other end of its port.
        m_session.reset();
        m_sim.reset();
    }

    void readGivesRecordSerialAndVersion()
    {
        const CallboxCfg cfg = sampleRecord();
        m_sim->setRecord(CallboxRecord::bytes(cfg));
        // Both texts are padded with trailing blanks, which the reading must drop. The version
        // also gains a prefix: "2.1.07  " has to come out as "vr2.1.07".
        m_sim->setSerial(QByteArrayLiteral("SN-0042         "));
        m_sim->setVersion(QByteArrayLiteral("2.1.07  "));
        QSignalSpy read(m_session.get(), &CallboxSession::finished);
        m_session->read(m_sim->portName());
        QVERIFY(read.wait(kWaitMs));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().at(0).value<Kind>(), Kind::ReadCfg);
        QVERIFY(read.first().at(1).value<TransferOutcome>().ok());
        const CfgPayload reading = read.first().at(2).value<CfgPayload>();
        // Comparing as spaced hex makes a mismatch print readable bytes.
        QCOMPARE(CallboxRecord::bytes(reading.cfg).toHex(' '), CallboxRecord::bytes(cfg).toHex(' '));
        QCOMPARE(reading.serialText(), QStringLiteral("SN-0042"));
        QCOMPARE(reading.versionText(), QStringLiteral("vr2.1.07"));
        QVERIFY(reading.withName);
    }

    // Each action succeeds, and the simulator holds exactly what was sent.
    void actionsReachTheCallBox()
    {
        // The three actions run one after another on the same session, so this also shows that it
        // accepts a new action once the last one has ended.
        QVERIFY(run(Kind::DeployCfg).ok());
        QCOMPARE(m_sim->record().toHex(' '), CallboxRecord::bytes(sampleRecord()).toHex(' '));

        const QByteArray image = imageOf(3000);
        QVERIFY(run(Kind::UpdateSoftware, writeFile(QStringLiteral("sw.bin"), image)).ok());
        QCOMPARE(m_sim->image(), image);

        const QByteArray samples = imageOf(600);
        const QByteArray wav = wavOf(samples);
        QVERIFY(run(Kind::UploadAudio, writeFile(QStringLiteral("msg.wav"), wav)).ok());
        // The 44 header bytes are followed by 212 zeros, so the samples start at offset 256. With
        // 600 samples the simulator holds 856 bytes.
        QCOMPARE(m_sim->audio(7), wav.left(44) + QByteArray(212, '\0') + samples);
    }

    // A read asks once and acknowledges every packet of the reply, and the
    // reply that ends it.
    void readFrames_data() { addReadForms(); }
    void readFrames()
    {
        QFETCH(bool, shortForm);
        QFETCH(QList<int>, packets);
        m_sim->setCfgForm(shortForm ? CallboxSim::CfgForm::Short : CallboxSim::CfgForm::Full);
        m_sim->setCfgPackets(packets);
        LogCapture log;
        QVERIFY(run(Kind::ReadCfg).ok());
        QVERIFY(log.contains(QtInfoMsg, QStringLiteral("end read cfg success")));
        const int dataPackets = packets.isEmpty() ? 1 : packets.size();
        QList<QByteArray> expectedSent{QByteArray::fromHex("680300C086")};
        for (int i = 0; i < dataPackets + 1; ++i)
            expectedSent.append(QByteArray::fromHex("680300F086"));
        QCOMPARE(m_sim->received(), expectedSent);
    }

    // A message goes out as one announcement (slot, size, packet count) and
    // packets of 1024 bytes, the first starting with the file's header padded
    // out to 256 bytes.
    void messageUploadFrames()
    {
        const QByteArray samples = imageOf(30000);
        const QByteArray wav = wavOf(samples);
        QSignalSpy uploaded(m_session.get(), &CallboxSession::finished);
        QVERIFY(m_session->uploadMessage(m_sim->portName(), writeFile(QStringLiteral("msg.wav"), wav),
                                         Language::Spanish, BATTERY_MSG));
        QVERIFY(uploaded.wait(kWaitMs));
        QVERIFY(uploaded.first().at(1).value<TransferOutcome>().ok());
        QCOMPARE(m_sim->received(Frame::kAudioInfo),
                 QList<QByteArray>{QByteArray::fromHex("680C00CC08307600001F000000" "86")});
        const QList<QByteArray> packets = m_sim->received(Frame::kAudioData);
        QCOMPARE(packets.size(), 31);
        QCOMPARE(packets.first().mid(8, 256), wav.left(44) + QByteArray(212, '\0'));
        QCOMPARE(packets.last().size(), 304 + 11);
        QCOMPARE(m_sim->audio(8), wav.left(44) + QByteArray(212, '\0') + samples);
    }

    // A deploy goes out as one announcement of the 46 bytes and one data frame
    // that carries them with their checksum: settings and name as the factory
    // ones send the flag byte as 0.
    void deployFrames()
    {
        QByteArray record = CallboxRecord::bytes(CallboxRecord::factoryDefault());
        record[8] = 0;
        const quint16 crc = calcCrc16(reinterpret_cast<const quint8 *>(record.constData()), 46);
        const QByteArray dataFrame = QByteArray::fromHex("683600CA002E00") + record + char(crc & 0xFF) + char(crc >> 8)
                                     + char(0x86);
        QSignalSpy percents(m_session.get(), &CallboxSession::progress);
        QSignalSpy deployed(m_session.get(), &CallboxSession::finished);
        LogCapture log;
        m_session->deploy(m_sim->portName(), CallboxRecord::forDeploy(CallboxRecord::factoryDefault(), 0));
        QVERIFY(deployed.wait(kWaitMs));
        QVERIFY(deployed.first().at(1).value<TransferOutcome>().ok());
        QVERIFY(log.contains(QtInfoMsg, QStringLiteral("end update cfg success")));
        QCOMPARE(m_sim->received(), (QList<QByteArray>{QByteArray::fromHex("680800C82E0001000086"), dataFrame}));
        QCOMPARE(m_sim->record(), record);
        // (kind, percent): 0 just before the settings frame goes, which a
        // station takes as "the box may hold them from now on".
        QCOMPARE(progressValues(percents, 1), (QList<int>{0, 100}));
    }

    // A deploy that fails sends no data frame after a refused or unanswered
    // announcement, and the one data frame once; its failure is logged once.
    void deployFailureFrames_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("dataFrames");
        QTest::newRow("NACK on the announcement")
            << Fault(Frame::kAppCfgUpdateInfo, 1, Fault::Nack) << "recv nack" << 0;
        QTest::newRow("0xC1 on the data frame")
            << Fault(Frame::kAppCfgUpdateData, 1, Fault::OtherType, Frame::kAppCfgInfo) << "recv unknown msg" << 1;
        QTest::newRow("silence on the announcement")
            << Fault(Frame::kAppCfgUpdateInfo, 1, Fault::Silence) << "no reply from call box" << 0;
        QTest::newRow("silence on the data frame")
            << Fault(Frame::kAppCfgUpdateData, 1, Fault::Silence) << "第 0 包未收到ACK" << 1;
    }
    void deployFailureFrames()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, failure);
        QFETCH(int, dataFrames);
        m_sim->addFault(fault);
        QSignalSpy percents(m_session.get(), &CallboxSession::progress);
        LogCapture log;
        const TransferOutcome outcome = run(Kind::DeployCfg);
        QCOMPARE(int(outcome.status), int(Status::Failed));
        QCOMPARE(outcome.text, failure);
        QCOMPARE(log.count(QtCriticalMsg, failure), 1);
        QCOMPARE(m_sim->received(Frame::kAppCfgUpdateData).size(), dataFrames);
        // The settings frame's 0 comes only where it went out.
        QCOMPARE(progressValues(percents, 1), dataFrames ? QList<int>{0} : QList<int>());
    }

    void failuresAreTyped_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("cause");

        QTest::newRow("read refused") << int(Kind::ReadCfg) << Fault(0xC0, 1, Fault::Nack) << int(Status::Failed)
                                      << int(Cause::Link);
        QTest::newRow("read silence") << int(Kind::ReadCfg) << Fault(0xC0, 1, Fault::Silence)
                                      << int(Status::Failed) << int(Cause::Link);
        QTest::newRow("deploy refused") << int(Kind::DeployCfg) << Fault(CallboxSim::kAnyType, 1, Fault::Nack)
                                        << int(Status::Failed) << int(Cause::Refused);
        QTest::newRow("update silence") << int(Kind::UpdateSoftware) << Fault(CallboxSim::kAnyType, 2, Fault::Silence)
                                        << int(Status::Failed) << int(Cause::Link);
        QTest::newRow("upload refused") << int(Kind::UploadAudio) << Fault(CallboxSim::kAnyType, 2, Fault::Nack)
                                        << int(Status::Failed) << int(Cause::Refused);
    }

    void failuresAreTyped()
    {
        QFETCH(int, kind);
        QFETCH(Fault, fault);
        QFETCH(int, status);
        QFETCH(int, cause);
        m_sim->addFault(fault);
        // Stays empty for a read and a deploy, for which run ignores it.
        QString file;
        if (Kind(kind) == Kind::UpdateSoftware)
            file = writeFile(QStringLiteral("sw.bin"), imageOf(3000));
        else if (Kind(kind) == Kind::UploadAudio)
            file = writeFile(QStringLiteral("msg.wav"), wavOf(imageOf(600)));
        LogCapture log;
        const TransferOutcome outcome = run(Kind(kind), file);
        QCOMPARE(int(outcome.status), status);
        QCOMPARE(int(outcome.cause), cause);
        // The failure text is logged once, as the window logs it.
        QCOMPARE(log.count(QtCriticalMsg, outcome.text), 1);
    }

    // Nothing is sent for an image that can't be sent, nor for a port that isn't there.
    void refusedBeforeSending_data()
    {
        // This function runs before init has made the simulator, so its port name isn't known yet:
        // an empty port stands for it, and an empty image stands for a file that doesn't exist.
        QTest::addColumn<QString>("port");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("cause");
        QTest::newRow("missing image") << QString() << QByteArray() << int(Cause::File);
        QTest::newRow("no such port") << QStringLiteral("/dev/no-such-call-box") << imageOf(100)
                                      << int(Cause::PortOpen);
    }

    void refusedBeforeSending()
    {
        QFETCH(QString, port);
        QFETCH(QByteArray, image);
        QFETCH(int, cause);
        // No test writes "missing.bin", which matters because the folder is shared.
        const QString path = image.isEmpty() ? m_files.filePath(QStringLiteral("missing.bin"))
                                             : writeFile(QStringLiteral("sw.bin"), image);
        QSignalSpy updated(m_session.get(), &CallboxSession::finished);
        m_session->updateSoftware(port.isEmpty() ? m_sim->portName() : port, path);
        QVERIFY(updated.wait(kWaitMs));
        QCOMPARE(updated.first().at(0).value<Kind>(), Kind::UpdateSoftware);
        QCOMPARE(int(updated.first().at(1).value<TransferOutcome>().cause), cause);
        // The cause alone wouldn't show that the refusal came early; an empty list of received
        // frames does.
        QVERIFY(m_sim->received().isEmpty());
    }

    // A port that can't be opened after its box was read, with no call box
    // listed, is that box pulled out; else it is a port that isn't there.
    void portThatCannotBeOpened_data()
    {
        QTest::addColumn<bool>("readFirst");
        QTest::addColumn<bool>("appearedSince");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<int>("status");
        QTest::newRow("read, then unplugged") << true << false << false << int(Status::DeviceRemoved);
        QTest::newRow("read, a call box still listed") << true << false << true << int(Status::Failed);
        QTest::newRow("never read") << false << false << false << int(Status::Failed);
        QTest::newRow("read, then a port appeared") << true << true << false << int(Status::Failed);
    }

    void portThatCannotBeOpened()
    {
        QFETCH(bool, readFirst);
        QFETCH(bool, appearedSince);
        QFETCH(bool, listed);
        QFETCH(int, status);
        if (readFirst)
            QVERIFY(run(Kind::ReadCfg).ok());
        if (appearedSince)
            m_session->portAppeared(m_sim->portName());
        if (!listed)
            m_ports.clear();
        QSignalSpy deployed(m_session.get(), &CallboxSession::finished);
        m_session->deploy(QStringLiteral("/dev/no-such-call-box"), sampleRecord());
        QVERIFY(deployed.wait(kWaitMs));
        const TransferOutcome outcome = deployed.first().at(1).value<TransferOutcome>();
        QCOMPARE(int(outcome.status), status);
        QCOMPARE(int(outcome.cause), int(Cause::PortOpen));
    }

    // A port that fails is told by what went wrong with it, in the words
    // that fit this machine: a port named that is not there, one the user
    // may not use (the tool's access rule installed or not), and a port
    // whose other end hangs up in the middle, which is a removal told at
    // once rather than at the reply's deadline.
    void openErrors_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("ruleInstalled");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("sentence"); // %1: the port
        QTest::newRow("named port missing")
            << "missing" << false << int(Status::Failed) << "no-device"
            << "There is no port %1. Check the port name, or connect the call box and try again.";
        QTest::newRow("permission, no access rule")
            << "permission" << false << int(Status::Failed) << "permission"
            << "You may not use %1. Install the tool's package (it grants access), or add your user to the group "
               "dialout and log in again.";
        QTest::newRow("permission, access rule installed")
            << "permission" << true << int(Status::Failed) << "permission"
            << "You may not use %1. Only the user at the computer's own screen and keyboard, and members of the "
               "group dialout, may: log in there, or add your user to the group dialout and log in again.";
        QTest::newRow("hang-up mid-transfer")
            << "hang-up" << false << int(Status::DeviceRemoved) << "device-removed" << "USB-C has been unplugged.";
    }
    void openErrors()
    {
        QFETCH(QString, how);
        QFETCH(bool, ruleInstalled);
        QFETCH(int, status);
        QFETCH(QString, cause);
        QFETCH(QString, sentence);
        // The rule where an install beside a program in bin/ keeps it.
        QTemporaryDir install;
        QVERIFY(install.isValid());
        const QString bin = install.filePath(QStringLiteral("bin"));
        const QString rule = InstallPlaces::accessRulePaths(bin).value(0);
        QVERIFY2(rule.startsWith(install.path()), qPrintable(rule));
        if (ruleInstalled) {
            QVERIFY(QDir().mkpath(QFileInfo(rule).absolutePath()));
            QFile file(rule);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        PortAccess access;
        access.ruleInstalled = InstallPlaces::accessRuleInstalled({rule});
        QCOMPARE(access.ruleInstalled, ruleInstalled);

        QString port = m_sim->portName();
        QSignalSpy finished(m_session.get(), &CallboxSession::finished);
        QElapsedTimer sinceHangUp;
        if (how == QLatin1String("missing")) {
            port = QStringLiteral("/dev/no-call-box-here");
            m_session->read(port);
        } else if (how == QLatin1String("permission")) {
            // Nobody may open the device file; root opens anything, so the
            // port is opened as the user nobody then (real and effective, as
            // the check of the file's mode goes by the real one).
            QVERIFY(QFile::setPermissions(port, QFileDevice::Permissions()));
            const bool root = ::geteuid() == 0;
            if (root)
                QVERIFY(::setresuid(65534, 65534, 0) == 0);
            m_session->read(port);
            const bool ended = QTest::qWaitFor([&] { return !finished.isEmpty(); }, kWaitMs);
            if (root)
                QVERIFY(::setresuid(0, 0, 0) == 0);
            QVERIFY(ended);
        } else {
            // The call box answers slowly; its end goes while the tool
            // waits for a reply, and the port list has not caught up yet.
            m_sim->addFault(Fault(CallboxSim::kAnyType, 2, Fault::Dribble, 100));
            m_session->updateSoftware(port, writeFile(QStringLiteral("sw.bin"), imageOf(20000)));
            QVERIFY(QTest::qWaitFor([&] { return m_sim->received().size() >= 2; }, kWaitMs));
            m_sim->unplug();
            sinceHangUp.start();
        }
        QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty(); }, kWaitMs));
        const qint64 hangUpMs = sinceHangUp.isValid() ? sinceHangUp.elapsed() : 0;
        QTest::qWait(50); // a second result would come from the same event loop turn
        QCOMPARE(finished.size(), 1);
        const Kind kind = finished.first().at(0).value<Kind>();
        const TransferOutcome outcome = finished.first().at(1).value<TransferOutcome>();
        QCOMPARE(int(outcome.status), status);
        QCOMPARE(OutcomeCause::told(kind, outcome, access).causeName, QLatin1String(cause.toLatin1()));
        QCOMPARE(FailureSentence::of(kind, outcome, access),
                 sentence.contains(QLatin1String("%1")) ? sentence.arg(port) : sentence);
        // Told well before a reply's time (400 ms here) or a look at the
        // port list (500 ms) could run out.
        QVERIFY2(hangUpMs < 250, qPrintable(QString::number(hangUpMs)));
    }

    // A second request while one runs gets its own Busy result; the first
    // goes on undisturbed: a read refused under a read leaves the bytes the
    // running one has collected.
    void busyRefusal_data()
    {
        QTest::addColumn<Kind>("running");
        QTest::addColumn<Kind>("refused");
        QTest::newRow("read under an update") << Kind::UpdateSoftware << Kind::ReadCfg;
        QTest::newRow("read under a read") << Kind::ReadCfg << Kind::ReadCfg;
        QTest::newRow("update under a read") << Kind::ReadCfg << Kind::UpdateSoftware;
    }
    void busyRefusal()
    {
        QFETCH(Kind, running);
        QFETCH(Kind, refused);
        const QString image = writeFile(QStringLiteral("sw.bin"), imageOf(20000));
        m_sim->setCfgPackets({40, 30});
        m_sim->addFault(Fault(CallboxSim::kAnyType, 0, Fault::Dribble, 5)); // keep the first one running
        QSignalSpy finished(m_session.get(), &CallboxSession::finished);
        request(running, image);
        QVERIFY(m_session->isRunning());
        // A read is refused between its two packets.
        QVERIFY(QTest::qWaitFor([&] { return running == Kind::ReadCfg ? !m_session->rxBuffer().isEmpty()
                                                                        : m_sim->received().size() >= 2; },
                                kWaitMs));
        request(refused, image);
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finished.first().at(0).value<Kind>(), refused);
        QCOMPARE(int(finished.first().at(1).value<TransferOutcome>().cause), int(Cause::Busy));
        QVERIFY(QTest::qWaitFor([&] { return finished.size() == 2; }, kWaitMs));
        QCOMPARE(finished.at(1).at(0).value<Kind>(), running);
        QVERIFY(finished.at(1).at(1).value<TransferOutcome>().ok());
        if (running == Kind::ReadCfg)
            QCOMPARE(CallboxRecord::bytes(finished.at(1).at(2).value<CfgPayload>().cfg), CallboxSim::defaultRecord());
    }

    void tricklingDeviceEndsAtTheFrameDeadline()
    {
        // The reply's header at once, then a byte every 300 ms: never idle
        // long enough for the no-byte limit, so only the frame deadline ends it.
        // The no-byte limit is raised here so that a loaded machine can't
        // end the read early by it.
        TimeLimits limits = m_session->timeLimits();
        limits.idleTimeoutMs = 1000;
        m_session = std::make_unique<CallboxSession>(PortDiscovery([this] { return m_ports; }), limits);
        m_sim->addFault(Fault(Frame::kAppCfg, 1, Fault::Trickle, 300));
        LogCapture log;
        QElapsedTimer timer;
        timer.start();
        const TransferOutcome outcome = run(Kind::ReadCfg);
        // The whole reply would take 1.8 s; the deadline ends it at 1.2 s.
        QVERIFY2(timer.elapsed() < limits.frameDeadlineMs + 1500, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(int(outcome.status), int(Status::Failed));
        QVERIFY(log.contains(QtWarningMsg, QStringLiteral("frame incomplete after")));
        QCOMPARE(log.count(QtCriticalMsg, QStringLiteral("no reply from call box")), 1);
    }

    void readAfterNoise()
    {
        // Line noise waiting in the port is not taken for the reply.
        QByteArray noise;
        for (int i = 0; i < 700; ++i)
            noise.append(char((i * 37 + 0x68) & 0xFF));
        QVERIFY(m_sim->injectNoise(noise));
        LogCapture log;
        QVERIFY(run(Kind::ReadCfg).ok());
        QVERIFY(log.contains(QtDebugMsg, QStringLiteral("discarded 700 bytes")));
        QCOMPARE(m_sim->received().first(), QByteArray::fromHex("680300C086"));
    }

    void elapsedTimeText_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("125 s") << qint64(125000) << "耗时 2 分 5 秒";
        QTest::newRow("999 ms") << qint64(999) << "耗时 0 分 0 秒";
        QTest::newRow("an hour") << qint64(3600500) << "耗时 60 分 0 秒";
    }
    void elapsedTimeText()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(updateElapsedText(ms), text);
    }

    // A software image goes out as one announcement and packets of 1024
    // bytes, each with its index; the progress follows the packets.
    void softwareUpdateFrames_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("announcement");
        QTest::addColumn<QList<int>>("packetSizes");
        QTest::addColumn<QList<int>>("progress");
        QTest::newRow("2049 bytes") << 2049 << QByteArray::fromHex("680B00C40108000003000000" "86")
                                    << QList<int>{1024, 1024, 1} << QList<int>{49, 99, 100};
        QTest::newRow("1024 bytes") << 1024 << QByteArray::fromHex("680B00C40004000001000000" "86")
                                    << QList<int>{1024} << QList<int>{100};
    }
    void softwareUpdateFrames()
    {
        QFETCH(int, size);
        QFETCH(QByteArray, announcement);
        QFETCH(QList<int>, packetSizes);
        QFETCH(QList<int>, progress);
        const QByteArray image = imageOf(size);
        QSignalSpy percents(m_session.get(), &CallboxSession::progress);
        LogCapture log;
        QVERIFY(run(Kind::UpdateSoftware, writeFile(QStringLiteral("image.bin"), image)).ok());
        QVERIFY(log.contains(QtInfoMsg, QStringLiteral("end update software success")));
        QVERIFY(log.contains(QtInfoMsg, QStringLiteral("耗时 0 分 0 秒")));

        QCOMPARE(m_sim->received(Frame::kAppInfo), QList<QByteArray>{announcement});
        const QList<QByteArray> packets = m_sim->received(Frame::kAppData);
        QCOMPARE(packets.size(), packetSizes.size());
        for (int i = 0; i < packets.size(); ++i) {
            const QByteArray &p = packets[i];
            QCOMPARE(p.size(), packetSizes[i] + 11);
            QCOMPARE(int(Frame::lengthField(p)), packetSizes[i] + 9);
            QCOMPARE(int(quint8(p[4]) | quint8(p[5]) << 8), i); // index
        }
        QCOMPARE(m_sim->image(), image);
        QCOMPARE(progressValues(percents, 1), progress); // (kind, percent)
    }

    void cancelEndsAsCancelled()
    {
        QSignalSpy updated(m_session.get(), &CallboxSession::finished);
        // The slow answer, 50 ms between bytes, keeps the update busy long enough to be cancelled
        // partway.
        m_sim->addFault(Fault(CallboxSim::kAnyType, 3, Fault::Dribble, 50));
        m_session->updateSoftware(m_sim->portName(), writeFile(QStringLiteral("sw.bin"), imageOf(20000)));
        // Cancelling only after three received frames makes sure that a transfer under way is
        // stopped, not one that has yet to start.
        QVERIFY(QTest::qWaitFor([&] { return m_sim->received().size() >= 3; }, kWaitMs));
        LogCapture log;
        m_session->cancel();
        // Checks the spy's contents and doesn't wait for a new signal, since the result may
        // already have come during cancel.
        QVERIFY(QTest::qWaitFor([&] { return !updated.isEmpty(); }, kWaitMs));
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.first().at(0).value<Kind>(), Kind::UpdateSoftware);
        QCOMPARE(int(updated.first().at(1).value<TransferOutcome>().status), int(Status::Cancelled));
        QVERIFY(log.contains(QtWarningMsg, QStringLiteral("transfer cancelled")));
    }

    void presenceWatcherSeesPlugAndUnplug()
    {
        // Captured by reference and declared before the watcher, so it outlives the lambda that
        // reads it.
        QList<SerialPortEntry> ports;
        PresenceWatcher watcher(PortDiscovery([&ports] { return ports; }));
        watcher.setInterval(20);
        QSignalSpy appeared(&watcher, &PresenceWatcher::appeared);
        QSignalSpy removed(&watcher, &PresenceWatcher::removed);
        watcher.waitForArrival();
        // Both ports are new to the watcher, yet only the call box may be reported; the built-in
        // one must be passed over.
        ports = {builtInPort(QStringLiteral("ttyS0")), callBoxPort(QStringLiteral("ttyACM3"))};
        QVERIFY(appeared.wait(2000));
        QCOMPARE(appeared.first().first().toString(), QStringLiteral("ttyACM3"));
        // One arrival ends the watch, so waitForRemoval has to be called to start the next one.
        QVERIFY(!watcher.isWatching());
        watcher.waitForRemoval();
        // The built-in port stays, so the removal is told from the call box alone and not from an
        // empty list.
        ports = {builtInPort(QStringLiteral("ttyS0"))};
        QVERIFY(removed.wait(2000));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(appeared.size(), 1);
    }
};

// Creates a QCoreApplication, whose event loop the waits above need, without bringing in Qt Gui.
QTEST_GUILESS_MAIN(EngineTest)
#include "tst_engine.moc"
