#pragma once

#include "jobs/actionkind.h"
#include "jobs/transferoutcome.h"

#include <QString>

// The fixed sentences that tell people how an action ended and what to do
// about it, in one place for the window, the command line and the station.
// Written in English; a front end shows them translated in the context
// kContext (translated()).
// What the machine does about access to the call box port: a port the
// user may not use is told with what to do on this machine.
struct PortAccess {
    // The tool's rule is installed: the user at the seat and the group
    // dialout may use the port.
    bool ruleInstalled = false;

    // As the running program finds its install (InstallPlaces).
    static PortAccess ofThisProgram();
};

namespace FailureSentence {

extern const char *const kContext;

// The call box went away during an action.
extern const char *const kUnplugged;
// The station stopped in the middle of a call box (Stop, close, interrupt).
extern const char *const kInterrupted;
// What the command line adds to kUnplugged: it has no Home page to go back to.
extern const char *const kConnectAgain;
// A deploy would change nothing: the call box holds these settings already.
extern const char *const kAlreadyHeld;
// No call box was found to act on.
extern const char *const kNoCallBox;
// A call box left in the middle by a station that is gone.
extern const char *const kStationLost;
// A names list's name that the record binds to another call box.
extern const char *const kNameTaken;

// What to do about a failed action, by the action and the cause.
const char *of(Action::Kind kind, TransferOutcome::Cause cause);
// The same for a whole outcome: a port that does not exist, or that the
// user may not use (told as fits `access`), has a sentence of its own.
const char *sentenceOf(Action::Kind kind, const TransferOutcome &outcome, const PortAccess &access);
// One of these sentences in the interface language.
QString translated(const char *sentence);
// The sentence told for an action's end (as OutcomeCause::told() gives
// it), with the port filled in where it names one: in English, and in the
// interface language. Empty when there is nothing to tell.
QString of(Action::Kind kind, const TransferOutcome &outcome);
QString translated(Action::Kind kind, const TransferOutcome &outcome);
QString of(Action::Kind kind, const TransferOutcome &outcome, const PortAccess &access);
QString translated(Action::Kind kind, const TransferOutcome &outcome, const PortAccess &access);

} // namespace FailureSentence
