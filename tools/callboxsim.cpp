/*
 * Plays a call box on the master end of a pseudo-terminal, so that the tool can open the slave end
 * as its serial port. One thread cuts the incoming bytes into frames, works out the answer to
 * each, lets the planned faults alter it and writes it back. Set-up and state methods may be
 * called from other threads meanwhile, as the record, the faults and the logs are shared under one
 * mutex. start() comes before any traffic; stop() and unplug() set a flag, wake the thread through
 * a pipe and join it.
 */
#include "callboxsim.h"

#include "protocol/crc16.h"
#include "protocol/frame.h"
#include "protocol/frameassembler.h"
#include "protocol/messages.h"

#include <QMutexLocker>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr quint8 kNackCode = 1;
constexpr quint8 kBadStart = 0x5A;
// Used when a Dribble fault gives no positive gap of its own. A Split fault has no such choice:
// its value is the piece size, so its gap is fixed.
constexpr int kDribbleGapMs = 2;
constexpr int kSplitGapMs = 20;

const quint8 *bytesOf(const QByteArray &data)
{
    return reinterpret_cast<const quint8 *>(data.constData());
}

quint8 *bytesOf(QByteArray &data)
{
    return reinterpret_cast<quint8 *>(data.data());
}

// Cuts or pads with zeros to exactly `size` bytes: "abc" becomes "ab" for 2 and "abc" plus two
// zeros for 5.
QByteArray fixedSize(const QByteArray &data, int size)
{
    QByteArray result = data.left(size);
    result.append(QByteArray(size - result.size(), '\0'));
    return result;
}

// A child process that inherited the master end would keep it open, and closing it here would then
// no longer hang up the port.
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
    // A std::thread that is still joinable when destroyed ends the whole program, so it is joined
    // first.
    stop();
}

QByteArray CallboxSim::defaultRecord()
{
    static const quint8 settings[kSettingsSize] = {0x00, 0x00, 0x04, 0x00, 0x08, 0x01, 0x08,
                                                   0x0A, 0x01, 0x14, 0x2D, 0x1E, 0x00, 0x00};
    // The length is passed because the settings contain zero bytes, at which a plain C string
    // would end. The name follows directly behind the settings.
    return fixedSize(QByteArray(reinterpret_cast<const char *>(settings), kSettingsSize) + "CB Unnamed",
                     kRecordSize);
}

