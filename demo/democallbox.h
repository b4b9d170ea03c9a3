#pragma once

#include "engine/portlister.h"

#include <QString>
#include <QStringList>

class CallboxSim;

// The call box simulator served on a pseudo-terminal in this process, for as
// long as the object lives, and listed as one more serial port with the call
// box's USB identifiers, so that automatic port choice and presence checks
// find it. It keeps what it receives, so a read after a deploy shows the
// deployed settings. Built only where pseudo-terminals exist; elsewhere
// available() is false and nothing starts.
class DemoCallBox
{
public:
    DemoCallBox();
    ~DemoCallBox(); // the simulator stops
    DemoCallBox(const DemoCallBox &) = delete;
    DemoCallBox &operator=(const DemoCallBox &) = delete;

    // Whether this build carries the simulator.
    static bool available();

    // Adds a misbehaviour of the simulated call box, written
    // TYPE:NTH:ACTION[:VALUE] as callbox-sim's --fault. False when the text
    // is none.
    bool addFault(const QString &text);
    // The ACTION words a fault may name; empty where the build has no simulator.
    static QStringList faultActions();

    // Opens the pseudo-terminal and starts serving. False when that cannot
    // be done.
    bool start();
    QString portName() const;
    // The system's ports with the simulated call box after them, for as long
    // as its link is up. It must not outlive this object.
    PortLister portLister() const;
    // The simulated call box itself, or nullptr when the build has none.
    CallboxSim *simulator() const { return m_sim; }

private:
    CallboxSim *m_sim = nullptr;
    bool m_started = false;
};
