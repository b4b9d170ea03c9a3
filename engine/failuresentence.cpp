/*
 * Turns the end of an action into a sentence for people, in English or in the interface language.
 * The choice is made among plain English literals: port cases that depend on the machine come
 * first, then the cause, with the kind of action as fallback. The QString functions take the
 * literal from OutcomeCause::told(), translate it if wanted and put in the port name last. No
 * state is kept between calls; what the machine does about port access travels along as a
 * PortAccess.
 */
#include "engine/failuresentence.h"

#include "engine/installplaces.h"
#include "engine/outcomecause.h"

#include <QCoreApplication>

// Looks at the disk on each call, so a rule installed while the program runs counts from the next
// call on. The QCoreApplication must exist by then, as the search starts from the executable's
// folder.
PortAccess PortAccess::ofThisProgram()
{
    PortAccess access;
    access.ruleInstalled =
        InstallPlaces::accessRuleInstalled(InstallPlaces::accessRulePaths(QCoreApplication::applicationDirPath()));
    return access;
}

namespace FailureSentence {

// Must equal the context written out in the QT_TRANSLATE_NOOP marks: translated() looks sentences
// up under this name, and one filed under another context would show in English.
const char *const kContext = "FailureSentence";
const char *const kUnplugged = QT_TRANSLATE_NOOP("FailureSentence", "USB-C has been unplugged.");
const char *const kAlreadyHeld =
    QT_TRANSLATE_NOOP("FailureSentence", "The call box already holds these settings.");
const char *const kInterrupted =
    QT_TRANSLATE_NOOP("FailureSentence", "Stopped before the end: provision this call box again.");
const char *const kConnectAgain = "Connect the call box and start again.";
const char *const kNoCallBox =
    QT_TRANSLATE_NOOP("FailureSentence", "No call box found. Connect it with the USB-C cable and try again.");

const char *const kStationLost = QT_TRANSLATE_NOOP(
    "FailureSentence", "The station stopped without finishing this call box: power loss or a crash.");
const char *const kNameTaken = QT_TRANSLATE_NOOP(
    "FailureSentence", "The names list gives this call box a name that another call box holds in the record.");

namespace {
using Kind = Action::Kind;
using Cause = TransferOutcome::Cause;

// A port the user may not use, on a machine with the tool's rule: only the
// user at the seat and the group dialout may.
const char *const kPermissionAtSeat =
    QT_TRANSLATE_NOOP("FailureSentence", "You may not use %1. Only the user at the computer's own screen and "
                                         "keyboard, and members of the group dialout, may: log in there, or add "
                                         "your user to the group dialout and log in again.");
// A port named that is not there.
const char *const kNoSuchPort =
    QT_TRANSLATE_NOOP("FailureSentence", "There is no port %1. Check the port name, or connect the call box and "
                                         "try again.");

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
    // Reached only by a value outside the cases above; the result stays a valid pointer even then.
    return "";
}

const char *refusedSentence(Kind kind)
{
    switch (kind) {
    case Kind::DeployCfg:
        return QT_TRANSLATE_NOOP("FailureSentence", "The call box refused the settings.");
    case Kind::UpdateSoftware:
        return QT_TRANSLATE_NOOP("FailureSentence", "The call box refused the software.");
    case Kind::UploadAudio:
        return QT_TRANSLATE_NOOP("FailureSentence", "The call box refused the message.");
    case Kind::ReadCfg:
        break; // a read sends nothing the box could refuse
    }
    // ReadCfg ends up here and gets the sentence about a failed reading.
    return linkSentence(kind);
}
} // namespace

// Causes that mean the same for every action return at once; the rest leave the switch and get the
// kind's link sentence. The result is not null, and a %1 in it is still to be filled.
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
        // The file sentences speak of software, so another kind falls through: UploadAudio with
        // Cause::File gives "Uploading the message failed...".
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
    case Cause::Refused:
        return refusedSentence(kind);
    // None is not treated as success here, it gets the link sentence too. Whether there is
    // anything to tell has to be settled before calling.
    case Cause::None:
    case Cause::Link:
    case Cause::PortOpen:
        break;
    }
    return linkSentence(kind);
}

const char *sentenceOf(Kind kind, const TransferOutcome &outcome, const PortAccess &access)
{
    // Must come before of(), which knows the cause but not the machine. With the rule installed,
    // advice to install the package would not help; without it, of() gives just that advice.
    if (outcome.cause == Cause::PortPermission && access.ruleInstalled)
        return kPermissionAtSeat;
    // A PortOpen whose port does exist goes on to of() and ends as a link sentence.
    if (outcome.cause == Cause::PortOpen && outcome.portMissing)
        return kNoSuchPort;
    return of(kind, outcome.cause);
}

QString translated(const char *sentence)
{
    // Without a matching translation Qt gives back the English text, so a missing catalogue still
    // leaves a readable sentence.
    return QCoreApplication::translate(kContext, sentence);
}

namespace {
// A sentence that names the port gets it.
QString withPort(QString sentence, const TransferOutcome &outcome)
{
    // The test is needed because arg() on a text without a place marker prints a warning.
    return sentence.contains(QLatin1String("%1")) ? sentence.arg(outcome.port) : sentence;
}
} // namespace

QString of(Kind kind, const TransferOutcome &outcome, const PortAccess &access)
{
    // Null from told() means nothing to tell and becomes an empty string. The translated twin
    // below asks the same question, so both languages tell the same end.
    const char *sentence = OutcomeCause::told(kind, outcome, access).sentence;
    return sentence ? withPort(QString::fromLatin1(sentence), outcome) : QString();
}

QString translated(Kind kind, const TransferOutcome &outcome, const PortAccess &access)
{
    const char *sentence = OutcomeCause::told(kind, outcome, access).sentence;
    // Translate first, then fill in the port: the catalogue knows the sentence with its %1, and
    // would not find one that already names a port.
    return sentence ? withPort(translated(sentence), outcome) : QString();
}

QString of(Kind kind, const TransferOutcome &outcome)
{
    return of(kind, outcome, PortAccess::ofThisProgram());
}

QString translated(Kind kind, const TransferOutcome &outcome)
{
    return translated(kind, outcome, PortAccess::ofThisProgram());
}

} // namespace FailureSentence
