/*
 * Carries out the four transfers as blocking conversations over a JobLink. The three that send
 * announce what is coming, then send numbered packets, each going out only after the one before it
 * was acknowledged. The configuration read turns this round: the call box sends the packets and
 * this side checks and acknowledges them. Files are opened and checked before the port, so a bad
 * file fails without touching the call box. On each way out the port is closed before the outcome
 * is told, and nothing is kept between two runs.
 */
#include "jobs/transferjobs.h"

#include "protocol/crc16.h"
#include "protocol/frame.h"
#include "protocol/messages.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace {
// kMaxImageSize counts on 1024 bytes a packet. A smaller value here would make the quint16 packet
// count of updateSoftJob() wrap for the largest images.
constexpr int kPacketSize = Frame::kMaxPacketData;
// The WAV header travels alone in packet 0, cut or zero-padded to this size, so samples begin with
// packet 1.
constexpr int kAudioHeaderPacket = 256;

// Encodes one message into a zero-filled buffer of exactly one frame.
template <typename Msg, typename... Args>
QByteArray frameOf(int frameSize, Args... args)
{
    // encode() is given a pointer but no buffer size, so frameSize must cover all that it writes.
    QByteArray frame(frameSize, '\0');
    Msg().encode(reinterpret_cast<quint8 *>(frame.data()), args...);
    return frame;
}

QByteArray ackFrame()
{
    return frameOf<AckMsg>(AckMsg::kSize);
}

QByteArray nackFrame()
{
    return frameOf<NackMsg>(NackMsg::kSize, quint8(0));
}

// The bytes behind the type byte up to the end byte: length field - 3.
std::pair<const quint8 *, quint16> payloadOf(const QByteArray &frame)
{
    const int length = Frame::lengthField(frame);
    const int available = frame.size() - 4;
    // The length field comes off the wire, so the bytes really there cap it. A field of 10 gives
    // min(7, 8) = 7 for a frame of 12 bytes, but min(7, 4) = 4 for one of 8.
    const int count = qBound(0, qMin(length - 3, available), 0xFFFF);
    // The pointer looks into `frame` and holds only while that array lives unchanged.
    return {reinterpret_cast<const quint8 *>(frame.constData()) + 4, quint16(count)};
}

void fail(JobLink &link, const JobSink &sink, const QString &text)
{
    const TransferOutcome outcome = link.failure(text);
    link.close();
    sink.finished(outcome);
}

// A NACK ends as Refused, which by itself does not make the runner look at the port list. Silence
// or a foreign frame ends as Link, which may still turn out to be an unplugged box.
void fail(JobLink &link, const JobSink &sink, Reply reply, int packetIndex)
{
    const TransferOutcome outcome = link.failure(reply, packetIndex);
    link.close();
    sink.finished(outcome);
}

// Closes no port: a caller with an open link must close it first.
void failFile(const JobSink &sink, const QString &text)
{
    sink.finished(TransferOutcome::failure(text, TransferOutcome::Cause::File));
}
} // namespace

QString updateElapsedText(qint64 elapsedMs)
{
    // Parts of a second are dropped: 125900 ms gives 125 s, told as 2 minutes and 5 seconds.
    const qint64 seconds = elapsedMs / 1000;
    const qint64 minutes = seconds / 60;
    return QStringLiteral("耗时 %1 分 %2 秒").arg(minutes).arg(seconds - 60 * minutes);
}

