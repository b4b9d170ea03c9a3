// The checksum, the message encoders and decoders, and frame assembly.

#include "logcapture.h"

#include "protocol/crc16.h"
#include "protocol/frameassembler.h"
#include "protocol/messages.h"

#include <QtTest>

#include <functional>

namespace {

const QByteArray kDigits = QByteArrayLiteral("123456789"); // CRC 0x29B1

// The pointer borrows the array's memory and is valid only while that array lives unchanged. A
// temporary is fine as an argument, as in msg.decode(bytesOf(QByteArray::fromHex(...)), 5),
// because it lasts until the end of the whole statement; storing the pointer needs a named array.
const quint8 *bytesOf(const QByteArray &data)
{
    return reinterpret_cast<const quint8 *>(data.constData());
}

// Encodes into a buffer one byte larger than the frame, so that a write past
// the frame shows up in the last byte.
using Encoder = std::function<int(quint8 *)>;
using DataEncoder = std::function<int(quint8 *, quint16, const quint8 *)>;
} // namespace
// The macro specialises a Qt template and must stand outside any namespace, so the unnamed one is
// closed here and opened again below. The declarations have to come before the types are used as
// test columns.
Q_DECLARE_METATYPE(Encoder)
Q_DECLARE_METATYPE(DataEncoder)
namespace {
// Returns the frame, or the word "overrun", which matches no expected frame, when the guard byte
// was changed. For AckMsg with 5 bytes the buffer has 6 and the guard is at index 5. Bytes the
// encoder leaves out keep the fill value 0xA5 and show up in the comparison. The encoder's own
// count goes to written, which may be null.
QByteArray encodeGuarded(int frameSize, const Encoder &encode, int *written = nullptr)
{
    QByteArray buffer(frameSize + 1, '\xA5');
    const int count = encode(reinterpret_cast<quint8 *>(buffer.data()));
    if (written)
        *written = count;
    if (buffer.at(frameSize) != '\xA5')
        return QByteArray("overrun");
    return buffer.left(frameSize);
}

QByteArray dataBytes(int n)
{
    QByteArray data(n, '\0');
    // Gives 3, 10, 17 and so on, wrapping at 256: index 36 holds 255 and index 37 holds 6. As 7 is
    // odd, no value repeats within 256 bytes, so shifted or swapped data is noticed.
    for (int i = 0; i < n; ++i)
        data[i] = char(i * 7 + 3);
    return data;
}

// Payload of an AppCfgDataMsg as the decoder gets it: index, n, data, checksum.
QByteArray cfgDataPayload(quint8 index, quint16 n, const QByteArray &data, quint16 crc)
{
    // Both numbers go low byte first: n = 128 becomes 80 00 and a checksum of 0x1234 becomes 34
    // 12. n is not taken from the data, so a row can announce more bytes than it supplies. The
    // result is 5 bytes longer than the data.
    QByteArray bytes;
    bytes.append(char(index)).append(char(n & 0xFF)).append(char(n >> 8)).append(data);
    return bytes.append(char(crc & 0xFF)).append(char(crc >> 8));
}

} // namespace

// Messages are encoded into and decoded from plain memory, so no port or window is involved. Qt
// Test pairs a test with its rows by name: the function ending in _data fills the table for the
// one without the ending, so both must be renamed together.
class ProtocolTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void crc_data();
    void crc();
    void encodesFrame_data();
    void encodesFrame();
    void dataFrameLength_data();
    void dataFrameLength();
    void checksumCoversDataOnly();
    void dataEncoderLogsFrame();
    void decodesCfgInfo();
    void decodesCfgData_data();
    void decodesCfgData();
    void cfgDataClearsOldData();
    void assemblerKeepsBytesBehindFrame();
};

void ProtocolTest::crc_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("crc");

    // Without data the start value comes back unchanged. The row with one zero byte completes
    // this: a checksum starting from 0 would stay 0 there.
    QTest::newRow("empty") << QByteArray() << 0xFFFF;
    QTest::newRow("123456789") << kDigits << 0x29B1;
    QTest::newRow("one zero byte") << QByteArray(1, '\0') << 0xE1F0;
}

