// Software update of a 1 MiB image through the call box simulator over a
// pseudo-terminal: the tool's job against a minimal loop of raw write / poll /
// read calls doing the same exchange with the same simulator.
//
// Usage: bench_update [image size in bytes, default 1048576]
// Prints the total time and the median round trip per packet of both, and
// their ratio.
#include "engine/loghandler.h"
#include "sim/callboxsim.h"
#include "jobs/transferjobs.h"
#include "protocol/messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {
// Payload bytes in each of the raw loop's data packets; only the last one may be shorter.
constexpr int kPacket = 1024;

// The defaults stand for a failed run: an early return of {} gives ok = false and zero times.
struct Result {
    double totalMs = 0;
    double medianUs = 0;
    bool ok = false;
};

// Takes the samples by value, so that sorting leaves the caller's order alone. They come in
// nanoseconds and the result is in microseconds.
double medianOf(std::vector<qint64> ns)
{
    if (ns.empty())
        return 0;
    std::sort(ns.begin(), ns.end());
    // With an even count this is the upper of the two middle samples: of four, index 2.
    return ns[ns.size() / 2] / 1000.0;
}

// Fills the image with a fixed pattern, so that both runs send the same bytes: 7, 38, 69 and so
// on, wrapping at 256 (index 9 gives 286, stored as 30).
QByteArray imageOf(int size)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 31 + 7) & 0xFF);
    return image;
}

// Times updateSoftJob() through its sink: each progress call closes one round trip and opens the
// next, so the tool's work between packets is counted too.
Result runTool(const QString &path, const QByteArray &image)
{
    CallboxSim sim;
    if (!sim.start())
        return {};
    JobIo io;
    io.portName = sim.portName();
    // The same wait as the raw loop's poll().
    io.readTimeoutMs = 5000;
    io.cancelled = std::make_shared<std::atomic_bool>(false);

    std::vector<qint64> roundTrips;
    QElapsedTimer clock;
    qint64 last = 0;
    bool ok = false;
    JobSink sink;
    // A progress post follows each acknowledged packet.
    sink.progress = [&](int) {
        const qint64 now = clock.nsecsElapsed();
        roundTrips.push_back(now - last);
        last = now;
    };
    sink.data = [](const QByteArray &) {};
    sink.endOfData = [] {};
    sink.finished = [&](const TransferOutcome &outcome) { ok = outcome.ok(); };

    clock.start();
    QElapsedTimer total;
    total.start();
    updateSoftJob(io, path, sink);
    Result r;
    r.totalMs = total.nsecsElapsed() / 1e6;
    if (!roundTrips.empty())
        roundTrips.erase(roundTrips.begin()); // the first one includes the announcement
    r.medianUs = medianOf(roundTrips);
    // A job that reports success still fails here unless the simulator holds exactly the bytes
    // that were sent.
    r.ok = ok && sim.image() == image;
    return r;
}

// Collects at least five bytes, which may come in several reads, and accepts the reply only if the
// fourth is 0xF0. The 5000 ms limit holds for each wait, not for the whole reply.
bool readReply(int fd)
{
    char buffer[64];
    int have = 0;
    while (have < 5) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0)
            return false;
        const ssize_t n = ::read(fd, buffer + have, sizeof buffer - size_t(have));
        if (n <= 0)
            return false;
        have += int(n);
    }
    return quint8(buffer[3]) == 0xF0;
}

// write() may take only part of a frame, so the rest is offered again from where it stopped.
bool writeAll(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0)
            return false;
        done += n;
    }
    return true;
}

// The baseline: announces the image, then sends one packet at a time and waits for its reply
// before the next. The first refused or missing reply ends the loop.
Result runRaw(const QByteArray &image)
{
    CallboxSim sim;
    if (!sim.start())
        return {};
    const int fd = ::open(sim.portName().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (fd < 0)
        return {};
    // Raw mode turns off echo, line buffering and character translation, which would alter binary
    // frames.
    termios t{};
    ::tcgetattr(fd, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(fd, TCSANOW, &t);

    Result r;
    QElapsedTimer total;
    total.start();
    // Rounded up: 1048576 bytes make 1024 packets, 1025 bytes make 2, the second with a single
    // byte of payload.
    const int packets = (image.size() + kPacket - 1) / kPacket;
    QByteArray info(AppInfoMsg::kSize, '\0');
    AppInfoMsg().encode(reinterpret_cast<quint8 *>(info.data()), quint32(image.size()), quint16(packets));
    bool ok = writeAll(fd, info) && readReply(fd);
    std::vector<qint64> roundTrips;
    QElapsedTimer clock;
    for (int i = 0; ok && i < packets; ++i) {
        // Restarted for each packet, so building the frame counts as part of its round trip, as it
        // does for the tool.
        clock.start();
        const int n = qMin(kPacket, image.size() - i * kPacket);
        QByteArray frame(AppDataMsg::frameSize(n), '\0');
        AppDataMsg().encode(reinterpret_cast<quint8 *>(frame.data()), quint16(i), quint16(n),
                            reinterpret_cast<const quint8 *>(image.constData()) + i * kPacket);
        ok = writeAll(fd, frame) && readReply(fd);
        roundTrips.push_back(clock.nsecsElapsed());
    }
    r.totalMs = total.nsecsElapsed() / 1e6;
    // Dropped to match runTool(), so that both medians cover the same packets.
    if (!roundTrips.empty())
        roundTrips.erase(roundTrips.begin());
    r.medianUs = medianOf(roundTrips);
    ::close(fd);
    r.ok = ok && sim.image() == image;
    return r;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The tool's own log handler: its per-packet debug lines are part of the cost.
    qInstallMessageHandler(messageHandler);
    const int size = argc > 1 ? QByteArray(argv[1]).toInt() : 1 << 20;
    const QByteArray image = imageOf(size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("image.bin"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
        return 1;
    // Closing flushes QFile's buffer; the job opens the image by its path and must find it whole.
    file.close();

    const Result raw = runRaw(image);
    const Result tool = runTool(path, image);
    const double ratio = raw.medianUs > 0 ? tool.medianUs / raw.medianUs : 0;
    std::printf("image: %d bytes, %d packets\n", size, (size + kPacket - 1) / kPacket);
    std::printf("tool:     total %8.1f ms, median round trip %7.1f us %s\n", tool.totalMs, tool.medianUs,
                tool.ok ? "" : "(FAILED)");
    std::printf("raw loop: total %8.1f ms, median round trip %7.1f us %s\n", raw.totalMs, raw.medianUs,
                raw.ok ? "" : "(FAILED)");
    std::printf("ratio (tool / raw, median round trip): %.2f %s\n", ratio, ratio <= 1.5 ? "(within 1.5)" : "(ABOVE 1.5)");
    // The exit code tells only whether both transfers succeeded; a ratio above 1.5 is printed but
    // does not fail the run.
    return tool.ok && raw.ok ? 0 : 1;
}
