// Port discovery and call box presence, as the window shows them; the
// presence reaction does the work.
#include "app/programmingtool.h"
#include "app/presencereaction.h"
#include "engine/callboxsession.h"
#include "ui/home.h"
#include "ui_programmingtool.h"

#include <QMessageBox>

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
        if (!m_autoPortName.isEmpty()) {
            m_portName = m_autoPortName;
            // A call box just plugged in may be refused or probed for a while.
            const qint64 ago = PortDiscovery::msSinceAppeared(m_portName);
            if (ago >= 0)
                m_session->portAppeared(m_portName, ago);
        } else {
            m_noPortWarned = true;
            QMessageBox::warning(this, tr("Warning"), tr("No Available COM Port"), QMessageBox::Ok);
        }
    }
}

void ProgrammingTool::checkTargetDevice()
{
    m_presence->check();
}

void ProgrammingTool::onTargetDeviceRemoved()
{
    m_presence->react(m_session->isRunning());
}
