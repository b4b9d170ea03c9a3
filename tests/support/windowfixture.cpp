#include "windowfixture.h"

#include "app/enginecontroller.h"
#include "app/toolssettings.h"
#include "config/page/configurecallbox.h"
#include "findchild.h"
#include "ui/home.h"
#include "ui/snackbar.h"
#include "ui/updated.h"
#include "ui/updating.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace {
template <typename T>
T *only(QWidget &parent, const char *type)
{
    // Takes the first descendant of this type and doesn't check for a second; qFatal aborts on
    // none, so callers dereference the result unchecked.
    T *widget = parent.findChild<T *>();
    if (!widget)
        qFatal("no %s", type);
    return widget;
}
} // namespace

ToolSeams seamsOver(FakePorts &ports, const TimeLimits &limits)
{
    ToolSeams seams;
    seams.ports = ports.lister();
    seams.timeLimits = limits;
    return seams;
}

WindowFixture::WindowFixture() : m_sim(std::make_unique<CallboxSim>()), m_modals(std::make_unique<ModalCloser>())
{
    limits.idleTimeoutMs = kIdleTimeoutMs;
    limits.frameDeadlineMs = kFrameDeadlineMs;
}

WindowFixture::~WindowFixture()
{
    // Window first, simulator last, whatever order the members are declared in.
    m_window.reset();
    m_modals.reset();
    m_sim.reset();
}

bool WindowFixture::start()
{
    // A simulator that already has a port is kept, so start() also works after closeWindow().
    if (m_sim->portName().isEmpty() && !m_sim->start())
        return false;
    plugIn();
    open();
    return true;
}

void WindowFixture::open(const ToolSeams &seams)
{
    // Without this reset the new window would be built while the old one still existed.
    m_window.reset();
    m_window = std::make_unique<ProgrammingTool>(seams);
}

void WindowFixture::open()
{
    ToolSeams seams = seamsOver(m_ports, limits);
    seams.dialogs = dialogs;
    seams.labelPrinter = labelPrinter;
    seams.portEvents = portEvents;
    open(seams);
}

void WindowFixture::closeWindow()
{
    m_window.reset();
}

void WindowFixture::plugIn()
{
    m_ports.ports = {callBoxPort(m_sim->portName())};
}

void WindowFixture::unplug()
{
    m_ports.ports.clear();
}

void WindowFixture::setModalAction(ModalCloser::Action action)
{
    m_modals = std::make_unique<ModalCloser>(std::move(action));
}

EngineController &WindowFixture::engine()
{
    return *only<EngineController>(*m_window, "EngineController");
}

CallboxSession &WindowFixture::session()
{
    return *engine().session();
}

QStackedWidget *WindowFixture::pages()
{
    return child<QStackedWidget>(*m_window, "PageWidget");
}

int WindowFixture::currentPage()
{
    return pages()->currentIndex();
}

QWidget *WindowFixture::page(int index)
{
    // Null when the index is out of range.
    return pages()->widget(index);
}

Home *WindowFixture::home()
{
    return only<Home>(*m_window, "Home");
}

ConfigureCallbox *WindowFixture::configure()
{
    return only<ConfigureCallbox>(*m_window, "ConfigureCallbox");
}

ToolsSettings *WindowFixture::toolsSettings()
{
    return only<ToolsSettings>(*m_window, "ToolsSettings");
}

SnackBar *WindowFixture::snackBar()
{
    return only<SnackBar>(*m_window, "SnackBar");
}

Updating *WindowFixture::updating(const char *name)
{
    return child<Updating>(*m_window, name);
}

Updated *WindowFixture::updated(const char *name)
{
    return child<Updated>(*m_window, name);
}

QTimer *WindowFixture::timer(const char *name)
{
    QTimer *found = m_window->findChild<QTimer *>(QLatin1String(name));
    if (!found)
        qFatal("no timer %s", name);
    return found;
}

QLabel *WindowFixture::label(const char *name)
{
    return child<QLabel>(*m_window, name);
}

bool WindowFixture::waitForJobEnd(int ms)
{
    // True at once if no job has begun, so start the job first.
    return QTest::qWaitFor([this] { return !session().isRunning(); }, ms);
}
