#include "app/demomode.h"

#include "app/portlister.h"
#include "ui/style.h"

#ifdef VR520X_DEMO
#include "callboxsim.h"
#endif

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace {
constexpr quint16 kCallBoxVid = 0x0483;
constexpr quint16 kCallBoxPid = 0x5710;
}

DemoMode::DemoMode(QObject *parent) : QObject(parent)
{
#ifdef VR520X_DEMO
    m_sim = new CallboxSim;
    // It serves for the whole run: the traffic is not kept, or it would grow
    // with every transfer.
    m_sim->setTrafficKept(false);
#endif
}

DemoMode::~DemoMode()
{
    if (m_listed)
        PortLister::setOverride(PortLister::Function());
#ifdef VR520X_DEMO
    delete m_sim;
#endif
}

bool DemoMode::available()
{
#ifdef VR520X_DEMO
    return true;
#else
    return false;
#endif
}

bool DemoMode::addFault(const QString &text)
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

QStringList DemoMode::faultActions()
{
#ifdef VR520X_DEMO
    return CallboxSim::faultActionNames();
#else
    return QStringList();
#endif
}

bool DemoMode::start()
{
#ifdef VR520X_DEMO
    if (m_listed || !m_sim->start())
        return false;
    CallboxSim *sim = m_sim;
    const QString name = sim->portName();
    // The real ports first, then the simulated call box; it stays listed
    // until a fault drops its link, which then looks like a pulled cable.
    PortLister::setOverride([sim, name] {
        QList<SerialPortEntry> ports = PortLister::systemPorts();
        if (!sim->linkDropped()) {
            SerialPortEntry entry;
            entry.portName = name;
            entry.hasVendorIdentifier = true;
            entry.hasProductIdentifier = true;
            entry.vendorIdentifier = kCallBoxVid;
            entry.productIdentifier = kCallBoxPid;
            ports.append(entry);
        }
        return ports;
    });
    m_listed = true;
    qInfo() << "demo mode: simulated call box on" << name;
    return true;
#else
    return false;
#endif
}

QString DemoMode::portName() const
{
#ifdef VR520X_DEMO
    return m_sim->portName();
#else
    return QString();
#endif
}

void DemoMode::showIn(QMainWindow *window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    m_titleSuffix.clear();
    if (!window)
        return;
    m_statusLabel = new QLabel(window);
    m_statusLabel->setObjectName(QStringLiteral("DemoStatusLabel"));
    m_statusLabel->setFont(Style::fontForRole(QStringLiteral("body")));
    window->statusBar()->addWidget(m_statusLabel, 1);
    window->installEventFilter(this);
    applyTexts();
}

bool DemoMode::eventFilter(QObject *watched, QEvent *event)
{
    // A language change sets the form's texts again, the title among them;
    // the event reaches the window after that.
    if (event->type() == QEvent::LanguageChange && watched == m_window)
        applyTexts();
    return QObject::eventFilter(watched, event);
}

void DemoMode::applyTexts()
{
    if (!m_window)
        return;
    QString title = m_window->windowTitle();
    if (!m_titleSuffix.isEmpty() && title.endsWith(m_titleSuffix))
        title.chop(m_titleSuffix.size());
    m_titleSuffix = tr(" (demo)");
    m_window->setWindowTitle(title + m_titleSuffix);
    if (m_statusLabel)
        m_statusLabel->setText(tr("Demo mode: the call box is simulated on %1. No real call box is involved.")
                                   .arg(portName()));
}