// Packets reach the sink as they are accepted, so a read that fails later has already handed over
// some bytes. Only endOfData marks the payload as complete.
void readCfgJob(const JobIo &io, const JobSink &sink)
{
    qInfo() << "start read cfg";
    JobLink link(io);
    if (!link.open()) {
        sink.finished(link.failure(JobText::kPortOpenFailed));
        return;
    }

    QByteArray frame;
    // The request is repeated only when a frame of another type came back and askAgain() agrees,
    // so it goes out four times at most. Silence is not asked again.
    do {
        link.send(frameOf<AppCfgMsg>(AppCfgMsg::kSize));
        qDebug() << "send cfg msg";
        frame = link.receive();
    } while (!frame.isEmpty() && Frame::type(frame) != Frame::kAppCfgInfo && link.askAgain());
    if (frame.isEmpty()) {
        qDebug() << "frame is empty";
        fail(link, sink, JobText::kNoReply);
        return;
    }

    const quint8 type = Frame::type(frame);
    if (type != Frame::kAppCfgInfo) {
        qWarning() << "error msg type" << type;
        link.send(nackFrame());
        qWarning() << "send nack";
        fail(link, sink, JobText::kRecvUnknown);
        return;
    }

    qDebug() << "recv cfg info msg,len:" << Frame::lengthField(frame);
    AppCfgInfoMsg info;
    const auto [infoBytes, infoCount] = payloadOf(frame);
    const bool infoOk = info.decode(infoBytes, infoCount);
    // An info frame that does not decode counts as announcing nothing and takes the same refusal
    // as a zero size.
    const quint16 totalSize = infoOk ? info.m_usTotalCfgSize : 0;
    const quint8 totalPackets = infoOk ? info.m_ucTotalPackageNum : 0;
    qDebug() << "totalCfgSize:" << totalSize << "totalPackageNum:" << totalPackets;
    if (totalSize == 0 || totalPackets == 0) {
        link.send(nackFrame());
        qWarning() << "send nack";
        fail(link, sink, JobText::kCfgSizeWrong);
        return;
    }
    link.send(ackFrame());
    qDebug() << "send ack";

    quint8 expectedIndex = 0;
    int received = 0;
    // The byte count alone ends the loop; the announced packet count is not used here. Each break
    // leaves `received` short, and a last packet may overshoot: with 100 bytes announced, two
    // packets of 60 end at 120. Both fail the equality test below.
    while (received < totalSize) {
        frame = link.receive();
        if (frame.isEmpty()) {
            // Closing here turns the NACK after the loop into a no-op, since send() refuses a
            // closed port. The other breaks leave the port open, so their NACK can go out.
            link.close();
            break;
        }
        if (Frame::type(frame) != Frame::kAppCfgData)
            break;
        qDebug() << "recv cfg data msg,len:" << Frame::lengthField(frame);
        AppCfgDataMsg data;
        const auto [bytes, count] = payloadOf(frame);
        if (!data.decode(bytes, count)) {
            qWarning() << "index or crc wrong";
            break;
        }
        const quint16 crc = calcCrc16(data.m_aucData, data.m_ucCurPackageSize);
        // A repeated or skipped packet fails like a damaged one: index 3 where 4 is expected ends
        // the read.
        if (data.m_ucIndex != expectedIndex || data.m_usCrc != crc) {
            qWarning() << "index or crc wrong";
            qDebug() << "index: " << data.m_ucIndex;
            qDebug() << "crcResult: " << data.m_usCrc;
            break;
        }
        received += data.m_ucCurPackageSize;
        ++expectedIndex;
        // A deep copy, because `data` ends with this pass while the sink hands the bytes to
        // another thread.
        sink.data(QByteArray(reinterpret_cast<const char *>(data.m_aucData), data.m_ucCurPackageSize));
        link.send(ackFrame());
        qDebug() << "send ack";
    }

    if (received == totalSize) {
        // The runner delivers posts in the order they were made, so the listener gets the last
        // bytes, then the end of data, then the outcome.
        sink.endOfData();
        link.close();
        sink.finished(TransferOutcome::success());
        return;
    }
    qDebug() << "recvCfgSize:" << received << "totalCfgSize:" << totalSize;
    link.send(nackFrame()); // reaches the call box only while the port is open
    // One text serves all failures of the loop, timeouts and CRC errors included.
    fail(link, sink, JobText::kCfgSizeWrong);
}

