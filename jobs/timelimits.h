#pragma once

#include "protocol/seriallink.h"

// The limits of every serial wait of a transfer. Tests hand in shorter ones.
struct TimeLimits {
    int idleTimeoutMs = kDefaultReadTimeoutMs;     // no byte for this long ends a read
    int frameDeadlineMs = kDefaultFrameDeadlineMs; // a frame's bytes must all be there by then
};
