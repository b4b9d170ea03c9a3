/*
 * Turns the argument list into a CliOptions or one line in `problem`, and opens nothing. parse()
 * lets QCommandLineParser split options from positional arguments, finds the command's row in
 * kCommands and holds the rest of the line against that row. The first check that fails fills
 * `problem` and returns at once, so fields set further down keep their defaults and mean nothing
 * unless ok() holds. helpText() describes the same commands by hand, so a change to a row or a
 * limit needs a change there too.
 */
#include "cli/clioptions.h"

#include "config/languageandkind.h"
#include "engine/nearestword.h"

#include <QCommandLineParser>

namespace {
// Rows are filled by position, so a new field belongs at the end with a default; placed earlier,
// it would shift the meaning of the values in the rows below.
struct CommandShape {
    QLatin1String name;
    int arguments; // how many the command takes
    bool takesOut;
    bool takesLanguage;
    bool takesCount;
    int optionalArguments = 0; // taken after `arguments`, when given
    bool takesDryRun = false;
};

// Trailing values may be left out. The last 1 of diff is optionalArguments, which gives it one or
// two files; the 0 in deploy and provision is there only to reach takesDryRun behind it.
const CommandShape kCommands[] = {
    {QLatin1String("ports"), 0, false, false, false},
    {QLatin1String("read"), 0, true, false, false},
    {QLatin1String("diff"), 1, false, true, false, 1},
    {QLatin1String("deploy"), 1, false, true, false, 0, true},
    {QLatin1String("update"), 1, false, false, false},
    {QLatin1String("upload"), 2, false, true, false},
    {QLatin1String("provision"), 1, false, false, true, 0, true},
};
} // namespace