// The whole record goes as packet 0 of 1, so the caller must pass one that fits a single data
// frame.
void updateCfgJob(const JobIo &io, const QByteArray &record, const JobSink &sink)
{
    qInfo() << "start update cfg";
    JobLink link(io);
    if (!link.open()) {
        sink.finished(link.failure(JobText::kPortOpenFailed));
        return;
    }

    const quint16 size = quint16(record.size());
    Reply reply = link.exchange(frameOf<AppCfgUpdateInfoMsg>(AppCfgUpdateInfoMsg::kSize, size, quint8(1)));
    if (reply != Reply::Ack) {
        fail(link, sink, reply, -1);
        return;
    }
    qDebug() << "recv ack";
    // Told before the settings go: from here on the call box may hold them.
    sink.progress(0);

    qDebug() << "[Thread] Read " << size << " bytes from cfg.";
    qDebug() << "total msg size is " << AppCfgUpdateDataMsg::frameSize(size) << " bytes.";
    reply = link.exchange(frameOf<AppCfgUpdateDataMsg>(AppCfgUpdateDataMsg::frameSize(size), quint8(0), size,
                                                        reinterpret_cast<const quint8 *>(record.constData())));
    if (reply != Reply::Ack) {
        // With index 0 a missing reply is told as packet 0 lacking its ACK; the -1 above gives the
        // plain no-reply text.
        fail(link, sink, reply, 0);
        return;
    }
    qDebug() << "recv ack";
    sink.progress(100);
    link.close();
    sink.finished(TransferOutcome::success());
}

TransferOutcome checkSoftwareImage(const QString &imagePath)
{
    // Only a regular file with something in it is an image: a directory, a
    // pipe or a device would block or send nothing.
    const QFileInfo info(imagePath);
    // Tested first because the next check would catch an empty file too, under the less exact
    // cause File.
    if (info.isFile() && info.size() == 0) {
        qWarning() << "升级文件为空:" << imagePath;
        return TransferOutcome::failure(JobText::kFileEmpty, TransferOutcome::Cause::FileEmpty);
    }
    if (!info.isFile() || info.size() <= 0 || !info.isReadable()) {
        qWarning() << "无法打开升级文件:" << imagePath;
        return TransferOutcome::failure(JobText::kFileOpenFailed, TransferOutcome::Cause::File);
    }
    if (info.size() > kMaxImageSize) {
        // The announcement has room for 65535 packets only.
        qWarning() << "升级文件过大:" << info.size() << "字节";
        // The text is the same as for a file that cannot be opened; only the cause tells them
        // apart.
        return TransferOutcome::failure(JobText::kFileOpenFailed, TransferOutcome::Cause::FileTooLarge);
    }
    return TransferOutcome::success();
}

void updateSoftJob(const JobIo &io, const QString &imagePath, const JobSink &sink)
{
    qInfo() << "start update software";
    QFile file(imagePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "无法打开升级文件:" << imagePath;
        failFile(sink, JobText::kFileOpenFailed);
        return;
    }
    const qint64 imageSize = file.size();
    if (imageSize <= 0 || imageSize > kMaxImageSize) {
        // Checked before the job started; the file changed since.
        failFile(sink, JobText::kFileOpenFailed);
        return;
    }

    JobLink link(io);
    if (!link.open()) {
        sink.finished(link.failure(JobText::kPortOpenFailed));
        return;
    }
    qInfo() << "升级文件总大小:" << imageSize << "字节";
    // Rounds up: with 1024-byte packets, 1025 bytes need 2, and the largest image allowed gives
    // exactly 65535.
    const quint16 packets = quint16((imageSize + kPacketSize - 1) / kPacketSize);

    Reply reply = link.exchange(frameOf<AppInfoMsg>(AppInfoMsg::kSize, quint32(imageSize), packets));
    if (reply != Reply::Ack) {
        fail(link, sink, reply, -1);
        return;
    }
    qDebug() << "recv ack";

    quint16 index = 0;
    qint64 sent = 0;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(kPacketSize);
        // atEnd() has just said there is more, so an empty chunk means the read failed.
        if (chunk.isEmpty()) {
            link.close();
            failFile(sink, JobText::kFileReadFailed);
            return;
        }
        const quint16 n = quint16(chunk.size());
        qDebug() << "[Thread] Read " << n << " bytes from file.";
        qDebug() << "total msg size is " << AppDataMsg::frameSize(n) << " bytes from file.";
        reply = link.exchange(frameOf<AppDataMsg>(AppDataMsg::frameSize(n), index, n, reinterpret_cast<const quint8 *>(chunk.constData())));
        if (reply != Reply::Ack) {
            fail(link, sink, reply, index);
            return;
        }
        qDebug() << "recv ack";
        ++index;
        sent += n;
        // The product needs 64 bits: 100 times the largest image is about 6.7 billion.
        sink.progress(int(sent * 100 / imageSize));
    }
    link.close();
    sink.finished(TransferOutcome::success());
}

