#include "engine/failuresentence.h"

#include <QCoreApplication>

namespace FailureSentence {

const char *const kContext = "FailureSentence";

namespace {
using Kind = TransferRunner::Kind;
using Cause = TransferOutcome::Cause;

const char *linkSentence(Kind kind)
{
    switch (kind) {
    case Kind::ReadCfg:
        return QT_TRANSLATE_NOOP("FailureSentence", "Reading the call box configuration failed. Check the USB-C connection and try again.");
    case Kind::DeployCfg:
        return QT_TRANSLATE_NOOP("FailureSentence", "Deploying the settings failed. Check the USB-C connection and try again.");
    case Kind::UpdateSoftware:
        return QT_TRANSLATE_NOOP("FailureSentence", "The software update failed. Check the USB-C connection and try again.");
    case Kind::UploadAudio:
        return QT_TRANSLATE_NOOP("FailureSentence", "Uploading the message failed. Check the USB-C connection and try again.");
    }
    return "";
}
} // namespace

const char *of(Kind kind, Cause cause)
{
    switch (cause) {
    case Cause::PortBusy:
        return QT_TRANSLATE_NOOP("FailureSentence",
                                 "The call box port is in use by another program. Close that program and try again.");
    case Cause::PortPermission:
        return QT_TRANSLATE_NOOP("FailureSentence",
                                 "You may not use %1. Install the tool's package (it grants access), or add your "
                                 "user to the group dialout and log in again.");
    case Cause::Busy:
        return QT_TRANSLATE_NOOP("FailureSentence",
                                 "Another transfer to the call box is still running. Wait until it ends and try again.");
    case Cause::File:
        if (kind == Kind::UpdateSoftware)
            return QT_TRANSLATE_NOOP("FailureSentence",
                                     "The software file could not be opened. Choose another file and try again.");
        break;
    case Cause::FileEmpty:
        if (kind == Kind::UpdateSoftware)
            return QT_TRANSLATE_NOOP("FailureSentence", "The software file is empty. Choose another file.");
        break;
    case Cause::FileTooLarge:
        return QT_TRANSLATE_NOOP("FailureSentence", "The software file is too large for the call box.");
    case Cause::None:
    case Cause::Link:
    case Cause::PortOpen:
        break;
    }
    return linkSentence(kind);
}

QString translated(Kind kind, Cause cause)
{
    return QCoreApplication::translate(kContext, of(kind, cause));
}

namespace {
// A sentence that names the port gets it.
QString withPort(QString sentence, const TransferOutcome &outcome)
{
    return outcome.cause == Cause::PortPermission ? sentence.arg(outcome.port) : sentence;
}
} // namespace

QString of(Kind kind, const TransferOutcome &outcome)
{
    return withPort(QString::fromLatin1(of(kind, outcome.cause)), outcome);
}

QString translated(Kind kind, const TransferOutcome &outcome)
{
    return withPort(translated(kind, outcome.cause), outcome);
}

} // namespace FailureSentence
