// callbox-sim: serves a simulated call box on a pseudo-terminal, prints the
// path of the terminal to open as the call box's port, and logs every frame
// received (<-) and sent (->) in hex until it is interrupted.

#include "sim/callboxsim.h"

#include "sim/callboxsim_frame.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTime>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <pthread.h>

namespace {

// Converts the whole text or fails: empty text, trailing characters and values beyond int all give
// false. On failure *value is overwritten with 0, so a caller's preset default is lost and the
// result has to be checked.
bool parseNumber(const QString &text, int base, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok, base);
    return ok;
}

// Turns "35,35" into {35, 35}, which together make up the 70 bytes of the full form. Empty parts
// are skipped, so "35,,35" reads the same and an empty text gives an empty list, the simulator's
// setting for one packet.
QList<int> parseSizes(const QString &text, bool *ok)
{
    QList<int> sizes;
    *ok = true;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        int size = 0;
        // A bad part clears *ok but the loop goes on, so the list still gets an entry for it:
        // "35,x" returns {35, 0} with *ok false. The list counts only when *ok is true.
        if (!parseNumber(part, 10, &size) || size < 0 || size > 0xFFFF)
            *ok = false;
        sizes.append(size);
    }
    return sizes;
}

// Runs on the simulator's thread, as its observer, for received frames and sent replies alike.
void logFrame(CallboxSim::Direction direction, const QByteArray &bytes)
{
    // The size test comes first because at(0) needs a byte to read. Bytes that are too short,
    // start with something other than 0x68 (a WrongStart reply, for instance) or carry an unknown
    // type have no name and are logged as "?".
    const char *name = bytes.size() >= SimFrame::kHeaderSize && quint8(bytes.at(0)) == SimFrame::kStart
                           ? SimFrame::typeName(SimFrame::type(bytes))
                           : nullptr;
    std::printf("%s %s %4d  %-20s %s\n", qPrintable(QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))),
                direction == CallboxSim::Direction::Received ? "<-" : "->", int(bytes.size()),
                name ? name : "?", bytes.toHex(' ').toUpper().constData());
    // Flushed line by line, since stdout is buffered when it goes to a pipe or file and a reader
    // there would otherwise see the frames late.
    std::fflush(stdout);
}

} // namespace

