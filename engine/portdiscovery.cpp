#include "engine/portdiscovery.h"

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
