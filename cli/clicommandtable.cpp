/*
 * Holds the commands, options and exit codes of the command line as three constant tables and
 * renders the --help text from them. Each table is a function-local static, built on the first
 * call and returned by reference, so the pointers that find() returns and helpText() collects stay
 * valid while the program runs. A command's row also carries the function that creates its job, so
 * a name leads through find() straight to the code that runs it. helpText() walks the three tables
 * in turn and passes every entry to addEntry(), which alone decides the column layout.
 */
#include "cli/clicommandtable.h"

#include "cli/deploycommand.h"
#include "cli/diffcommand.h"
#include "cli/exportcommand.h"
#include "cli/historycommand.h"
#include "cli/labelcommand.h"
#include "cli/portscommand.h"
#include "cli/provisioncommand.h"
#include "cli/readcommand.h"
#include "cli/updatecommand.h"
#include "cli/uploadcommand.h"
#include "config/languageandkind.h"

#include <algorithm>
#include <utility>

namespace CliCommandTable {

namespace {
// Passed to MessageKind::names() and Language::codes(), so the help takes its kinds and languages
// from there and keeps no list of its own.
const QLatin1String kOr(" or ");

// One entry of a --help section: the tag, then its lines from `width` on; a
// tag too wide for its column has a line of its own.
void addEntry(QString &text, const QString &tag, const QStringList &lines, int width)
{
    // Help text starts width + 2 characters in, the 2 being the margin in front of the tag, so the
    // indent of the later lines has to count it too: 33 spaces for a width of 31.
    const QString indent(width + 2, QLatin1Char(' '));
    text += QStringLiteral("  ") + tag;
    int first = 0;
    // The tag shares its line only if at least two spaces remain before the text. At width 31,
    // "read [--out FILE]" has 17 characters and gets 14 spaces, while "upload KIND AUDIO
    // [--language L]" has 32 and stands alone. The test for empty lines keeps first() off an empty
    // list; such an entry is the bare tag.
    if (tag.size() + 2 <= width && !lines.isEmpty()) {
        text += QString(width - tag.size(), QLatin1Char(' ')) + lines.first();
        first = 1;
    }
    text += QLatin1Char('\n');
    // Starts at 0 when the tag stands alone, so that no help line is lost, and at 1 when the first
    // is already beside the tag.
    for (int i = first; i < lines.size(); ++i)
        text += indent + lines.at(i) + QLatin1Char('\n');
}
} // namespace

// The dashes follow from the length of each name, so the table must hold names without them: one
// letter gets "-", anything longer "--".
QString Option::synopsis() const
{
    QStringList dashed;
    for (const QString &name : names)
        dashed.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    const QString joined = dashed.join(QStringLiteral(", "));
    // The length of this result is what addEntry() measures: "--language L" has 12 characters and
    // still fits the options' column of 15.
    return valueName.isEmpty() ? joined : joined + QLatin1Char(' ') + valueName;
}

// The fields are positional: name, required arguments, optional arguments, own options, usages,
// job factory. The two counts are easy to swap: diff has 1 and 1, so it takes one file or two,
// while upload has 2 and 0 and needs both. The option list holds only a command's own options,
// spelled as in options(); port and json appear in no row. A command that can be called in two
// ways, such as diff, has two usages in one row.
const QList<Command> &commands()
{
    // The help lines are broken by hand, since addEntry() prints them as given and wraps nothing.
    static const QList<Command> rows = {
        {QStringLiteral("ports"), 0, 0, {},
         {{QStringLiteral("ports"), {QStringLiteral("list the call box ports found (USB 0483:5710), one per line")}}},
         makeCliJob<PortsCommand>},
        {QStringLiteral("read"), 0, 0, {QStringLiteral("out")},
         {{QStringLiteral("read [--out FILE]"),
           {QStringLiteral("read the call box; write its settings as a settings file to"),
            QStringLiteral("FILE, or to standard output (no --out, or --out -); print its"),
            QStringLiteral("serial number and software version")}}},
         makeCliJob<ReadCommand>},
        {QStringLiteral("diff"), 1, 1, {QStringLiteral("language")},
         {{QStringLiteral("diff FILE [--language L]"),
           {QStringLiteral("read the call box and list the settings that deploying FILE"),
            QStringLiteral("would change, one line per field: label: box -> file")}},
          {QStringLiteral("diff FILE OTHER"),
           {QStringLiteral("list the settings that differ between two settings files")}}},
         makeCliJob<DiffCommand>},
        {QStringLiteral("deploy"), 1, 0, {QStringLiteral("language"), QStringLiteral("dry-run")},
         {{QStringLiteral("deploy FILE [--language L] [--dry-run]"),
           {QStringLiteral("read the call box, apply the settings file FILE to its"),
            QStringLiteral("record and deploy it; with --dry-run only read and list the"),
            QStringLiteral("changes, sending nothing else")}}},
         makeCliJob<DeployCommand>},
        {QStringLiteral("update"), 1, 0, {},
         {{QStringLiteral("update IMAGE"), {QStringLiteral("update the call box software from IMAGE (.bin)")}}},
         makeCliJob<UpdateCommand>},
        {QStringLiteral("upload"), 2, 0, {QStringLiteral("language")},
         {{QStringLiteral("upload KIND AUDIO [--language L]"),
           {QStringLiteral("convert AUDIO and upload it as the KIND message in language"),
            QStringLiteral("L's slot; KIND is %1").arg(MessageKind::names(kOr))}}},
         makeCliJob<UploadCommand>},
        {QStringLiteral("provision"), 1, 0,
         {QStringLiteral("count"), QStringLiteral("lanes"), QStringLiteral("record"), QStringLiteral("dry-run")},
         {{QStringLiteral("provision PROFILE [--count N] [--lanes N] [--record R] [--dry-run]"),
           {QStringLiteral("provision call boxes as the profile says, one lane per call"),
            QStringLiteral("box port (up to N at once with --lanes, else the profile's"),
            QStringLiteral("lanes, else every port found, at most 16), until N are done"),
            QStringLiteral("or until interrupted; with --dry-run check the profile, list"),
            QStringLiteral("what it writes and wait for no call box; --record R keeps the"),
            QStringLiteral("record in the file R or the PostgreSQL database postgresql://...")}}},
         makeCliJob<ProvisionCommand>},
        {QStringLiteral("label"), 1, 0, {QStringLiteral("record"), QStringLiteral("printer"), QStringLiteral("out"), QStringLiteral("size")},
         {{QStringLiteral("label SERIAL [--record R] [--printer P | --out FILE.pdf] [--size WxH]"),
           {QStringLiteral("make the label of the call box SERIAL again, with the name the"),
            QStringLiteral("record binds to it and its software: on the printer P, or as"),
            QStringLiteral("the PDF file FILE.pdf (without either, SERIAL.pdf here); WxH"),
            QStringLiteral("in millimetres, 62x29 without it")}}},
         makeCliJob<LabelCommand>},
        {QStringLiteral("history"), 1, 0, {QStringLiteral("record")},
         {{QStringLiteral("history SERIAL [--record R]"),
           {QStringLiteral("the name the record binds to the call box SERIAL and every"),
            QStringLiteral("attempt at it, newest first (time, station, lane, result,"),
            QStringLiteral("cause, steps, software), then its backups")}}},
         makeCliJob<HistoryCommand>},
        {QStringLiteral("export"), 0, 0, {QStringLiteral("record"), QStringLiteral("since"), QStringLiteral("out")},
         {{QStringLiteral("export [--record R] [--since TIME] [--out FILE]"),
           {QStringLiteral("every attempt the record holds, from TIME on (an ISO 8601"),
            QStringLiteral("date or date-time), as the CSV report, to FILE or to standard"),
            QStringLiteral("output (no --out, or --out -)")}}},
         makeCliJob<ExportCommand>},
    };
    return rows;
}

// Compares whole names, case included: "read" finds its row, "Read" or "rea" does not. Names have
// to be unique, as the first match wins. The pointer leads into the static list and is not the
// caller's to delete.
const Command *find(const QString &name)
{
    for (const Command &command : commands()) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

// One row per option, even when several commands take it: out serves read, label and export. The
// option lists in commands() refer to these names, so renaming an option means changing both
// tables.
const QList<Option> &options()
{
    static const QList<Option> rows = {
        {{QStringLiteral("port")}, QStringLiteral("PORT"),
         {QStringLiteral("the port to open (a device path, a pseudo-terminal, COM3); without it, the"),
          QStringLiteral("call box is found by its USB identifiers")}},
        {{QStringLiteral("json")}, QString(), {QStringLiteral("JSON Lines on standard output: one event object per line")}},
        {{QStringLiteral("demo")}, QString(), {QStringLiteral("work against the built-in simulated call box")}},
        {{QStringLiteral("demo-fault")}, QStringLiteral("TYPE:NTH:ACTION[:VALUE]"),
         {QStringLiteral("make the simulated call box misbehave, as the tool's --demo-fault does"),
          QStringLiteral("(implies --demo; may be repeated)")}},
        {{QStringLiteral("h"), QStringLiteral("help")}, QString(), {QStringLiteral("show this text")}},
        {{QStringLiteral("version")}, QString(), {QStringLiteral("show the version")}},
        {{QStringLiteral("out")}, QStringLiteral("FILE"), {}},
        {{QStringLiteral("language")}, QStringLiteral("L"),
         {QStringLiteral("%1; without it the call box keeps its own language").arg(Language::codes(kOr))}},
        {{QStringLiteral("count")}, QStringLiteral("N"), {}},
        {{QStringLiteral("dry-run")}, QString(),
         {QStringLiteral("deploy, provision: say what would be done and send nothing")}},
        {{QStringLiteral("lanes")}, QStringLiteral("N"), {}},
        {{QStringLiteral("record")}, QStringLiteral("R"),
         {QStringLiteral("the record: a SQLite file or postgresql://USER@HOST/DATABASE (its password"),
          QStringLiteral("from ~/.pgpass, PGPASSFILE, PGPASSWORD or a service file, never here);"),
          QStringLiteral("history, export, label: without it provision.db in the current folder;"),
          QStringLiteral("provision: without it the profile's record (provision.db beside it)")}},
        {{QStringLiteral("since")}, QStringLiteral("TIME"), {}},
        {{QStringLiteral("printer")}, QStringLiteral("P"), {}},
        {{QStringLiteral("size")}, QStringLiteral("WxH"), {}},
    };
    return rows;
}

// The numbers are not written here but come from the ExitCode enum when helpText() prints them. A
// code added to the enum shows up in --help only once it has a row here too.
const QList<ExitStatus> &exitCodes()
{
    static const QList<ExitStatus> rows = {
        {ExitCode::Success, {QStringLiteral("success")}},
        {ExitCode::LinkFailure, {QStringLiteral("link failure: no reply, bad frame, wrong size")}},
        {ExitCode::UsageError, {QStringLiteral("usage error: unknown command or option, missing argument")}},
        {ExitCode::NoCallBox,
         {QStringLiteral("no call box found, or the port can't be opened; history: the record knows no"),
          QStringLiteral("call box of that serial")}},
        {ExitCode::FileRefused,
         {QStringLiteral("file refused: invalid settings file, unusable image, audio that can't be converted"),
          QStringLiteral("or is too long; a record that can't be opened or read")}},
        {ExitCode::PortInUse, {QStringLiteral("port in use by another program")}},
        {ExitCode::CallBoxRemoved, {QStringLiteral("call box removed during the transfer")}},
        {ExitCode::NoPermission, {QStringLiteral("no permission to use the port")}},
        {ExitCode::Refused, {QStringLiteral("the call box refused the settings, a message or the software")}},
        {ExitCode::SettingsDiffer, {QStringLiteral("diff, deploy --dry-run: the settings differ")}},
        {ExitCode::Interrupted, {QStringLiteral("interrupted (Ctrl-C, SIGTERM or SIGHUP)")}},
    };
    return rows;
}

QString helpText()
{
    // Fixed text: the options named in the usage line are not taken from options(), so renaming
    // one of them there means changing it here as well.
    QString text = QStringLiteral(
        "Usage: vr520x-cli [--port PORT] [--json] [--demo] [--demo-fault FAULT] COMMAND [ARGS]\n"
        "\n"
        "Programs a VR520X call box over its USB-C serial port, without a window.\n"
        "\n"
        "Commands:\n");
    for (const Command &command : commands()) {
        // One entry per usage, not per command, so diff gets two.
        for (const Usage &usage : command.usage)
            addEntry(text, usage.synopsis, usage.help, 31);
    }
    // In the table's order, but for the two that only tell about the program, last.
    text += QStringLiteral("\nOptions:\n");
    // Pointers into the static list, so reordering them moves no Option and leaves the table's own
    // order, which the parser relies on, untouched.
    QList<const Option *> shown;
    for (const Option &option : options()) {
        if (!option.help.isEmpty())
            shown.append(&option);
    }
    // stable_partition keeps the order within both groups, which a plain partition would not
    // promise. The options shown end up as port, json, demo, demo-fault, language, dry-run,
    // record, then help and version.
    std::stable_partition(shown.begin(), shown.end(), [](const Option *option) {
        return !option->names.contains(QLatin1String("help")) && !option->names.contains(QLatin1String("version"));
    });
    for (const Option *option : std::as_const(shown))
        addEntry(text, option->synopsis(), option->help, 15);
    text += QStringLiteral("\nExit codes:\n");
    // The number printed is the enum's value, by the same conversion CliJob::finish() uses for its
    // signal. At width 5 a one-digit code gets 4 spaces after it.
    for (const ExitStatus &status : exitCodes())
        addEntry(text, QString::number(int(status.code)), status.help, 5);
    return text;
}

} // namespace CliCommandTable
