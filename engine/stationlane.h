#pragma once

#include "engine/provisionreport.h"

#include <QMetaType>
#include <QString>

// What one lane of the provisioning station shows: one call box port (known
// by its physical position where the system gives it) and the box in it.
// The station sends a whole copy whenever anything of it changes, so a view
// only ever draws the latest copy.
struct StationLane {
    enum class State {
        Waiting,      // no call box in this lane (or not yet read)
        Provisioning, // a call box is being provisioned
        Done,         // provisioned: waiting for it to go
        Failed,       // failed: waiting for it to go
        Ignored,      // retrying, and this box did not fail before: waiting for it to go
        Cancelled,    // stopped in the middle (Stop, close, interrupt)
    };

    int lane = 0;           // 1, 2, …: the tile's number, kept for the run
    QString position;       // what the user reads: USB path ("1-1.3") or port name
    QString port;           // the port now in the lane, empty when none
    State state = State::Waiting;
    QString serial;         // the box in the lane, once read
    QString name;           // the name it gets or got; empty before its settings step
    QString step;           // "read", "backup", "messages", "settings", "software"; empty when idle
    int percent = 0;        // of that step
    int secondsLeft = -1;   // of that step, -1 while unknown
    qint64 boxMs = 0;       // time on this box so far (or in all, once ended)
    ProvisionReport::Line line; // the box's report line, once written
    QString message;        // failure sentence in English (translate in context "FailureSentence"), empty on success
};

Q_DECLARE_METATYPE(StationLane)
