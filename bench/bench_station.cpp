// Times the provisioning station with 1, 4 and 8 lanes: in each, call box
// simulators paced as 115200 baud serial lines are plugged in all at once,
// two rounds, with the port list playing the plug and the unplug. Each lane
// count runs in a process of its own (this program again, with --lanes N),
// so that its peak memory is its own. For each it prints boxes per hour, the
// ratio to lanes x the one-lane rate, the station's own cost per box (the
// box's time in the report less the time its traffic took on the paced
// line: port polling, conversions, file writes, the gaps between frames) and
// the peak memory.
#include "config/callboxrecord.h"
#include "config/settingsfile.h"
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

#include <cstdio>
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
} // namespace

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

    std::printf("lanes  boxes  ok  boxes/hour  ratio  station s/box  peak MiB\n");
    double oneLaneRate = 0;
    for (const int lanes : kLaneCounts) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--lanes"), QString::number(lanes)});
        if (!run.waitForFinished(600000) || run.exitCode() != 0) {
            std::fprintf(stderr, "%d lanes: the run failed\n", lanes);
            return 1;
        }
        const QList<QByteArray> fields = run.readAllStandardOutput().trimmed().split(' ');
        if (fields.size() != 5) {
            std::fprintf(stderr, "%d lanes: no result\n", lanes);
            return 1;
        }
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
    std::printf("goal: a ratio of at least 0.95 at 8 lanes\n");
    return 0;
}
