// Port discovery and call box presence.
#include "app/portlister.h"
#include "app/programmingtool.h"
#include "ui/home.h"
#include "ui_programmingtool.h"

#include <QDebug>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

namespace {
constexpr quint16 CALL_BOX_USB_VID = 0x0483;
constexpr quint16 CALL_BOX_USB_PID = 0x5710;

bool isCallBox(const SerialPortEntry &port)
{
    return port.hasVendorIdentifier && port.hasProductIdentifier
           && port.vendorIdentifier == CALL_BOX_USB_VID && port.productIdentifier == CALL_BOX_USB_PID;
}
}

void ProgrammingTool::refreshPort()
{
    m_autoPortName.clear();
    QStringList names;
    const QList<SerialPortEntry> ports = PortLister::availablePorts();
    for (const SerialPortEntry &port : ports) {
        names.append(port.portName);
        if (isCallBox(port))
            m_autoPortName = port.portName;
    }
    m_home->setPortList(names);
}

void ProgrammingTool::setSerialPort(QString portName)
{
    m_portName = portName;
    // The automatic entry is known by its place at the top of the Home list: its
    // text is in whatever language the list was filled in, which after a failed
    // language load is not the language tr() answers in.
    if (m_home->isAutoPortSelected()) {
        if (!m_autoPortName.isEmpty())
            m_portName = m_autoPortName;
        else {
            m_noPortWarned = true;
            QMessageBox::warning(this, tr("Warning"), tr("No Available COM Port"), QMessageBox::Ok);
        }
    }
}

bool ProgrammingTool::callBoxConnected() const
{
    const QList<SerialPortEntry> ports = PortLister::availablePorts();
    return std::any_of(ports.cbegin(), ports.cend(), isCallBox);
}

void ProgrammingTool::checkTargetDevice()
{
    if (callBoxConnected())
        return;
    qInfo() << "[监控] 目标设备已拔出！";
    onTargetDeviceRemoved();
}

void ProgrammingTool::onTargetDeviceRemoved()
{
    reportUnplug(m_runner->isRunning());
}
