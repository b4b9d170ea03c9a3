#pragma once

#include <QtGlobal>

// The USB identifiers under which a call box's serial port is listed.
namespace CallBoxUsb {
constexpr quint16 kVendorId = 0x0483;
constexpr quint16 kProductId = 0x5710;
} // namespace CallBoxUsb
