#include "cli/clioptions.h"

#include <QCommandLineParser>

namespace {
const QStringList kLanguages = {QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("es"),
                                QStringLiteral("pt")};
const QStringList kKinds = {QStringLiteral("assurance"), QStringLiteral("radio"), QStringLiteral("battery")};

struct CommandShape {
    QLatin1String name;
    int arguments; // how many the command takes
    bool takesOut;
    bool takesLanguage;
    bool takesCount;
};

const CommandShape kCommands[] = {
    {QLatin1String("ports"), 0, false, false, false},
    {QLatin1String("read"), 0, true, false, false},
    {QLatin1String("deploy"), 1, false, true, false},
    {QLatin1String("update"), 1, false, false, false},
    {QLatin1String("upload"), 2, false, true, false},
    {QLatin1String("provision"), 1, false, false, true},
};
} // namespace

int CliOptions::languageId(const QString &code)
{
    return int(kLanguages.indexOf(code));
}

QString CliOptions::languageCode(int id)
{
    return id >= 0 && id < kLanguages.size() ? kLanguages.at(id) : QString();
}

int CliOptions::messageKind(const QString &name)
{
    return int(kKinds.indexOf(name));
}

CliOptions CliOptions::parse(const QStringList &arguments)
{
    CliOptions options;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption port(QStringLiteral("port"), QString(), QStringLiteral("PORT"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption demo(QStringLiteral("demo"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption out(QStringLiteral("out"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption language(QStringLiteral("language"), QString(), QStringLiteral("L"));
    const QCommandLineOption count(QStringLiteral("count"), QString(), QStringLiteral("N"));
    parser.addOptions({port, json, demo, help, version, out, language, count});
    if (!parser.parse(arguments)) {
        // Still said as JSON when it was asked for.
        options.json = arguments.contains(QStringLiteral("--json"));
        options.problem = parser.errorText();
        return options;
    }
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    if (options.help || options.version)
        return options;
    options.json = parser.isSet(json);
    options.demo = parser.isSet(demo);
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
    const CommandShape *shape = nullptr;
    for (const CommandShape &candidate : kCommands) {
        if (options.command == candidate.name)
            shape = &candidate;
    }
    if (!shape) {
        options.problem = QStringLiteral("unknown command \"%1\" (try --help)").arg(options.command);
        return options;
    }
    if (options.args.size() != shape->arguments) {
        options.problem = options.args.size() < shape->arguments
                              ? QStringLiteral("%1: missing argument (try --help)").arg(options.command)
                              : QStringLiteral("%1: unexpected argument \"%2\"")
                                    .arg(options.command, options.args.at(shape->arguments));
        return options;
    }
    if (parser.isSet(out) && !shape->takesOut) {
        options.problem = QStringLiteral("%1 takes no --out").arg(options.command);
        return options;
    }
    if (parser.isSet(language) && !shape->takesLanguage) {
        options.problem = QStringLiteral("%1 takes no --language").arg(options.command);
        return options;
    }
    if (parser.isSet(count) && !shape->takesCount) {
        options.problem = QStringLiteral("%1 takes no --count").arg(options.command);
        return options;
    }
    options.out = parser.value(out);
    if (parser.isSet(out) && options.out.isEmpty()) {
        options.problem = QStringLiteral("--out needs a file name");
        return options;
    }
    if (parser.isSet(language)) {
        options.language = languageId(parser.value(language));
        if (options.language < 0) {
            options.problem = QStringLiteral("unknown language \"%1\": use en, fr, es or pt").arg(parser.value(language));
            return options;
        }
    }
    if (parser.isSet(count)) {
        bool ok = false;
        options.count = parser.value(count).toInt(&ok);
        if (!ok || options.count < 1) {
            options.problem = QStringLiteral("--count needs a whole number of at least 1");
            return options;
        }
    }
    if (options.command == QLatin1String("upload") && messageKind(options.args.at(0)) < 0) {
        options.problem =
            QStringLiteral("unknown message \"%1\": use assurance, radio or battery").arg(options.args.at(0));
        return options;
    }
    return options;
}

QString CliOptions::helpText()
{
    return QStringLiteral(
        "Usage: vr520x-cli [--port PORT] [--json] [--demo] COMMAND [ARGS]\n"
        "\n"
        "Programs a VR520X call box over its USB-C serial port, without a window.\n"
        "\n"
        "Commands:\n"
        "  ports                          list the call box ports found (USB 0483:5710), one per line\n"
        "  read [--out FILE]              read the call box; write its settings as a settings file to\n"
        "                                 FILE, or to standard output; print its serial number and\n"
        "                                 software version\n"
        "  deploy FILE [--language L]     read the call box, apply the settings file FILE to its\n"
        "                                 record and deploy it\n"
        "  update IMAGE                   update the call box software from IMAGE (.bin)\n"
        "  upload KIND AUDIO [--language L]\n"
        "                                 convert AUDIO and upload it as the KIND message (assurance,\n"
        "                                 radio or battery) in language L's slot\n"
        "  provision PROFILE [--count N]  provision call box after call box as the profile says, until\n"
        "                                 N are done or until interrupted\n"
        "\n"
        "Options:\n"
        "  --port PORT    the port to open (a device path, a pseudo-terminal, COM3); without it, the\n"
        "                 call box is found by its USB identifiers\n"
        "  --json         JSON Lines on standard output: one event object per line\n"
        "  --demo         work against the built-in simulated call box\n"
        "  --language L   en, fr, es or pt; without it the call box keeps its own language\n"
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
        "  130  interrupted\n");
}
