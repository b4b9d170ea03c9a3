#pragma once

#include "jobs/transferoutcome.h"

#include <QLatin1String>

// What a failure comes down to, for machines (command line events and exit
// codes, provisioning reports). The names are part of those formats: never
// renamed, only added to.
namespace OutcomeCause {

enum class Kind {
    None,          // a success or a cancel
    Link,          // "link": no reply, refused, bad frame, wrong size
    File,          // "file": a file refused or not written
    PortBusy,      // "port-busy": another program holds the port
    DeviceRemoved, // "device-removed": the call box went away
    NoDevice,      // "no-device": no call box found, or its port can't be opened
    Usage,         // "usage": the command line is wrong
    Permission,    // "permission": the user may not use the port
};

// What an outcome comes down to.
Kind of(const TransferOutcome &outcome);
// The kind's name; empty for None.
QLatin1String name(Kind kind);

} // namespace OutcomeCause
