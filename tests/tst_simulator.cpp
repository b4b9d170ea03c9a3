// The call box simulator, driven from the tool's side of the link.

#include "sim/callboxsim_frame.h"
#include "callboxsim_link.h"

#include "protocol/crc16.h"
#include "protocol/messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

#include <atomic>
#include <memory>

using Fault = CallboxSim::Fault;

// Test tables and QFETCH carry their values through Qt's meta-type system. With these declarations
// a form, a fault or a list of faults can stand in a row as itself, with its fields intact, and
// need not be rebuilt from numbers inside the test.
Q_DECLARE_METATYPE(CallboxSim::Fault)
Q_DECLARE_METATYPE(CallboxSim::CfgForm)
Q_DECLARE_METATYPE(QList<CallboxSim::Fault>)

namespace {

// The pointer leads into `data` itself, so it holds as long as that array lives unchanged. The
// frame builders below use it within the one encodeFrame expression and keep no copy of it.
const quint8 *bytesOf(const QByteArray &data)
{
    return reinterpret_cast<const quint8 *>(data.constData());
}

// Byte i is i * 13 + seed, cut to eight bits: pattern(3, 5) gives 5, 18, 31. A longer pattern
// begins with the shorter one of the same seed, which lets appliesFaults compare a half-finished
// image with the left part of the full one, while another seed gives other bytes for a second
// image or slot.
QByteArray pattern(int n, int seed)
{
    QByteArray data(n, '\0');
    for (int i = 0; i < n; ++i)
        data[i] = char(i * 13 + seed);
    return data;
}

// Used in both directions: sent, it asks the simulator for the next configuration packet;
// received, it is the simulator's acceptance of an announcement or a data packet. Comparing whole
// frames checks length and end byte along with the type.
const QByteArray kAck = encodeFrame<AckMsg>(AckMsg::kSize);
const QByteArray kNack = QByteArray::fromHex("680400F10186"); // the simulator's NACK

QByteArray cfgRequest()
{
    return encodeFrame<AppCfgMsg>(AppCfgMsg::kSize);
}

QByteArray cfgUpdateInfo(quint16 size, quint8 count)
{
    return encodeFrame<AppCfgUpdateInfoMsg>(AppCfgUpdateInfoMsg::kSize, size, count);
}

// The index is one byte here, at offset 4, so the low byte of the size field lies at offset 5.
// Software and audio packets have a two-byte index, which moves their size field to offset 6. The
// rows that damage a size field depend on this difference.
QByteArray cfgUpdateData(quint8 index, const QByteArray &data)
{
    return encodeFrame<AppCfgUpdateDataMsg>(AppCfgUpdateDataMsg::frameSize(data.size()), index,
                                            quint16(data.size()), bytesOf(data));
}

// The frame with one byte more (a zero before the end byte) or one byte
// less (the one before the end byte), its length field following.
QByteArray resized(QByteArray frame, int delta)
{
    if (delta > 0)
        frame.insert(frame.size() - 1, '\0');
    else
        frame.remove(frame.size() - 2, 1);
    // The length field counts itself, the type and the payload, but neither the start nor the end
    // byte, hence the size less 2, low byte first. The configuration request has 5 bytes and
    // length 3; one byte longer it has 6 and length 4. Keeping the field right makes the size of
    // the message the one thing wrong with it, not the framing.
    frame[1] = char((frame.size() - 2) & 0xFF);
    frame[2] = char((frame.size() - 2) >> 8);
    return frame;
}

// A negative offset counts from the end of the frame: -1 is the end byte, and -3 is the first
// checksum byte of a data packet. The frame comes in by value, so the same original can be damaged
// here and sent intact afterwards.
QByteArray withByte(QByteArray frame, int offset, quint8 value)
{
    frame[offset < 0 ? frame.size() + offset : offset] = char(value);
    return frame;
}

QByteArray appData(quint16 index, const QByteArray &data)
{
    return encodeFrame<AppDataMsg>(AppDataMsg::frameSize(data.size()), index, quint16(data.size()), bytesOf(data));
}

QByteArray appInfo(quint32 size, quint16 count)
{
    return encodeFrame<AppInfoMsg>(AppInfoMsg::kSize, size, count);
}

QByteArray audioInfo(quint8 slot, quint32 size, quint16 count)
{
    return encodeFrame<AudioInfoMsg>(AudioInfoMsg::kSize, slot, size, count);
}

// With 256 bytes of data the frame has 4 bytes up to the type, 2 of index, 2 of size, the data
// from offset 8, 2 of checksum and the end byte, 267 in all. The checksum thus begins at 256 + 8 =
// 264, the byte that the row "CRC one bit off" flips.
QByteArray audioData(quint16 index, const QByteArray &data)
{
    return encodeFrame<AudioDataMsg>(AudioDataMsg::frameSize(data.size()), index, quint16(data.size()),
                                     bytesOf(data));
}

// Reads until `count` bytes are there or `timeoutMs` has passed.
QByteArray readBytes(QSerialPort &port, int count, int timeoutMs)
{
    QByteArray bytes;
    QElapsedTimer timer;
    timer.start();
    // Time can run out between this check and the wait below, and a wait of -1 ms would have no
    // limit at all in Qt, so the wait is held to at least 1 ms. Reading no more than is still
    // missing leaves later bytes in the port for the next call, as the trickle and noise tests
    // need.
    while (bytes.size() < count && timer.elapsed() < timeoutMs) {
        if (port.bytesAvailable() == 0)
            port.waitForReadyRead(int(qMax<qint64>(1, timeoutMs - timer.elapsed())));
        bytes += port.read(count - bytes.size());
    }
    return bytes;
}

// The frames of a software update of `image` in packets of 1024 bytes.
QList<QByteArray> softwareUpdate(const QByteArray &image)
{
    // Rounds up: 2049 bytes give (2049 + 1023) / 1024 = 3 packets of 1024, 1024 and 1 bytes, and
    // 1024 bytes give exactly 1. The announcement is frame 0 of the list, so the data packet with
    // index i is found at i + 1.
    const int count = (image.size() + 1023) / 1024;
    QList<QByteArray> frames{encodeFrame<AppInfoMsg>(AppInfoMsg::kSize, quint32(image.size()), quint16(count))};
    for (int i = 0; i < count; ++i) {
        const QByteArray part = image.mid(i * 1024, 1024);
        frames.append(encodeFrame<AppDataMsg>(AppDataMsg::frameSize(part.size()), quint16(i),
                                              quint16(part.size()), bytesOf(part)));
    }
    return frames;
}

// Reads the configuration the way the tool does; stops at the first packet
// that does not come. `packets` receives the decoded data packets.
QByteArray readConfiguration(SimLink &link, AppCfgInfoMsg *info, QList<AppCfgDataMsg> *packets)
{
    // The length field includes its own two bytes and the type, so 3 less is the payload length
    // that decode() is given. A missing reply, another type or a payload that does not decode ends
    // the read with an empty result before a single ACK is sent.
    const QByteArray reply = link.exchange(cfgRequest());
    if (reply.isEmpty() || Frame::type(reply) != Frame::kAppCfgInfo
        || !info->decode(Frame::payload(reply), Frame::lengthField(reply) - 3))
        return QByteArray();
    QByteArray payload;
    // Each ACK fetches one packet, and the loop ends once the announced size is reached, not after
    // the announced number of packets. Packets of 40 and 40 for 70 bytes therefore give 80 bytes
    // here, and the caller has to account for the extra ones. A packet that fails to decode ends
    // the loop with what has come so far.
    while (payload.size() < info->m_usTotalCfgSize) {
        const QByteArray frame = link.exchange(kAck);
        AppCfgDataMsg packet;
        if (frame.isEmpty() || !packet.decode(Frame::payload(frame), Frame::lengthField(frame) - 3))
            break;
        packets->append(packet);
        payload.append(reinterpret_cast<const char *>(packet.m_aucData), packet.m_ucCurPackageSize);
    }
    return payload;
}

} // namespace

