/*
 * Plays a device behind a pseudo-terminal that answers framed requests, for a program that opens
 * the slave end as its serial port. start() opens the terminal and a server thread; run() reads
 * bytes, cuts them into frames, and passes each through replyFor() and answer() to send(), which
 * writes the reply whole, in pieces, or cut off by a dropped link. Faults change the reply, the
 * stored state, or both. Settings, stored data and the noise queue are shared with other threads
 * under m_lock, while a pipe wakes the server from its polls for noise, stop() and unplug().
 */
#include "sim/callboxsim.h"

#include "sim/callboxsim_frame.h"
#include "sim/callboxsim_reader.h"

#include <QMutexLocker>
#include <QPair>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr quint8 kNackCode = 1;
constexpr quint8 kBadStart = 0x5A;
// The dribble and trickle gaps apply when the fault brings no value of its own. The split gap
// always applies, because the value of a split is its piece size.
constexpr int kDribbleGapMs = 2;
constexpr int kSplitGapMs = 20;
constexpr int kTrickleGapMs = 1000;
constexpr int kAudioHeaderSize = 256; // packet 0 of an audio upload

// Packets of at most 1024 bytes that `total` bytes need.
quint32 packetsFor(quint32 total)
{
    // Rounds up without adding to the total first, so a total near the quint32 limit can't
    // overflow. With 1024 bytes a packet, 1024 need 1 packet, 1025 need 2 and 0 need none.
    return total / SimFrame::kMaxData + (total % SimFrame::kMaxData != 0 ? 1 : 0);
}

QByteArray fixedSize(const QByteArray &data, int size)
{
    // Longer data is cut and shorter data is filled with zero bytes, so the result has exactly
    // `size` bytes.
    QByteArray result = data.left(size);
    result.append(QByteArray(size - result.size(), '\0'));
    return result;
}

// A child process that inherited the master end would keep the terminal alive, and the other side
// would see no hang-up when closeMaster() closes it here.
void setCloseOnExec(int fd)
{
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
}

} // namespace

CallboxSim::CallboxSim()
    : m_record(defaultRecord()), m_version(defaultVersion()), m_serial(defaultSerial())
{
}

CallboxSim::~CallboxSim()
{
    // The thread has to be joined before the members go: destroying a std::thread that is still
    // joinable ends the program.
    stop();
}

QByteArray CallboxSim::defaultRecord()
{
    static const quint8 settings[kSettingsSize] = {0x00, 0x00, 0x04, 0x00, 0x08, 0x01, 0x08,
                                                   0x0A, 0x01, 0x14, 0x2D, 0x1E, 0x00, 0x00};
    return fixedSize(QByteArray(reinterpret_cast<const char *>(settings), kSettingsSize) + "CB Unnamed",
                     kRecordSize);
}

QByteArray CallboxSim::defaultVersion()
{
    return fixedSize("2.1.07", kVersionSize);
}

QByteArray CallboxSim::defaultSerial()
{
    return fixedSize("VR520X2406000123", kSerialSize);
}

// --- set-up -------------------------------------------------------------------

void CallboxSim::setCfgForm(CfgForm form)
{
    QMutexLocker locker(&m_lock);
    m_form = form;
}

void CallboxSim::setCfgPackets(const QList<int> &sizes)
{
    QMutexLocker locker(&m_lock);
    m_packets = sizes;
}

void CallboxSim::setAnnouncedCfg(int size, int packetCount)
{
    QMutexLocker locker(&m_lock);
    m_announcedSize = size;
    m_announcedCount = packetCount;
}

void CallboxSim::setRecord(const QByteArray &record)
{
    QMutexLocker locker(&m_lock);
    // The record, version and serial are kept at their fixed sizes, so each part of the
    // configuration payload starts at the same offset whatever text was set.
    m_record = fixedSize(record, kRecordSize);
}

