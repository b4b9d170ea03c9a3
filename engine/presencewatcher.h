#pragma once

#include "engine/portdiscovery.h"

#include <QObject>
#include <QPointer>

class PortEvents;
class QTimer;

// Watches the port list for the call box: tells when one appears and when it
// is gone. Polls, because port enumeration has no change signal everywhere;
// where the system announces ports (setEvents()), it also looks at once.
class PresenceWatcher : public QObject
{
    Q_OBJECT

public:
    explicit PresenceWatcher(PortDiscovery discovery, QObject *parent = nullptr);

    // Reports appeared() once a call box is listed (at once when one is).
    void waitForArrival();
    // Reports removed() once no call box is listed any more.
    void waitForRemoval();
    void stop();
    bool isWatching() const;

    void setInterval(int ms);
    // Looks again the moment `events` tells a port came or went, beside the
    // poll; nullptr: the poll alone. Not owned.
    void setEvents(PortEvents *events);
    const PortDiscovery &discovery() const { return m_discovery; }

Q_SIGNALS:
    void appeared(const QString &portName);
    void removed();

private:
    enum class Waiting { Nothing, Arrival, Removal };
    void check();

    PortDiscovery m_discovery;
    QTimer *m_timer = nullptr;
    QPointer<PortEvents> m_events;
    Waiting m_waiting = Waiting::Nothing;
};
