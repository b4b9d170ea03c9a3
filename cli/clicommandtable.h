#pragma once

#include "engine/outcomecause.h"

#include <QList>
#include <QString>
#include <QStringList>

class CliJob;
class QObject;
struct CliJobContext;

// Every command, option and exit code of vr520x-cli, each once. The parser
// and --help read them from here, and the tests hold the bash completion and
// the manual page to them. A new command is one CliJob subclass and one row
// of commands().
namespace CliCommandTable {

// One way to call a command, as --help shows it.
struct Usage {
    QString synopsis; // "read [--out FILE]"
    QStringList help; // its lines in --help, wrapped as shown there
};

struct Command {
    QString name;
    int arguments = 0;         // how many the command takes
    int optionalArguments = 0; // taken after those, when given
    QStringList options;       // the options of its own it takes, by name ("out", "language")
    QList<Usage> usage;
    CliJob *(*run)(const CliJobContext &context, QObject *parent) = nullptr;

    bool takes(const QString &option) const { return options.contains(option); }
};

struct Option {
    QStringList names; // without dashes: "h", "help"
    QString valueName; // empty: the option takes no value
    QStringList help;  // its lines in --help's Options; empty: told with its commands

    // "--port PORT", "-h, --help".
    QString synopsis() const;
};

struct ExitStatus {
    ExitCode code;
    QStringList help;
};

// In the order --help lists them.
const QList<Command> &commands();
// The command of that name; null when there is none.
const Command *find(const QString &name);
// In the order the parser takes them: a typo gets the first nearest.
const QList<Option> &options();
const QList<ExitStatus> &exitCodes();

// The --help text: commands, options and exit codes.
QString helpText();

} // namespace CliCommandTable
