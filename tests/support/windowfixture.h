#pragma once

#include "app/programmingtool.h"
#include "fakeports.h"
#include "modalcloser.h"
#include "sim/callboxsim.h"

#include <QString>

#include <memory>

class ConfigureCallbox;
class EngineController;
class Home;
class QLabel;
class QStackedWidget;
class QTimer;
class SnackBar;
class ToolsSettings;
class Updated;
class Updating;

// Seams whose port list is `ports`, with these serial time limits.
ToolSeams seamsOver(FakePorts &ports, const TimeLimits &limits = TimeLimits());

// The real window, offscreen, against the call box simulator over a
// pseudo-terminal: the simulator, a port list the test owns, the window with
// short serial time limits, and a closer of modal boxes. Configure sim()
// (and limits) before start(). Everything goes when the fixture goes, the
// window first.
class WindowFixture
{
public:
    static constexpr int kIdleTimeoutMs = 400;    // shortened: no byte for this long ends a read
    static constexpr int kFrameDeadlineMs = 1200; // shortened: a frame's bytes all there by then
    static constexpr int kJobWaitMs = 10000;      // upper bound for a whole job in a test

    WindowFixture();
    ~WindowFixture();
    WindowFixture(const WindowFixture &) = delete;
    WindowFixture &operator=(const WindowFixture &) = delete;

    // The limits the window is opened with.
    TimeLimits limits;
    // The file dialogs the window's pages ask through (the standard ones when
    // null); they must outlive the window.
    FileDialogs *dialogs = nullptr;
    // What makes the station's labels (the label program when null); it must outlive the window.
    LabelPrinter *labelPrinter = nullptr;
    // The system's port events as the window gets them (none when null); they must outlive the window.
    PortEvents *portEvents = nullptr;

    // Starts the simulator, lists it as the call box and opens the window.
    bool start();
    // Opens the window with these seams instead (demo mode hands in its own
    // lister); any window before goes.
    void open(const ToolSeams &seams);
    // The window over the test's port list, with `limits`, `dialogs` and `labelPrinter`.
    void open();
    void closeWindow();

    // The simulator's port listed alone, with the call box's identifiers.
    void plugIn();
    // No port listed any more (the simulator still answers).
    void unplug();

    CallboxSim &sim() { return *m_sim; }
    FakePorts &ports() { return m_ports; }
    ProgrammingTool &window() { return *m_window; }
    bool hasWindow() const { return m_window != nullptr; }
    // The window's owner of the engine, and its session.
    EngineController &engine();
    CallboxSession &session();
    ModalCloser &modals() { return *m_modals; }
    // Replaces the modal closer by one with this action.
    void setModalAction(ModalCloser::Action action);

    // The page stack and its pages, by their place and by their names.
    QStackedWidget *pages();
    int currentPage();
    QWidget *page(int index);
    Home *home();
    ConfigureCallbox *configure();
    ToolsSettings *toolsSettings();
    SnackBar *snackBar();
    Updating *updating(const char *name); // "updatingSoft", "updatingCfg"
    Updated *updated(const char *name);   // "updatedSoft", "updatedCfg"
    QTimer *timer(const char *name);      // "softUpdatedTimer", "cfgDeployedTimer", "deviceCheckTimer"
    QLabel *label(const char *name);      // "TitleLabel", "PathLabel", ...

    // Until no transfer runs.
    bool waitForJobEnd(int ms = kJobWaitMs);

private:
    FakePorts m_ports;
    std::unique_ptr<CallboxSim> m_sim;
    std::unique_ptr<ModalCloser> m_modals;
    std::unique_ptr<ProgrammingTool> m_window;
};
