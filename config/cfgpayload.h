#pragma once

#include "config/callboxcfg.h"

#include <QByteArray>

#include <optional>

// What a configuration read brings: the record (the short form carries only
// its settings block; the name is then all zero), the software version and
// the serial number.
struct CfgPayload {
    CallboxCfg cfg{};
    char version[kVersionSize] = {};
    char serialNumber[kSerialNumberSize] = {};
    bool withName = false;
};

// Splits the bytes of a configuration read. Only the full form (record,
// version, serial number: 70 bytes) and the short form (settings block,
// version, serial number: 38 bytes) are read; any other size gives nothing.
std::optional<CfgPayload> splitCfgPayload(const QByteArray &bytes);
