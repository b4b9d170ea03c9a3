#pragma once

#include "jobs/transferoutcome.h"

#include <QLatin1String>

// The names under which a failure's cause is written for machines (command
// line events, provisioning reports). They are part of those formats: never
// renamed, only added to.
namespace OutcomeCause {
const QLatin1String kLink("link");
const QLatin1String kFile("file");
const QLatin1String kPortBusy("port-busy");
const QLatin1String kDeviceRemoved("device-removed");
const QLatin1String kNoDevice("no-device");
const QLatin1String kUsage("usage");

// The name of an outcome's cause; empty for a success or a cancel.
QLatin1String nameOf(const TransferOutcome &outcome);
} // namespace OutcomeCause
