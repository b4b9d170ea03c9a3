#pragma once

#include "engine/portevents.h"

#include <memory>

class QSocketNotifier;
struct udev;
struct udev_monitor;

// Serial ports as udev announces them: a monitor of the "tty" subsystem on
// the event loop. udev sends its events once it has made the device node and
// applied its rules (the call box rule's access included), so a port told
// here can be opened at once.
class UdevPortEvents : public PortEvents
{
    Q_OBJECT

public:
    // nullptr when udev does not run here (no events would ever come) or
    // its monitor can't be had.
    static std::unique_ptr<PortEvents> open();
    ~UdevPortEvents() override;

private:
    UdevPortEvents(udev *context, udev_monitor *monitor);
    void receive();

    udev *m_udev = nullptr;
    udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
};