QByteArray CallboxSim::defaultVersion()
{
    return fixedSize("V2.1.07", kVersionSize);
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

// Takes effect with the next read request, which copies the list into the plan. An empty list
// means one packet with the whole payload.
void CallboxSim::setCfgPackets(const QList<int> &sizes)
{
    QMutexLocker locker(&m_lock);
    m_packets = sizes;
}

// Overrides only what the announcement says; the packets sent stay as planned. A negative number
// leaves that field truthful.
void CallboxSim::setAnnouncedCfg(int size, int packetCount)
{
    QMutexLocker locker(&m_lock);
    m_announcedSize = size;
    m_announcedCount = packetCount;
}

void CallboxSim::setRecord(const QByteArray &record)
{
    QMutexLocker locker(&m_lock);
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

// The observer is called on the simulator's thread, without the lock held, so it may use the state
// methods. It must not call stop() or unplug(), which would make the thread join itself.
void CallboxSim::setObserver(Observer observer)
{
    QMutexLocker locker(&m_lock);
    m_observer = std::move(observer);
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

// Builds the same bytes as the read request in answer(); the two must change together. answer()
// can't call this method, because replyFor() already holds the lock.
QByteArray CallboxSim::cfgPayload() const
{
    QMutexLocker locker(&m_lock);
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
        // The log also holds bytes that formed no frame, and these may be too short to have a
        // type.
        if (frame.size() > 3 && Frame::type(frame) == type)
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

// Needs no lock: start() sets the name before the thread exists, and the thread does not touch it.
QString CallboxSim::portName() const
{
    return m_portName;
}

// --- link -------------------------------------------------------------------------

bool CallboxSim::start()
{
    // After a DropLink fault the thread has ended but is still joinable, so stop() has to come
    // before a new start.
    if (m_thread.joinable() || m_master >= 0)
        return false;
    if (::openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) != 0)
        return false;
    // The simulator keeps its own slave descriptor open, so the master end
    // stays usable while the tool opens and closes the port between jobs.
    setCloseOnExec(m_master);
    setCloseOnExec(m_slave);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    // Without raw mode the terminal layer would echo the bytes and translate some of them, such as
    // carriage returns, and so damage binary frames.
    termios raw;
    if (::tcgetattr(m_slave, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(m_slave, TCSANOW, &raw);
    }
    char name[128];
    // Both ends of the terminal are open by now, so a failure goes through stop(), which closes
    // whatever was opened.
    if (::ptsname_r(m_master, name, sizeof name) != 0 || ::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        stop();
        return false;
    }
    m_portName = QString::fromLocal8Bit(name);
    // The flags are reset before the thread starts: run() tests them first and would end at once
    // on a value left by an earlier stop().
    m_stopRequested = false;
    m_unplugRequested = false;
    m_linkDropped = false;
    m_thread = std::thread([this] { run(); });
    return true;
}

// The byte is never read back, so the pipe stays readable and every later poll() on it returns at
// once. That way the thread can't miss the request, whether it is waiting for input, for room to
// write or in a pause.
void CallboxSim::wake()
{
    if (m_wake[1] >= 0) {
        const char byte = 1;
        (void)!::write(m_wake[1], &byte, 1);
    }
}

// Ends the thread and hangs up the port but leaves the slave and the pipe open; stop() closes
// those.
void CallboxSim::unplug()
{
    m_unplugRequested = true;
    wake();
    if (m_thread.joinable())
        m_thread.join();
    closeMaster();
}

// The thread is joined before any descriptor is closed, so it never works on a closed one. Each
// descriptor is set to -1, which makes a second call harmless. linkDropped() stays as it was: an
// orderly stop is no lost link.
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

// Closing the master hangs up the slave end, which the tool sees as a lost port. A second call
// does nothing.
void CallboxSim::closeMaster()
{
    if (m_master >= 0) {
        m_linkDropped = true;
        ::close(m_master);
        m_master = -1;
    }
}

// Waits on the wake pipe instead of sleeping, so stop() need not sit out the gap. Returns false
// when the thread has to end.
bool CallboxSim::pause(int ms)
{
    pollfd wakeFd{m_wake[0], POLLIN, 0};
    ::poll(&wakeFd, 1, ms);
    return !m_stopRequested && !m_unplugRequested;
}

// The master doesn't block, so a full buffer gives EAGAIN and the loop waits for room. Waiting for
// the wake pipe as well matters when the tool has stopped reading: stop() would otherwise hang in
// its join.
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
        if (m_stopRequested || m_unplugRequested)
            return false;
    }
    return true;
}

void CallboxSim::run()
{
    FrameAssembler input;
    char buffer[4096];
    while (!m_stopRequested && !m_unplugRequested && m_master >= 0) {
        pollfd fds[2] = {{m_master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[1].revents != 0)
            continue; // the flags above say why
        if (fds[0].revents == 0)
            continue;
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0) {
            // An error that lasts would make poll() return at once each time; the short pause
            // keeps the loop from spinning.
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                pause(10);
            continue;
        }
        input.append(buffer, int(n));
        // One read may bring several frames, or part of one. The master is tested again because an
        // answer may have dropped the link, and the frames still waiting then get none.
        while (input.state() != FrameAssembler::State::NeedMore && m_master >= 0) {
            if (input.state() == FrameAssembler::State::Complete) {
                handleFrame(input.takeFrame());
            } else {
                // Bytes that are no frame: refuse them.
                const QByteArray junk = input.bytes();
                input.clear();
                Observer observer;
                {
                    QMutexLocker locker(&m_lock);
                    m_received.append(junk);
                    observer = m_observer;
                }
                if (observer)
                    observer(Direction::Received, junk);
                send(Reply{nack()});
            }
        }
    }
    if (m_unplugRequested)
        closeMaster();
}

void CallboxSim::handleFrame(const QByteArray &frame)
{
    Observer observer;
    {
        QMutexLocker locker(&m_lock);
        m_received.append(frame);
        observer = m_observer;
    }
    if (observer)
        observer(Direction::Received, frame);
    send(replyFor(frame));
}

void CallboxSim::send(const Reply &reply)
{
    // Only the part that really goes out before a drop is logged and shown to the observer.
    const QByteArray bytes = reply.dropAfter ? reply.bytes.left(reply.dropKeep) : reply.bytes;
    if (!bytes.isEmpty()) {
        Observer observer;
        {
            QMutexLocker locker(&m_lock);
            m_sent.append(bytes);
            observer = m_observer;
        }
        if (observer)
            observer(Direction::Sent, bytes);
        // For a reply of 10 bytes, a piece size of 4 gives writes of 4, 4 and 2 bytes with a pause
        // before the second and third. Without a piece size, all goes out in one piece.
        const int piece = reply.pieceSize > 0 ? reply.pieceSize : bytes.size();
        for (int offset = 0; offset < bytes.size(); offset += piece) {
            if (offset > 0 && !pause(reply.gapMs))
                return;
            if (!writeAll(bytes.constData() + offset, qMin(piece, bytes.size() - offset)))
                return;
        }
    }
    if (reply.dropAfter)
        closeMaster();
}

// --- answers ----------------------------------------------------------------------

QByteArray CallboxSim::ack()
{
    QByteArray frame(AckMsg::kSize, '\0');
    AckMsg().encode(bytesOf(frame));
    return frame;
}

QByteArray CallboxSim::nack()
{
    QByteArray frame(NackMsg::kSize, '\0');
    NackMsg().encode(bytesOf(frame), kNackCode);
    return frame;
}

QByteArray CallboxSim::shortFrame(quint8 type)
{
    QByteArray frame(Frame::kMinFrameSize, '\0');
    Frame::Writer(bytesOf(frame), frame.size(), type).finish();
    return frame;
}

CallboxSim::Reply CallboxSim::replyFor(const QByteArray &frame)
{
    QMutexLocker locker(&m_lock);
    const quint8 type = Frame::type(frame);
    // The counts run over the simulator's whole life: neither start() nor clearFaults() resets
    // them. A fault's nth is therefore the nth frame since construction, not since the fault was
    // added.
    const int countOfType = ++m_counts[type];
    // The total lives in the slot of kAnyType, so a frame of that very type must not be counted
    // twice.
    const int countOfAll = type == kAnyType ? countOfType : ++m_counts[kAnyType];

    QList<Fault> faults;
    bool refused = false, badCrc = false, wrongIndex = false;
    // Faults are collected before the answer is made, because answer() must know whether the box
    // takes the frame. BadCrc and WrongIndex spoil the packet and Dribble and Split its timing;
    // any other fault counts as a refusal.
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
        case Fault::Split: break;
        default: refused = true; break;
        }
    }

    Reply reply;
    reply.bytes = answer(frame, !refused, badCrc, wrongIndex);
    // Silence is applied after the loop; otherwise a WrongStart later in the list would find an
    // empty reply and fill it again.
    bool silent = false;
    // Faults apply in the order they were added, and a later one works on the result of the
    // earlier: Nack then WrongStart spoils the start of the nack, while the other order sends a
    // clean nack.
    for (const Fault &fault : qAsConst(faults)) {
        switch (fault.action) {
        case Fault::Nack: reply.bytes = nack(); break;
        case Fault::OtherType: reply.bytes = shortFrame(quint8(fault.value)); break;
        case Fault::WrongStart:
            // The last acknowledgement of a read has no answer, so there would be no first byte to
            // spoil.
            if (reply.bytes.isEmpty())
                reply.bytes = ack();
            reply.bytes[0] = char(kBadStart);
            break;
        case Fault::Raw: reply.bytes = fault.raw; break;
        case Fault::Silence: silent = true; break;
        case Fault::DropLink:
            reply.dropAfter = true;
            reply.dropKeep = fault.value;
            break;
        case Fault::Dribble:
            reply.pieceSize = 1;
            reply.gapMs = fault.value > 0 ? fault.value : kDribbleGapMs;
            break;
        case Fault::Split:
            reply.pieceSize = fault.value > 0 ? fault.value : 1;
            reply.gapMs = kSplitGapMs;
            break;
        case Fault::BadCrc:
        case Fault::WrongIndex: break;
        }
    }
    if (silent)
        reply.bytes.clear();
    return reply;
}