// The order of the steps counts: help and version come before any check of the command, `json` is
// set before the checks that can fail so that their problem can be told as JSON, and the row is
// found before anything is measured against it.
CliOptions CliOptions::parse(const QStringList &arguments)
{
    CliOptions options;
    QCommandLineParser parser;
    // Makes -port mean the same as --port; Qt's default would read it as the short options p, o, r
    // and t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // A third argument makes an option take a value; those without one are plain flags. The
    // descriptions stay empty because the help comes from helpText() and not from the parser.
    const QCommandLineOption port(QStringLiteral("port"), QString(), QStringLiteral("PORT"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption demo(QStringLiteral("demo"));
    const QCommandLineOption demoFault(QStringLiteral("demo-fault"), QString(), QStringLiteral("FAULT"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption out(QStringLiteral("out"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption language(QStringLiteral("language"), QString(), QStringLiteral("L"));
    const QCommandLineOption count(QStringLiteral("count"), QString(), QStringLiteral("N"));
    const QCommandLineOption dryRun(QStringLiteral("dry-run"));
    const QCommandLineOption lanes(QStringLiteral("lanes"), QString(), QStringLiteral("N"));
    parser.addOptions({port, json, demo, demoFault, help, version, out, language, count, dryRun, lanes});
    // parse() only reports failure, where process() would print the error and end the program
    // itself, leaving the caller no chance to choose the format or the exit code.
    if (!parser.parse(arguments)) {
        // Still said as JSON when it was asked for.
        options.json = arguments.contains(QStringLiteral("--json"));
        options.problem = parser.errorText();
        // A typo gets the option it most likely meant.
        const QStringList unknown = parser.unknownOptionNames();
        // Parsing also fails when an option lacks its value; the list of unknown names is then
        // empty and the parser's own text stands alone.
        if (!unknown.isEmpty()) {
            QStringList names;
            // Has to name the same options as addOptions() above: one left out here would still
            // work but never be suggested.
            for (const QCommandLineOption &option :
                 {port, json, demo, demoFault, help, version, out, language, count, dryRun, lanes})
                names += option.names();
            const QString nearest = NearestWord::of(unknown.first(), names);
            // The names carry no dashes, so they are put back by length: "h" becomes -h, "port"
            // becomes --port.
            if (!nearest.isEmpty())
                options.problem += QStringLiteral(" Did you mean %1%2?")
                                       .arg(nearest.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), nearest);
        }
        return options;
    }
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    // Returning here lets --help work with no command, or beside a wrong one.
    if (options.help || options.version)
        return options;
    options.json = parser.isSet(json);
    options.demoFaults = parser.values(demoFault);
    // A fault alone is enough to select the simulated call box, so --demo-fault never goes with a
    // search for a real one.
    options.demo = parser.isSet(demo) || !options.demoFaults.isEmpty();
    options.port = parser.value(port);
    // An empty port stands for "find the call box". Without this check, --port "" (an unset shell
    // variable, say) would quietly go to whichever call box is found.
    if (parser.isSet(port) && options.port.isEmpty()) {
        options.problem = QStringLiteral("--port needs a port name");
        return options;
    }

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        options.problem = QStringLiteral("no command given (try --help)");
        return options;
    }
    options.command = positional.takeFirst();
    options.args = positional;
    const CommandShape *shape = nullptr;
    // The match is exact and case-sensitive. The names in the table are unique, so running on to
    // the end can't replace a match.
    for (const CommandShape &candidate : kCommands) {
        if (options.command == candidate.name)
            shape = &candidate;
    }
    if (!shape) {
        QStringList commands;
        for (const CommandShape &candidate : kCommands)
            commands.append(candidate.name);
        const QString nearest = NearestWord::of(options.command, commands);
        options.problem = nearest.isEmpty()
                              ? QStringLiteral("unknown command \"%1\" (try --help)").arg(options.command)
                              : QStringLiteral("unknown command \"%1\"; did you mean %2?").arg(options.command, nearest);
        return options;
    }
    // For diff this is 1 + 1 = 2: one or two files pass, and with three the message names
    // args.at(2), the first one too many. at(most) is reached only in that branch, where the index
    // exists.
    const int most = shape->arguments + shape->optionalArguments;
    if (options.args.size() < shape->arguments || options.args.size() > most) {
        options.problem = options.args.size() < shape->arguments
                              ? QStringLiteral("%1: missing argument (try --help)").arg(options.command)
                              : QStringLiteral("%1: unexpected argument \"%2\"")
                                    .arg(options.command, options.args.at(most));
        return options;
    }
    // An option the command doesn't take is refused and not ignored: `update --dry-run` accepted
    // in silence would go on to a real update.
    if (parser.isSet(dryRun) && !shape->takesDryRun) {
        options.problem = QStringLiteral("%1 takes no --dry-run").arg(options.command);
        return options;
    }
    options.dryRun = parser.isSet(dryRun);
    if (parser.isSet(out) && !shape->takesOut) {
        options.problem = QStringLiteral("%1 takes no --out").arg(options.command);
        return options;
    }
    if (parser.isSet(language) && !shape->takesLanguage) {
        options.problem = QStringLiteral("%1 takes no --language").arg(options.command);
        return options;
    }
    // The row can't tell the two forms of diff apart, so the number of files decides here. A
    // language replaces the call box's own, and with two files there is no call box.
    if (options.command == QLatin1String("diff") && options.args.size() == 2 && parser.isSet(language)) {
        options.problem = QStringLiteral("diff of two files takes no --language");
        return options;
    }
    if (parser.isSet(count) && !shape->takesCount) {
        options.problem = QStringLiteral("%1 takes no --count").arg(options.command);
        return options;
    }
    options.out = parser.value(out);
    // An empty `out` already means that --out was not given, so an empty name typed by the user
    // has to be caught through isSet().
    if (parser.isSet(out) && options.out.isEmpty()) {
        options.problem = QStringLiteral("--out needs a file name");
        return options;
    }
    // Only the explicit "-" clashes; --json without --out passes, as does --json with a real file
    // name.
    if (options.out == QLatin1String("-") && options.json) {
        options.problem = QStringLiteral("--out - can't go with --json: standard output carries the events");
        return options;
    }
    if (parser.isSet(language)) {
        const std::optional<quint8> id = Language::parse(parser.value(language));
        // Tests whether there is a value, not the value itself: 0 is a valid language. For the
        // same reason the field is an int, with -1 for "not given".
        if (!id) {
            options.problem = QStringLiteral("unknown language \"%1\": use %2")
                                  .arg(parser.value(language), Language::codes(QLatin1String(" or ")));
            return options;
        }
        options.language = *id;
    }
    if (parser.isSet(count)) {
        bool ok = false;
        options.count = parser.value(count).toInt(&ok);
        // toInt() clears `ok` for text, fractions and numbers too big for an int. The lower bound
        // also refuses --count=-1, which would otherwise pass for the default that means "until
        // interrupted".
        if (!ok || options.count < 1) {
            options.problem = QStringLiteral("--count needs a whole number of at least 1");
            return options;
        }
    }
    if (parser.isSet(lanes)) {
        // Only the station takes lanes: the one command that takes a count.
        if (!shape->takesCount) {
            options.problem = QStringLiteral("%1 takes no --lanes").arg(options.command);
            return options;
        }
        bool ok = false;
        options.lanes = parser.value(lanes).toInt(&ok);
        // A 0 is refused because the field uses it for "as the profile says", and 17 is an error
        // and not cut down to 16.
        if (!ok || options.lanes < 1 || options.lanes > 16) {
            options.problem = QStringLiteral("--lanes needs a whole number from 1 to 16");
            return options;
        }
    }
    // args.at(0) exists because the row for upload requires two arguments. The kind is only
    // checked: `args` keeps the word as typed, and the audio file is not looked at yet.
    if (options.command == QLatin1String("upload") && !MessageKind::parse(options.args.at(0))) {
        options.problem = QStringLiteral("unknown message \"%1\": use %2")
                              .arg(options.args.at(0), MessageKind::names(QLatin1String(" or ")));
        return options;
    }
    return options;
}

// The two-argument arg() fills %1 and %2 in a single pass, so text put in for one is never
// searched for the other. A percent sign followed by a digit must not be added to the text, as it
// would be taken for a place marker.
QString CliOptions::helpText()
{
    return QStringLiteral(
        "Usage: vr520x-cli [--port PORT] [--json] [--demo] [--demo-fault FAULT] COMMAND [ARGS]\n"
        "\n"
        "Programs a VR520X call box over its USB-C serial port, without a window.\n"
        "\n"
        "Commands:\n"
        "  ports                          list the call box ports found (USB 0483:5710), one per line\n"
        "  read [--out FILE]              read the call box; write its settings as a settings file to\n"
        "                                 FILE, or to standard output (no --out, or --out -); print its\n"
        "                                 serial number and software version\n"
        "  diff FILE [--language L]       read the call box and list the settings that deploying FILE\n"
        "                                 would change, one line per field: label: box -> file\n"
        "  diff FILE OTHER                list the settings that differ between two settings files\n"
        "  deploy FILE [--language L] [--dry-run]\n"
        "                                 read the call box, apply the settings file FILE to its\n"
        "                                 record and deploy it; with --dry-run only read and list the\n"
        "                                 changes, sending nothing else\n"
        "  update IMAGE                   update the call box software from IMAGE (.bin)\n"
        "  upload KIND AUDIO [--language L]\n"
        "                                 convert AUDIO and upload it as the KIND message in language\n"
        "                                 L's slot; KIND is %1\n"
        "  provision PROFILE [--count N] [--lanes N] [--dry-run]\n"
        "                                 provision call boxes as the profile says, one lane per call\n"
        "                                 box port (up to N at once with --lanes, else the profile's\n"
        "                                 lanes, else every port found, at most 16), until N are done\n"
        "                                 or until interrupted; with --dry-run check the profile, list\n"
        "                                 what it writes and wait for no call box\n"
        "\n"
        "Options:\n"
        "  --port PORT    the port to open (a device path, a pseudo-terminal, COM3); without it, the\n"
        "                 call box is found by its USB identifiers\n"
        "  --json         JSON Lines on standard output: one event object per line\n"
        "  --demo         work against the built-in simulated call box\n"
        "  --demo-fault TYPE:NTH:ACTION[:VALUE]\n"
        "                 make the simulated call box misbehave, as the tool's --demo-fault does\n"
        "                 (implies --demo; may be repeated)\n"
        "  --language L   %2; without it the call box keeps its own language\n"
        "  --dry-run      deploy, provision: say what would be done and send nothing\n"
        "  -h, --help     show this text\n"
        "  --version      show the version\n"
        "\n"
        "Exit codes:\n"
        "  0    success\n"
        "  1    link failure: no reply, refused, bad frame, wrong size\n"
        "  2    usage error: unknown command or option, missing argument\n"
        "  3    no call box found, or the port can't be opened\n"
        "  4    file refused: invalid settings file, unusable image, audio that can't be converted\n"
        "       or is too long\n"
        "  5    port in use by another program\n"
        "  6    call box removed during the transfer\n"
        "  7    no permission to use the port\n"
        "  10   diff, deploy --dry-run: the settings differ\n"
        "  130  interrupted (Ctrl-C, SIGTERM or SIGHUP)\n")
        .arg(MessageKind::names(QLatin1String(" or ")), Language::codes(QLatin1String(" or ")));
}
