/*
 * Turns message fields into frame bytes and back. Writer moves one position through the caller's
 * buffer, so fields must be written in frame order and finish comes last. writeDataFrame builds on
 * it, and readDataPayload is its counterpart, except that it starts behind the type byte and
 * leaves comparing the checksum to the caller.
 */
#include "protocol/frame.h"

#include "protocol/crc16.h"

#include <QtEndian>
#include <cstring>

namespace Frame {

quint8 type(const QByteArray &frame)
{
    return quint8(frame.at(3));
}

quint16 lengthField(const QByteArray &frame)
{
    return qFromLittleEndian<quint16>(frame.constData() + 1);
}

const quint8 *payload(const QByteArray &frame)
{
    return reinterpret_cast<const quint8 *>(frame.constData()) + kHeaderSize;
}

Writer::Writer(quint8 *buffer, int frameSize, quint8 type)
    : m_begin(buffer), m_pos(buffer), m_size(frameSize)
{
    u8(kStart);
    // The length field leaves out the start and end bytes: a frame of 5 bytes carries 3.
    u16(quint16(frameSize - 2));
    u8(type);
}

Writer &Writer::u8(quint8 value)
{
    *m_pos++ = value;
    return *this;
}

Writer &Writer::u16(quint16 value)
{
    qToLittleEndian(value, m_pos);
    m_pos += 2;
    return *this;
}

Writer &Writer::u32(quint32 value)
{
    qToLittleEndian(value, m_pos);
    m_pos += 4;
    return *this;
}

Writer &Writer::bytes(const quint8 *data, int count)
{
    // An empty block may come with a null pointer, which memcpy must not be given.
    if (count > 0)
        std::memcpy(m_pos, data, size_t(count));
    m_pos += count;
    return *this;
}

int Writer::finish()
{
    u8(kEnd);
    // Catches, in debug builds, a frame size that does not match the fields written.
    Q_ASSERT(m_pos - m_begin == m_size);
    return m_size;
}

int writeDataFrame(quint8 *buffer, quint8 type, int indexWidth, quint16 index, quint16 n,
                   const quint8 *data)
{
    Writer w(buffer, dataFrameSize(indexWidth, n), type);
    if (indexWidth == 1)
        w.u8(quint8(index));
    else
        w.u16(index);
    w.u16(n).bytes(data, n);
    // The checksum covers the data as it stands in the frame.
    return w.u16(calcCrc16(buffer + kHeaderSize + indexWidth + 2, n)).finish();
}

bool readDataPayload(const quint8 *bytes, quint16 length, int indexWidth, DataFields *out)
{
    const int sizeAt = indexWidth;
    const int dataAt = indexWidth + 2;
    // Makes sure the size field can be read before it is used; the 2 is the checksum.
    if (!bytes || length < dataAt + 2)
        return false;
    const quint16 n = qFromLittleEndian<quint16>(bytes + sizeAt);
    // With a one-byte index and n = 5, the payload needs 3 + 5 + 2 = 10 bytes. Longer payloads
    // pass, and the surplus is ignored.
    if (int(length) < dataAt + int(n) + 2)
        return false;
    out->index = indexWidth == 1 ? bytes[0] : qFromLittleEndian<quint16>(bytes);
    out->size = n;
    out->data = bytes + dataAt;
    out->crc = qFromLittleEndian<quint16>(bytes + dataAt + n);
    return true;
}

const char *typeName(quint8 type)
{
    switch (type) {
    case kAppCfg: return "AppCfgMsg";
    case kAppCfgInfo: return "AppCfgInfoMsg";
    case kAppCfgData: return "AppCfgDataMsg";
    case kAppInfo: return "AppInfoMsg";
    case kAppData: return "AppDataMsg";
    case kAppCfgUpdateInfo: return "AppCfgUpdateInfoMsg";
    case kAppCfgUpdateData: return "AppCfgUpdateDataMsg";
    case kAudioInfo: return "AudioInfoMsg";
    case kAudioData: return "AudioDataMsg";
    case kAck: return "AckMsg";
    case kNack: return "NackMsg";
    default: return nullptr;
    }
}

} // namespace Frame
