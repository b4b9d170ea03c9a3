// The words every front end shares: the file names made from call box
// names and serial numbers, the names of message kinds and languages, and
// what the end of an action comes down to (cause, sentence, exit code).
#include "config/filesafename.h"
#include "config/languageandkind.h"
#include "engine/outcomecause.h"

#include <QTest>

using Status = TransferOutcome::Status;
using Cause = TransferOutcome::Cause;

namespace {
// The expected sentences are written out here in full instead of being taken from the code under
// test, so a single changed word or full stop there makes the comparison in outcomeTold fail.
// Change both sides together.
const char *const kUnplugged = "USB-C has been unplugged.";
const char *const kPortBusy = "The call box port is in use by another program. Close that program and try again.";
const char *const kBusy = "Another transfer to the call box is still running. Wait until it ends and try again.";
const char *const kTooLarge = "The software file is too large for the call box.";
const char *const kImageUnreadable = "The software file could not be opened. Choose another file and try again.";
const char *const kImageEmpty = "The software file is empty. Choose another file.";
// The %1 is a placeholder that nothing in this test fills, so the expected text holds it
// literally.
const char *const kPermission = "You may not use %1. Install the tool's package (it grants access), or add your "
                                "user to the group dialout and log in again.";

// What to do when the link failed, by action.
const char *linkSentence(Action::Kind kind)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when an action kind is added. The empty string after the switch is reached only by a
    // value outside the four kinds.
    switch (kind) {
    case Action::Kind::ReadCfg:
        return "Reading the call box configuration failed. Check the USB-C connection and try again.";
    case Action::Kind::DeployCfg:
        return "Deploying the settings failed. Check the USB-C connection and try again.";
    case Action::Kind::UpdateSoftware:
        return "The software update failed. Check the USB-C connection and try again.";
    case Action::Kind::UploadAudio:
        return "Uploading the message failed. Check the USB-C connection and try again.";
    }
    return "";
}

// What a box that answered NACK refused; a read sends nothing to refuse.
const char *refusedSentence(Action::Kind kind)
{
    switch (kind) {
    case Action::Kind::ReadCfg:
        // A read takes the link sentence, so reading has the same words for a refusal as for a
        // failed connection.
        return linkSentence(kind);
    case Action::Kind::DeployCfg:
        return "The call box refused the settings.";
    case Action::Kind::UpdateSoftware:
        return "The call box refused the software.";
    case Action::Kind::UploadAudio:
        return "The call box refused the message.";
    }
    return "";
}

// One expected row of the outcome table. Both pointers refer to string literals, so nothing is
// owned or freed. A null sentence becomes a null QString through fromLatin1, and QString compares
// that equal to an empty one.
struct Expected {
    const char *cause;
    const char *sentence; // nullptr: nothing is said
    int exitCode;
};

// A failed action, by the cause the transfer gave.
Expected failed(Action::Kind kind, Cause cause)
{
    // Only a software update has its own words for an unreadable or empty file. An audio upload
    // with Cause::File gives "Uploading the message failed...", yet still the cause "file" and
    // exit code 4.
    const bool update = kind == Action::Kind::UpdateSoftware;
    switch (cause) {
    // A failure that carries no cause is told as a link failure with code 1, so a failed action
    // never ends with the 0 of a success.
    case Cause::None:
    case Cause::Link:
        return {"link", linkSentence(kind), 1};
    // Busy shares its name and exit code with a link failure; only the sentence tells the two
    // apart.
    case Cause::Busy:
        return {"link", kBusy, 1};
    // Here it is the other way round: the sentence is that of a failed link, while the name and
    // code 3 say that no device was reached.
    case Cause::PortOpen:
        return {"no-device", linkSentence(kind), 3};
    case Cause::File:
        return {"file", update ? kImageUnreadable : linkSentence(kind), 4};
    case Cause::FileEmpty:
        return {"file", update ? kImageEmpty : linkSentence(kind), 4};
    // Unlike the two file causes above, this sentence does not depend on the action.
    case Cause::FileTooLarge:
        return {"file", kTooLarge, 4};
    case Cause::PortBusy:
        return {"port-busy", kPortBusy, 5};
    case Cause::PortPermission:
        return {"permission", kPermission, 7};
    case Cause::Refused:
        return {"refused", refusedSentence(kind), 8};
    }
    // Reached only by a value that is not listed above. The "?" and -1 match no row of
    // causeNamesAndCodes, so such a value shows up as a mismatch.
    return {"?", nullptr, -1};
}

// kStatuses and kStatusNames are read with the same index, so their order must agree. The names
// only label the test rows; a wrong order would mislabel a failing row without failing anything
// itself.
const Status kStatuses[] = {Status::Succeeded, Status::Failed, Status::Cancelled, Status::DeviceRemoved};
const char *const kStatusNames[] = {"succeeded", "failed", "cancelled", "removed"};
// Paired by index with kCauseNames below: position 7 is Cause::Busy here and "busy" there. Insert
// a new entry at the same position in both.
const Cause kCauses[] = {Cause::None,         Cause::Link,     Cause::PortOpen, Cause::File,
                         Cause::FileEmpty,    Cause::FileTooLarge, Cause::PortBusy, Cause::Busy,
                         Cause::PortPermission, Cause::Refused};