void ProtocolTest::crc()
{
    QFETCH(QByteArray, data);
    QFETCH(int, crc);
    QCOMPARE(int(calcCrc16(bytesOf(data), quint32(data.size()))), crc);
}

void ProtocolTest::encodesFrame_data()
{
    QTest::addColumn<int>("frameSize");
    QTest::addColumn<Encoder>("encode");
    QTest::addColumn<QByteArray>("expected");

    // The lambdas below copy this pointer and run only later, in encodesFrame(). That works
    // because kDigits exists for the whole run; a local array would be gone by then.
    const quint8 *digits = bytesOf(kDigits);
    // The frame starts with 68 and ends with 86; between them stand the length, low byte first,
    // and the type byte. The length counts all but the first and last byte, itself included: 5
    // bytes in total give 03 00.
    QTest::newRow("AckMsg") << AckMsg::kSize << Encoder([](quint8 *b) { return AckMsg().encode(b); })
                            << QByteArray::fromHex("680300F086");
    QTest::newRow("NackMsg code 0") << NackMsg::kSize
                                    << Encoder([](quint8 *b) { return NackMsg().encode(b, 0); })
                                    << QByteArray::fromHex("680400F10086");
    QTest::newRow("AppCfgMsg") << AppCfgMsg::kSize << Encoder([](quint8 *b) { return AppCfgMsg().encode(b); })
                               << QByteArray::fromHex("680300C086");
    QTest::newRow("AppCfgUpdateInfoMsg 46 bytes, 1 packet")
        << AppCfgUpdateInfoMsg::kSize << Encoder([](quint8 *b) { return AppCfgUpdateInfoMsg().encode(b, 46, 1); })
        << QByteArray::fromHex("680800C82E0001000086");
    // Size and packet count take four bytes each, low byte first: 2049 is 0x0801 and becomes 01 08
    // 00 00.
    QTest::newRow("AppInfoMsg 2049 bytes, 3 packets")
        << AppInfoMsg::kSize << Encoder([](quint8 *b) { return AppInfoMsg().encode(b, 2049, 3); })
        << QByteArray::fromHex("680B00C40108000003000000" "86");
    QTest::newRow("AudioInfoMsg slot 8, 30256 bytes, 31 packets")
        << AudioInfoMsg::kSize << Encoder([](quint8 *b) { return AudioInfoMsg().encode(b, 8, 30256, 31); })
        << QByteArray::fromHex("680C00CC08307600001F00000086");
    // An index with two different bytes shows the byte order: 0x0102 goes out as 02 01. The
    // checksum 0x29B1 likewise goes out as B1 29, between the data and the end byte.
    QTest::newRow("AppDataMsg index 0x0102")
        << AppDataMsg::frameSize(9) << Encoder([=](quint8 *b) { return AppDataMsg().encode(b, 0x0102, 9, digits); })
        << QByteArray::fromHex("681200C602010900" "313233343536373839" "B12986");
    QTest::newRow("AudioDataMsg index 0x0102")
        << AudioDataMsg::frameSize(9)
        << Encoder([=](quint8 *b) { return AudioDataMsg().encode(b, 0x0102, 9, digits); })
        << QByteArray::fromHex("681200CE02010900" "313233343536373839" "B12986");
    // The index has only one byte in this message, so the frame is a byte shorter than the two
    // above: 19 bytes with 11 (17) as its length.
    QTest::newRow("AppCfgUpdateDataMsg index 7")
        << AppCfgUpdateDataMsg::frameSize(9)
        << Encoder([=](quint8 *b) { return AppCfgUpdateDataMsg().encode(b, 7, 9, digits); })
        << QByteArray::fromHex("681100CA070900" "313233343536373839" "B12986");
}

void ProtocolTest::encodesFrame()
{
    QFETCH(int, frameSize);
    QFETCH(Encoder, encode);
    QFETCH(QByteArray, expected);

    int written = 0;
    // Compared as spaced hex text so that a failure prints readable bytes.
    QCOMPARE(encodeGuarded(frameSize, encode, &written).toHex(' '), expected.toHex(' '));
    QCOMPARE(written, frameSize);
}