// The tests build and decode frames with the tool's own message classes, so the simulator is held
// to the other side's idea of the protocol. Usually a test sets contents and faults, opens the
// link, exchanges frames, and then asks the simulator what it received, sent and stored. SimLink
// serves the frame-by-frame tests; stopsPromptly makes its own CallboxSim because it must be able
// to destroy it, and the last test runs the simulator as a separate program.
class SimulatorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsConfiguration_data();
    void readsConfiguration();
    void readStopsOnNack();
    void readPacketFaults();
    void deployReplacesRecord();
    void refusesBadConfigurationData_data();
    void refusesBadConfigurationData();
    void refusesMalformedFrames_data();
    void refusesMalformedFrames();
    void checksumOfItsOwn_data();
    void checksumOfItsOwn();
    void keepsSoftwareImage();
    void keepsAudioPerSlot();
    void appliesFaults_data();
    void appliesFaults();
    void tricklesAfterTheHeader();
    void injectsNoise();
    void stopsPromptly_data();
    void stopsPromptly();
    void commandLineProgramServesPty();
};

void SimulatorTest::readsConfiguration_data()
{
    QTest::addColumn<CallboxSim::CfgForm>("form");
    QTest::addColumn<QList<int>>("packets");
    QTest::addColumn<int>("size");

    // The sizes follow from the parts: a full record of 46 bytes, or its first 14 in the short
    // form, with 24 bytes of version and serial behind it, so 70 or 38. An empty packet list
    // stands for a single packet holding everything.
    QTest::newRow("full form, one packet") << CallboxSim::CfgForm::Full << QList<int>{} << 70;
    QTest::newRow("full form, two packets") << CallboxSim::CfgForm::Full << QList<int>{35, 35} << 70;
    QTest::newRow("short form, one packet") << CallboxSim::CfgForm::Short << QList<int>{} << 38;
    QTest::newRow("short form, four packets") << CallboxSim::CfgForm::Short << QList<int>{10, 10, 10, 8} << 38;
    QTest::newRow("packets overshoot the size") << CallboxSim::CfgForm::Full << QList<int>{40, 40} << 70;
}