// Exit codes: 2 for an option value that cannot be read, 1 when no pseudo-terminal opens, 0 after
// a stop signal or a dropped link.
int main(int argc, char *argv[])
{
    // Serves the command-line parser only; exec() is not called, so no Qt event loop runs in this
    // thread and nothing here may depend on queued signals or timers.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("callbox-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulated call box on a pseudo-terminal. Prints the terminal's path, then logs every frame\n"
        "received (<-) and sent (->) until interrupted.\n\n"
        "Fault: TYPE:NTH:ACTION[:VALUE]. TYPE is the type of the frame received, in hex, or 'any';\n"
        "NTH counts those frames from 1 (0: every one). ACTION is nack, other-type (VALUE: type in hex),\n"
        "wrong-start, bad-crc, wrong-index (on the data packet answering an ACK), raw (VALUE: hex bytes),\n"
        "silence, lost (stored, then no reply), drop (VALUE: reply bytes sent before the link drops),\n"
        "dribble (VALUE: ms between bytes), split (VALUE: bytes per write), trickle (the first four\n"
        "bytes at once, then VALUE ms between bytes). Example: --fault C6:2:nack --fault any:0:dribble\n\n"
        "Frames that are not well formed (end byte, size of fixed-size messages, packet sizes, CRC-16)\n"
        "are refused with a NACK and store nothing."));
    parser.addHelpOption();
    const QCommandLineOption shortForm(QStringLiteral("short"),
                                       QStringLiteral("Send the configuration in the short form (38 bytes, no name)."));
    const QCommandLineOption packets(QStringLiteral("packets"),
                                     QStringLiteral("Sizes of the configuration data packets, e.g. 35,35."),
                                     QStringLiteral("sizes"));
    const QCommandLineOption announceSize(QStringLiteral("announce-size"),
                                          QStringLiteral("Configuration size to announce."), QStringLiteral("bytes"));
    const QCommandLineOption announceCount(QStringLiteral("announce-count"), QStringLiteral("Packet count to announce."),
                                           QStringLiteral("count"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Call box name in the record."),
                                  QStringLiteral("text"));
    const QCommandLineOption version(QStringLiteral("sw-version"), QStringLiteral("Software version (8 bytes)."),
                                     QStringLiteral("text"));
    const QCommandLineOption serial(QStringLiteral("serial"), QStringLiteral("Serial number (16 bytes)."),
                                    QStringLiteral("text"));
    const QCommandLineOption fault(QStringLiteral("fault"), QStringLiteral("Add a fault (see above); may be repeated."),
                                   QStringLiteral("fault"));
    parser.addOptions({shortForm, packets, announceSize, announceCount, name, version, serial, fault});
    // Ends the process itself on --help or an unknown option, so the code below sees known options
    // only.
    parser.process(app);

    CallboxSim sim;
    if (parser.isSet(shortForm))
        sim.setCfgForm(CallboxSim::CfgForm::Short);
    if (parser.isSet(packets)) {
        bool ok = false;
        sim.setCfgPackets(parseSizes(parser.value(packets), &ok));
        if (!ok) {
            std::fprintf(stderr, "callbox-sim: bad packet sizes '%s'\n", qPrintable(parser.value(packets)));
            return 2;
        }
    }
    if (parser.isSet(announceSize) || parser.isSet(announceCount)) {
        // An option that is not given leaves its -1, which keeps the true figure: --announce-size
        // 100 alone announces 100 bytes with the real packet count.
        int size = -1, count = -1;
        if ((parser.isSet(announceSize) && !parseNumber(parser.value(announceSize), 10, &size))
            || (parser.isSet(announceCount) && !parseNumber(parser.value(announceCount), 10, &count))) {
            std::fprintf(stderr, "callbox-sim: bad announced size or count\n");
            return 2;
        }
        sim.setAnnouncedCfg(size, count);
    }
    if (parser.isSet(name)) {
        QByteArray record = sim.record();
        // At most 31 bytes of UTF-8 are taken, so the 32-byte field ends in at least one zero. "CB
        // 7" gives 4 bytes and 28 zeros. Replacing 32 bytes by 32 after the 14 settings bytes
        // keeps the record at 46.
        const QByteArray text = parser.value(name).toUtf8().left(31);
        const QByteArray field = text + QByteArray(32 - text.size(), '\0');
        record.replace(CallboxSim::kSettingsSize, 32, field);
        sim.setRecord(record);
    }
    if (parser.isSet(version))
        sim.setVersion(parser.value(version).toLatin1());
    if (parser.isSet(serial))
        sim.setSerial(parser.value(serial).toLatin1());
    // Faults are added in command-line order, which is also the order in which matching ones apply
    // to a reply.
    for (const QString &faultText : parser.values(fault)) {
        CallboxSim::Fault f;
        if (!CallboxSim::parseFault(faultText, &f)) {
            std::fprintf(stderr, "callbox-sim: bad fault '%s': expected TYPE:NTH:ACTION[:VALUE], ACTION one of %s\n",
                         qPrintable(faultText), qPrintable(CallboxSim::faultActionNames().join(QStringLiteral(", "))));
            return 2;
        }
        sim.addFault(f);
    }
    sim.setObserver(&logFrame);

    // Interrupts are taken by sigtimedwait below, not by the serving thread.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    // Has to come before start(): a new thread inherits the signal mask of the one that creates
    // it. Were the signals left unblocked, their default action would end the process before
    // sigtimedwait could take them.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    if (!sim.start()) {
        std::fprintf(stderr, "callbox-sim: cannot open a pseudo-terminal\n");
        return 1;
    }
    // The path goes to stdout on a line of its own, flushed at once so that a script can read it
    // and open the port; the remark for a person goes to stderr.
    std::printf("%s\n", qPrintable(sim.portName()));
    std::fflush(stdout);
    std::fprintf(stderr, "callbox-sim: serving %s with the %s configuration form; Ctrl+C stops\n",
                 qPrintable(sim.portName()), parser.isSet(shortForm) ? "short (38-byte)" : "full (70-byte)");

    // 200 ms, in nanoseconds. It bounds how long a dropped link goes unnoticed, because a DropLink
    // fault happens on the serving thread and does not wake this wait.
    const timespec tick{0, 200 * 1000 * 1000};
    while (!sim.linkDropped()) {
        // Returns the signal's number when one arrives and -1 on a timeout, which only leads back
        // to the linkDropped() test.
        if (sigtimedwait(&stopSignals, nullptr, &tick) > 0)
            break;
    }
    if (sim.linkDropped())
        std::printf("link dropped\n");
    sim.stop();
    return 0;
}