void uploadAudioJob(const JobIo &io, const QString &wavPath, quint8 slot, const JobSink &sink)
{
    qInfo() << "start upload audio";
    QFile file(wavPath);
    if (!file.open(QIODevice::ReadOnly)) {
        failFile(sink, JobText::kWavOpenFailed);
        return;
    }
    const QByteArray wav = file.readAll();
    file.close();

    const int p = wav.indexOf("data");
    // The last of the four length bytes sits at p + 7 and must exist. A file that ends right there
    // passes, and only its header packet is sent.
    if (p < 0 || wav.size() <= p + 7) {
        failFile(sink, JobText::kNoDataChunk);
        return;
    }
    // Little-endian: 00 10 00 00 gives 4096. The quint8 casts keep bytes from 0x80 up from being
    // sign-extended.
    const quint32 d = quint32(quint8(wav.at(p + 4))) | (quint32(quint8(wav.at(p + 5))) << 8)
                      | (quint32(quint8(wav.at(p + 6))) << 16) | (quint32(quint8(wav.at(p + 7))) << 24);
    const QByteArray header = wav.left(p + 8);
    // Only the sample bytes that are really in the file are sent, however
    // large the chunk claims to be.
    const QByteArray samples = wav.mid(p + 8, int(qMin<quint64>(d, quint64(wav.size() - (p + 8)))));
    qInfo() << "完整音频文件大小:" << wav.size() << "字节";
    qDebug() << "WAV 数据段大小:" << d << "字节";
    qDebug() << "头部大小:" << header.size() << "字节";
    qDebug() << "WAV data size:" << samples.size() << "字节";

    JobLink link(io);
    if (!link.open()) {
        sink.finished(link.failure(JobText::kPortOpenFailed));
        return;
    }

    // Counts the padded header, not its real length: 1000 sample bytes give a total of 1256 in 2
    // packets.
    const quint32 total = quint32(samples.size()) + kAudioHeaderPacket;
    const quint16 packets = quint16((samples.size() + kPacketSize - 1) / kPacketSize + 1);
    qDebug() << "填充后发送总大小：" << total << "字节";
    Reply reply = link.exchange(frameOf<AudioInfoMsg>(AudioInfoMsg::kSize, slot, total, packets));
    if (reply != Reply::Ack) {
        fail(link, sink, reply, -1);
        return;
    }
    qDebug() << "recv ack";

    QByteArray headerPacket = header.left(kAudioHeaderPacket);
    headerPacket.append(QByteArray(kAudioHeaderPacket - headerPacket.size(), '\0'));
    reply = link.exchange(frameOf<AudioDataMsg>(AudioDataMsg::frameSize(kAudioHeaderPacket), quint16(0), quint16(kAudioHeaderPacket),
                                                reinterpret_cast<const quint8 *>(headerPacket.constData())));
    if (reply != Reply::Ack) {
        // Although this is packet 0, -1 makes silence read as no reply at all.
        fail(link, sink, reply, -1);
        return;
    }
    qDebug() << "recv ack";

    quint32 offset = kAudioHeaderPacket;
    quint16 index = 1;
    while (offset < total) {
        const quint16 n = quint16(qMin<quint32>(kPacketSize, total - offset));
        qDebug() << "[Thread] Read " << n << " bytes from wav.";
        qDebug() << "total msg size is " << AudioDataMsg::frameSize(n) << " bytes.";
        // `offset` counts within the announced total, so the header packet is taken off again:
        // offset 256 is sample byte 0.
        const quint8 *data = reinterpret_cast<const quint8 *>(samples.constData()) + (offset - kAudioHeaderPacket);
        reply = link.exchange(frameOf<AudioDataMsg>(AudioDataMsg::frameSize(n), index, n, data));
        if (reply != Reply::Ack) {
            fail(link, sink, reply, index);
            return;
        }
        qDebug() << "recv ack";
        offset += n;
        ++index;
        sink.progress(int(quint64(offset) * 100 / total));
    }
    link.close();
    sink.finished(TransferOutcome::success());
}
