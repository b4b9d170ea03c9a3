#include "engine/portlister.h"

#include "engine/usbids.h"

#include <QSerialPortInfo>

bool SerialPortEntry::isCallBox() const
{
    return hasVendorIdentifier && hasProductIdentifier && vendorIdentifier == CallBoxUsb::kVendorId
           && productIdentifier == CallBoxUsb::kProductId;
}

SerialPortEntry SerialPortEntry::callBox(const QString &portName)
{
    SerialPortEntry entry;
    entry.portName = portName;
    entry.hasVendorIdentifier = true;
    entry.hasProductIdentifier = true;
    entry.vendorIdentifier = CallBoxUsb::kVendorId;
    entry.productIdentifier = CallBoxUsb::kProductId;
    return entry;
}

QList<SerialPortEntry> systemSerialPorts()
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
