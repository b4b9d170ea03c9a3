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
