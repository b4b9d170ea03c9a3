#include "config/cfgpayload.h"

#include <QRegularExpression>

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

QString DeviceText::of(const char *bytes, int size)
{
    QString text = QString::fromLatin1(bytes, int(qstrnlen(bytes, uint(size))));
    text.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]")));
    return text.trimmed();
}

QString CfgPayload::serialText() const
{
    return DeviceText::of(serialNumber, kSerialNumberSize);
}

QString CfgPayload::versionText() const
{
    return QLatin1String("vr") + DeviceText::of(version, kVersionSize);
}
