#pragma once

#include <QList>
#include <QString>

#include <functional>

// One serial port as enumeration reports it.
struct SerialPortEntry {
    QString portName;
    bool hasVendorIdentifier = false;
    bool hasProductIdentifier = false;
    quint16 vendorIdentifier = 0;
    quint16 productIdentifier = 0;
};

// Port enumeration. By default the system's list (QSerialPortInfo); tests put
// their own list in its place, because pseudo-terminals are never enumerated.
namespace PortLister {
using Function = std::function<QList<SerialPortEntry>()>;
QList<SerialPortEntry> availablePorts();
QList<SerialPortEntry> systemPorts(); // the system's list, whatever the override
void setOverride(Function lister); // an empty function restores the system list
}
