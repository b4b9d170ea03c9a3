#include "demo/democallbox.h"

#ifdef VR520X_DEMO
#include "sim/callboxsim.h"
#endif

#include <QDebug>

DemoCallBox::DemoCallBox()
{
#ifdef VR520X_DEMO
    m_sim = new CallboxSim;
    // It serves for the whole run: the traffic is not kept, or it would grow
    // with every transfer.
    m_sim->setTrafficKept(false);
#endif
}

DemoCallBox::~DemoCallBox()
{
#ifdef VR520X_DEMO
    delete m_sim;
#endif
}

bool DemoCallBox::available()
{
#ifdef VR520X_DEMO
    return true;
#else
    return false;
#endif
}

bool DemoCallBox::addFault(const QString &text)
{
#ifdef VR520X_DEMO
    CallboxSim::Fault fault;
    if (!CallboxSim::parseFault(text, &fault))
        return false;
    m_sim->addFault(fault);
    return true;
#else
    Q_UNUSED(text)
    return false;
#endif
}

QStringList DemoCallBox::faultActions()
{
#ifdef VR520X_DEMO
    return CallboxSim::faultActionNames();
#else
    return QStringList();
#endif
}

bool DemoCallBox::start()
{
#ifdef VR520X_DEMO
    if (m_started || !m_sim->start())
        return false;
    m_started = true;
    qInfo() << "demo mode: simulated call box on" << m_sim->portName();
    return true;
#else
    return false;
#endif
}

QString DemoCallBox::portName() const
{
#ifdef VR520X_DEMO
    return m_sim->portName();
#else
    return QString();
#endif
}

PortLister DemoCallBox::portLister() const
{
#ifdef VR520X_DEMO
    CallboxSim *sim = m_sim;
    const QString name = sim->portName();
    // The real ports first, then the simulated call box; it stays listed
    // until a fault drops its link, which then looks like a pulled cable.
    return [sim, name] {
        QList<SerialPortEntry> ports = systemSerialPorts();
        if (!sim->linkDropped())
            ports.append(SerialPortEntry::callBox(name));
        return ports;
    };
#else
    return PortLister();
#endif
}
