#pragma once

#include <QString>
#include <QStringList>

// The command line of vr520x-cli, read but not yet acted on.
struct CliOptions {
    QString port;        // --port: the port to open; empty: the call box found by its USB identifiers
    bool json = false;   // --json: JSON Lines on standard output
    bool demo = false;   // --demo: the built-in simulated call box
    QStringList demoFaults; // --demo-fault TYPE:NTH:ACTION[:VALUE], each (implies --demo)
    bool help = false;
    bool version = false;
    QString command;     // ports, read, diff, deploy, update, upload, provision
    QStringList args;    // the command's own arguments
    QString out;         // read --out FILE
    int language = -1;   // --language: 0 en, 1 fr, 2 es, 3 pt; -1: the call box's own
    int count = -1;      // provision --count N; -1: until interrupted
    int lanes = 0;       // provision --lanes N: call boxes at once; 0: as the profile says
    QString record;      // provision --record R: the record (a file or a postgresql:// URI) instead of the profile's
    bool dryRun = false; // deploy, provision --dry-run: say what would be done, send nothing
    QString problem;     // a usage error: what is wrong, in one line

    bool ok() const { return problem.isEmpty(); }

    // Reads `arguments` (the program name first). Every problem with the
    // command line is found here, before anything is opened.
    static CliOptions parse(const QStringList &arguments);
    // The --help text: commands, options and exit codes.
    static QString helpText();
};