void CallboxSim::setVersion(const QByteArray &version)
{
    QMutexLocker locker(&m_lock);
    m_version = fixedSize(version, kVersionSize);
}

void CallboxSim::setSerial(const QByteArray &serial)
{
    QMutexLocker locker(&m_lock);
    m_serial = fixedSize(serial, kSerialSize);
}

void CallboxSim::addFault(const Fault &fault)
{
    QMutexLocker locker(&m_lock);
    m_faults.append(fault);
}

void CallboxSim::clearFaults()
{
    QMutexLocker locker(&m_lock);
    m_faults.clear();
}

void CallboxSim::setObserver(Observer observer)
{
    QMutexLocker locker(&m_lock);
    m_observer = std::move(observer);
}

void CallboxSim::setTrafficKept(bool kept)
{
    QMutexLocker locker(&m_lock);
    m_trafficKept = kept;
}

namespace {
const QList<QPair<QString, CallboxSim::Fault::Action>> &faultActions()
{
    using Fault = CallboxSim::Fault;
    static const QList<QPair<QString, Fault::Action>> actions = {
        {QStringLiteral("nack"), Fault::Nack},
        {QStringLiteral("other-type"), Fault::OtherType},
        {QStringLiteral("wrong-start"), Fault::WrongStart},
        {QStringLiteral("bad-crc"), Fault::BadCrc},
        {QStringLiteral("wrong-index"), Fault::WrongIndex},
        {QStringLiteral("raw"), Fault::Raw},
        {QStringLiteral("silence"), Fault::Silence},
        {QStringLiteral("lost"), Fault::Lost},
        {QStringLiteral("drop"), Fault::DropLink},
        {QStringLiteral("dribble"), Fault::Dribble},
        {QStringLiteral("split"), Fault::Split},
        {QStringLiteral("trickle"), Fault::Trickle},
    };
    return actions;
}
} // namespace

QStringList CallboxSim::faultActionNames()
{
    QStringList names;
    for (const auto &action : faultActions())
        names.append(action.first);
    return names;
}

// Reads "type:nth:action" with an optional fourth part. The type is hexadecimal, 1 to FF, or
// "any"; nth is decimal, and 0 matches every time. "41:2:split:7" splits the reply to the second
// frame of type 0x41 into pieces of 7 bytes. The fields are filled in as the parts are read, so
// `fault` is only meaningful when the result is true.
bool CallboxSim::parseFault(const QString &text, Fault *fault)
{
    const auto &actions = faultActions();
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 3 || parts.size() > 4)
        return false;
    bool ok = true;
    int type = kAnyType;
    if (parts[0] != QLatin1String("any")) {
        type = parts[0].toInt(&ok, 16);
        if (!ok || type < 1 || type > 0xFF)
            return false;
    }
    fault->onType = quint8(type);
    fault->nth = parts[1].toInt(&ok, 10);
    if (!ok || fault->nth < 0)
        return false;
    auto found = std::find_if(actions.begin(), actions.end(), [&](const auto &a) { return a.first == parts[2]; });
    if (found == actions.end())
        return false;
    fault->action = found->second;
    fault->value = 0;
    fault->raw.clear();
    if (parts.size() == 4) {
        // The fourth part is hex bytes for "raw", a hexadecimal number for "other-type" and a
        // decimal number for the other actions. Present but empty, it makes the text invalid.
        if (fault->action == Fault::Raw) {
            fault->raw = QByteArray::fromHex(parts[3].toLatin1());
            return !fault->raw.isEmpty();
        }
        fault->value = parts[3].toInt(&ok, fault->action == Fault::OtherType ? 16 : 10);
        return ok;
    }
    // Without a fourth part "raw" has no bytes to send, so it alone is refused here.
    return fault->action != Fault::Raw;
}

// --- state ----------------------------------------------------------------------

QByteArray CallboxSim::record() const
{
    QMutexLocker locker(&m_lock);
    return m_record;
}

