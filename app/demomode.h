#pragma once

#include "demo/democallbox.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class CallboxSim;
class QLabel;
class QMainWindow;
class QWidget;

// Demo mode: the tool works against the call box simulator, served on a
// pseudo-terminal in this process for as long as the object lives. Its port
// lister lists the simulator as one more serial port, with the call box's USB
// identifiers, so "Auto Select Com" finds it and the presence check sees it.
// It keeps what it receives, so a read after a deploy shows the deployed
// settings. Built only where pseudo-terminals exist; elsewhere available()
// is false and nothing starts.
class DemoMode : public QObject
{
    Q_OBJECT

public:
    explicit DemoMode(QObject *parent = nullptr);
    ~DemoMode() override; // the system's port list comes back, the simulator stops

    // Whether this build carries the simulator.
    static bool available();

    // Adds a misbehaviour of the simulated call box, written
    // TYPE:NTH:ACTION[:VALUE] as callbox-sim's --fault. False when the text
    // is none.
    bool addFault(const QString &text);
    // The ACTION words addFault() takes; none without the simulator.
    static QStringList faultActions();

    // Opens the pseudo-terminal and starts serving. False when that cannot
    // be done.
    bool start();
    // The system's ports with the simulated call box after them, for as long
    // as its link is up. Hand it to whatever lists ports; it must not outlive
    // this object.
    PortLister portLister() const;
    QString portName() const;
    // The simulated call box itself, or nullptr when the build has none.
    CallboxSim *simulator() const { return m_callBox.simulator(); }

    // Marks the window as a demo: " (demo)" after its title and a line in its
    // status bar. Both stay when the interface changes language.
    void showIn(QMainWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyTexts();

    DemoCallBox m_callBox;
    QPointer<QWidget> m_window; // a QWidget: events still come while the window is being destroyed
    QPointer<QLabel> m_statusLabel;
    QString m_titleSuffix; // as last added to the window title
};
