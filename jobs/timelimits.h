#pragma once

#include "protocol/seriallink.h"

// The limits of every serial wait of a transfer. Tests hand in shorter ones.
struct TimeLimits {
    int idleTimeoutMs = kDefaultReadTimeoutMs;     // no byte for this long ends a read
    int frameDeadlineMs = kDefaultFrameDeadlineMs; // a frame's bytes must all be there by then
    // How long the port list may lag behind an unplug: after a link failure
    // the list is looked at again for this long before the outcome is told.
    int presenceIntervalMs = 500;
};