void SimulatorTest::readsConfiguration()
{
    QFETCH(CallboxSim::CfgForm, form);
    QFETCH(QList<int>, packets);
    QFETCH(int, size);

    SimLink link;
    link.sim.setCfgForm(form);
    link.sim.setCfgPackets(packets);
    QVERIFY(link.open());

    const QByteArray settings = form == CallboxSim::CfgForm::Full ? CallboxSim::defaultRecord()
                                                                    : CallboxSim::defaultRecord().left(14);
    const QByteArray expected = settings + CallboxSim::defaultVersion() + CallboxSim::defaultSerial();
    QCOMPARE(expected.size(), size);
    QCOMPARE(link.sim.cfgPayload(), expected);

    AppCfgInfoMsg info;
    QList<AppCfgDataMsg> received;
    const QByteArray payload = readConfiguration(link, &info, &received);

    const QList<int> sizes = packets.isEmpty() ? QList<int>{size} : packets;
    QCOMPARE(int(info.m_usTotalCfgSize), size);
    QCOMPARE(int(info.m_ucTotalPackageNum), sizes.size());
    QCOMPARE(received.size(), sizes.size());
    int offset = 0;
    for (int i = 0; i < received.size(); ++i) {
        const AppCfgDataMsg &packet = received.at(i);
        QCOMPARE(int(packet.m_ucIndex), i);
        QCOMPARE(int(packet.m_ucCurPackageSize), sizes.at(i));
        QCOMPARE(packet.m_usCrc, calcCrc16(packet.m_aucData, packet.m_ucCurPackageSize));
        // After the loop this is the sum of the packet sizes. For 40 and 40 it is 80 against a
        // size of 70, so 10 zero bytes are expected at the end; where the packets fit exactly the
        // difference is 0 and nothing is added.
        offset += sizes.at(i);
    }
    // Bytes beyond the configuration are zero.
    QCOMPARE(payload, expected + QByteArray(offset - size, '\0'));

    // The acknowledgement of the last packet gets no answer.
    QCOMPARE(link.exchange(kAck, 200), QByteArray());
    // One information frame and one frame per packet. A further answer to the last ACK, even one
    // that came after the 200 ms, would show here as an extra entry.
    QCOMPARE(link.sim.sent().size(), 1 + sizes.size());
}

void SimulatorTest::readStopsOnNack()
{
    SimLink link;
    link.sim.setCfgPackets({35, 35});
    QVERIFY(link.open());

    QCOMPARE(Frame::type(link.exchange(cfgRequest())), Frame::kAppCfgInfo);
    QCOMPARE(Frame::type(link.exchange(kAck)), Frame::kAppCfgData);
    // The second packet is still due at this point. The NACK must end the read for good, so the
    // ACK sent next is not taken as asking for the packet that was left over.
    QCOMPARE(link.exchange(encodeFrame<NackMsg>(NackMsg::kSize, quint8(0)), 200), QByteArray());
    QCOMPARE(link.exchange(kAck, 200), QByteArray());

    // A new request starts over.
    AppCfgInfoMsg info;
    QList<AppCfgDataMsg> packets;
    QCOMPARE(readConfiguration(link, &info, &packets), link.sim.cfgPayload());
}

void SimulatorTest::readPacketFaults()
{
    // Packet 0 answers the first ACK, packet 1 the second.
    SimLink link;
    link.sim.setCfgPackets({35, 35});
    link.sim.addFault({Frame::kAck, 1, Fault::BadCrc});
    link.sim.addFault({Frame::kAck, 2, Fault::WrongIndex});
    QVERIFY(link.open());

    AppCfgInfoMsg info;
    QList<AppCfgDataMsg> packets;
    readConfiguration(link, &info, &packets);
    QCOMPARE(packets.size(), 2);
    QCOMPARE(packets[0].m_ucIndex, quint8(0));
    // The fault flips the lowest bit of the checksum, so the received and the computed value
    // differ by exactly 1 under XOR while the data stay right. The second packet is the reverse
    // case: index 2 where 1 was due, with a valid checksum.
    QCOMPARE(packets[0].m_usCrc ^ calcCrc16(packets[0].m_aucData, 35), 0x0001);
    QCOMPARE(packets[1].m_ucIndex, quint8(2));
    QCOMPARE(packets[1].m_usCrc, calcCrc16(packets[1].m_aucData, 35));
}

