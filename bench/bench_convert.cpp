// Conversion of a 10-second MP3 to the call box form: convertToWav in this
// process against the ffmpeg program converting the same file to 11025 Hz
// mono 16-bit WAV, taken in turns in the same run. Then the time that
// convertToWav takes to refuse an MP3 of an hour with the page's size limit.
//
// Usage: bench_convert [rounds, default 15]
// Prints the median time of both, the median of the paired ratios, the
// sample counts of both results and the refusal time.
#include "config/audioconverter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kLimit = 228864; // the largest data size the configure page accepts
constexpr int kTail = 8192;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

bool runFfmpeg(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"),
                  QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"),
                              QStringLiteral("-y")}
                      + arguments);
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "ffmpeg %s failed: %s\n", qPrintable(arguments.join(QLatin1Char(' '))),
                     process.readAllStandardError().constData());
        return false;
    }
    return true;
}

// Samples in the data chunk of a 16-bit mono WAV file; -1 when there is none.
qint64 wavSamples(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    const int data = bytes.indexOf("data");
    if (data < 0 || data + 8 > bytes.size())
        return -1;
    return qFromLittleEndian<quint32>(bytes.constData() + data + 4) / 2;
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = std::max(1, argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 15);
    qInstallMessageHandler(quiet);

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString message = dir.filePath(QStringLiteral("message.mp3"));
    const QString part = dir.filePath(QStringLiteral("part.mp3"));
    const QString hour = dir.filePath(QStringLiteral("hour.mp3"));
    const QString ours = dir.filePath(QStringLiteral("ours.wav"));
    const QString theirs = dir.filePath(QStringLiteral("theirs.wav"));

    // A stereo MP3 at 44.1 kHz and 128 kbit/s, as a recorded message would come.
    if (!runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("aevalsrc=0.4*sin(2*PI*440*t)*sin(2*PI*3*t)|0.3*sin(2*PI*660*t):s=44100:d=10"),
                    QStringLiteral("-b:a"), QStringLiteral("128k"), message}))
        return 1;
    // An hour: 360 copies of a 10-second MP3 without tag or length header.
    if (!runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("sine=frequency=440:sample_rate=44100:duration=10"), QStringLiteral("-ac"),
                    QStringLiteral("2"), QStringLiteral("-b:a"), QStringLiteral("128k"), QStringLiteral("-write_xing"),
                    QStringLiteral("0"), QStringLiteral("-id3v2_version"), QStringLiteral("0"), part}))
        return 1;
    {
        QFile in(part);
        QFile out(hour);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return 1;
        const QByteArray bytes = in.readAll();
        for (int i = 0; i < 360; ++i) {
            if (out.write(bytes) != bytes.size())
                return 1;
        }
    }

    const QStringList ffmpegArguments{QStringLiteral("-i"), message, QStringLiteral("-ar"), QStringLiteral("11025"),
                                      QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-c:a"),
                                      QStringLiteral("pcm_s16le"), theirs};
    const auto timeOurs = [&]() -> double {
        int dataSize = 0;
        QElapsedTimer clock;
        clock.start();
        convertToWav(message, ours, &dataSize);
        const double ms = clock.nsecsElapsed() / 1e6;
        return dataSize > 0 ? ms : -1;
    };
    const auto timeTheirs = [&]() -> double {
        QElapsedTimer clock;
        clock.start();
        const bool ok = runFfmpeg(ffmpegArguments);
        const double ms = clock.nsecsElapsed() / 1e6;
        return ok ? ms : -1;
    };

    // One untimed round of each fills the caches.
    if (timeOurs() < 0 || timeTheirs() < 0)
        return 1;
    std::vector<double> oursMs, theirsMs, ratios;
    for (int round = 0; round < rounds; ++round) {
        double a = 0;
        double b = 0;
        if (round % 2) {
            b = timeTheirs();
            a = timeOurs();
        } else {
            a = timeOurs();
            b = timeTheirs();
        }
        if (a < 0 || b < 0)
            return 1;
        oursMs.push_back(a);
        theirsMs.push_back(b);
        ratios.push_back(a / b);
    }

    std::vector<double> refusalMs;
    bool refused = true;
    for (int round = 0; round < 5; ++round) {
        int dataSize = 0;
        QElapsedTimer clock;
        clock.start();
        convertToWav(hour, ours + QStringLiteral(".hour"), &dataSize, kLimit);
        refusalMs.push_back(clock.nsecsElapsed() / 1e6);
        refused = refused && dataSize > kLimit && !QFile::exists(ours + QStringLiteral(".hour"));
    }

    const qint64 ourSamples = (QFileInfo(ours).size() - 44 - kTail) / 2;
    const qint64 theirSamples = wavSamples(theirs);
    std::printf("10-second MP3 to 11025 Hz mono 16-bit, %d paired rounds\n", rounds);
    std::printf("  convertToWav in process:   %8.1f ms (median)\n", median(oursMs));
    std::printf("  ffmpeg program:            %8.1f ms (median)\n", median(theirsMs));
    std::printf("  ratio, median of pairs:    %8.2f\n", median(ratios));
    std::printf("  samples: convertToWav %lld (without the silent tail), ffmpeg program %lld\n",
                static_cast<long long>(ourSamples), static_cast<long long>(theirSamples));
    std::printf("MP3 of an hour, limit %d bytes: %s in %.1f ms (median of 5)\n", kLimit,
                refused ? "refused, no file left" : "NOT REFUSED", median(refusalMs));
    return refused ? 0 : 1;
}
