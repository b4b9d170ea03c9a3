// The engine on its own, as a front end without a window drives it: the
// session reads, deploys, updates and uploads against the call box simulator
// over a pseudo-terminal, and every action ends in one typed result. This
// executable links no Qt Gui (a CTest test checks it).
#include "config/callboxrecord.h"
#include "config/languageandkind.h"
#include "engine/callboxsession.h"
#include "engine/presencewatcher.h"
#include "fakeports.h"
#include "logcapture.h"
#include "imagebytes.h"
#include "sim/callboxsim.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

using Fault = CallboxSim::Fault;
using Kind = CallboxSession::Kind;
using Status = TransferOutcome::Status;
using Cause = TransferOutcome::Cause;
Q_DECLARE_METATYPE(Fault)

namespace {
constexpr int kWaitMs = 10000;

QByteArray wavOf(const QByteArray &samples)
{
    QByteArray wav = QByteArrayLiteral("RIFF") + QByteArray(4, '\0') + QByteArrayLiteral("WAVEfmt ")
                     + QByteArray(20, '\1') + QByteArrayLiteral("data");
    const int size = samples.size();
    for (int i = 0; i < 4; ++i)
        wav.append(char((size >> (8 * i)) & 0xFF));
    return wav + samples;
}


// The record the simulator would hold after a deploy of `cfg`.
CallboxCfg sampleRecord()
{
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
    std::unique_ptr<CallboxSession> m_session;
    QList<SerialPortEntry> m_ports;
    QTemporaryDir m_files;

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_files.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    // Starts `kind` on the simulator's port and waits for its one result.
    TransferOutcome run(Kind kind, const QString &file = QString())
    {
        QSignalSpy finished(m_session.get(), &CallboxSession::finished);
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
        m_sim = std::make_unique<CallboxSim>();
        QVERIFY(m_sim->start());
        m_ports = {callBoxPort(m_sim->portName())};
        TimeLimits limits;
        limits.idleTimeoutMs = 400;
        limits.frameDeadlineMs = 1200;
        m_session = std::make_unique<CallboxSession>(PortDiscovery([this] { return m_ports; }), limits);
    }

    void cleanup()
    {
        m_session.reset();
        m_sim.reset();
    }

    void readGivesRecordSerialAndVersion()
    {
        const CallboxCfg cfg = sampleRecord();
        m_sim->setRecord(CallboxRecord::bytes(cfg));
        m_sim->setSerial(QByteArrayLiteral("SN-0042         "));
        m_sim->setVersion(QByteArrayLiteral("2.1.07  "));
        QSignalSpy read(m_session.get(), &CallboxSession::finished);
        m_session->read(m_sim->portName());
        QVERIFY(read.wait(kWaitMs));
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().at(0).value<Kind>(), Kind::ReadCfg);
        QVERIFY(read.first().at(1).value<TransferOutcome>().ok());
        const CfgPayload reading = read.first().at(2).value<CfgPayload>();
        QCOMPARE(CallboxRecord::bytes(reading.cfg).toHex(' '), CallboxRecord::bytes(cfg).toHex(' '));
        QCOMPARE(reading.serialText(), QStringLiteral("SN-0042"));
        QCOMPARE(reading.versionText(), QStringLiteral("vr2.1.07"));
        QVERIFY(reading.withName);
    }

    // Each action succeeds, and the simulator holds exactly what was sent.
    void actionsReachTheCallBox()
    {
        QVERIFY(run(Kind::DeployCfg).ok());
        QCOMPARE(m_sim->record().toHex(' '), CallboxRecord::bytes(sampleRecord()).toHex(' '));

        const QByteArray image = imageOf(3000);
        QVERIFY(run(Kind::UpdateSoftware, writeFile(QStringLiteral("sw.bin"), image)).ok());
        QCOMPARE(m_sim->image(), image);

        const QByteArray samples = imageOf(600);
        const QByteArray wav = wavOf(samples);
        QVERIFY(run(Kind::UploadAudio, writeFile(QStringLiteral("msg.wav"), wav)).ok());
        QCOMPARE(m_sim->audio(7), wav.left(44) + QByteArray(212, '\0') + samples);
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
        const QString path = image.isEmpty() ? m_files.filePath(QStringLiteral("missing.bin"))
                                             : writeFile(QStringLiteral("sw.bin"), image);
        QSignalSpy updated(m_session.get(), &CallboxSession::finished);
        m_session->updateSoftware(port.isEmpty() ? m_sim->portName() : port, path);
        QVERIFY(updated.wait(kWaitMs));
        QCOMPARE(updated.first().at(0).value<Kind>(), Kind::UpdateSoftware);
        QCOMPARE(int(updated.first().at(1).value<TransferOutcome>().cause), cause);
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

    // A second request while one runs gets its own Busy result; the first goes on.
    void busyRefusal()
    {
        QSignalSpy finished(m_session.get(), &CallboxSession::finished);
        m_session->updateSoftware(m_sim->portName(), writeFile(QStringLiteral("sw.bin"), imageOf(20000)));
        QVERIFY(m_session->isRunning());
        QVERIFY(m_session->refuseIfBusy(Kind::ReadCfg));
        QVERIFY(finished.wait(kWaitMs));
        QCOMPARE(finished.first().at(0).value<Kind>(), Kind::ReadCfg);
        QCOMPARE(int(finished.first().at(1).value<TransferOutcome>().cause), int(Cause::Busy));
        QVERIFY(QTest::qWaitFor([&] { return finished.size() == 2; }, kWaitMs));
        QCOMPARE(finished.at(1).at(0).value<Kind>(), Kind::UpdateSoftware);
        QVERIFY(finished.at(1).at(1).value<TransferOutcome>().ok());
    }

    void cancelEndsAsCancelled()
    {
        QSignalSpy updated(m_session.get(), &CallboxSession::finished);
        m_sim->addFault(Fault(CallboxSim::kAnyType, 3, Fault::Dribble, 50));
        m_session->updateSoftware(m_sim->portName(), writeFile(QStringLiteral("sw.bin"), imageOf(20000)));
        QVERIFY(QTest::qWaitFor([&] { return m_sim->received().size() >= 3; }, kWaitMs));
        LogCapture log;
        m_session->cancel();
        QVERIFY(QTest::qWaitFor([&] { return !updated.isEmpty(); }, kWaitMs));
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.first().at(0).value<Kind>(), Kind::UpdateSoftware);
        QCOMPARE(int(updated.first().at(1).value<TransferOutcome>().status), int(Status::Cancelled));
        QVERIFY(log.contains(QtWarningMsg, QStringLiteral("transfer cancelled")));
    }

    void presenceWatcherSeesPlugAndUnplug()
    {
        QList<SerialPortEntry> ports;
        PresenceWatcher watcher(PortDiscovery([&ports] { return ports; }));
        watcher.setInterval(20);
        QSignalSpy appeared(&watcher, &PresenceWatcher::appeared);
        QSignalSpy removed(&watcher, &PresenceWatcher::removed);
        watcher.waitForArrival();
        ports = {builtInPort(QStringLiteral("ttyS0")), callBoxPort(QStringLiteral("ttyACM3"))};
        QVERIFY(appeared.wait(2000));
        QCOMPARE(appeared.first().first().toString(), QStringLiteral("ttyACM3"));
        QVERIFY(!watcher.isWatching());
        watcher.waitForRemoval();
        ports = {builtInPort(QStringLiteral("ttyS0"))};
        QVERIFY(removed.wait(2000));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(appeared.size(), 1);
    }
};

QTEST_GUILESS_MAIN(EngineTest)
#include "tst_engine.moc"
