/*
 * Reduces a transfer's status and cause to one Kind, then looks that Kind up in kRows for its
 * name, exit code and fixed sentence. The told() overloads build on one another: the last decides
 * whether to ask the system about port access, the middle one words a failure to fit that access,
 * and the first fills in cause, name and code. The functions share nothing but the constant table.
 */
#include "engine/outcomecause.h"

#include "engine/failuresentence.h"

namespace OutcomeCause {

namespace {
struct Row {
    Kind kind;
    const char *name;
    ExitCode exitCode;
    const char *sentence = nullptr;
};

// One line per cause.
const Row kRows[] = {
    {Kind::None, "", ExitCode::Success},
    {Kind::Link, "link", ExitCode::LinkFailure},
    {Kind::File, "file", ExitCode::FileRefused},
    {Kind::PortBusy, "port-busy", ExitCode::PortInUse},
    {Kind::DeviceRemoved, "device-removed", ExitCode::CallBoxRemoved},
    {Kind::NoDevice, "no-device", ExitCode::NoCallBox},
    {Kind::Usage, "usage", ExitCode::UsageError},
    {Kind::Permission, "permission", ExitCode::NoPermission},
    {Kind::Interrupted, "interrupted", ExitCode::Interrupted},
    {Kind::SameSerial, "same-serial", ExitCode::LinkFailure},
    {Kind::Refused, "refused", ExitCode::Refused},
    {Kind::StationLost, "station-lost", ExitCode::Interrupted, FailureSentence::kStationLost},
    {Kind::NameTaken, "name-taken", ExitCode::FileRefused, FailureSentence::kNameTaken},
};

// Searches by kind, so the lookup doesn't depend on the order of the rows. Only the fallback uses
// a position: Link has the value 1, which is also the index of its row.
const Row &rowOf(Kind kind)
{
    for (const Row &row : kRows) {
        if (row.kind == kind)
            return row;
    }
    return kRows[int(Kind::Link)]; // not reached: every kind has its row
}
} // namespace

Kind of(const TransferOutcome &outcome)
{
    using Status = TransferOutcome::Status;
    using Cause = TransferOutcome::Cause;
    switch (outcome.status) {
    case Status::Succeeded:
    case Status::Cancelled:
        return Kind::None;
    case Status::DeviceRemoved:
        return Kind::DeviceRemoved;
    case Status::Failed:
        break;
    }
    // The cause counts only for a failed transfer: a cancelled one that carries cause Link has
    // already returned None above.
    switch (outcome.cause) {
    case Cause::PortOpen:
        return Kind::NoDevice;
    case Cause::PortBusy:
        return Kind::PortBusy;
    case Cause::PortPermission:
        return Kind::Permission;
    case Cause::Refused:
        return Kind::Refused;
    case Cause::File:
    case Cause::FileEmpty:
    case Cause::FileTooLarge:
        return Kind::File;
    // A failure that names no cause still counts as a link failure, so it ends with exit code 1
    // and not as a success.
    case Cause::None:
    case Cause::Link:
    case Cause::Busy:
        break;
    }
    return Kind::Link;
}

QLatin1String name(Kind kind)
{
    return QLatin1String(rowOf(kind).name);
}

Kind fromName(QStringView text)
{
    for (const Row &row : kRows) {
        if (!text.isEmpty() && text == QLatin1String(row.name))
            return row.kind;
    }
    return Kind::None;
}

ExitCode exitCode(Kind kind)
{
    return rowOf(kind).exitCode;
}

const char *sentence(Kind kind)
{
    return rowOf(kind).sentence;
}

Told told(Action::Kind action, TransferOutcome::Status status, TransferOutcome::Cause cause)
{
    using Status = TransferOutcome::Status;
    TransferOutcome outcome;
    outcome.status = status;
    outcome.cause = cause;
    Told result;
    result.cause = of(outcome);
    result.causeName = name(result.cause);
    result.exitCode = exitCode(result.cause);
    switch (status) {
    case Status::Succeeded:
        break;
    case Status::Cancelled:
        // of() gives None for a cancel, and None's row says Success, so the code is replaced here:
        // 130 instead of 0, while the cause stays None.
        result.exitCode = ExitCode::Interrupted;
        break;
    case Status::DeviceRemoved:
        result.sentence = FailureSentence::kUnplugged;
        break;
    case Status::Failed:
        result.sentence = FailureSentence::of(action, cause);
        break;
    }
    return result;
}

Told told(Action::Kind action, const TransferOutcome &outcome, const PortAccess &access)
{
    Told result = told(action, outcome.status, outcome.cause);
    // The first overload worded the failure from its cause alone; the whole outcome and the access
    // allow a closer sentence.
    if (outcome.status == TransferOutcome::Status::Failed)
        result.sentence = FailureSentence::sentenceOf(action, outcome, access);
    return result;
}

Told told(Action::Kind action, const TransferOutcome &outcome)
{
    // Only a refused port looks at the machine.
    const bool refused = outcome.status == TransferOutcome::Status::Failed
                         && outcome.cause == TransferOutcome::Cause::PortPermission;
    return told(action, outcome, refused ? PortAccess::ofThisProgram() : PortAccess());
}

} // namespace OutcomeCause