void ProtocolTest::dataFrameLength_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("indexWidth");
    QTest::addColumn<DataEncoder>("encode");
    QTest::addColumn<int>("classFrameSize");
    QTest::addColumn<int>("frameSize");
    QTest::addColumn<int>("lengthField");

    // These wrappers fix the index at 0 and give the three encoders one common signature, so that
    // they fit into one column.
    const DataEncoder cfgUpdate = [](quint8 *b, quint16 n, const quint8 *d) {
        return AppCfgUpdateDataMsg().encode(b, 0, n, d);
    };
    const DataEncoder app = [](quint8 *b, quint16 n, const quint8 *d) { return AppDataMsg().encode(b, 0, n, d); };
    const DataEncoder audio = [](quint8 *b, quint16 n, const quint8 *d) { return AudioDataMsg().encode(b, 0, n, d); };

    QTest::newRow("AppCfgUpdateDataMsg, 46 bytes")
        << 46 << 1 << cfgUpdate << AppCfgUpdateDataMsg::frameSize(46) << 56 << 54;
    // Only the size calculation of AppCfgDataMsg is checked here; the frame itself is built by the
    // update message, which has the same layout.
    QTest::newRow("AppCfgDataMsg size, 46 bytes") << 46 << 1 << cfgUpdate << AppCfgDataMsg::frameSize(46) << 56 << 54;
    // Around the data stand 4 header bytes, 2 for the index, 2 for the size, 2 for the checksum
    // and 1 end byte: 1024 + 11 = 1035, and the length field is 2 less. With a one-byte index the
    // extra is 10, so 46 bytes give 56.
    QTest::newRow("AppDataMsg, 1024 bytes") << 1024 << 2 << app << AppDataMsg::frameSize(1024) << 1035 << 1033;
    QTest::newRow("AudioDataMsg, 1024 bytes") << 1024 << 2 << audio << AudioDataMsg::frameSize(1024) << 1035 << 1033;
    QTest::newRow("AppDataMsg, no data") << 0 << 2 << app << AppDataMsg::frameSize(0) << 11 << 9;
}

void ProtocolTest::dataFrameLength()
{
    QFETCH(int, n);
    QFETCH(int, indexWidth);
    QFETCH(DataEncoder, encode);
    QFETCH(int, classFrameSize);
    QFETCH(int, frameSize);
    QFETCH(int, lengthField);

    QCOMPARE(classFrameSize, frameSize);
    const QByteArray data = dataBytes(n);
    int written = 0;
    const QByteArray frame = encodeGuarded(
        frameSize, [&](quint8 *b) { return encode(b, quint16(n), bytesOf(data)); }, &written);
    QCOMPARE(frame.size(), frameSize);
    QCOMPARE(written, frameSize);
    QCOMPARE(int(Frame::lengthField(frame)), lengthField);
    // The data begins behind the header, the index and the two size bytes, which is at offset 8
    // for a two-byte index and 7 for a one-byte index.
    QCOMPARE(frame.mid(Frame::kHeaderSize + indexWidth + 2, n), data);
    QCOMPARE(quint8(frame.back()), Frame::kEnd);
}

void ProtocolTest::checksumCoversDataOnly()
{
    const QByteArray data = dataBytes(46);
    // The last three bytes of a data frame are checksum low, checksum high and the end byte.
    auto crcBytes = [](const QByteArray &frame) { return frame.mid(frame.size() - 3, 2); };
    auto encode = [&](quint16 index, const QByteArray &bytes) {
        return encodeGuarded(AppDataMsg::frameSize(bytes.size()), [&](quint8 *b) {
            return AppDataMsg().encode(b, index, quint16(bytes.size()), bytesOf(bytes));
        });
    };

    const QByteArray frame = encode(0, data);
    const quint16 crc = calcCrc16(bytesOf(data), quint32(data.size()));
    QCOMPARE(crcBytes(frame), QByteArray().append(char(crc & 0xFF)).append(char(crc >> 8)));
    // 513 is 0x0201, so both index bytes differ from those of index 0 while the checksum must stay
    // the same.
    QCOMPARE(crcBytes(encode(513, data)), crcBytes(frame));

    QByteArray changed = data;
    // Flips one bit in the last of the 46 bytes, which shows that the checksum reaches to the end
    // of the data. A 16-bit CRC changes for each single flipped bit, so the two can't match by
    // chance.
    changed[45] = char(changed.at(45) ^ 0x01);
    QVERIFY(crcBytes(encode(0, changed)) != crcBytes(frame));
}