QByteArray CallboxSim::version() const
{
    QMutexLocker locker(&m_lock);
    return m_version;
}

QByteArray CallboxSim::serial() const
{
    QMutexLocker locker(&m_lock);
    return m_serial;
}

QByteArray CallboxSim::cfgPayload() const
{
    QMutexLocker locker(&m_lock);
    // The full form sends the whole record, the other form only its leading settings bytes.
    // answer() builds the payload of a read the same way.
    const QByteArray settings = m_form == CfgForm::Full ? m_record : m_record.left(kSettingsSize);
    return settings + m_version + m_serial;
}

QByteArray CallboxSim::image() const
{
    QMutexLocker locker(&m_lock);
    return m_image;
}

QByteArray CallboxSim::audio(int slot) const
{
    QMutexLocker locker(&m_lock);
    return slot >= 0 && slot < kAudioSlots ? m_audio[size_t(slot)] : QByteArray();
}

QList<QByteArray> CallboxSim::received() const
{
    QMutexLocker locker(&m_lock);
    return m_received;
}

QList<QByteArray> CallboxSim::received(quint8 type) const
{
    QMutexLocker locker(&m_lock);
    QList<QByteArray> result;
    for (const QByteArray &frame : m_received) {
        // The list also holds junk that never formed a frame, which can be too short to have a
        // type.
        if (frame.size() >= SimFrame::kHeaderSize && SimFrame::type(frame) == type)
            result.append(frame);
    }
    return result;
}

QList<QByteArray> CallboxSim::sent() const
{
    QMutexLocker locker(&m_lock);
    return m_sent;
}

bool CallboxSim::linkDropped() const
{
    return m_linkDropped;
}

QString CallboxSim::portName() const
{
    return m_portName;
}

// --- link -------------------------------------------------------------------------

bool CallboxSim::start()
{
    // A server that ended by itself after a dropped link still has a joinable thread, so stop()
    // has to come before the next start().
    if (m_thread.joinable() || m_master >= 0)
        return false;
    stop(); // descriptors left by an earlier unplug()
    if (::openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) != 0)
        return false;
    // The simulator keeps its own slave descriptor open, so the master end
    // stays usable while the tool opens and closes the port between jobs.
    setCloseOnExec(m_master);
    setCloseOnExec(m_slave);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    // Without raw mode the terminal would echo received bytes back and translate or interpret some
    // values, which ruins binary frames.
    termios raw;
    if (::tcgetattr(m_slave, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(m_slave, TCSANOW, &raw);
    }
    char name[128];
    if (::ptsname_r(m_master, name, sizeof name) != 0 || ::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        stop();
        return false;
    }
    m_portName = QString::fromLocal8Bit(name);
    // stop() above has set this flag, so it must be cleared before the thread starts, or run()
    // would end at once.
    m_stopRequested = false;
    m_unplugRequested = false;
    m_linkDropped = false;
    {
        // Set before the thread exists, so that injectNoise() works as soon as start() has
        // returned.
        QMutexLocker locker(&m_lock);
        m_serving = true;
    }
    m_thread = std::thread([this] { run(); });
    return true;
}

void CallboxSim::wake()
{
    if (m_wake[1] >= 0) {
        // The value of the byte means nothing; its arrival ends a poll. The pipe doesn't block:
        // when it is full the write fails, but then enough bytes are waiting to wake the server
        // anyway.
        const char byte = 1;
        (void)!::write(m_wake[1], &byte, 1);
    }
}

void CallboxSim::drainWake()
{
    char bytes[64];
    while (m_wake[0] >= 0 && ::read(m_wake[0], bytes, sizeof bytes) > 0) {
    }
}

bool CallboxSim::stopping() const
{
    return m_stopRequested || m_unplugRequested;
}

