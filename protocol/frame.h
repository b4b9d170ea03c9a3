#pragma once

#include <QByteArray>
#include <QtGlobal>

// The frame that every message shares, all multi-byte fields little-endian:
//
//   0x68 | L (2 bytes) | type | payload (L - 3 bytes) | 0x86
//
// L counts its own two bytes, the type byte and the payload, so a whole frame
// is L + 2 bytes long. Data frames carry an index (one or two bytes), a 16-bit
// size n, n data bytes and the CRC-16 of those data bytes as their payload.
namespace Frame {

constexpr quint8 kStart = 0x68, kEnd = 0x86;

constexpr quint8 kAck = 0xF0, kNack = 0xF1;
constexpr quint8 kAppCfg = 0xC0, kAppCfgInfo = 0xC1, kAppCfgData = 0xC3;
constexpr quint8 kAppInfo = 0xC4, kAppData = 0xC6;
constexpr quint8 kAppCfgUpdateInfo = 0xC8, kAppCfgUpdateData = 0xCA;
constexpr quint8 kAudioInfo = 0xCC, kAudioData = 0xCE;

// Length fields the receiver accepts, and the frame sizes they stand for.
constexpr int kMinLength = 3, kMaxLength = 1035;
constexpr int kMinFrameSize = kMinLength + 2, kMaxFrameSize = kMaxLength + 2;

// Start byte, length field and type byte; the payload begins behind them.
constexpr int kHeaderSize = 4;

// The largest data block the tool puts into one frame (software and audio).
constexpr int kMaxPacketData = 1024;

// Size of a data frame with an index of `indexWidth` bytes and n data bytes.
constexpr int dataFrameSize(int indexWidth, int n) { return kHeaderSize + indexWidth + 2 + n + 2 + 1; }

// Fields of a received frame. The frame must hold at least kHeaderSize bytes,
// which every frame that readFrame returns does.
quint8 type(const QByteArray &frame);
quint16 lengthField(const QByteArray &frame);
// The bytes behind the type byte; lengthField(frame) - 3 of them belong to the frame.
const quint8 *payload(const QByteArray &frame);

// Builds one frame in a caller's buffer of exactly `frameSize` bytes: the
// constructor writes the start byte, the length field and the type; the
// field writers append little-endian; finish() writes the end byte and
// returns the frame size.
class Writer
{
public:
    Writer(quint8 *buffer, int frameSize, quint8 type);

    Writer &u8(quint8 value);
    Writer &u16(quint16 value);
    Writer &u32(quint32 value);
    Writer &bytes(const quint8 *data, int count);
    int finish();

private:
    quint8 *m_begin;
    quint8 *m_pos;
    int m_size;
};

// Writes a whole data frame (index, n, data, CRC-16 of the data, end byte)
// into a buffer of dataFrameSize(indexWidth, n) bytes; returns that size.
int writeDataFrame(quint8 *buffer, quint8 type, int indexWidth, quint16 index, quint16 n,
                   const quint8 *data);

// The fields of a data frame's payload. `data` points into the payload.
struct DataFields {
    quint16 index = 0;
    quint16 size = 0;
    const quint8 *data = nullptr;
    quint16 crc = 0;
};

// Reads the payload of a data frame: `bytes` are the `length` bytes behind
// the type byte. Returns false, leaving `out` untouched, when `bytes` is null
// or any field or data byte would lie beyond `length`.
bool readDataPayload(const quint8 *bytes, quint16 length, int indexWidth, DataFields *out);

// The class name of a message type ("AppCfgMsg"), or nullptr for an unknown type.
const char *typeName(quint8 type);

} // namespace Frame
