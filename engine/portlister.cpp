/*
 * Copies the system's serial ports into plain entries and adds the USB position of each. The
 * position is read from the sysfs path behind the port's device link, so it stays with the socket
 * even if the port name changes. Entries are snapshots and do not follow later plugging.
 */
#include "engine/portlister.h"

#include "engine/usbids.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>

bool SerialPortEntry::isCallBox() const
{
    // The flags are checked too, because an identifier that was not reported is just 0.
    return hasVendorIdentifier && hasProductIdentifier && vendorIdentifier == CallBoxUsb::kVendorId
           && productIdentifier == CallBoxUsb::kProductId;
}

SerialPortEntry SerialPortEntry::callBox(const QString &portName)
{
    // The position stays empty, so place() gives the port name for such an entry.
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
        entry.position = usbPosition(info.systemLocation());
        ports.append(entry);
    }
    return ports;
}

QString usbPositionOfDevice(const QString &devicePath)
{
    // Captures the part before the colon: "1-1.3:1.0" gives "1-1.3". The anchors keep a plain
    // device folder such as "1-1.3" from matching.
    static const QRegularExpression usbInterface(QStringLiteral("^(\\d+-[\\d.]+):\\d+\\.\\d+$"));
    const QStringList folders = devicePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The interface, or (a USB serial converter) the folder above its port's own.
    for (int up = 1; up <= 2 && up <= folders.size(); ++up) {
        // For ".../1-1.3:1.0/ttyUSB0" the first pass sees "ttyUSB0" and fails; the second sees the
        // interface.
        const QRegularExpressionMatch match = usbInterface.match(folders.at(folders.size() - up));
        if (match.hasMatch())
            return match.captured(1);
    }
    return QString();
}

QString usbPosition(const QString &systemLocation)
{
#ifdef Q_OS_LINUX
    // /sys/class/tty/ttyACM0/device leads to the USB interface the port
    // belongs to: ".../usb1/1-1/1-1.3/1-1.3:1.0".
    return usbPositionOfDevice(
        QFileInfo(QStringLiteral("/sys/class/tty/%1/device").arg(QFileInfo(systemLocation).fileName())).canonicalFilePath());
#else
    Q_UNUSED(systemLocation)
    return QString();
#endif
}