void ProtocolTest::dataEncoderLogsFrame()
{
    LogCapture log;
    encodeGuarded(AppCfgUpdateDataMsg::frameSize(9), [](quint8 *b) {
        return AppCfgUpdateDataMsg().encode(b, 7, 9, bytesOf(kDigits));
    });
    const QStringList lines = log.texts(QtDebugMsg);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first(), QStringLiteral("start: 0x68 index: 7 packagesize: 9 crc: 0x29b1 end: 0x86"));
}

void ProtocolTest::decodesCfgInfo()
{
    AppCfgInfoMsg msg;
    // 80 00 is the size 128, 02 the packet count and 34 12 the checksum 0x1234.
    QVERIFY(msg.decode(bytesOf(QByteArray::fromHex("8000023412")), 5));
    QCOMPARE(msg.m_usTotalCfgSize, quint16(128));
    QCOMPARE(msg.m_ucTotalPackageNum, quint8(2));
    QCOMPARE(msg.m_usCrc, quint16(0x1234));

    // Too short or no bytes: false, fields untouched.
    QVERIFY(!msg.decode(bytesOf(QByteArray::fromHex("46000100")), 4));
    QVERIFY(!msg.decode(nullptr, 5));
    // The short input would read as 70 bytes in 1 packet, so the old 128 and 2 show that the
    // length is checked before any field is written.
    QCOMPARE(msg.m_usTotalCfgSize, quint16(128));
    QCOMPARE(msg.m_ucTotalPackageNum, quint8(2));
    QCOMPARE(msg.m_usCrc, quint16(0x1234));
}

void ProtocolTest::decodesCfgData_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("size");

    const QByteArray d128 = dataBytes(128);
    const QByteArray d256 = dataBytes(256);
    // The low size byte 0x80 has its top bit set and would turn negative if it were read as a
    // signed char.
    QTest::newRow("size bytes 80 00") << cfgDataPayload(2, 128, d128, 0x1234) << true << 128;
    QTest::newRow("no data") << cfgDataPayload(0, 0, QByteArray(), 0xFFFF) << true << 0;
    QTest::newRow("fills the data area") << cfgDataPayload(0, 256, d256, 0) << true << 256;
    QTest::newRow("4 bytes") << QByteArray::fromHex("00000000") << false << 0;
    QTest::newRow("size above the data area") << cfgDataPayload(0, 257, dataBytes(257), 0) << false << 0;
    // 65535 plus the 5 other bytes is 65540, which is 4 in 16 bits; a length check done in 16 bits
    // would let this row through.
    QTest::newRow("size 65535") << cfgDataPayload(0, 0xFFFF, d256, 0) << false << 0;
    // 128 data bytes need 133 in total and one is cut off, so the announced data is complete but
    // the checksum is not.
    QTest::newRow("checksum missing a byte") << cfgDataPayload(0, 128, d128, 0).chopped(1) << false << 0;
    QTest::newRow("data shorter than announced") << cfgDataPayload(0, 128, d128.left(100), 0) << false << 0;
}

