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
    // Where the port sits, when the system tells: on Linux the USB path
    // ("1-1.3"), the one /dev/serial/by-path is named by; else empty.
    QString position;

    // The position, or the port name where the system gives none: what a
    // provisioning lane is known by.
    QString place() const { return position.isEmpty() ? portName : position; }
    // Listed with the call box's USB identifiers.
    bool isCallBox() const;
    // A port listed with the call box's USB identifiers.
    static SerialPortEntry callBox(const QString &portName);
};

// Port enumeration, handed to whoever lists ports. An empty function stands
// for the system's list; tests and demo mode hand in their own, because
// pseudo-terminals are never enumerated.
using PortLister = std::function<QList<SerialPortEntry>()>;

// The system's list (QSerialPortInfo).
QList<SerialPortEntry> systemSerialPorts();
// The USB path of the port at `systemLocation` (a /dev path): "1-1.3" for
// a port on port 3 of the hub on port 1 of bus 1. Empty where the system
// does not tell (any system but Linux, a port not on USB).
QString usbPosition(const QString &systemLocation);
// The USB path in `devicePath`, where a tty's /sys device link leads: its
// USB interface (".../1-1.3/1-1.3:1.0") or a folder just below one. Empty
// for a device not on USB.
QString usbPositionOfDevice(const QString &devicePath);
