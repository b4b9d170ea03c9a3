#pragma once

#include <QMetaType>
#include <QString>

// How one transfer with the call box ended. Every transfer has exactly one.
struct TransferOutcome {
    enum class Status {
        Succeeded,
        Failed,        // `text` is the fixed failure text, `cause` says what to fix
        Cancelled,     // stopped on request (the window closed); nothing more is told
        DeviceRemoved, // the call box went away during the transfer
    };
    enum class Cause {
        None,
        Link,         // the call box did not answer as it should: cable, call box
        PortOpen,     // the port could not be opened: no such port, or it went away
        File,         // the file to send could not be opened or is no regular file
        FileEmpty,    // the file to send is a regular file with nothing in it
        FileTooLarge, // the software image does not fit into the announcement
        PortBusy,     // another program holds the port
        Busy,         // another transfer is still running
        PortPermission, // the user may not use the port
        Refused,      // the call box answered, and refused what was sent (NACK)
    };

    Status status = Status::Succeeded;
    Cause cause = Cause::None;
    QString text;
    QString port; // the port of a transfer that failed on it
    // PortOpen: there is no port of that name at all.
    bool portMissing = false;
    // The link failed because the port reported an error (for example the
    // device went away), not because of what the call box sent.
    bool portLost = false;

    bool ok() const { return status == Status::Succeeded; }

    static TransferOutcome success() { return TransferOutcome(); }
    static TransferOutcome failure(const QString &text, Cause cause, bool portLost = false)
    {
        TransferOutcome outcome;
        outcome.status = Status::Failed;
        outcome.cause = cause;
        outcome.text = text;
        outcome.portLost = portLost;
        return outcome;
    }
};

Q_DECLARE_METATYPE(TransferOutcome)
