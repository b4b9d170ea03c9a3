// Port discovery and call box presence, as the window shows them.
#include "app/programmingtool.h"
#include "config/configurecallbox.h"
#include "ui/home.h"
#include "ui_programmingtool.h"

#include <QDebug>
#include <QMessageBox>
#include <QTimer>

void ProgrammingTool::refreshPort()
{
    const PortDiscovery::Scan scan = m_session->discovery().scan();
    m_autoPortName = scan.callBoxPort;
    m_home->setPortList(scan.portNames);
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
    return m_session->discovery().callBoxPresent();
}

void ProgrammingTool::checkTargetDevice()
{
    if (callBoxConnected())
        return;
    if (m_session->isRunning()) {
        // The transfer's own outcome comes first: a job that still succeeds
        // is told as a success, and the next check reports the removal.
        m_session->deviceRemoved();
        return;
    }
    qInfo() << "[监控] 目标设备已拔出！";
    onTargetDeviceRemoved();
}

void ProgrammingTool::onTargetDeviceRemoved()
{
    reportUnplug(m_session->isRunning());
}
