#pragma once

#include "engine/provisioningstation.h"

#include <QString>

// The line above the station's tiles: what the station as a whole is at
// (running its lanes, waiting for call boxes, retrying which ones, stopped,
// or the record's problem), never one lane's event; each lane's own end is
// on its tile. In the interface language (context kContext); the command
// line, with no translation loaded, gets the English.
namespace StationHeadline {

extern const char *const kContext;

// Empty before the first run: the page tells what to do then.
QString text(const ProvisioningStation::Situation &situation);
// A box as the headline and the page name it: "Lobby 07 (VR520X-123)", or the serial alone.
QString boxText(const RetryBox &box);

} // namespace StationHeadline
