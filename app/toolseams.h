#pragma once

#include "engine/portlister.h"
#include "jobs/timelimits.h"

class FileDialogs;
class PortEvents;
class LabelPrinter;

// What the window is handed from outside: how ports are listed (the
// system's list when empty; demo mode and tests hand in their own), the
// limits of every serial wait, the file dialogs the configure page asks
// through (the standard ones when null; they must outlive the window), and
// the system's port events where it has them.
struct ToolSeams {
    PortLister ports;
    TimeLimits timeLimits;
    FileDialogs *dialogs = nullptr;
    // Tells when ports come and go (none: the station polls); it must outlive the window.
    PortEvents *portEvents = nullptr;
    LabelPrinter *labelPrinter = nullptr; // makes the station's labels: the label program when null; outlives the window
};
