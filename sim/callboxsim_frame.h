#pragma once

#include <QByteArray>
#include <QtGlobal>

// The simulator's own reading and writing of frames. It shares no code with
// the tool's protocol folder on purpose: a framing or checksum mistake there
// must show up as a refused frame here, not pass on both sides.
//
// A frame: 0x68, length L (16 bits, low byte first), type, body, 0x86.
// L counts itself, the type and the body, so a frame is L + 2 bytes long.
// The body is everything between the type byte and the end byte.
class SimFrame
{
public:
    static constexpr quint8 kStart = 0x68;
    static constexpr quint8 kEnd = 0x86;
    static constexpr int kMinLength = 3;
    static constexpr int kMaxLength = 1035;
    static constexpr int kHeaderSize = 4; // start, length, type
    static constexpr int kMaxData = 1024; // data bytes in one packet

    enum Type : quint8 {
        AppCfg = 0xC0,
        AppCfgInfo = 0xC1,
        AppCfgData = 0xC3,
        AppInfo = 0xC4,
        AppData = 0xC6,
        AppCfgUpdateInfo = 0xC8,
        AppCfgUpdateData = 0xCA,
        AudioInfo = 0xCC,
        AudioData = 0xCE,
        Ack = 0xF0,
        Nack = 0xF1,
    };

    // One data packet as read from a frame.
    struct Packet {
        int index = 0;
        QByteArray data;
        quint16 crc = 0;
    };

    // CRC-16 with polynomial 0x1021, start value 0xFFFF, most significant
    // bit first, nothing reflected, no final XOR.
    static quint16 crc16(const QByteArray &data);

    // A whole frame of `type` around `body`.
    static QByteArray build(quint8 type, const QByteArray &body = QByteArray());
    // A data frame: index (`indexWidth` bytes), size, the data, their CRC-16.
    static QByteArray buildData(quint8 type, int indexWidth, int index, const QByteArray &data);

    static void appendU16(QByteArray &out, quint16 value);
    static void appendU32(QByteArray &out, quint32 value);
    // Little-endian fields of `bytes` at `offset`; 0 where the bytes end.
    static quint8 u8(const QByteArray &bytes, int offset);
    static quint16 u16(const QByteArray &bytes, int offset);
    static quint32 u32(const QByteArray &bytes, int offset);

    // Fields of a whole frame.
    static quint16 lengthField(const QByteArray &frame);
    static quint8 type(const QByteArray &frame); // 0 when there is no type byte
    static QByteArray body(const QByteArray &frame);
    static bool endsRight(const QByteArray &frame);

    // The exact frame size of a type that has a fixed size; 0 for the others.
    static int fixedSize(quint8 type);
    // Reads the data packet of a frame whose index is `indexWidth` bytes
    // wide. False unless the size field accounts for exactly the bytes of the
    // frame and lies within 1..kMaxData. The CRC-16 is not compared here.
    static bool readPacket(const QByteArray &frame, int indexWidth, Packet *packet);

    // The message's name, or nullptr for a type code no message has.
    static const char *typeName(quint8 type);
};
