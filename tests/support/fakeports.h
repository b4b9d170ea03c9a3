#pragma once

#include "engine/portlister.h"

#include <QList>

// Serial ports as the enumeration seam hands them to the window.
SerialPortEntry fakePort(const QString &name, quint16 vid, quint16 pid, bool hasIds = true);
SerialPortEntry callBoxPort(const QString &name); // with the call box's USB identifiers
SerialPortEntry builtInPort(const QString &name); // no USB identifiers

// A port list the test owns: plugging and unplugging is a change of `ports`.
// Hand lister() to whatever lists ports; it reads the list at each
// enumeration and counts them, and must not outlive this object.
struct FakePorts {
    QList<SerialPortEntry> ports;
    int enumerations = 0;

    PortLister lister()
    {
        return [this] {
            ++enumerations;
            return ports;
        };
    }
};
