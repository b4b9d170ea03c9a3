// Port discovery and call box presence, as the window shows them; the
// presence reaction does the work.
#include "app/programmingtool.h"
#include "app/enginecontroller.h"
#include "app/portchoice.h"
#include "app/presencereaction.h"

void ProgrammingTool::refreshPort()
{
    m_autoPortName = PortChoice::refresh(m_engine->session()->discovery(), m_home);
}

void ProgrammingTool::setSerialPort(QString portName)
{
    m_portName = PortChoice::resolve(this, m_home, portName, m_autoPortName, &m_noPortWarned);
}

void ProgrammingTool::checkTargetDevice()
{
    m_presence->check();
}

void ProgrammingTool::onTargetDeviceRemoved()
{
    m_presence->react(m_engine->transferRunning());
}
