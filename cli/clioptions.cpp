#include "cli/clioptions.h"

#include "cli/clicommandtable.h"
#include "config/languageandkind.h"
#include "engine/labelsetup.h"
#include "engine/nearestword.h"
#include "engine/recordreading.h"

#include <QCommandLineParser>

namespace {
// The label command's options; false with the problem set.
// Which commands take them is the command table's to say, checked before.
bool labelOptions(const QCommandLineParser &parser, CliOptions *options)
{
    for (const QString &name : {QStringLiteral("printer"), QStringLiteral("size")}) {
        if (parser.isSet(name) && parser.value(name).isEmpty()) {
            options->problem = QStringLiteral("--%1 needs a value").arg(name);
            return false;
        }
    }
    options->printer = parser.value(QStringLiteral("printer"));
    options->size = parser.value(QStringLiteral("size"));
    QSizeF size;
    const QString sizeProblem = options->size.isEmpty() ? QString() : LabelSetup::parseSize(options->size, &size);
    if (!sizeProblem.isEmpty()) {
        options->problem = QStringLiteral("--size: %1").arg(sizeProblem);
        return false;
    }
    if (!options->printer.isEmpty() && !options->out.isEmpty()) {
        options->problem = QStringLiteral("label: --printer and --out can't go together");
        return false;
    }
    if (options->command == QLatin1String("label") && options->out == QLatin1String("-")) {
        options->problem = QStringLiteral("label: --out needs a file name");
        return false;
    }
    return true;
}
} // namespace

CliOptions CliOptions::parse(const QStringList &arguments)
{
    CliOptions options;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QList<QCommandLineOption> known;
    for (const CliCommandTable::Option &option : CliCommandTable::options())
        known.append(QCommandLineOption(option.names, QString(), option.valueName));
    parser.addOptions(known);
    const QString port = QStringLiteral("port");
    const QString json = QStringLiteral("json");
    const QString demo = QStringLiteral("demo");
    const QString demoFault = QStringLiteral("demo-fault");
    const QString help = QStringLiteral("help");
    const QString version = QStringLiteral("version");
    const QString out = QStringLiteral("out");
    const QString language = QStringLiteral("language");
    const QString count = QStringLiteral("count");
    const QString dryRun = QStringLiteral("dry-run");
    const QString lanes = QStringLiteral("lanes");
    const QString record = QStringLiteral("record");
    const QString since = QStringLiteral("since");
    if (!parser.parse(arguments)) {
        // Still said as JSON when it was asked for.
        options.json = arguments.contains(QStringLiteral("--json"));
        options.problem = parser.errorText();
        // A typo gets the option it most likely meant.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            QStringList names;
            for (const QCommandLineOption &option : known)
                names += option.names();
            const QString nearest = NearestWord::of(unknown.first(), names);
            if (!nearest.isEmpty())
                options.problem += QStringLiteral(" Did you mean %1%2?")
                                       .arg(nearest.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), nearest);
        }
        return options;
    }
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    if (options.help || options.version)
        return options;
    options.json = parser.isSet(json);
    options.demoFaults = parser.values(demoFault);
    options.demo = parser.isSet(demo) || !options.demoFaults.isEmpty();
    options.port = parser.value(port);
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
    const CliCommandTable::Command *shape = CliCommandTable::find(options.command);
    if (!shape) {
        QStringList commands;
        for (const CliCommandTable::Command &candidate : CliCommandTable::commands())
            commands.append(candidate.name);
        const QString nearest = NearestWord::of(options.command, commands);
        options.problem = nearest.isEmpty()
                              ? QStringLiteral("unknown command \"%1\" (try --help)").arg(options.command)
                              : QStringLiteral("unknown command \"%1\"; did you mean %2?").arg(options.command, nearest);
        return options;
    }
    const int most = shape->arguments + shape->optionalArguments;
    if (options.args.size() < shape->arguments || options.args.size() > most) {
        options.problem = options.args.size() < shape->arguments
                              ? QStringLiteral("%1: missing argument (try --help)").arg(options.command)
                              : QStringLiteral("%1: unexpected argument \"%2\"")
                                    .arg(options.command, options.args.at(most));
        return options;
    }
    // An option of another command is refused by name.
    const auto notTaken = [&](const QString &name) {
        if (!parser.isSet(name) || shape->takes(name))
            return false;
        options.problem = QStringLiteral("%1 takes no --%2").arg(options.command, name);
        return true;
    };
    if (notTaken(dryRun))
        return options;
    options.dryRun = parser.isSet(dryRun);
    if (notTaken(out) || notTaken(language))
        return options;
    if (options.command == QLatin1String("diff") && options.args.size() == 2 && parser.isSet(language)) {
        options.problem = QStringLiteral("diff of two files takes no --language");
        return options;
    }
    if (notTaken(count))
        return options;
    options.out = parser.value(out);
    if (parser.isSet(out) && options.out.isEmpty()) {
        options.problem = QStringLiteral("--out needs a file name");
        return options;
    }
    if (options.out == QLatin1String("-") && options.json) {
        options.problem = QStringLiteral("--out - can't go with --json: standard output carries the events");
        return options;
    }
    if (notTaken(record) || notTaken(since))
        return options;
    options.record = parser.value(record);
    if (parser.isSet(record) && options.record.isEmpty()) {
        options.problem = QStringLiteral("--record needs a file or a postgresql:// address");
        return options;
    }
    if (parser.isSet(since)) {
        options.since = RecordReading::since(parser.value(since));
        if (!options.since.isValid()) {
            options.problem = QStringLiteral("--since needs an ISO 8601 date or date-time (2026-12-15, 2026-12-15T09:00, "
                                             "2026-12-15T09:00:00+01:00), not \"%1\"")
                                  .arg(parser.value(since));
            return options;
        }
    }
    if (options.command == QLatin1String("export") && options.json && options.out.isEmpty()) {
        options.problem = QStringLiteral("export --json needs --out FILE: standard output carries the events");
        return options;
    }
    if (parser.isSet(language)) {
        const std::optional<quint8> id = Language::parse(parser.value(language));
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
        if (!ok || options.count < 1) {
            options.problem = QStringLiteral("--count needs a whole number of at least 1");
            return options;
        }
    }
    if (parser.isSet(lanes)) {
        if (notTaken(lanes))
            return options;
        bool ok = false;
        options.lanes = parser.value(lanes).toInt(&ok);
        if (!ok || options.lanes < 1 || options.lanes > 16) {
            options.problem = QStringLiteral("--lanes needs a whole number from 1 to 16");
            return options;
        }
    }
    if (notTaken(QStringLiteral("printer")) || notTaken(QStringLiteral("size")) || !labelOptions(parser, &options))
        return options;
    if (options.command == QLatin1String("upload") && !MessageKind::parse(options.args.at(0))) {
        options.problem = QStringLiteral("unknown message \"%1\": use %2")
                              .arg(options.args.at(0), MessageKind::names(QLatin1String(" or ")));
        return options;
    }
    return options;
}

QString CliOptions::helpText()
{
    return CliCommandTable::helpText();
}
