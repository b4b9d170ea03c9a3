/*
 * Works bit by bit without a table, so there is nothing to set up before a call.
 */
#include "protocol/crc16.h"

quint16 calcCrc16(const quint8 *data, quint32 length)
{
    quint16 crc = 0xFFFF;
    for (quint32 i = 0; i < length; ++i) {
        // The byte enters at the top, so its highest bit is handled first.
        crc ^= quint16(data[i]) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}