QByteArray CallboxSim::answer(const QByteArray &frame, bool accept, bool badCrc, bool wrongIndex)
{
    const quint8 *payload = Frame::payload(frame);
    // The length field counts three bytes more than the payload holds.
    const int length = Frame::lengthField(frame) - 3;
    switch (Frame::type(frame)) {
    case Frame::kAppCfg: {
        // The payload is copied when the read begins, so a setRecord() during the read doesn't mix
        // old and new bytes.
        m_readPayload = (m_form == CfgForm::Full ? m_record : m_record.left(kSettingsSize)) + m_version + m_serial;
        m_readPlan = m_packets.isEmpty() ? QList<int>{m_readPayload.size()} : m_packets;
        m_readNext = 0;
        m_readOffset = 0;
        m_reading = true;
        const int size = m_announcedSize >= 0 ? m_announcedSize : m_readPayload.size();
        const int count = m_announcedCount >= 0 ? m_announcedCount : m_readPlan.size();
        QByteArray info(AppCfgInfoMsg::kSize, '\0');
        Frame::Writer(bytesOf(info), info.size(), Frame::kAppCfgInfo)
            .u16(quint16(size))
            .u8(quint8(count))
            .u16(calcCrc16(bytesOf(m_readPayload), quint32(m_readPayload.size())))
            .finish();
        return info;
    }
    // For two packets, the acknowledgement of the announcement brings packet 0, that of packet 0
    // brings packet 1, and that of packet 1 brings nothing.
    case Frame::kAck:
        if (m_reading && m_readNext < m_readPlan.size())
            return nextCfgPacket(badCrc, wrongIndex);
        m_reading = false; // the acknowledgement of the last packet needs no answer
        return QByteArray();
    // A refusal ends the read without a resend; the tool has to ask for the configuration anew.
    case Frame::kNack:
        m_reading = false;
        return QByteArray();
    case Frame::kAppCfgUpdateInfo:
        if (length < 5)
            return nack();
        return startTransfer(Target::Record, qFromLittleEndian<quint16>(payload), 0, accept);
    case Frame::kAppInfo:
        if (length < 8)
            return nack();
        return startTransfer(Target::Image, qFromLittleEndian<quint32>(payload), 0, accept);
    case Frame::kAudioInfo:
        // The length is tested first, so the slot is not read from a payload too short to hold it.
        // The slot then indexes m_audio, so it must be in range.
        if (length < 9 || payload[0] >= kAudioSlots)
            return nack();
        return startTransfer(Target::Audio, qFromLittleEndian<quint32>(payload + 1), payload[0], accept);
    // The number is the width of the packet index, which is wider for image and audio.
    case Frame::kAppCfgUpdateData:
        return receiveData(Target::Record, frame, 1, accept);
    case Frame::kAppData:
        return receiveData(Target::Image, frame, 2, accept);
    case Frame::kAudioData:
        return receiveData(Target::Audio, frame, 2, accept);
    default:
        return nack();
    }
}

