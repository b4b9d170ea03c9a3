#pragma once

#include "engine/portdiscovery.h"

#include <QObject>

class QTimer;

// Watches the port list for the call box: tells when one appears and when it
// is gone. Polls, because port enumeration has no change signal everywhere.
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
    const PortDiscovery &discovery() const { return m_discovery; }

Q_SIGNALS:
    void appeared(const QString &portName);
    void removed();

private:
    enum class Waiting { Nothing, Arrival, Removal };
    void check();

    PortDiscovery m_discovery;
    QTimer *m_timer = nullptr;
    Waiting m_waiting = Waiting::Nothing;
};