// Ends the link as if the cable had been pulled: linkDropped() turns true, while the slave and
// pipe descriptors stay open until stop(). It joins the server thread, so it must not be called
// from the observer, which runs on that thread.
void CallboxSim::unplug()
{
    m_unplugRequested = true;
    wake();
    if (m_thread.joinable())
        m_thread.join();
    closeMaster();
}

// Closes everything and may be called repeatedly, since each descriptor becomes -1 once closed.
// The join comes first, because the server uses the descriptors until it ends. Unlike
// closeMaster() it leaves m_linkDropped alone. Like unplug() it must not be called from the
// observer.
void CallboxSim::stop()
{
    m_stopRequested = true;
    wake();
    if (m_thread.joinable())
        m_thread.join();
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
    for (int *fd : {&m_slave, &m_wake[0], &m_wake[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

// Called by the server for a drop fault or an unplug, and by unplug() after the join. The second
// call finds -1 and does nothing.
void CallboxSim::closeMaster()
{
    if (m_master >= 0) {
        m_linkDropped = true;
        ::close(m_master);
        m_master = -1;
    }
}

// Releases every caller still waiting in injectNoise(). Clearing m_serving under the lock also
// makes later calls return false instead of waiting for a thread that has gone.
void CallboxSim::finishServing()
{
    QMutexLocker locker(&m_lock);
    m_serving = false;
    m_serverId = std::thread::id();
    m_noise.clear();
    m_noiseDone.wakeAll();
}

// Queues bytes that belong to no reply and, for callers on other threads, waits until the server
// has tried to write them. True then means they were written; false means that the write failed or
// the server ended first.
bool CallboxSim::injectNoise(const QByteArray &bytes)
{
    QMutexLocker locker(&m_lock);
    if (!m_serving)
        return false;
    // An observer calling from the server thread can't wait for its own thread to write, so it
    // gets true as soon as the bytes are queued.
    const bool fromServer = std::this_thread::get_id() == m_serverId;
    const quint64 ticket = ++m_noiseQueued;
    m_noise.append(Noise{ticket, bytes, !fromServer});
    if (fromServer)
        return true; // written after the current reply
    wake(); // the descriptor stays open while m_serving holds
    while (m_serving && m_noiseResults.count(ticket) == 0)
        m_noiseDone.wait(&m_lock);
    // Looked up even when the server has ended, since the result may have been stored just before
    // that. Erasing it keeps the map from growing with each call.
    const auto result = m_noiseResults.find(ticket);
    const bool written = result != m_noiseResults.end() && result->second;
    if (result != m_noiseResults.end())
        m_noiseResults.erase(result);
    return written;
}

void CallboxSim::writeNoise()
{
    for (;;) {
        Noise noise;
        {
            // The lock covers only the queue access. Logging takes the same lock, and the write
            // can block for long, so both have to run without it.
            QMutexLocker locker(&m_lock);
            if (m_noise.isEmpty())
                return;
            noise = m_noise.takeFirst();
        }
        if (!noise.bytes.isEmpty())
            logTraffic(Direction::Sent, noise.bytes);
        const bool written = m_master >= 0 && writeAll(noise.bytes.constData(), noise.bytes.size());
        QMutexLocker locker(&m_lock);
        if (noise.awaited) {
            m_noiseResults[noise.ticket] = written;
            m_noiseDone.wakeAll();
        }
    }
}

// Waits on the wake pipe rather than sleeping, so that a stop ends the pause at once and noise
// gets written during it. False means the server is stopping and the caller has to abandon its
// reply.
bool CallboxSim::pause(int ms)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        // The time left is cut to whole milliseconds, so the last fraction passes in this loop
        // without a poll. A wake for noise doesn't shorten the pause, as the end time is fixed.
        if (left > 0) {
            pollfd wakeFd{m_wake[0], POLLIN, 0};
            ::poll(&wakeFd, 1, int(left));
        }
        drainWake();
        if (stopping())
            return false;
        writeNoise(); // noise may fall between the pieces of a slow reply
        if (Clock::now() >= until)
            return true;
    }
}

// The master end doesn't block, so a full terminal buffer shows as EAGAIN and the loop polls until
// there is room. There is no time limit: if nobody reads the slave end, only a stop or an error
// ends the wait.
bool CallboxSim::writeAll(const char *data, int size)
{
    while (size > 0) {
        const ssize_t n = ::write(m_master, data, size_t(size));
        if (n > 0) {
            data += n;
            size -= int(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        pollfd fds[2] = {{m_master, POLLOUT, 0}, {m_wake[0], POLLIN, 0}};
        ::poll(fds, 2, -1);
        // Draining the pipe loses no request: the stop flags are checked next, and queued noise
        // stays in its list until the server calls writeNoise() again.
        if (fds[1].revents != 0)
            drainWake();
        if (stopping())
            return false;
    }
    return true;
}

void CallboxSim::run()
{
    {
        QMutexLocker locker(&m_lock);
        m_serverId = std::this_thread::get_id();
    }
    SimFrameReader input;
    char buffer[4096];
    while (!stopping() && m_master >= 0) {
        writeNoise();
        if (m_master < 0)
            break;
        pollfd fds[2] = {{m_master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[1].revents != 0) {
            drainWake();
            continue; // the flags and the noise queue say why
        }
        if (fds[0].revents == 0)
            continue;
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0) {
            // A read error that lasts can keep the descriptor ready, and the short pause keeps
            // this loop from spinning on it.
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                pause(10);
            continue;
        }
        input.append(buffer, int(n));
        QByteArray taken;
        // One read may bring several frames or part of one. The link is checked before each,
        // because the answer to the previous frame may have dropped it.
        while (m_master >= 0 && !stopping()) {
            const SimFrameReader::Result result = input.take(&taken);
            if (result == SimFrameReader::Result::NeedMore)
                break;
            if (result == SimFrameReader::Result::Frame)
                handleFrame(taken);
            else
                refuseJunk(taken);
        }
    }
    // Closes the link on the server thread, before waiting noise callers are released.
    if (m_unplugRequested)
        closeMaster();
    finishServing();
}

void CallboxSim::logTraffic(Direction direction, const QByteArray &bytes)
{
    Observer observer;
    {
        QMutexLocker locker(&m_lock);
        if (m_trafficKept)
            (direction == Direction::Received ? m_received : m_sent).append(bytes);
        // The observer is copied and then called without the lock, so it may itself use the
        // methods that take the lock, such as record() or injectNoise().
        observer = m_observer;
    }
    if (observer)
        observer(direction, bytes);
}

void CallboxSim::setLineRate(int bitsPerSecond)
{
    m_lineRate = bitsPerSecond;
}

qint64 CallboxSim::wireMicroseconds() const
{
    return m_wireUs;
}

// Delays the server by the time the bytes would need on a real line, at 10 bits a byte: 8 data
// bits with a start and a stop bit. At 115200, 100 bytes cost 8680 µs; 8 ms are waited now and 680
// µs stay owed for the next call, so small frames add up correctly. A rate of 0 or less means no
// delay.
bool CallboxSim::payWire(int bytes)
{
    const int rate = m_lineRate;
    if (rate <= 0 || bytes <= 0)
        return true;
    const qint64 us = qint64(bytes) * 10 * 1000000 / rate;
    m_wireUs += us;
    m_owedUs += us;
    if (m_owedUs < 1000)
        return true;
    const int ms = int(m_owedUs / 1000);
    m_owedUs -= qint64(ms) * 1000;
    return pause(ms);
}

void CallboxSim::refuseJunk(const QByteArray &junk)
{
    logTraffic(Direction::Received, junk);
    if (payWire(junk.size()))
        send(Reply{nack()});
}

void CallboxSim::handleFrame(const QByteArray &frame)
{
    logTraffic(Direction::Received, frame);
    if (payWire(frame.size()))
        send(replyFor(frame));
}

// Writes a reply in one go or in pieces with a gap before each piece but the first. A drop keeps
// only the first dropKeep bytes, and with 0 the link closes without a reply. The line time of the
// whole reply is paid before its first byte leaves.
void CallboxSim::send(const Reply &reply)
{
    const QByteArray bytes = reply.dropAfter ? reply.bytes.left(reply.dropKeep) : reply.bytes;
    if (!bytes.isEmpty()) {
        logTraffic(Direction::Sent, bytes);
        if (!payWire(bytes.size()))
            return;
        const int piece = reply.pieceSize > 0 ? reply.pieceSize : bytes.size();
        int offset = 0;
        while (offset < bytes.size()) {
            if (offset > 0 && !pause(reply.gapMs))
                return;
            // A trickled reply sends its header as one piece and the rest byte by byte, so the
            // reader knows the length early and then has to wait for the remainder.
            const int size = offset == 0 && reply.headSize > 0 ? reply.headSize : piece;
            if (!writeAll(bytes.constData() + offset, qMin(size, bytes.size() - offset)))
                return;
            offset += size;
        }
    }
    if (reply.dropAfter)
        closeMaster();
}

// --- answers ----------------------------------------------------------------------

QByteArray CallboxSim::ack()
{
    return SimFrame::build(SimFrame::Ack);
}

QByteArray CallboxSim::nack()
{
    return SimFrame::build(SimFrame::Nack, QByteArray(1, char(kNackCode)));
}

QByteArray CallboxSim::shortFrame(quint8 type)
{
    return SimFrame::build(type);
}

// Works in two passes over the matching faults. The first decides, before answer() runs, whether
// the frame may change the stored state; the second reshapes the finished reply. The lock is held
// throughout, so answer() and its helpers use the members directly and must not lock again.
CallboxSim::Reply CallboxSim::replyFor(const QByteArray &frame)
{
    QMutexLocker locker(&m_lock);
    const quint8 type = SimFrame::type(frame);
    const int countOfType = ++m_counts[type];
    // Frames are counted per type and in total, so "any:3:nack" hits the third frame of all and
    // "41:3:nack" the third of type 0x41.
    const int countOfAll = type == kAnyType ? countOfType : ++m_counts[kAnyType];

    QList<Fault> faults;
    bool refused = false, badCrc = false, wrongIndex = false;
    for (const Fault &fault : qAsConst(m_faults)) {
        const bool typeMatches = fault.onType == kAnyType || fault.onType == type;
        const int count = fault.onType == kAnyType ? countOfAll : countOfType;
        if (!typeMatches || (fault.nth != 0 && fault.nth != count))
            continue;
        faults.append(fault);
        switch (fault.action) {
        case Fault::BadCrc: badCrc = true; break;
        case Fault::WrongIndex: wrongIndex = true; break;
        case Fault::Dribble:
        case Fault::Split:
        case Fault::Trickle:
        case Fault::Lost: break;
        // These faults stand for a box that didn't take the frame, so an upload stays where it was
        // and the same packet can be sent again. Lost is not among them: the packet is stored and
        // only its answer vanishes, so a repeat carries an old index and gets a nack.
        default: refused = true; break;
        }
    }

    Reply reply;
    reply.bytes = answer(frame, !refused, badCrc, wrongIndex);
    bool silent = false;
    // Faults apply in the order they were added, and a later one that replaces the bytes wins.
    for (const Fault &fault : qAsConst(faults)) {
        switch (fault.action) {
        case Fault::Nack: reply.bytes = nack(); break;
        case Fault::OtherType: reply.bytes = shortFrame(quint8(fault.value)); break;
        case Fault::WrongStart:
            // The acknowledgement that ends a read has no reply, so an ack is made up to have a
            // first byte to spoil.
            if (reply.bytes.isEmpty())
                reply.bytes = ack();
            reply.bytes[0] = char(kBadStart);
            break;
        case Fault::Raw: reply.bytes = fault.raw; break;
        case Fault::Silence:
        case Fault::Lost: silent = true; break;
        case Fault::DropLink:
            reply.dropAfter = true;
            reply.dropKeep = fault.value;
            break;
        case Fault::Dribble:
            reply.headSize = 0;
            reply.pieceSize = 1;
            reply.gapMs = fault.value > 0 ? fault.value : kDribbleGapMs;
            break;
        case Fault::Split:
            reply.headSize = 0;
            reply.pieceSize = fault.value > 0 ? fault.value : 1;
            reply.gapMs = kSplitGapMs;
            break;
        case Fault::Trickle:
            reply.headSize = SimFrame::kHeaderSize;
            reply.pieceSize = 1;
            reply.gapMs = fault.value > 0 ? fault.value : kTrickleGapMs;
            break;
        case Fault::BadCrc:
        case Fault::WrongIndex: break;
        }
    }
    // Applied last, so silence wins over faults that set reply bytes, in whatever order they were
    // added. A drop still closes the link.
    if (silent)
        reply.bytes.clear();
    return reply;
}

// Checks the frame's ending and size first, then acts on its type. `accept` holds back only the
// state of uploads, while `badCrc` and `wrongIndex` affect only the configuration packets of a
// read. An empty result means that no reply is due.
QByteArray CallboxSim::answer(const QByteArray &frame, bool accept, bool badCrc, bool wrongIndex)
{
    // What the call box checks before it looks at a frame's meaning.
    const quint8 type = SimFrame::type(frame);
    const int exactSize = SimFrame::fixedSize(type);
    if (!SimFrame::endsRight(frame) || (exactSize > 0 && frame.size() != exactSize))
        return nack();

    const QByteArray body = SimFrame::body(frame);
    switch (type) {
    case SimFrame::AppCfg: {
        // The payload is copied when the read begins, so a setter called between two packets can't
        // mix old and new data or break the CRC announced here.
        m_readPayload = (m_form == CfgForm::Full ? m_record : m_record.left(kSettingsSize)) + m_version + m_serial;
        m_readPlan = m_packets.isEmpty() ? QList<int>{int(m_readPayload.size())} : m_packets;
        m_readNext = 0;
        m_readOffset = 0;
        m_reading = true;
        // Negative announced values mean the true ones. Others go out as they are, so the
        // announcement can contradict the packets that follow.
        const int size = m_announcedSize >= 0 ? m_announcedSize : m_readPayload.size();
        const int count = m_announcedCount >= 0 ? m_announcedCount : m_readPlan.size();
        QByteArray info;
        SimFrame::appendU16(info, quint16(size));
        info.append(char(quint8(count)));
        SimFrame::appendU16(info, SimFrame::crc16(m_readPayload));
        return SimFrame::build(SimFrame::AppCfgInfo, info);
    }
    case SimFrame::Ack:
        // The host's acknowledgements drive the read: the one for the info frame fetches packet 0,
        // each further one the next packet, and the one after the last packet ends it.
        if (m_reading && m_readNext < m_readPlan.size())
            return nextCfgPacket(badCrc, wrongIndex);
        m_reading = false; // the acknowledgement of the last packet needs no answer
        return QByteArray();
    case SimFrame::Nack:
        m_reading = false;
        return QByteArray();
    case SimFrame::AppCfgUpdateInfo:
        // A deployment is always the whole record in one packet.
        if (SimFrame::u16(body, 0) != kRecordSize || SimFrame::u8(body, 2) != 1)
            return nack();
        return startTransfer(Target::Record, kRecordSize, 0, accept);
    case SimFrame::AppInfo: {
        const quint32 total = SimFrame::u32(body, 0);
        if (SimFrame::u16(body, 4) != packetsFor(total))
            return nack();
        return startTransfer(Target::Image, total, 0, accept);
    }
    case SimFrame::AudioInfo: {
        // The header packet, then the samples in packets of up to 1024 bytes.
        const quint8 slot = SimFrame::u8(body, 0);
        const quint32 total = SimFrame::u32(body, 1);
        // The size check has to come before the subtraction, which would wrap around for a total
        // below 256. A total of 2304 bytes is 256 of header and 2048 of samples, so the count has
        // to be 1 + 2 = 3.
        if (slot >= kAudioSlots || total < quint32(kAudioHeaderSize)
            || SimFrame::u16(body, 5) != 1 + packetsFor(total - kAudioHeaderSize))
            return nack();
        return startTransfer(Target::Audio, total, slot, accept);
    }
    case SimFrame::AppCfgUpdateData:
        return receiveData(Target::Record, frame, 1, accept);
    case SimFrame::AppData:
        return receiveData(Target::Image, frame, 2, accept);
    case SimFrame::AudioData:
        return receiveData(Target::Audio, frame, 2, accept);
    default:
        return nack();
    }
}

QByteArray CallboxSim::nextCfgPacket(bool badCrc, bool wrongIndex)
{
    const int size = m_readPlan.at(m_readNext);
    // A planned packet that reaches past the end of the payload is filled with zero bytes, so it
    // always has its planned size.
    const QByteArray data = fixedSize(m_readPayload.mid(m_readOffset), size);
    QByteArray packet =
        SimFrame::buildData(SimFrame::AppCfgData, 1, m_readNext + (wrongIndex ? 1 : 0), data);
    // One bit is flipped after the packet has been built, so its length and its other bytes stay
    // right.
    if (badCrc)
        packet[packet.size() - 3] = char(packet.at(packet.size() - 3) ^ 0x01);
    ++m_readNext;
    m_readOffset += size;
    return packet;
}

// A new announcement replaces a transfer still in progress. The old image or the slot's old audio
// is gone from here on, while the record stays until its replacement is complete.
QByteArray CallboxSim::startTransfer(Target target, quint32 total, int slot, bool accept)
{
    if (accept) {
        m_target = target;
        m_slot = slot;
        m_transfer = Transfer{true, total, 0, QByteArray()};
        if (target == Target::Image)
            m_image.clear();
        else if (target == Target::Audio)
            m_audio[size_t(slot)].clear();
    }
    return ack();
}

// Takes a packet only if its CRC is right, a transfer for the same target is active, the index is
// the expected one and the data fits the announced total. A refused packet changes nothing, so the
// transfer can go on with the right one.
QByteArray CallboxSim::receiveData(Target target, const QByteArray &frame, int indexWidth, bool accept)
{
    SimFrame::Packet packet;
    if (!SimFrame::readPacket(frame, indexWidth, &packet) || SimFrame::crc16(packet.data) != packet.crc)
        return nack();
    if (target == Target::Record && packet.data.size() != kRecordSize)
        return nack();
    const bool fits = quint32(m_transfer.data.size()) + quint32(packet.data.size()) <= m_transfer.total;
    if (!m_transfer.active || m_target != target || packet.index != m_transfer.nextIndex || !fits)
        return nack();
    if (accept) {
        m_transfer.data.append(packet.data);
        ++m_transfer.nextIndex;
        if (target == Target::Image)
            m_image.append(packet.data);
        else if (target == Target::Audio)
            m_audio[size_t(m_slot)].append(packet.data);
        // The byte total ends the transfer, and further packets then get a nack. Image and audio
        // have grown with each packet, so a broken upload leaves its first part readable; the
        // record is replaced only here, as a whole.
        if (quint32(m_transfer.data.size()) == m_transfer.total) {
            m_transfer.active = false;
            if (target == Target::Record)
                m_record = m_transfer.data;
        }
    }
    return ack();
}