void SimulatorTest::deployReplacesRecord()
{
    QByteArray record = CallboxSim::defaultRecord();
    // Five bytes replace five, which keeps the record at 46 bytes. They start at offset 14, just
    // past the part that the short form carries, and the byte changed next lies within that part,
    // so both halves of the record differ from the default.
    record.replace(14, 5, "Box 7");
    record[4] = 3;

    SimLink link;
    QVERIFY(link.open());
    QCOMPARE(link.exchange(cfgUpdateInfo(46, 1)), kAck);
    // The announcement alone must leave the record as it was; the data packet is what replaces it.
    QCOMPARE(link.sim.record(), CallboxSim::defaultRecord());
    QCOMPARE(link.exchange(cfgUpdateData(0, record)), kAck);
    QCOMPARE(link.sim.record(), record);

    // The next job opens the port anew and reads the new record back.
    link.port.reset();
    QVERIFY(link.open());
    AppCfgInfoMsg info;
    QList<AppCfgDataMsg> packets;
    QCOMPARE(readConfiguration(link, &info, &packets).left(46), record);
}

void SimulatorTest::refusesBadConfigurationData_data()
{
    QTest::addColumn<bool>("announce");
    QTest::addColumn<QByteArray>("frame");

    const QByteArray record = pattern(46, 1);
    QByteArray badCrc = cfgUpdateData(0, record);
    // The byte before the end byte is the second one of the checksum. Flipping a bit there leaves
    // index, size and data right, so the checksum is the one reason to refuse the packet.
    badCrc[badCrc.size() - 2] = char(badCrc.at(badCrc.size() - 2) ^ 0x40);
    QByteArray cutShort = cfgUpdateData(0, record);
    cutShort[5] = char(47); // n one above the bytes there

    QTest::newRow("wrong index") << true << cfgUpdateData(1, record);
    QTest::newRow("bad checksum") << true << badCrc;
    // The packet is consistent in itself, with 47 bytes, a size field of 47 and a checksum to
    // match. It is refused for going past the 46 bytes announced, unlike the next row, where the
    // size field claims a byte that the frame does not hold.
    QTest::newRow("more than announced") << true << cfgUpdateData(0, pattern(47, 1));
    QTest::newRow("size beyond the frame") << true << cutShort;
    QTest::newRow("no announcement") << false << cfgUpdateData(0, record);
}

void SimulatorTest::refusesBadConfigurationData()
{
    QFETCH(bool, announce);
    QFETCH(QByteArray, frame);

    SimLink link;
    QVERIFY(link.open());
    if (announce)
        QCOMPARE(link.exchange(cfgUpdateInfo(46, 1)), kAck);
    QCOMPARE(link.exchange(frame), kNack);
    QCOMPARE(link.sim.record(), CallboxSim::defaultRecord());
}

