#pragma once

#include "engine/portlister.h"

#include <QStringList>

// Finds the call box among the serial ports by its USB identifiers.
class PortDiscovery
{
public:
    // An empty lister lists the system's ports.
    explicit PortDiscovery(PortLister lister = PortLister());

    struct Scan {
        QStringList portNames; // every port, in the system's order
        QString callBoxPort;   // the one "Auto Select Com" takes; empty when no call box is listed
    };
    // One enumeration: every port, and the call box's.
    Scan scan() const;
    // The port "Auto Select Com" takes (the last call box listed); empty when none.
    QString callBoxPort() const;
    bool callBoxPresent() const;

    QList<SerialPortEntry> ports() const;

    // How long ago the port appeared, as far as the system tells (its device
    // file was made or given to the user then); -1 where it can't tell.
    static qint64 msSinceAppeared(const QString &portName);

private:
    PortLister m_lister;
};
