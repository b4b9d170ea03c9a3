/*
 * Turns udev's tty events into portAdded and portRemoved signals. open() hands the context and the
 * filtered monitor to the object, which releases both when destroyed. In between, the event loop
 * calls receive() whenever the monitor's socket is readable.
 */
#include "udevportevents.h"

#include <QDebug>
#include <QSocketNotifier>

#include <libudev.h>

std::unique_ptr<PortEvents> UdevPortEvents::open()
{
    udev *context = udev_new();
    if (!context)
        return nullptr;
    // Without a running udev the kernel's events are never passed on: the
    // caller polls instead.
    udev_queue *queue = udev_queue_new(context);
    const bool active = queue && udev_queue_get_udev_is_active(queue) == 1;
    udev_queue_unref(queue);
    udev_monitor *monitor = active ? udev_monitor_new_from_netlink(context, "udev") : nullptr;
    // The filter goes in before receiving starts, so other subsystems' events don't queue up; a
    // null devtype matches every tty.
    if (!monitor || udev_monitor_filter_add_match_subsystem_devtype(monitor, "tty", nullptr) < 0
        || udev_monitor_enable_receiving(monitor) < 0) {
        // The unref calls accept null, so this one exit serves each failure above.
        udev_monitor_unref(monitor);
        udev_unref(context);
        return nullptr;
    }
    // make_unique can't reach the private constructor.
    return std::unique_ptr<PortEvents>(new UdevPortEvents(context, monitor));
}

UdevPortEvents::UdevPortEvents(udev *context, udev_monitor *monitor)
    : m_udev(context), m_monitor(monitor),
      m_notifier(new QSocketNotifier(udev_monitor_get_fd(monitor), QSocketNotifier::Read, this))
{
    connect(m_notifier, &QSocketNotifier::activated, this, &UdevPortEvents::receive);
}

UdevPortEvents::~UdevPortEvents()
{
    // The notifier, a child object, outlives this body, so it must stop watching the descriptor
    // before the monitor closes it.
    m_notifier->setEnabled(false);
    udev_monitor_unref(m_monitor);
    udev_unref(m_udev);
}

void UdevPortEvents::receive()
{
    // The monitor's socket does not block: take every event waiting.
    while (udev_device *device = udev_monitor_receive_device(m_monitor)) {
        const QString action = QString::fromLatin1(udev_device_get_action(device));
        const char *node = udev_device_get_devnode(device);
        const QString port = node ? QString::fromLocal8Bit(node) : QString();
        // The device owns the action and node strings, so both are copied before this.
        udev_device_unref(device);
        if (port.isEmpty())
            continue;
        if (action == QLatin1String("add"))
            Q_EMIT portAdded(port);
        else if (action == QLatin1String("remove"))
            Q_EMIT portRemoved(port);
    }
}
