/*
 * Runs one wait at a time, for an arrival or a removal, and checks it on a timer and on port
 * events. Both lead to check(), which lists the ports afresh and ends the wait before it reports.
 */
#include "engine/presencewatcher.h"

#include "engine/portevents.h"

#include <QTimer>

PresenceWatcher::PresenceWatcher(PortDiscovery discovery, QObject *parent)
    : QObject(parent), m_discovery(std::move(discovery)), m_timer(new QTimer(this))
{
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, &PresenceWatcher::check);
}

void PresenceWatcher::setInterval(int ms)
{
    m_timer->setInterval(ms);
}

void PresenceWatcher::setEvents(PortEvents *events)
{
    if (m_events)
        disconnect(m_events, nullptr, this, nullptr);
    m_events = events;
    if (!events)
        return;
    connect(events, &PortEvents::portAdded, this, &PresenceWatcher::check);
    connect(events, &PortEvents::portRemoved, this, &PresenceWatcher::check);
}

void PresenceWatcher::waitForArrival()
{
    m_waiting = Waiting::Arrival;
    m_timer->start();
    // Told from the event loop, as every later check is.
    QTimer::singleShot(0, this, &PresenceWatcher::check);
}

void PresenceWatcher::waitForRemoval()
{
    m_waiting = Waiting::Removal;
    // Nothing is looked at right away here: the first check comes with the next poll or port
    // event.
    m_timer->start();
}

void PresenceWatcher::stop()
{
    m_waiting = Waiting::Nothing;
    m_timer->stop();
}

bool PresenceWatcher::isWatching() const
{
    return m_waiting != Waiting::Nothing;
}

void PresenceWatcher::check()
{
    switch (m_waiting) {
    case Waiting::Nothing:
        return;
    case Waiting::Arrival: {
        const QString port = m_discovery.callBoxPort();
        if (port.isEmpty())
            return;
        // Stopping first lets a slot of appeared() begin the next wait, which a stop() after the
        // signal would undo.
        stop();
        Q_EMIT appeared(port);
        return;
    }
    case Waiting::Removal:
        if (m_discovery.callBoxPresent())
            return;
        stop();
        Q_EMIT removed();
        return;
    }
}