QByteArray CallboxSim::nextCfgPacket(bool badCrc, bool wrongIndex)
{
    const int size = m_readPlan.at(m_readNext);
    // With a payload of 50 bytes and a plan of 40 and 20, the first packet carries bytes 0 to 39
    // and the second bytes 40 to 49 plus ten zeros.
    const QByteArray data = fixedSize(m_readPayload.mid(m_readOffset), size);
    QByteArray packet(AppCfgDataMsg::frameSize(size), '\0');
    // A wrong index is one too high in the frame only; the plan itself still moves on by one.
    Frame::writeDataFrame(bytesOf(packet), Frame::kAppCfgData, 1, quint16(m_readNext + (wrongIndex ? 1 : 0)),
                          quint16(size), bytesOf(data));
    if (badCrc)
        packet[packet.size() - 3] = char(packet.at(packet.size() - 3) ^ 0x01);
    ++m_readNext;
    m_readOffset += size;
    return packet;
}

QByteArray CallboxSim::startTransfer(Target target, quint32 total, int slot, bool accept)
{
    // A refused announcement leaves the running transfer and the stored image or audio untouched.
    // The ack is returned all the same, since WrongStart and DropLink build on it.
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

QByteArray CallboxSim::receiveData(Target target, const QByteArray &frame, int indexWidth, bool accept)
{
    Frame::DataFields fields;
    if (!Frame::readDataPayload(Frame::payload(frame), quint16(Frame::lengthField(frame) - 3), indexWidth, &fields))
        return nack();
    // With 1500 bytes announced and 1024 received, a packet of 600 would make 1624 and is refused.
    const bool fits = quint32(m_transfer.data.size()) + fields.size <= m_transfer.total;
    // A packet sent twice is refused the second time, because the expected index has moved on.
    if (!m_transfer.active || m_target != target || fields.index != m_transfer.nextIndex || !fits
        || calcCrc16(fields.data, fields.size) != fields.crc)
        return nack();
    // A packet refused by a fault is not stored and the index stays, so the tool can send the same
    // packet again.
    if (accept) {
        const QByteArray data(reinterpret_cast<const char *>(fields.data), fields.size);
        m_transfer.data.append(data);
        ++m_transfer.nextIndex;
        // Image and audio grow with each packet, so an aborted transfer leaves a part behind.
        if (target == Target::Image)
            m_image.append(data);
        else if (target == Target::Audio)
            m_audio[size_t(m_slot)].append(data);
        if (quint32(m_transfer.data.size()) == m_transfer.total) {
            m_transfer.active = false;
            // The record is replaced only as a whole and only at its full size; until then the old
            // one is kept.
            if (target == Target::Record && m_transfer.data.size() == kRecordSize)
                m_record = m_transfer.data;
        }
    }
    return ack();
}