void SimulatorTest::refusesMalformedFrames_data()
{
    // `before` are well-formed frames the simulator acknowledges; `frame` is
    // refused; `after`, when there is one, is then acknowledged, showing that
    // the refused frame moved no index and counted no bytes.
    QTest::addColumn<QList<QByteArray>>("before");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("after");

    const QByteArray record = pattern(46, 1);
    const QByteArray deployInfo = cfgUpdateInfo(46, 1);
    const QByteArray deploy = cfgUpdateData(0, record);
    const QByteArray image = pattern(10, 2);
    const QByteArray audio = pattern(256, 3);
    const QList<QByteArray> none;

    QTest::newRow("AckMsg, end byte 0x87") << none << withByte(kAck, -1, 0x87) << QByteArray();
    QTest::newRow("AppCfgMsg, end byte 0x00") << none << withByte(cfgRequest(), -1, 0x00) << QByteArray();
    QTest::newRow("AppCfgUpdateDataMsg, end byte 0x68")
        << QList<QByteArray>{deployInfo} << withByte(deploy, -1, 0x68) << deploy;
    QTest::newRow("AppDataMsg, end byte 0x00")
        << QList<QByteArray>{appInfo(10, 1)} << withByte(appData(0, image), -1, 0x00) << appData(0, image);

    const QList<QPair<const char *, QByteArray>> fixedSize = {
        {"AppCfgMsg", cfgRequest()},
        {"AckMsg", kAck},
        {"NackMsg", encodeFrame<NackMsg>(NackMsg::kSize, quint8(0))},
        {"AppInfoMsg", appInfo(10, 1)},
        {"AppCfgUpdateInfoMsg", deployInfo},
        {"AudioInfoMsg", audioInfo(0, 256, 1)},
    };
    // Twelve rows come from these two loops, six messages in two lengths. The messages have a
    // fixed size, so a byte more or less is wrong even though the length field agrees with the
    // frame.
    for (const auto &message : fixedSize) {
        for (int delta : {1, -1}) {
            QTest::addRow("%s, one byte %s", message.first, delta > 0 ? "long" : "short")
                << none << resized(message.second, delta) << QByteArray();
        }
    }

    // Size fields that disagree with the frame (offset 5 or 6: the low byte).
    const QByteArray packet = appData(0, image);
    // The packet carries 10 bytes, so 11 and 9 are the two nearest wrong sizes. In the audio row
    // the data are 256 bytes long, the low byte of the size is 0, and setting it to 1 makes the
    // field say 257.
    QTest::newRow("AppDataMsg, size field one above the data")
        << QList<QByteArray>{appInfo(10, 1)} << withByte(packet, 6, 11) << packet;
    QTest::newRow("AppDataMsg, size field one below the data")
        << QList<QByteArray>{appInfo(10, 1)} << withByte(packet, 6, 9) << packet;
    QTest::newRow("AppCfgUpdateDataMsg, size field one below the data")
        << QList<QByteArray>{deployInfo} << withByte(deploy, 5, 45) << deploy;
    QTest::newRow("AudioDataMsg, size field one above the data")
        << QList<QByteArray>{audioInfo(0, 256, 1)} << withByte(audioData(0, audio), 6, 1) << audioData(0, audio);
    QTest::newRow("AppDataMsg, size 0") << QList<QByteArray>{appInfo(10, 1)} << appData(0, QByteArray()) << packet;
    // Announcing 2049 bytes in 3 packets leaves room for 1025 bytes in total, so the packet is
    // refused for being larger than 1024 and not for exceeding the image. The same data cut to
    // 1024 bytes then pass as packet 0.
    QTest::newRow("AppDataMsg, 1025 bytes")
        << QList<QByteArray>{appInfo(2049, 3)} << appData(0, pattern(1025, 4)) << appData(0, pattern(1024, 4));
    QTest::newRow("AudioDataMsg, CRC one bit off")
        << QList<QByteArray>{audioInfo(0, 256, 1)}
        << withByte(audioData(0, audio), -3, quint8(audioData(0, audio).at(256 + 8) ^ 0x01)) << audioData(0, audio);

    // What a deployment and the announcements must be.
    QTest::newRow("deployment of 45 bytes") << QList<QByteArray>{deployInfo} << cfgUpdateData(0, pattern(45, 1))
                                             << deploy;
    QTest::newRow("deployment announced as 45 bytes") << none << cfgUpdateInfo(45, 1) << QByteArray();
    QTest::newRow("deployment announced in two packets") << none << cfgUpdateInfo(46, 2) << QByteArray();
    QTest::newRow("AppInfoMsg, 2049 bytes in 2 packets") << none << appInfo(2049, 2) << QByteArray();
    QTest::newRow("AudioInfoMsg, less than the header packet") << none << audioInfo(0, 255, 1) << QByteArray();
    // The first audio packet takes 256 bytes, which leaves 1025, one more than a second packet can
    // hold, so 3 packets are needed. Plain rounding up of 1281 / 1024 would give 2. For the
    // software row above, 2049 bytes need 3 packets as well.
    QTest::newRow("AudioInfoMsg, 1281 bytes in 2 packets") << none << audioInfo(0, 1281, 2) << QByteArray();
}

void SimulatorTest::refusesMalformedFrames()
{
    QFETCH(QList<QByteArray>, before);
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, after);

    SimLink link;
    QVERIFY(link.open());
    for (const QByteArray &ok : before)
        QCOMPARE(link.exchange(ok), kAck);

    QCOMPARE(link.exchange(frame), kNack);
    // The log must hold the refused frame byte for byte, which shows that the simulator took it in
    // as one frame and did not answer to a part of it.
    QCOMPARE(link.sim.received().constLast(), frame);
    QCOMPARE(link.sim.record(), CallboxSim::defaultRecord());
    QCOMPARE(link.sim.image(), QByteArray());
    for (int slot = 0; slot < CallboxSim::kAudioSlots; ++slot)
        QCOMPARE(link.sim.audio(slot), QByteArray());

    if (!after.isEmpty())
        QCOMPARE(link.exchange(after), kAck);
}

