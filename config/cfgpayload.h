#pragma once

#include "config/callboxcfg.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <optional>

// What a configuration read brings: the record (the short form carries only
// its settings block; the name is then all zero), the software version and
// the serial number.
struct CfgPayload {
    CallboxCfg cfg{};
    char version[kVersionSize] = {};
    char serialNumber[kSerialNumberSize] = {};
    bool withName = false;

    // The serial number and the software version as the call box shows
    // them (DeviceText); the version with its "vr" in front.
    QString serialText() const;
    QString versionText() const;
};

// The call box's serial number and software version as text, wherever they
// are shown, logged or written: Latin-1 up to the first NUL, without control
// characters (they go into file names, reports and JSON) and without
// surrounding blanks.
namespace DeviceText {
// `size` bytes of a serial number or version field.
QString of(const char *bytes, int size);
} // namespace DeviceText

// Splits the bytes of a configuration read. Only the full form (record,
// version, serial number: 70 bytes) and the short form (settings block,
// version, serial number: 38 bytes) are read; any other size gives nothing.
std::optional<CfgPayload> splitCfgPayload(const QByteArray &bytes);

Q_DECLARE_METATYPE(CfgPayload)
