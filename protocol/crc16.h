#pragma once

#include <QtGlobal>

// CRC-16/CCITT-FALSE (polynomial 0x1021, initial value 0xFFFF, no reflection,
// no final XOR) over `length` bytes. An empty block gives 0xFFFF.
// Pure function; callable from any thread.
quint16 calcCrc16(const quint8 *data, quint32 length);