const char *const kCauseNames[] = {"none", "link", "port-open", "file", "file-empty", "too-large", "port-busy", "busy",
                                   "permission", "refused"};
} // namespace

// Qt Test runs each slot ending in _data first, then calls the slot of the same name once for each
// row it added. The column names and types declared in the first must match the QFETCH calls in
// the second, because they are looked up by name at run time.
class VocabularyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A name that one of the two systems refuses, or takes for something
    // else, never reaches a file name; what both take stays as typed.
    void fileSafeName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Box 7" << "Box 7";
        QTest::newRow("serial") << "SN-A001" << "SN-A001";
        QTest::newRow("accents kept") << "Hôtel Élan" << "Hôtel Élan";
        QTest::newRow("path marks") << "Gate/2\\3" << "Gate_2_3";
        // Each refused character becomes one underscore and runs are not merged: the colon and the
        // first star each give one, with the blank between them kept.
        QTest::newRow("marks Windows refuses") << "Gate/2: *East*" << "Gate_2_ _East_";
        QTest::newRow("quotes and pipes") << "a\"b<c>d|e?" << "a_b_c_d_e_";
        // A \x escape takes in every hex digit that follows it, so it stands last in the literal;
        // a letter such as "c" after it would become part of the character.
        QTest::newRow("control characters") << QStringLiteral("a\tb\x01") << "a_b_";
        QTest::newRow("surrounding blanks") << "  Box 7  " << "Box 7";
        QTest::newRow("trailing dots") << "Box 7..." << "Box 7";
        // Trailing dots are dropped, which leaves nothing of this name, so the fallback is
        // expected instead of an empty file name.
        QTest::newRow("only dots") << ".." << "fallback";
        QTest::newRow("empty") << "" << "fallback";
        QTest::newRow("only blanks") << "   " << "fallback";
        // Windows reserves these names in any case and also with an extension, hence the
        // underscore in front in this row and the next two. The last two rows guard against
        // matching a mere prefix: CONSOLE begins with CON, and COM10 with COM1.
        QTest::newRow("device name") << "CON" << "_CON";
        QTest::newRow("device name, any case") << "com1" << "_com1";
        QTest::newRow("device name with extension") << "nul.txt" << "_nul.txt";
        QTest::newRow("longer than a device name") << "CONSOLE" << "CONSOLE";
        QTest::newRow("port number ten is no device") << "COM10" << "COM10";
    }
    void fileSafeName()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(FileSafeName::of(text, QStringLiteral("fallback")), name);
    }

    // Names are taken exactly as written: a near miss is no name.
    void namesParse_data()
    {
        QTest::addColumn<QString>("text");
        // An int column can't hold an empty optional, so -1 stands for "no value" here and in the
        // language column.
        QTest::addColumn<int>("kind");     // -1: no kind
        QTest::addColumn<int>("language"); // -1: no language
        QTest::newRow("assurance") << "assurance" << int(ASSURANCE_MSG) << -1;
        QTest::newRow("radio") << "radio" << int(RADIO_MSG) << -1;
        QTest::newRow("battery") << "battery" << int(BATTERY_MSG) << -1;
        // The numbers pin each code to its place, en 0 to pt 3; reordering the languages makes
        // these rows fail.
        QTest::newRow("en") << "en" << -1 << 0;
        QTest::newRow("fr") << "fr" << -1 << 1;
        QTest::newRow("es") << "es" << -1 << 2;
        QTest::newRow("pt") << "pt" << -1 << 3;
        QTest::newRow("capitals") << "Radio" << -1 << -1;
        QTest::newRow("capital code") << "FR" << -1 << -1;
        QTest::newRow("surrounding blank") << "fr " << -1 << -1;
        QTest::newRow("empty") << "" << -1 << -1;
        QTest::newRow("other language") << "de" << -1 << -1;
    }
    void namesParse()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(int, language);
        const std::optional<E_VR520_MSG_TYPE> parsedKind = MessageKind::parse(text);
        QCOMPARE(parsedKind ? int(*parsedKind) : -1, kind);
        // Writing the parsed value out again must give the same text. The check is guarded because
        // dereferencing an empty optional is undefined.
        if (parsedKind)
            QCOMPARE(QString(MessageKind::name(*parsedKind)), text);
        const std::optional<quint8> parsedLanguage = Language::parse(text);
        QCOMPARE(parsedLanguage ? int(*parsedLanguage) : -1, language);
        if (parsedLanguage)
            QCOMPARE(QString(Language::code(*parsedLanguage)), text);
    }

    // Every action, status and cause: what the command line, the station and
    // the window tell of it. The exit codes are those the README lists.
    void outcomeTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("causeName");
        QTest::addColumn<QString>("sentence"); // empty: nothing is said
        QTest::addColumn<int>("exitCode");
        for (const Action::Kind kind : Action::kAll) {
            for (int s = 0; s < 4; ++s) {
                for (int c = 0; c < 8; ++c) {
                    // These starting values are what a success keeps: no cause name, no sentence
                    // and exit code 0.
                    Expected expected{"", nullptr, 0};
                    switch (kStatuses[s]) {
                    case Status::Succeeded:
                        break;
                    case Status::Cancelled:
                        // Only the exit code changes. The cause name stays empty, although
                        // OutcomeCause::Kind::Interrupted has a name and the same code.
                        expected.exitCode = 130; // an interrupted run
                        break;
                    case Status::DeviceRemoved:
                        // The whole expectation is replaced whatever the transfer's cause, so an
                        // unplugged box outranks it: removed with Cause::Busy still gives
                        // "device-removed" and 6.
                        expected = {"device-removed", kUnplugged, 6};
                        break;
                    case Status::Failed:
                        expected = failed(kind, kCauses[c]);
                        break;
                    }
                    // The row name joins action, status and cause, for example ending in
                    // "/failed/busy", so a failing combination can be read from the log. The enums
                    // travel as int because the columns are declared so, and outcomeTold casts
                    // them back.
                    QTest::addRow("%s/%s/%s", Action::name(kind).data(), kStatusNames[s], kCauseNames[c])
                        << int(kind) << int(kStatuses[s]) << int(kCauses[c]) << QString::fromLatin1(expected.cause)
                        << QString::fromLatin1(expected.sentence) << expected.exitCode;
                }
            }
        }
    }
    void outcomeTold()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(int, cause);
        QFETCH(QString, causeName);
        QFETCH(QString, sentence);
        QFETCH(int, exitCode);
        const OutcomeCause::Told told = OutcomeCause::told(Action::Kind(kind), Status(status), Cause(cause));
        QCOMPARE(QString(told.causeName), causeName);
        // The name reached through told.cause must equal the one told() hands out directly, which
        // keeps the two routes from drifting apart.
        QCOMPARE(QString(OutcomeCause::name(told.cause)), causeName);
        QCOMPARE(QString::fromLatin1(told.sentence), sentence);
        QCOMPARE(int(told.exitCode), exitCode);
    }

    // Causes found before any transfer: their names and exit codes.
    void causeNamesAndCodes_data()
    {
        QTest::addColumn<int>("cause");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("exitCode");
        // None has the empty name, so the read-back in causeNamesAndCodes also requires that an
        // empty string is read as None.
        QTest::newRow("none") << int(OutcomeCause::Kind::None) << "" << 0;
        QTest::newRow("link") << int(OutcomeCause::Kind::Link) << "link" << 1;
        QTest::newRow("usage") << int(OutcomeCause::Kind::Usage) << "usage" << 2;
        QTest::newRow("no-device") << int(OutcomeCause::Kind::NoDevice) << "no-device" << 3;
        QTest::newRow("file") << int(OutcomeCause::Kind::File) << "file" << 4;
        QTest::newRow("port-busy") << int(OutcomeCause::Kind::PortBusy) << "port-busy" << 5;
        QTest::newRow("device-removed") << int(OutcomeCause::Kind::DeviceRemoved) << "device-removed" << 6;
        QTest::newRow("interrupted") << int(OutcomeCause::Kind::Interrupted) << "interrupted" << 130;
        // Exit codes are not unique: link shares 1, file and name-taken share 4, interrupted and
        // station-lost share 130. The names are distinct, and so only a name can be turned back
        // into its kind.
        QTest::newRow("same-serial") << int(OutcomeCause::Kind::SameSerial) << "same-serial" << 1;
        QTest::newRow("permission") << int(OutcomeCause::Kind::Permission) << "permission" << 7;
        QTest::newRow("station-lost") << int(OutcomeCause::Kind::StationLost) << "station-lost" << 130;
        QTest::newRow("name-taken") << int(OutcomeCause::Kind::NameTaken) << "name-taken" << 4;
    }
    void causeNamesAndCodes()
    {
        QFETCH(int, cause);
        QFETCH(QString, name);
        QFETCH(int, exitCode);
        QCOMPARE(QString(OutcomeCause::name(OutcomeCause::Kind(cause))), name);
        QCOMPARE(int(OutcomeCause::exitCode(OutcomeCause::Kind(cause))), exitCode);
        // A report line's cause is read back as the same kind.
        QCOMPARE(int(OutcomeCause::fromName(name)), cause);
    }

    // Names that are no cause are read as none, never as a near one.
    void unknownCauseNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("capitals") << "Link";
        QTest::newRow("other") << "timeout";
        QTest::newRow("blank around") << " file";
    }
    void unknownCauseNames()
    {
        QFETCH(QString, name);
        // None is also what an empty name gives, so a caller of fromName can't tell an unknown
        // name from a missing one.
        QCOMPARE(OutcomeCause::fromName(name), OutcomeCause::Kind::None);
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display. The .moc file
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(VocabularyTest)
#include "tst_vocabulary.moc"
