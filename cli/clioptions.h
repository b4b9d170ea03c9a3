#pragma once

#include <QDateTime>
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
    QString command;     // ports, read, diff, deploy, update, upload, provision, label, history, export
    QStringList args;    // the command's own arguments
    QString out;         // read, export --out FILE, label --out FILE.pdf
    QString record;      // provision, history, export, label --record R: a SQLite file or a postgresql:// address
    QDateTime since;     // export --since TIME; invalid: every attempt
    int language = -1;   // --language: 0 en, 1 fr, 2 es, 3 pt; -1: the call box's own
    int count = -1;      // provision --count N; -1: until interrupted
    int lanes = 0;       // provision --lanes N: call boxes at once; 0: as the profile says
    bool dryRun = false; // deploy, provision --dry-run: say what would be done, send nothing
    QString printer;     // label --printer P: the printer; empty: a PDF file
    QString size;        // label --size WxH: in millimetres; empty: 62x29
    QString problem;     // a usage error: what is wrong, in one line

    bool ok() const { return problem.isEmpty(); }

    // Reads `arguments` (the program name first). Every problem with the
    // command line is found here, before anything is opened.
    static CliOptions parse(const QStringList &arguments);
    // The --help text: commands, options and exit codes.
    static QString helpText();
};
