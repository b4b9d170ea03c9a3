#pragma once

#include "protocol/seriallink.h"

// The limits of every serial wait of a transfer. Tests hand in shorter ones.
struct TimeLimits {
    int idleTimeoutMs = kDefaultReadTimeoutMs;     // no byte for this long ends a read
    int frameDeadlineMs = kDefaultFrameDeadlineMs; // a frame's bytes must all be there by then
    // How long the port list may lag behind an unplug: after a link failure
    // the list is looked at again for this long before the outcome is told.
    int presenceIntervalMs = 500;
    // A port that has just appeared may be refused (its access not yet
    // granted) or held by a modem manager's probe for a while: within this
    // time of its appearance a busy or refused open is tried again.
    int portSettleMs = 15000;
    // Before the first read of a box on a new port: what is waiting is
    // dropped, and the read begins once no byte came for this long. A probe
    // that still talks after it is told apart by the reply (the first read
    // is asked again, see JobLink::askedAgain()).
    int quietBeforeReadMs = 40;
};