void SimulatorTest::checksumOfItsOwn_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("crc");

    // These rows hold fixed results, so the simulator's checksum is pinned without help from the
    // tool's code. The last row is the one computed with calcCrc16, over a full 1024-byte packet.
    QTest::newRow("empty") << QByteArray() << 0xFFFF;
    QTest::newRow("one zero byte") << QByteArray(1, '\0') << 0xE1F0;
    QTest::newRow("check string") << QByteArray("123456789") << 0x29B1;
    // Both ends agree on a whole packet.
    const QByteArray packet = pattern(1024, 11);
    QTest::newRow("1024 bytes") << packet << int(calcCrc16(bytesOf(packet), quint32(packet.size())));
}

void SimulatorTest::checksumOfItsOwn()
{
    QFETCH(QByteArray, data);
    QFETCH(int, crc);

    QCOMPARE(int(SimFrame::crc16(data)), crc);
}

void SimulatorTest::keepsSoftwareImage()
{
    SimLink link;
    QVERIFY(link.open());
    const QByteArray image = pattern(2049, 5);
    for (const QByteArray &frame : softwareUpdate(image))
        QCOMPARE(link.exchange(frame), kAck);
    QCOMPARE(link.sim.image(), image);

    // A packet past the announced size is refused; a new update replaces the image.
    QCOMPARE(link.exchange(softwareUpdate(pattern(10, 0)).at(1)), kNack);
    // Shorter than the first image on purpose: if the new update wrote over the old bytes without
    // dropping them, the compare below would find 2049 bytes and not 1024.
    const QByteArray second = pattern(1024, 9);
    for (const QByteArray &frame : softwareUpdate(second))
        QCOMPARE(link.exchange(frame), kAck);
    QCOMPARE(link.sim.image(), second);
}

void SimulatorTest::keepsAudioPerSlot()
{
    SimLink link;
    QVERIFY(link.open());
    auto upload = [&](quint8 slot, const QByteArray &data) {
        const int count = (data.size() + 1023) / 1024;
        QByteArray reply = link.exchange(encodeFrame<AudioInfoMsg>(AudioInfoMsg::kSize, slot,
                                                                   quint32(data.size()), quint16(count)));
        // Sending stops at the first reply that is not an ACK, and that reply is returned. A
        // refused announcement thus comes back as it is, with no data packet sent after it.
        for (int i = 0; i < count && reply == kAck; ++i) {
            const QByteArray part = data.mid(i * 1024, 1024);
            reply = link.exchange(encodeFrame<AudioDataMsg>(AudioDataMsg::frameSize(part.size()), quint16(i),
                                                            quint16(part.size()), bytesOf(part)));
        }
        return reply;
    };

    const QByteArray battery = pattern(256 + 3000, 2);
    const QByteArray assurance = pattern(256, 3);
    QCOMPARE(upload(8, battery), kAck);
    QCOMPARE(upload(0, assurance), kAck);
    QCOMPARE(upload(12, pattern(10, 4)), kNack);

    // Slots that were given nothing must be empty too, so data stored under a wrong slot number
    // would show, as would anything left behind by the refused upload.
    for (int slot = 0; slot < CallboxSim::kAudioSlots; ++slot)
        QCOMPARE(link.sim.audio(slot), slot == 8 ? battery : slot == 0 ? assurance : QByteArray());
}

void SimulatorTest::appliesFaults_data()
{
    // Each row runs a software update of three packets up to the frame
    // `step` (0 is AppInfoMsg) and looks at what was sent in reply to it.
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("step");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("imageSize");

    // A fault names the frame type, which occurrence of it to act on, and the action; occurrence 0
    // acts on each one. Here the announcement is step 0, so the second data frame is step 2, and
    // the first packet's 1024 bytes are already stored when it is refused.
    QTest::newRow("nack at the second packet") << Fault{Frame::kAppData, 2, Fault::Nack} << 2 << kNack << 1024;
    QTest::newRow("other type") << Fault{Frame::kAppData, 1, Fault::OtherType, 0xC1} << 1
                                << QByteArray::fromHex("680300C186") << 0;
    QTest::newRow("wrong start") << Fault{Frame::kAppInfo, 1, Fault::WrongStart} << 0
                                 << QByteArray::fromHex("5A0300F086") << 0;
    QTest::newRow("raw bytes") << Fault{Frame::kAppData, 3, Fault::Raw, 0, "\x68\x03"} << 3
                               << QByteArray("\x68\x03") << 2048;
    // Occurrences are counted over the types together in this row: announcement, first packet,
    // second packet. The third frame is therefore step 2, the same point that the first row
    // reaches by counting data frames.
    QTest::newRow("third frame of any type") << Fault{CallboxSim::kAnyType, 3, Fault::Nack} << 2 << kNack << 1024;
    QTest::newRow("every frame") << Fault{CallboxSim::kAnyType, 0, Fault::Nack} << 0 << kNack << 0;
    QTest::newRow("silence") << Fault{Frame::kAppData, 1, Fault::Silence} << 1 << QByteArray() << 0;
    // Stored as if acknowledged, but the acknowledgement never comes.
    QTest::newRow("lost acknowledgement") << Fault{Frame::kAppData, 1, Fault::Lost} << 1 << QByteArray() << 1024;
    QTest::newRow("dribbled, still accepted") << Fault{Frame::kAppData, 0, Fault::Dribble, 1} << 3 << kAck << 2049;
}

