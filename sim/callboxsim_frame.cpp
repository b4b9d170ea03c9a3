/*
 * Turns messages into frame bytes and picks frames apart again, keeping no state between calls.
 * Writing goes from the inside out: buildData() assembles index, size, data and checksum into a
 * body, and build() wraps that body in the start byte, length, type and end byte. Multi-byte
 * fields are read through u8(), which checks its bounds, so a short frame yields zeros instead of
 * a read past its end. Checking is split up: readPacket() judges sizes only, and the end byte and
 * checksum are left for the caller to compare.
 */
#include "sim/callboxsim_frame.h"

namespace {

constexpr quint16 kCrcPolynomial = 0x1021;
constexpr quint16 kCrcStart = 0xFFFF;

// Bytes between the start of a data frame and its data, by index width.
int dataOffset(int indexWidth)
{
    // The 2 is the size field, so data start at byte 7 after a one-byte index and at byte 8 after
    // a two-byte one.
    return SimFrame::kHeaderSize + indexWidth + 2;
}

} // namespace

quint16 SimFrame::crc16(const QByteArray &data)
{
    // Bit by bit rather than with a table: slow, but plainly what it is.
    quint32 crc = kCrcStart;
    for (const char c : data) {
        for (int bit = 7; bit >= 0; --bit) {
            const bool in = (quint8(c) >> bit) & 1;
            const bool top = (crc >> 15) & 1;
            // The mask drops the bit shifted out, which `top` has already saved.
            crc = (crc << 1) & 0xFFFF;
            if (in != top)
                crc ^= kCrcPolynomial;
        }
    }
    return quint16(crc);
}

void SimFrame::appendU16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void SimFrame::appendU32(QByteArray &out, quint32 value)
{
    appendU16(out, quint16(value & 0xFFFF));
    appendU16(out, quint16(value >> 16));
}

quint8 SimFrame::u8(const QByteArray &bytes, int offset)
{
    return offset >= 0 && offset < bytes.size() ? quint8(bytes.at(offset)) : 0;
}

quint16 SimFrame::u16(const QByteArray &bytes, int offset)
{
    return quint16(u8(bytes, offset) | u8(bytes, offset + 1) << 8);
}

quint32 SimFrame::u32(const QByteArray &bytes, int offset)
{
    return quint32(u16(bytes, offset)) | quint32(u16(bytes, offset + 2)) << 16;
}

QByteArray SimFrame::build(quint8 type, const QByteArray &body)
{
    QByteArray frame;
    frame.reserve(body.size() + kHeaderSize + 1);
    frame.append(char(kStart));
    // The 3 stands for the two length bytes and the type: an empty body gives L = 3 and a frame of
    // 5 bytes.
    appendU16(frame, quint16(body.size() + 3));
    frame.append(char(type));
    frame.append(body);
    frame.append(char(kEnd));
    return frame;
}

QByteArray SimFrame::buildData(quint8 type, int indexWidth, int index, const QByteArray &data)
{
    QByteArray body;
    if (indexWidth == 1)
        body.append(char(index & 0xFF));
    else
        appendU16(body, quint16(index));
    appendU16(body, quint16(data.size()));
    body.append(data);
    appendU16(body, crc16(data));
    return build(type, body);
}

quint16 SimFrame::lengthField(const QByteArray &frame)
{
    return u16(frame, 1);
}

quint8 SimFrame::type(const QByteArray &frame)
{
    return frame.size() >= kHeaderSize ? u8(frame, 3) : 0;
}

QByteArray SimFrame::body(const QByteArray &frame)
{
    return frame.size() > kHeaderSize ? frame.mid(kHeaderSize, frame.size() - kHeaderSize - 1) : QByteArray();
}

bool SimFrame::endsRight(const QByteArray &frame)
{
    // The size test comes first because back() must not be called on an empty array.
    return frame.size() > kHeaderSize && quint8(frame.back()) == kEnd;
}

int SimFrame::fixedSize(quint8 type)
{
    switch (type) {
    case AppCfg: return 5;
    case Ack: return 5;
    case Nack: return 6;
    case AppCfgInfo: return 10;
    case AppCfgUpdateInfo: return 10;
    case AppInfo: return 13;
    case AudioInfo: return 14;
    default: return 0;
    }
}

bool SimFrame::readPacket(const QByteArray &frame, int indexWidth, Packet *packet)
{
    const int offset = dataOffset(indexWidth);
    // The data, then two CRC bytes and the end byte.
    if (frame.size() < offset + 3)
        return false;
    const int size = u16(frame, offset - 2);
    // With a one-byte index and 46 data bytes the frame must be 7 + 46 + 3 = 56 bytes; one byte
    // more or less is refused, and *packet is then left untouched.
    if (size < 1 || size > kMaxData || offset + size + 3 != frame.size())
        return false;
    packet->index = indexWidth == 1 ? u8(frame, kHeaderSize) : u16(frame, kHeaderSize);
    packet->data = frame.mid(offset, size);
    packet->crc = u16(frame, offset + size);
    return true;
}

const char *SimFrame::typeName(quint8 type)
{
    switch (type) {
    case AppCfg: return "AppCfgMsg";
    case AppCfgInfo: return "AppCfgInfoMsg";
    case AppCfgData: return "AppCfgDataMsg";
    case AppInfo: return "AppInfoMsg";
    case AppData: return "AppDataMsg";
    case AppCfgUpdateInfo: return "AppCfgUpdateInfoMsg";
    case AppCfgUpdateData: return "AppCfgUpdateDataMsg";
    case AudioInfo: return "AudioInfoMsg";
    case AudioData: return "AudioDataMsg";
    case Ack: return "AckMsg";
    case Nack: return "NackMsg";
    default: return nullptr;
    }
}
