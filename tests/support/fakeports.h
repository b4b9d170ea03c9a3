#pragma once

#include "app/portlister.h"

// Serial ports as the enumeration seam hands them to the window.
SerialPortEntry fakePort(const QString &name, quint16 vid, quint16 pid, bool hasIds = true);
SerialPortEntry callBoxPort(const QString &name); // 0x0483 / 0x5710
SerialPortEntry builtInPort(const QString &name); // no USB identifiers
