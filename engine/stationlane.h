#pragma once

#include "engine/provisionreport.h"

#include <QMetaType>
#include <QObject>
#include <QString>

// What one lane of the provisioning station shows: one call box port (known
// by its physical position where the system gives it) and the box in it.
// The station sends a whole copy whenever anything of it changes, so a view
// only ever draws the latest copy.
struct StationLane {
    Q_GADGET

public:
    // A lane's state, and the station's as a whole (the state of its most
    // telling lane): the two share every state but Idle (the station only)
    // and Cancelled (a lane only).
    enum class State {
        Idle,         // the station: not started, or stopped
        Waiting,      // no call box in this lane (or not yet read); the station: in every lane
        Provisioning, // a call box is being provisioned (the station: in any lane)
        Done,         // provisioned: waiting for it to go
        Failed,       // failed: waiting for it to go
        Ignored,      // retrying, and this box did not fail before: waiting for it to go
        Cancelled,    // a lane stopped in the middle (Stop, close, interrupt)
    };
    Q_ENUM(State)

    // How a state is told: on a lane's tile, alone or with its detail (%1:
    // a failed box's sentence, or the step a stopped box stopped at); as the
    // verdict a tile shows large (OK, FAILED, STOPPED); or as a lane's line
    // on the command line (%1: the box; %2: a failed box's sentence). The
    // window translates the words in context kWordsContext; the command line
    // shows them as they are.
    enum class Telling { Tile, TileDetail, Verdict, Line };
    static constexpr const char *kWordsContext = "StationLane";
    // The words of `state`, in English; empty where that telling has none
    // (a box in hand is told by its step).
    static const char *words(State state, Telling telling);

    // The label of a box that ended ok, where the profile asks for labels:
    // none (no labels, or the box did not end ok), being made, made, or not
    // made (the box stays ok all the same).
    enum class Label { None, Printing, Ok, Failed };
    Q_ENUM(Label)
    // "none", "printing", "ok", "failed": as the command line tells it.
    static QString labelName(Label label);

    int lane = 0;           // 1, 2, …: the tile's number, kept for the run
    QString position;       // what the user reads: USB path ("1-1.3") or port name
    QString port;           // the port now in the lane, empty when none
    State state = State::Waiting;
    // How the last box in this lane ended (Done, Failed or Cancelled), kept
    // with its serial, name, line and message after it is unplugged until
    // the next box arrives; Waiting while there was none.
    State result = State::Waiting;
    // What the lane shows: its state, or its last box's result while that
    // box is kept in view after it was unplugged.
    State shown() const { return state == State::Waiting && result != State::Waiting ? result : state; }
    QString serial;         // the box in the lane, once read
    QString name;           // the name it gets or got; empty before its settings step
    QString step;           // "read", "backup", "messages", "settings", "software"; empty when idle
    int percent = 0;        // of that step
    int secondsLeft = -1;   // of that step, -1 while unknown
    qint64 boxMs = 0;       // time on this box so far (or in all, once ended)
    ProvisionReport::Line line; // the box's report line, once written
    QString message;        // failure sentence in English (translate in context "FailureSentence"), empty on success
    Label label = Label::None;
    QString labelReason;    // why the label was not made, in a sentence; empty otherwise
    QString labelCause;     // its cause, as LabelOutcome::causeName() gives it; empty otherwise
};

Q_DECLARE_METATYPE(StationLane)
