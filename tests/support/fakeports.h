#pragma once

#include "engine/portlister.h"

// Serial ports as the enumeration seam hands them to the window.
SerialPortEntry fakePort(const QString &name, quint16 vid, quint16 pid, bool hasIds = true);
SerialPortEntry callBoxPort(const QString &name); // with the call box's USB identifiers
SerialPortEntry builtInPort(const QString &name); // no USB identifiers
