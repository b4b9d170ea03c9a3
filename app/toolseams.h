#pragma once

#include "engine/portlister.h"
#include "jobs/timelimits.h"

// What the window is handed from outside: how ports are listed (the
// system's list when empty; demo mode and tests hand in their own) and the
// limits of every serial wait.
struct ToolSeams {
    PortLister ports;
    TimeLimits timeLimits;
};
