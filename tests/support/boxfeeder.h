#pragma once

#include "engine/provisioningstation.h"
#include "sim/callboxsim.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// Call box simulators on pseudo-terminals fed to a station a socket at a
// time, as a technician would: `lanes` sockets, each taking its next box
// once the last one ended and was pulled out. Owns the simulators and the
// port list the station reads (discovery()).
class BoxFeeder
{
public:
    // One simulator per serial; `lineRate` > 0 paces each as a serial line.
    BoxFeeder(const QStringList &serials, int lanes, int lineRate = 0);
    bool started() const { return m_started; }
    CallboxSim &sim(int box) { return *m_sims.at(size_t(box)); }
    PortDiscovery discovery();
    // Watches `station` and plugs the first box into every socket; `ended`
    // is called for each box's line, and once every box has ended, `done`.
    void feed(ProvisioningStation &station, std::function<void(const ProvisionReport::Line &)> ended,
              std::function<void()> done);

private:
    void plug(const QString &socket);

    std::vector<std::unique_ptr<CallboxSim>> m_sims;
    QStringList m_serials;
    QList<SerialPortEntry> m_ports;
    QHash<QString, QList<int>> m_queue; // socket -> the boxes still to come there
    QHash<QString, QString> m_socketOf; // serial -> its socket
    QSet<QString> m_emptied;            // sockets whose box ended and was pulled out
    int m_ended = 0;
    bool m_started = true;
};
