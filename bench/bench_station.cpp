// Times the provisioning station with 1, 4 and 8 lanes: in each, call box
// simulators paced as 115200 baud serial lines are plugged in all at once,
// two rounds, with the port list playing the plug and the unplug. Each lane
// count runs in a process of its own (this program again, with --lanes N),
// so that its peak memory is its own. For each it prints boxes per hour, the
// ratio to lanes x the one-lane rate, the station's own cost per box (the
// box's time in the report less the time its traffic took on the paced
// line: port polling, conversions, file writes, the gaps between frames) and
// the peak memory.
//
// Then, for the two ways the station learns of ports (the system's port
// events, and polling the port list where there are none), it prints the
// time from a port's appearance to the box's first frame, and the CPU time
// an idle station takes per minute (polling the system's real port list).
#include "config/callboxrecord.h"
#include "config/settingsfile.h"
#include "engine/portevents.h"
#include "engine/provisioningstation.h"
#include "sim/callboxsim.h"
#include "tonewav.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {
constexpr int kRounds = 2;
constexpr int kLineRate = 115200;
constexpr int kImageSize = 32 * 1024;
const int kLaneCounts[] = {1, 4, 8};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The process's peak resident memory in KiB, as Linux tells it; -1 elsewhere.
qint64 peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// One lane count: prints "boxes ok wall-seconds station-cost-seconds peak-KiB".
int runLanes(int lanes)
{
    QTemporaryDir dir;
    CallboxCfg settings = CallboxRecord::factoryDefault();
    settings.ucMode = 1;
    QByteArray image(kImageSize, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 31 + 7) & 0xFF);
    if (!dir.isValid() || !writeFile(dir.filePath(QStringLiteral("fleet.json")), SettingsFile::write(settings))
        || !writeFile(dir.filePath(QStringLiteral("help.wav")), toneWav(11025, 2000))
        || !writeFile(dir.filePath(QStringLiteral("sw.bin")), image)
        || !writeFile(dir.filePath(QStringLiteral("profile.json")),
                      QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                                        "\"language\":\"en\",\"names\":{\"pattern\":\"Bench {n}\",\"digits\":2},"
                                        "\"messages\":{\"assurance\":\"help.wav\"},"
                                        "\"software\":{\"image\":\"sw.bin\"}}"))) {
        std::fprintf(stderr, "could not write the profile\n");
        return 1;
    }
    const StationProfile::Result profile = StationProfile::load(dir.filePath(QStringLiteral("profile.json")));
    if (!profile.ok()) {
        std::fprintf(stderr, "profile: %s\n", qPrintable(profile.problem));
        return 1;
    }

    QList<SerialPortEntry> ports;
    ProvisioningStation station(PortDiscovery([&ports] { return ports; }));
    QString problem;
    if (!station.start(profile.profile, &problem)) {
        std::fprintf(stderr, "station: %s\n", qPrintable(problem));
        return 1;
    }

    int boxes = 0;
    int ok = 0;
    double wallS = 0;
    double costS = 0;
    for (int round = 1; round <= kRounds; ++round) {
        std::vector<std::unique_ptr<CallboxSim>> sims;
        QList<SerialPortEntry> plugged;
        for (int lane = 1; lane <= lanes; ++lane) {
            auto sim = std::make_unique<CallboxSim>();
            sim->setSerial(QStringLiteral("B%1-%2").arg(lane).arg(round).toLatin1().leftJustified(16, ' '));
            sim->setLineRate(kLineRate);
            if (!sim->start()) {
                std::fprintf(stderr, "no pseudo-terminal\n");
                return 1;
            }
            SerialPortEntry entry = SerialPortEntry::callBox(sim->portName());
            entry.position = QStringLiteral("1-1.%1").arg(lane); // one socket per lane, kept across rounds
            plugged.append(entry);
            sims.push_back(std::move(sim));
        }
        int finished = 0;
        QEventLoop loop;
        const QMetaObject::Connection boxDone =
            QObject::connect(&station, &ProvisioningStation::boxFinished, &loop,
                             [&](int lane, const ProvisionReport::Line &line) {
                                 ++boxes;
                                 ok += line.ok ? 1 : 0;
                                 costS += line.seconds
                                          - double(sims[size_t(lane - 1)]->wireMicroseconds()) / 1e6;
                                 if (++finished == lanes)
                                     loop.quit();
                             });
        QElapsedTimer wall;
        wall.start();
        ports = plugged; // all plugged in at once
        QTimer::singleShot(300000, &loop, &QEventLoop::quit);
        loop.exec();
        wallS += double(wall.elapsed()) / 1000.0;
        QObject::disconnect(boxDone);
        ports.clear(); // all pulled out
        QEventLoop gone;
        QObject::connect(&station, &ProvisioningStation::stateChanged, &gone, [&](ProvisioningStation::State state) {
            if (state == ProvisioningStation::State::Waiting)
                gone.quit();
        });
        QTimer::singleShot(5000, &gone, &QEventLoop::quit);
        gone.exec();
    }
    station.stop();
    std::printf("%d %d %.3f %.3f %lld\n", boxes, ok, wallS, boxes > 0 ? costS / boxes : 0.0,
                static_cast<long long>(peakMemoryKiB()));
    return 0;
}
// The process's CPU time so far, in milliseconds.
double cpuMs()
{
    return double(std::clock()) * 1000.0 / CLOCKS_PER_SEC;
}

