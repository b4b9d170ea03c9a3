#include "config/cfgpayload.h"

#include <cstring>

std::optional<CfgPayload> splitCfgPayload(const QByteArray &bytes)
{
    // Both forms end in the version and the serial number; the full form
    // carries the whole record in front of them, the short one only the
    // settings block.
    int recordSize = 0;
    if (bytes.size() == kCallboxCfgSize + kVersionSize + kSerialNumberSize)
        recordSize = kCallboxCfgSize;
    else if (bytes.size() == kCfgSettingsSize + kVersionSize + kSerialNumberSize)
        recordSize = kCfgSettingsSize;
    else
        return std::nullopt;

    CfgPayload payload;
    const char *data = bytes.constData();
    std::memcpy(&payload.cfg, data, size_t(recordSize));
    std::memcpy(payload.version, data + recordSize, kVersionSize);
    std::memcpy(payload.serialNumber, data + recordSize + kVersionSize, kSerialNumberSize);
    payload.withName = recordSize == kCallboxCfgSize;
    return payload;
}

QString CfgPayload::serialText() const
{
    return QString::fromLatin1(serialNumber, kSerialNumberSize).trimmed();
}

QString CfgPayload::versionText() const
{
    return QLatin1String("vr") + QString::fromLatin1(version, kVersionSize).trimmed();
}
