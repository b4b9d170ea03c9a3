#pragma once

#include "protocol/frame.h"

#include <QtGlobal>

// One class per protocol message. The classes the tool sends hold no fields:
// encode() writes the whole frame into a caller's buffer, which must hold
// exactly the frame (kSize or frameSize(n) bytes), and returns the number of
// bytes written. The two classes the call box sends fill their fields with
// decode(), given the bytes behind the type byte (length field - 3 of them).

class BaseMsg
{
public:
    virtual ~BaseMsg() = default;
};

// 68 03 00 F0 86
class AckMsg : public BaseMsg
{
public:
    static constexpr int kSize = 5;
    int encode(quint8 *buffer) const;
};

// 68 04 00 F1 code 86; the tool always sends code 0.
class NackMsg : public BaseMsg
{
public:
    static constexpr int kSize = 6;
    int encode(quint8 *buffer, quint8 code) const;
};

// Request for the configuration: 68 03 00 C0 86.
class AppCfgMsg : public BaseMsg
{
public:
    static constexpr int kSize = 5;
    int encode(quint8 *buffer) const;
};

// Announces a software image: total size (4 bytes), packet count (2), checksum field 0 (2).
class AppInfoMsg : public BaseMsg
{
public:
    static constexpr int kSize = 13;
    int encode(quint8 *buffer, quint32 totalSize, quint16 packetCount) const;
};

// One packet of the software image: index (2 bytes), n (2), data, CRC-16 of the data.
class AppDataMsg : public BaseMsg
{
public:
    static constexpr int frameSize(int n) { return Frame::dataFrameSize(2, n); }
    int encode(quint8 *buffer, quint16 index, quint16 n, const quint8 *data) const;
};

// Announces a configuration to be written: total size (2 bytes), packet count (1), checksum field 0 (2).
class AppCfgUpdateInfoMsg : public BaseMsg
{
public:
    static constexpr int kSize = 10;
    int encode(quint8 *buffer, quint16 totalSize, quint8 packetCount) const;
};

// One packet of configuration data: index (1 byte), n (2), data, CRC-16 of the data.
class AppCfgUpdateDataMsg : public BaseMsg
{
public:
    static constexpr int frameSize(int n) { return Frame::dataFrameSize(1, n); }
    int encode(quint8 *buffer, quint8 index, quint16 n, const quint8 *data) const;
};

// Announces an audio message: slot (1 byte), total size (4), packet count (2), checksum field 0 (2).
class AudioInfoMsg : public BaseMsg
{
public:
    static constexpr int kSize = 14;
    int encode(quint8 *buffer, quint8 slot, quint32 totalSize, quint16 packetCount) const;
};

// One packet of an audio message: the layout of AppDataMsg with its own type.
class AudioDataMsg : public BaseMsg
{
public:
    static constexpr int frameSize(int n) { return Frame::dataFrameSize(2, n); }
    int encode(quint8 *buffer, quint16 index, quint16 n, const quint8 *data) const;
};

// The call box's announcement of the configuration it is about to send.
class AppCfgInfoMsg : public BaseMsg
{
public:
    static constexpr int kSize = 10;

    // False, fields untouched, when `bytes` is null or `length` is below 5.
    bool decode(const quint8 *bytes, quint16 length);

    quint16 m_usTotalCfgSize = 0;
    quint8 m_ucTotalPackageNum = 0;
    quint16 m_usCrc = 0;
};

// One packet of the call box's configuration.
class AppCfgDataMsg : public BaseMsg
{
public:
    static constexpr int kDataAreaSize = 256;
    static constexpr int frameSize(int n) { return Frame::dataFrameSize(1, n); }

    // False, fields untouched, when `bytes` is null, `length` is below 5, the
    // size n is above kDataAreaSize, or fewer than n + 5 bytes were given.
    bool decode(const quint8 *bytes, quint16 length);

    quint8 m_aucData[kDataAreaSize] = {};
    quint8 m_ucIndex = 0;
    quint16 m_ucCurPackageSize = 0;
    quint16 m_usCrc = 0;
};
