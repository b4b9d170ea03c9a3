#pragma once

#include "jobs/actionkind.h"
#include "jobs/transferoutcome.h"

#include <QLatin1String>
#include <QStringView>

struct PortAccess;

// The command line's exit codes: part of its interface, never renumbered,
// only added to.
enum class ExitCode {
    Success = 0,
    LinkFailure = 1,
    UsageError = 2,
    NoCallBox = 3,
    FileRefused = 4,
    PortInUse = 5,
    CallBoxRemoved = 6,
    NoPermission = 7,
    Refused = 8,
    SettingsDiffer = 10, // diff, deploy --dry-run: something would change
    Interrupted = 130,
};

// What the end of an action comes down to, for machines (command line
// events and exit codes, provisioning reports) and for people (the fixed
// sentence). Every front end takes it from here. The names are part of
// those formats: never renamed, only added to.
namespace OutcomeCause {

enum class Kind {
    None,          // a success or a cancel
    Link,          // "link": no reply, a frame broken or not the one expected, wrong size
    File,          // "file": a file refused or not written
    PortBusy,      // "port-busy": another program holds the port
    DeviceRemoved, // "device-removed": the call box went away
    NoDevice,      // "no-device": no call box found, or its port can't be opened
    Usage,         // "usage": the command line is wrong
    Permission,    // "permission": the user may not use the port
    Interrupted,   // "interrupted": stopped in the middle (Stop, close, Ctrl-C, a stop signal)
    SameSerial,    // "same-serial": a call box whose serial number another lane holds now
    Refused,       // "refused": the call box answered with a NACK (settings, message or software)
    StationLost,   // "station-lost": the station that had the call box in hand stopped without finishing it
    NameTaken,     // "name-taken": the names list gives a name the record binds to another call box
};

// What an outcome comes down to.
Kind of(const TransferOutcome &outcome);
// The kind's name; empty for None.
QLatin1String name(Kind kind);
// The kind a name stands for, as a report line or an event gives it;
// None for an empty or unknown name.
Kind fromName(QStringView name);
// The command line's exit code for a failure of this kind; Success for None.
ExitCode exitCode(Kind kind);
// The fixed English sentence of a kind that has one whatever the action
// (FailureSentence); nullptr for the others.
const char *sentence(Kind kind);

// All a front end tells of one action's end.
struct Told {
    Kind cause = Kind::None;
    QLatin1String causeName;        // name(cause)
    const char *sentence = nullptr; // the fixed English sentence (FailureSentence); nullptr: nothing to say
    ExitCode exitCode = ExitCode::Success;
};

// A success tells nothing, a cancel nothing but its exit code (an
// interrupted run), an unplug and a failure their cause and sentence.
Told told(Action::Kind action, TransferOutcome::Status status, TransferOutcome::Cause cause);
Told told(Action::Kind action, const TransferOutcome &outcome);
// The same, a refused port told as fits the machine's `access`.
Told told(Action::Kind action, const TransferOutcome &outcome, const PortAccess &access);

} // namespace OutcomeCause
