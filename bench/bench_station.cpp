// Times the provisioning station over five call boxes, one after another,
// each a simulator paced as a 115200 baud serial line, with the port list
// playing the plug and the unplug. For each box it prints the wall time from
// the port appearing to the box's report line, the time the box's traffic
// took on the paced line, and the difference: the station's own cost (port
// polling, conversions, file writes, the gaps between frames).
#include "config/callboxrecord.h"
#include "config/settingsfile.h"
#include "engine/provisioningstation.h"
#include "sim/callboxsim.h"
#include "tonewav.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {
constexpr int kBoxes = 5;
constexpr int kLineRate = 115200;
constexpr int kImageSize = 32 * 1024;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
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

    std::printf("box  wall s  wire s  station s  result\n");
    double worst = 0;
    for (int box = 1; box <= kBoxes; ++box) {
        CallboxSim sim;
        sim.setSerial(QStringLiteral("BENCH-%1").arg(box, 2, 10, QLatin1Char('0')).toLatin1().leftJustified(16, ' '));
        sim.setLineRate(kLineRate);
        if (!sim.start()) {
            std::fprintf(stderr, "no pseudo-terminal\n");
            return 1;
        }
        ProvisionReport::Line line;
        QEventLoop loop;
        QObject::connect(&station, &ProvisioningStation::boxFinished, &loop,
                         [&](const ProvisionReport::Line &finished) {
                             line = finished;
                             loop.quit();
                         });
        QElapsedTimer wall;
        wall.start();
        ports = {SerialPortEntry::callBox(sim.portName())}; // plugged in
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        loop.exec();
        const double wallS = double(wall.elapsed()) / 1000.0;
        const double wireS = double(sim.wireMicroseconds()) / 1e6;
        worst = qMax(worst, wallS - wireS);
        std::printf("%3d  %6.2f  %6.2f  %9.2f  %s\n", box, wallS, wireS, wallS - wireS,
                    line.ok ? "ok" : qPrintable(QStringLiteral("failed (") + line.cause + QLatin1Char(')')));
        ports.clear(); // pulled out
        QEventLoop gone;
        QObject::connect(&station, &ProvisioningStation::stateChanged, &gone, [&](ProvisioningStation::State state) {
            if (state == ProvisioningStation::State::Waiting)
                gone.quit();
        });
        QTimer::singleShot(5000, &gone, &QEventLoop::quit);
        gone.exec();
    }
    std::printf("largest station cost per box: %.2f s (goal: at most 1.5 s)\n", worst);
    return 0;
}
