/*
 * Encodes the messages the tool sends and decodes the two it receives. Messages with a fixed
 * layout chain their fields through Frame::Writer, while the data messages share encodeData() and
 * differ in type and index width. The decoders check the length before they store a field and hand
 * the received CRC on in m_usCrc.
 */
#include "protocol/messages.h"

#include <QDebug>
#include <QString>
#include <QtEndian>
#include <cstring>

namespace {

// A data frame followed by its debug line.
int encodeData(quint8 *buffer, quint8 type, int indexWidth, quint16 index, quint16 n,
               const quint8 *data)
{
    const int size = Frame::writeDataFrame(buffer, type, indexWidth, index, n, data);
    // The CRC sits in the two bytes before the end byte, low byte first: in a frame of 12 bytes at
    // offsets 9 and 10.
    const quint16 crc = qFromLittleEndian<quint16>(buffer + size - 3);
    qDebug() << "start:" << Qt::hex << Qt::showbase << int(buffer[0]) << Qt::dec
             << "index:" << index << "packagesize:" << n
             << "crc:" << Qt::hex << crc << "end:" << int(buffer[size - 1]);
    return size;
}

QString hexByte(quint8 value)
{
    return QStringLiteral("0x%1").arg(value, 2, 16, QLatin1Char('0'));
}

} // namespace

int AckMsg::encode(quint8 *buffer) const
{
    return Frame::Writer(buffer, kSize, Frame::kAck).finish();
}

int NackMsg::encode(quint8 *buffer, quint8 code) const
{
    return Frame::Writer(buffer, kSize, Frame::kNack).u8(code).finish();
}

int AppCfgMsg::encode(quint8 *buffer) const
{
    return Frame::Writer(buffer, kSize, Frame::kAppCfg).finish();
}

int AppInfoMsg::encode(quint8 *buffer, quint32 totalSize, quint16 packetCount) const
{
    // Eight payload bytes plus start byte, two length bytes, type and end byte make up kSize = 13.
    return Frame::Writer(buffer, kSize, Frame::kAppInfo).u32(totalSize).u16(packetCount).u16(0).finish();
}

int AppDataMsg::encode(quint8 *buffer, quint16 index, quint16 n, const quint8 *data) const
{
    return encodeData(buffer, Frame::kAppData, 2, index, n, data);
}

int AppCfgUpdateInfoMsg::encode(quint8 *buffer, quint16 totalSize, quint8 packetCount) const
{
    return Frame::Writer(buffer, kSize, Frame::kAppCfgUpdateInfo).u16(totalSize).u8(packetCount).u16(0).finish();
}

int AppCfgUpdateDataMsg::encode(quint8 *buffer, quint8 index, quint16 n, const quint8 *data) const
{
    return encodeData(buffer, Frame::kAppCfgUpdateData, 1, index, n, data);
}

int AudioInfoMsg::encode(quint8 *buffer, quint8 slot, quint32 totalSize, quint16 packetCount) const
{
    return Frame::Writer(buffer, kSize, Frame::kAudioInfo)
        .u8(slot).u32(totalSize).u16(packetCount).u16(0).finish();
}

int AudioDataMsg::encode(quint8 *buffer, quint16 index, quint16 n, const quint8 *data) const
{
    return encodeData(buffer, Frame::kAudioData, 2, index, n, data);
}

bool AppCfgInfoMsg::decode(const quint8 *bytes, quint16 length)
{
    // Five bytes cover the size (0 and 1), the count (2) and the CRC (3 and 4); bytes beyond them
    // are ignored.
    if (!bytes || length < 5)
        return false;
    m_usTotalCfgSize = qFromLittleEndian<quint16>(bytes);
    m_ucTotalPackageNum = bytes[2];
    m_usCrc = qFromLittleEndian<quint16>(bytes + 3);
    return true;
}

bool AppCfgDataMsg::decode(const quint8 *bytes, quint16 length)
{
    Frame::DataFields fields;
    // Both checks come before the first assignment, and the size bound keeps memcpy() inside
    // m_aucData.
    if (!Frame::readDataPayload(bytes, length, 1, &fields) || fields.size > kDataAreaSize)
        return false;
    m_ucIndex = quint8(fields.index);
    m_ucCurPackageSize = fields.size;
    // Without this a short packet would leave the tail of a longer earlier one behind it: after
    // 256 bytes and then 43, offsets 43 to 255 must read zero.
    std::memset(m_aucData, 0, sizeof m_aucData);
    std::memcpy(m_aucData, fields.data, fields.size);
    // Index (1 byte) and n (2) precede the data, so the CRC bytes are at payload offsets 3 + n and
    // 4 + n, as the debug lines label them.
    const quint8 *crcBytes = fields.data + fields.size;
    qDebug().noquote() << "pContext[3 + m_ucCurPackageSize] =" << hexByte(crcBytes[0]);
    qDebug().noquote() << "pContext[4 + m_ucCurPackageSize] =" << hexByte(crcBytes[1]);
    m_usCrc = fields.crc;
    qDebug().noquote() << "CRC =" << QStringLiteral("0x%1").arg(m_usCrc, 4, 16, QLatin1Char('0'));
    return true;
}
