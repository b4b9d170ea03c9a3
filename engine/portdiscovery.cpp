/*
 * Picks the call box out of a port list that comes from the injected lister or, without one, from
 * the system. Nothing is cached: each query enumerates again, so two calls in a row may disagree,
 * and scan() is the way to get both answers from one listing.
 */
#include "engine/portdiscovery.h"

#include "protocol/seriallink.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

PortDiscovery::PortDiscovery(PortLister lister) : m_lister(std::move(lister)) {}

QList<SerialPortEntry> PortDiscovery::ports() const
{
    return m_lister ? m_lister() : systemSerialPorts();
}

PortDiscovery::Scan PortDiscovery::scan() const
{
    Scan scan;
    const QList<SerialPortEntry> all = ports();
    // There is no break on a match: with call boxes listed on ttyACM0 and then ttyACM1, ttyACM1 is
    // kept.
    for (const SerialPortEntry &port : all) {
        scan.portNames.append(port.portName);
        if (port.isCallBox())
            scan.callBoxPort = port.portName;
    }
    return scan;
}

QString PortDiscovery::callBoxPort() const
{
    return scan().callBoxPort;
}

bool PortDiscovery::callBoxPresent() const
{
    const QList<SerialPortEntry> all = ports();
    return std::any_of(all.cbegin(), all.cend(), [](const SerialPortEntry &port) { return port.isCallBox(); });
}

qint64 PortDiscovery::msSinceAppeared(const QString &portName)
{
    const QString path = portDevicePath(portName);
    if (path.isEmpty())
        return -1;
    // The device file's status changes when the port appears and when its
    // access is granted to the user.
    const QDateTime changed = QFileInfo(path).metadataChangeTime();
    if (!changed.isValid())
        return -1;
    // A clock set back after the change would give a negative age, which could be mistaken for the
    // -1 above.
    return qMax(qint64(0), changed.msecsTo(QDateTime::currentDateTime()));
}
