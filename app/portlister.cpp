/*
 * Lists serial ports through one replaceable function kept for the whole process: a stored
 * override answers when there is one, otherwise Qt's port list is copied into plain entries.
 */
#include "app/portlister.h"

#include <QSerialPortInfo>

namespace {
PortLister::Function &overrideLister()
{
    // Built on first use, so setOverride() works even when called while other static objects are
    // being initialized.
    static PortLister::Function lister;
    return lister;
}
}

QList<SerialPortEntry> PortLister::availablePorts()
{
    if (overrideLister())
        return overrideLister()();
    return systemPorts();
}

QList<SerialPortEntry> PortLister::systemPorts()
{
    QList<SerialPortEntry> ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        SerialPortEntry entry;
        entry.portName = info.portName();
        entry.hasVendorIdentifier = info.hasVendorIdentifier();
        entry.hasProductIdentifier = info.hasProductIdentifier();
        entry.vendorIdentifier = info.vendorIdentifier();
        entry.productIdentifier = info.productIdentifier();
        ports.append(entry);
    }
    return ports;
}

void PortLister::setOverride(Function lister)
{
    overrideLister() = std::move(lister);
}
