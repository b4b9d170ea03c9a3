// Feeds arbitrary bytes to the decoders of the call box's messages and to
// the data-frame reader, and checks an encode/decode round trip.

#include "fuzzcheck.h"
#include "protocol/crc16.h"
#include "protocol/frame.h"
#include "protocol/messages.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The decoders take a 16-bit length. Without the cap an input of 65536 bytes would wrap to 0.
    const quint16 length = quint16(std::min<size_t>(size, 0xFFFF));

    AppCfgInfoMsg info;
    check(info.decode(data, length) == (length >= 5));

    AppCfgDataMsg packet;
    // The 0xEE fill shows what decode() wrote: a refused packet must leave the first byte as it
    // was, an accepted one must zero the area behind its data.
    std::memset(packet.m_aucData, 0xEE, sizeof packet.m_aucData);
    if (packet.decode(data, length)) {
        const int n = packet.m_ucCurPackageSize;
        // Three bytes precede the data and two CRC bytes follow, so n = 10 needs a length of at
        // least 15.
        check(n <= AppCfgDataMsg::kDataAreaSize && n + 5 <= length);
        check(std::memcmp(packet.m_aucData, data + 3, size_t(n)) == 0);
        check(std::all_of(packet.m_aucData + n, std::end(packet.m_aucData), [](quint8 b) { return b == 0; }));
        // The CRC arrives low byte first: 0x34, 0x12 reads as 0x1234.
        check(packet.m_usCrc == quint16(data[3 + n] | data[4 + n] << 8));
    } else {
        check(packet.m_aucData[0] == 0xEE && packet.m_ucCurPackageSize == 0);
    }

    for (int width : {1, 2}) {
        Frame::DataFields fields;
        if (Frame::readDataPayload(data, length, width, &fields))
            check(fields.data + fields.size + 2 <= data + length);
    }

    // What the tool encodes as configuration data, the decoder reads back.
    if (size <= AppCfgDataMsg::kDataAreaSize && size > 0) {
        // The first input byte serves as the packet index and the rest as its data, so a one-byte
        // input tests an empty packet.
        const quint16 n = quint16(size - 1);
        std::vector<quint8> frame(size_t(AppCfgUpdateDataMsg::frameSize(n)));
        check(AppCfgUpdateDataMsg().encode(frame.data(), data[0], n, data + 1) == int(frame.size()));
        AppCfgDataMsg back;
        // decode() gets neither the frame header nor the last byte of the frame.
        check(back.decode(frame.data() + Frame::kHeaderSize, quint16(frame.size() - Frame::kHeaderSize - 1)));
        check(back.m_ucIndex == data[0] && back.m_ucCurPackageSize == n);
        check(std::memcmp(back.m_aucData, data + 1, n) == 0);
        check(back.m_usCrc == calcCrc16(data + 1, n));
    }
    return 0;
}