void SimulatorTest::appliesFaults()
{
    QFETCH(Fault, fault);
    QFETCH(int, step);
    QFETCH(QByteArray, reply);
    QFETCH(int, imageSize);

    SimLink link;
    link.sim.addFault(fault);
    QVERIFY(link.open());
    const QList<QByteArray> frames = softwareUpdate(pattern(2049, 7));
    for (int i = 0; i < step; ++i)
        QCOMPARE(link.exchange(frames.at(i)), kAck);
    // The steps before have left their ACKs in the list. Taking the list from here on leaves what
    // was sent for the step under test, and nothing at all in the rows that expect silence.
    const int sentBefore = link.sim.sent().size();

    link.exchange(frames.at(step), 300);

    QCOMPARE(link.sim.sent().mid(sentBefore), reply.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{reply});
    QCOMPARE(link.sim.image(), pattern(2049, 7).left(imageSize));
}

void SimulatorTest::tricklesAfterTheHeader()
{
    constexpr int kGapMs = 300;
    SimLink link;
    link.sim.addFault({Frame::kAppCfg, 1, Fault::Trickle, kGapMs});
    QVERIFY(link.open());

    QElapsedTimer timer;
    timer.start();
    QVERIFY(sendFrame(*link.port, cfgRequest()));
    // Start byte, length and type at once, then nothing for a while.
    QByteArray bytes = readBytes(*link.port, AppCfgInfoMsg::kSize, kGapMs / 2);
    // Half a gap is too short for the next byte to arrive, so exactly the first four are there.
    // The reply has 10 bytes, and the remaining 6 come one gap apart; the check below asks for 5
    // gaps since the request, which leaves some room for timing.
    QCOMPARE(bytes.size(), 4);
    bytes += readBytes(*link.port, AppCfgInfoMsg::kSize - 4, 10 * kGapMs);
    QVERIFY2(timer.elapsed() >= 5 * kGapMs, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(bytes, link.sim.sent().value(0));
    QCOMPARE(Frame::type(bytes), Frame::kAppCfgInfo);
}

void SimulatorTest::injectsNoise()
{
    const QByteArray noise = QByteArray::fromHex("5A00FF6803");
    SimLink link;
    QVERIFY(!link.sim.injectNoise(noise)); // not serving yet
    QVERIFY(link.open());

    // No frame needed: the bytes are in the port when the call returns.
    QVERIFY(link.sim.injectNoise(noise));
    QCOMPARE(readBytes(*link.port, noise.size(), 1000), noise);
    // Injected bytes get an entry of their own in sent(). The entries of this test are therefore
    // the noise at 0, the slow reply at 1, "NOISE" at 2 and the data packet at 3, and the later
    // compares use these positions.
    QCOMPARE(link.sim.sent(), QList<QByteArray>{noise});
    QVERIFY(link.sim.received().isEmpty());

    // Noise falls between the bytes of a slow reply, without waiting for it.
    constexpr int kGapMs = 400;
    link.sim.addFault({Frame::kAppCfg, 1, Fault::Trickle, kGapMs});
    QVERIFY(sendFrame(*link.port, cfgRequest()));
    QByteArray bytes = readBytes(*link.port, 4, 1000);
    QElapsedTimer timer;
    timer.start();
    QVERIFY(link.sim.injectNoise("NOISE"));
    QVERIFY2(timer.elapsed() < kGapMs, qPrintable(QString::number(timer.elapsed())));
    bytes += readBytes(*link.port, AppCfgInfoMsg::kSize - 4 + 5, 10 * kGapMs);
    // Four bytes of the reply were read before the injection, so the noise can begin at offset 4
    // at the earliest. Taking it out must give back the whole reply, which shows that no byte of
    // the reply was lost or moved.
    QVERIFY(bytes.indexOf("NOISE") >= 4);
    QCOMPARE(QByteArray(bytes).replace("NOISE", ""), link.sim.sent().value(1));

    // From the observer, on the simulator's own thread: it follows the reply.
    CallboxSim *sim = &link.sim;
    // Atomic because the observer writes it on the simulator's thread while the test reads it on
    // this one.
    std::atomic_bool queued{false};
    link.sim.setObserver([sim, &queued](CallboxSim::Direction direction, const QByteArray &) {
        if (direction == CallboxSim::Direction::Received)
            queued = sim->injectNoise("AFTER");
    });
    QVERIFY(sendFrame(*link.port, kAck)); // the read goes on: the data packet
    bytes = readBytes(*link.port, AppCfgDataMsg::frameSize(70) + 5, 2000);
    QVERIFY(queued);
    QCOMPARE(bytes, link.sim.sent().value(3) + "AFTER");
    // The observer refers to `queued`, which is declared after the link and so is destroyed before
    // it. It has to be taken out while both still exist.
    link.sim.setObserver(nullptr);
}

void SimulatorTest::stopsPromptly_data()
{
    QTest::addColumn<QList<Fault>>("faults");
    QTest::addColumn<QString>("how");

    const QList<QPair<const char *, QList<Fault>>> states = {
        {"idle", {{Frame::kAppCfg, 1, Fault::Silence}}},
        {"trickling a byte a minute", {{Frame::kAppCfg, 1, Fault::Trickle, 60000}}},
        {"dribbling a byte a minute", {{Frame::kAppCfg, 1, Fault::Dribble, 60000}}},
        {"writing into a full port", {{Frame::kAppCfg, 1, Fault::Raw, 0, QByteArray(1 << 20, 'x')}}},
    };
    // Four states by three ways to end, twelve rows. Each state keeps the simulator at a different
    // point when the end comes: waiting for a frame, waiting between two bytes, or inside a write
    // that cannot finish because the test does not read its megabyte.
    for (const auto &state : states) {
        for (const char *how : {"stop", "unplug", "destroy"})
            QTest::addRow("%s, %s", state.first, how) << state.second << QString::fromLatin1(how);
    }
}

void SimulatorTest::stopsPromptly()
{
    QFETCH(QList<Fault>, faults);
    QFETCH(QString, how);

    auto sim = std::make_unique<CallboxSim>();
    for (const Fault &fault : faults)
        sim->addFault(fault);
    QVERIFY(sim->start());
    const auto port = openCallboxPort(sim->portName());
    QVERIFY(port);
    QVERIFY(sendFrame(*port, cfgRequest()));
    QTRY_COMPARE(sim->received().size(), 1);
    QTest::qWait(100); // into the reply

    QElapsedTimer timer;
    timer.start();
    if (how == QLatin1String("stop"))
        sim->stop();
    else if (how == QLatin1String("unplug"))
        sim->unplug();
    else
        sim.reset();
    // Far below the minute between two bytes in the slow rows, so a simulator that slept through
    // its gap before looking at the stop request would fail.
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
    // In the "destroy" rows the object is gone by now. In the others it is still there and can be
    // asked: it takes no more noise, and it reports a dropped link after unplug() but not after
    // stop().
    if (sim) {
        QVERIFY(!sim->injectNoise("late"));
        QCOMPARE(sim->linkDropped(), how == QLatin1String("unplug"));
    }
}

void SimulatorTest::commandLineProgramServesPty()
{
    const QString program = QCoreApplication::applicationDirPath() + "/callbox-sim";
    QVERIFY2(QFileInfo(program).isExecutable(), "build the callbox-sim target");

    QProcess process;
    process.start(program, {"--short"});
    QVERIFY(process.waitForStarted());
    // The program's first line of output is the path of its pseudo-terminal. Retrying the
    // condition runs the event loop, through which QProcess takes in the output.
    QTRY_VERIFY(process.canReadLine());
    const QString path = QString::fromLocal8Bit(process.readLine()).trimmed();
    QVERIFY2(path.startsWith("/dev/"), qPrintable(path));

    {
        auto port = openCallboxPort(path);
        QVERIFY(port);
        QVERIFY(sendFrame(*port, cfgRequest()));
        const QByteArray info = readFrame(*port);
        QCOMPARE(info.size(), AppCfgInfoMsg::kSize);
        QCOMPARE(Frame::type(info), Frame::kAppCfgInfo);
        QCOMPARE(int(Frame::payload(info)[0]), 38);
    }

    // Every frame shows in the log, in hex.
    QByteArray log;
    // readAll() empties the process's buffer at each retry, so the pieces are gathered in `log`
    // until the line is complete. The second search looks through the same text for the request
    // logged ahead of the reply.
    QTRY_VERIFY((log += process.readAll()).contains("68 08 00 C1 26 00 01"));
    QVERIFY(log.contains("<-    5  AppCfgMsg            68 03 00 C0 86"));

    process.terminate();
    QVERIFY(process.waitForFinished(5000));
    // terminate() sends SIGTERM on Unix. A process killed by that signal would be reported as
    // crashed, so a normal exit with code 0 shows that the program handles the signal and ends by
    // itself.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

QTEST_GUILESS_MAIN(SimulatorTest)
#include "tst_simulator.moc"
