/*
 * Opens the udev event source where it is built in, and otherwise returns null.
 */
#include "engine/portevents.h"

#ifdef VR520X_HAVE_UDEV
#include "udevportevents.h"
#endif

PortEvents::PortEvents(QObject *parent) : QObject(parent)
{
}

PortEvents::~PortEvents() = default;

std::unique_ptr<PortEvents> PortEvents::system()
{
#ifdef VR520X_HAVE_UDEV
    return UdevPortEvents::open();
#else
    return nullptr;
#endif
}
