/*
 * Builds port entries for tests; callBoxPort() takes its identifiers from SerialPortEntry, so they
 * are not repeated here.
 */
#include "fakeports.h"

SerialPortEntry fakePort(const QString &name, quint16 vid, quint16 pid, bool hasIds)
{
    SerialPortEntry entry;
    entry.portName = name;
    entry.hasVendorIdentifier = hasIds;
    entry.hasProductIdentifier = hasIds;
    // Both ids are stored even when hasIds is false.
    entry.vendorIdentifier = vid;
    entry.productIdentifier = pid;
    return entry;
}

SerialPortEntry callBoxPort(const QString &name)
{
    return SerialPortEntry::callBox(name);
}

SerialPortEntry builtInPort(const QString &name)
{
    return fakePort(name, 0, 0, false);
}
