// Port discovery and call box presence, as the window shows them; the
// presence reaction does the work.
#include "app/programmingtool.h"
#include "app/enginecontroller.h"
#include "app/portchoice.h"
#include "app/presencereaction.h"
#include "engine/callboxsession.h"
#include "ui/home.h"

void ProgrammingTool::refreshPort()
{
    m_autoPortName = PortChoice::refresh(m_engine->session()->discovery(), m_home);
}

void ProgrammingTool::setSerialPort(QString portName)
{
    m_portName = PortChoice::resolve(this, m_home, portName, m_autoPortName, &m_noPortWarned);
    // A call box just plugged in may be refused or probed for a while.
    if (m_home->isAutoPortSelected() && !m_portName.isEmpty()) {
        const qint64 ago = PortDiscovery::msSinceAppeared(m_portName);
        if (ago >= 0)
            m_engine->session()->portAppeared(m_portName, ago);
    }
}

void ProgrammingTool::checkTargetDevice()
{
    m_presence->check();
}

void ProgrammingTool::onTargetDeviceRemoved()
{
    m_presence->react(m_engine->transferRunning());
}