// One way of learning of ports ("events" or "poll"): prints "median-ms
// worst-ms idle-cpu-ms-per-minute".
int runLatency(const QString &path, int idleSeconds)
{
    constexpr int kPlugs = 10;
    QTemporaryDir dir;
    CallboxCfg settings = CallboxRecord::factoryDefault();
    settings.ucMode = 1;
    if (!dir.isValid() || !writeFile(dir.filePath(QStringLiteral("fleet.json")), SettingsFile::write(settings))
        || !writeFile(dir.filePath(QStringLiteral("profile.json")),
                      QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                                        "\"names\":{\"pattern\":\"Bench {n}\",\"digits\":2}}"))) {
        std::fprintf(stderr, "could not write the profile\n");
        return 1;
    }
    const StationProfile::Result profile = StationProfile::load(dir.filePath(QStringLiteral("profile.json")));
    const bool events = path == QLatin1String("events");

    // Idle: no call box, the system's own port list.
    double idleCpuPerMinute = 0;
    {
        PortEvents portEvents;
        ProvisioningStation idle{PortDiscovery()};
        if (events)
            idle.setEvents(&portEvents);
        QString problem;
        if (!idle.start(profile.profile, &problem)) {
            std::fprintf(stderr, "station: %s\n", qPrintable(problem));
            return 1;
        }
        QEventLoop loop;
        QTimer::singleShot(200, &loop, &QEventLoop::quit); // past the first look
        loop.exec();
        const double cpu = cpuMs();
        QElapsedTimer wall;
        wall.start();
        QTimer::singleShot(idleSeconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        idleCpuPerMinute = (cpuMs() - cpu) * 60000.0 / double(qMax<qint64>(1, wall.elapsed()));
        idle.stop();
    }

    // A box plugged in: from its port's appearance to its first frame.
    QList<SerialPortEntry> ports;
    PortEvents portEvents;
    ProvisioningStation station(PortDiscovery([&ports] { return ports; }));
    if (events)
        station.setEvents(&portEvents);
    QString problem;
    if (!station.start(profile.profile, &problem)) {
        std::fprintf(stderr, "station: %s\n", qPrintable(problem));
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    std::vector<double> delays;
    for (int plug = 1; plug <= kPlugs; ++plug) {
        auto sim = std::make_unique<CallboxSim>();
        sim->setSerial(QStringLiteral("L%1").arg(plug).toLatin1().leftJustified(16, ' '));
        std::atomic<qint64> firstFrameNs{-1};
        sim->setObserver([&](CallboxSim::Direction direction, const QByteArray &) {
            qint64 none = -1;
            if (direction == CallboxSim::Direction::Received)
                firstFrameNs.compare_exchange_strong(none, clock.nsecsElapsed());
        });
        if (!sim->start()) {
            std::fprintf(stderr, "no pseudo-terminal\n");
            return 1;
        }
        QEventLoop loop;
        const QMetaObject::Connection done =
            QObject::connect(&station, &ProvisioningStation::boxFinished, &loop, [&loop] { loop.quit(); });
        // Plugged at a moment of its own, not in step with the poll.
        QTimer::singleShot(37 * plug % 500, &loop, [&] {
            ports = {SerialPortEntry::callBox(sim->portName())};
            const qint64 appeared = clock.nsecsElapsed();
            if (events)
                Q_EMIT portEvents.portAdded(sim->portName());
            QTimer::singleShot(30000, &loop, &QEventLoop::quit);
            auto once = std::make_shared<QMetaObject::Connection>();
            *once = QObject::connect(&station, &ProvisioningStation::arrived, &loop, [&, appeared, once] {
                QObject::disconnect(*once);
                delays.push_back(double(firstFrameNs.load() - appeared) / 1e6);
            });
        });
        loop.exec();
        QObject::disconnect(done);
        ports.clear();
        if (events)
            Q_EMIT portEvents.portRemoved(sim->portName());
        QEventLoop gone;
        QTimer::singleShot(5000, &gone, &QEventLoop::quit);
        QObject::connect(&station, &ProvisioningStation::laneChanged, &gone, [&gone](const StationLane &lane) {
            if (lane.state == StationLane::State::Waiting)
                gone.quit();
        });
        gone.exec();
    }
    station.stop();
    if (delays.empty()) {
        std::fprintf(stderr, "no box was read\n");
        return 1;
    }
    std::sort(delays.begin(), delays.end());
    std::printf("%.1f %.1f %.1f\n", delays[delays.size() / 2], delays.back(), idleCpuPerMinute);
    return 0;
}
} // namespace