void ProtocolTest::decodesCfgData()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(int, size);

    // Room behind the given bytes, so that a read past them would find data
    // that looks valid rather than crash.
    QByteArray storage = bytes + QByteArray(600, '\x5C');
    AppCfgDataMsg msg;
    // Values that no row carries, so a decode that fails halfway can't leave the fields looking
    // untouched.
    msg.m_ucIndex = 99;
    msg.m_ucCurPackageSize = 77;
    msg.m_usCrc = 0xBEEF;
    std::fill(std::begin(msg.m_aucData), std::end(msg.m_aucData), quint8(0x5C));
    const AppCfgDataMsg before = msg;

    LogCapture log;
    // Passes the length of the row's bytes and not that of the padded storage, so the decoder has
    // to respect the length it is given.
    QCOMPARE(msg.decode(bytesOf(storage), quint16(bytes.size())), ok);

    // A refused payload must change no field and log nothing. The test ends here because the
    // offsets used below may lie beyond such a payload.
    if (!ok) {
        QCOMPARE(msg.m_ucIndex, before.m_ucIndex);
        QCOMPARE(msg.m_ucCurPackageSize, before.m_ucCurPackageSize);
        QCOMPARE(msg.m_usCrc, before.m_usCrc);
        QVERIFY(std::equal(std::begin(msg.m_aucData), std::end(msg.m_aucData), std::begin(before.m_aucData)));
        QVERIFY(log.texts(QtDebugMsg).isEmpty());
        return;
    }
    QCOMPARE(int(msg.m_ucIndex), int(quint8(bytes.at(0))));
    QCOMPARE(int(msg.m_ucCurPackageSize), size);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(msg.m_aucData), size), bytes.mid(3, size));
    // The checksum follows the data directly: for 128 bytes it is at offsets 131 and 132, the last
    // two of 133.
    const quint8 crcLow = quint8(bytes.at(3 + size)), crcHigh = quint8(bytes.at(4 + size));
    QCOMPARE(msg.m_usCrc, quint16(crcLow | crcHigh << 8));
    auto hex = [](int value, int digits) { return QStringLiteral("0x%1").arg(value, digits, 16, QLatin1Char('0')); };
    // The decoder logs the two checksum bytes and then the combined value, in this order and
    // padded with zeros to 2 and 4 digits.
    QCOMPARE(log.texts(QtDebugMsg), (QStringList{"pContext[3 + m_ucCurPackageSize] = " + hex(crcLow, 2),
                                                 "pContext[4 + m_ucCurPackageSize] = " + hex(crcHigh, 2),
                                                 "CRC = " + hex(msg.m_usCrc, 4)}));
}

void ProtocolTest::cfgDataClearsOldData()
{
    AppCfgDataMsg msg;
    QVERIFY(msg.decode(bytesOf(cfgDataPayload(0, 200, dataBytes(200), 0)), 205));
    const QByteArray three = QByteArray::fromHex("010203");
    QVERIFY(msg.decode(bytesOf(cfgDataPayload(1, 3, three, 0)), 8));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(msg.m_aucData), 3), three);
    // Bytes 3 to 199 held data from the first decode. A shorter payload must clear the rest of the
    // data area and not only overwrite its start.
    QVERIFY(std::all_of(msg.m_aucData + 3, std::end(msg.m_aucData), [](quint8 b) { return b == 0; }));
}

void ProtocolTest::assemblerKeepsBytesBehindFrame()
{
    // Two frames in one piece, then the first bytes of a third.
    FrameAssembler assembler;
    const QByteArray ack = QByteArray::fromHex("680300F086");
    const QByteArray nack = QByteArray::fromHex("680400F10186");
    QCOMPARE(assembler.append(ack + nack + QByteArray::fromHex("68")), FrameAssembler::State::Complete);
    // 5 bytes of the first frame, 6 of the second and 1 of the third.
    QCOMPARE(assembler.bytes().size(), 12);
    QCOMPARE(assembler.takeFrame(), ack);
    QCOMPARE(assembler.state(), FrameAssembler::State::Complete);
    QCOMPARE(assembler.takeFrame(), nack);
    QCOMPARE(assembler.state(), FrameAssembler::State::NeedMore);
    // Asking too early gives an empty array and must keep the single 68, as the pieces that follow
    // complete the frame begun by it.
    QCOMPARE(assembler.takeFrame(), QByteArray());
    QCOMPARE(assembler.append(QByteArray::fromHex("0300")), FrameAssembler::State::NeedMore);
    // The size is known as soon as the length field is in: 3 plus the start and end bytes is 5,
    // although only 3 bytes have arrived.
    QCOMPARE(assembler.frameSize(), 5);
    QCOMPARE(assembler.append(QByteArray::fromHex("F086")), FrameAssembler::State::Complete);
}

// No widget is used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(ProtocolTest)
#include "tst_protocol.moc"