// Runs this program again with `arguments` and returns the fields of the
// line it prints; empty, with the problem said, when it fails or prints no
// `count` fields.
QList<QByteArray> runAgain(const QStringList &arguments, int count, int timeoutMs, const QString &what)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QCoreApplication::applicationFilePath(), arguments);
    if (!run.waitForFinished(timeoutMs) || run.exitCode() != 0) {
        std::fprintf(stderr, "%s: the run failed\n", qPrintable(what));
        return {};
    }
    const QList<QByteArray> fields = run.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != count) {
        std::fprintf(stderr, "%s: no result\n", qPrintable(what));
        return {};
    }
    return fields;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int at = int(args.indexOf(QStringLiteral("--lanes")));
    if (at > 0 && at + 1 < args.size()) {
        // The transfers' log lines are no part of the figures.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return runLanes(args.at(at + 1).toInt());
    }
    const int latency = int(args.indexOf(QStringLiteral("--latency")));
    if (latency > 0 && latency + 2 < args.size()) {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return runLatency(args.at(latency + 1), args.at(latency + 2).toInt());
    }

    std::printf("lanes  boxes  ok  boxes/hour  ratio  station s/box  peak MiB\n");
    double oneLaneRate = 0;
    for (const int lanes : kLaneCounts) {
        const QList<QByteArray> fields = runAgain({QStringLiteral("--lanes"), QString::number(lanes)}, 5, 600000,
                                                  QStringLiteral("%1 lanes").arg(lanes));
        if (fields.isEmpty())
            return 1;
        const int boxes = fields.at(0).toInt();
        const double wallS = fields.at(2).toDouble();
        const double rate = wallS > 0 ? double(fields.at(1).toInt()) * 3600.0 / wallS : 0;
        if (lanes == 1)
            oneLaneRate = rate;
        const double ratio = oneLaneRate > 0 ? rate / (lanes * oneLaneRate) : 0;
        const qint64 peakKiB = fields.at(4).toLongLong();
        std::printf("%5d  %5d  %2d  %10.0f  %5.2f  %13.2f  %8s\n", lanes, boxes, fields.at(1).toInt(), rate, ratio,
                    fields.at(3).toDouble(),
                    peakKiB < 0 ? "n/a" : qPrintable(QString::number(double(peakKiB) / 1024.0, 'f', 1)));
    }
    std::printf("goal: a ratio of at least 0.95 at 8 lanes\n\n");

    // An optional first argument: the idle time measured, in seconds.
    const int idleSeconds = args.size() > 1 && args.at(1).toInt() > 0 ? args.at(1).toInt() : 60;
    std::printf("path    first frame ms (median, worst)  idle CPU ms/minute  idle %% of a core\n");
    for (const char *path : {"events", "poll"}) {
        const QList<QByteArray> fields =
            runAgain({QStringLiteral("--latency"), QLatin1String(path), QString::number(idleSeconds)}, 3,
                     idleSeconds * 1000 + 600000, QLatin1String(path));
        if (fields.isEmpty())
            return 1;
        const double idle = fields.at(2).toDouble();
        std::printf("%-6s  %14.1f  %14.1f  %18.1f  %16.3f\n", path, fields.at(0).toDouble(), fields.at(1).toDouble(),
                    idle, idle / 600.0);
    }
    std::printf("goals with the system's port events: first frame within 100 ms, idle under 0.2%% of a core\n");
    return 0;
}
