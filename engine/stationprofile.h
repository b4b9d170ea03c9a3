#pragma once

#include "config/callboxcfg.h"
#include "engine/labelsetup.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

// What a provisioning station does to every call box, read from a profile
// file (JSON, UTF-8). Paths in it are relative to the profile's own folder:
//
//   {
//     "format": "vr520x-profile", "version": 1,
//     "settings": "fleet.json",                 (required: a settings file)
//     "language": "en",                         (en, fr, es or pt; else each box keeps its own)
//     "names": {"pattern": "Lobby {n}", "start": 1, "digits": 2},
//              or {"csv": "names.csv"}          (serial,name records, RFC 4180)
//     "messages": {"assurance": "help.mp3", "radio": "radio.mp3", "battery": "battery.mp3"},
//     "software": {"image": "vr2.1.08.bin", "version": "vr2.1.08"},
//     "record": "provision.db",                 (default provision.db; or postgresql://user@host/db)
//     "report": "report.csv",                   (default provision-report.csv)
//     "record": "provision.db",                 (default provision.db; or postgresql://user@host/db)
//     "backups": "backups",                     (default backups/)
//     "lanes": 4,                               (call boxes at once; default 0: every port found)
//     "label": {"size": "62x29", "printer": "QL-800", "copies": 1, "labels": "labels"}
//                                               (a label per box; without printer a PDF in labels/)
//   }
//
// Every key but "settings" is optional. A key or a message kind the tool
// does not know is refused, with the nearest known one: a typo would skip
// work in silence. Refused as well: a pattern together with a csv, a names
// list with a serial or a name twice, a settings file without a name when no
// names are given, and a version newer than the tool knows.
struct StationProfile {
    Q_DECLARE_TR_FUNCTIONS(StationProfile)

public:
    static const QLatin1String kFormat;
    static constexpr int kVersion = 1;
    static constexpr qint64 kMaxFileSize = 256 * 1024;
    static constexpr int kMaxLanes = 16; // call boxes at once, at most
    // The record's file when the profile names none, beside the profile.
    static const QLatin1String kDefaultRecord;

    enum class Naming { FromSettings, Pattern, List };

    QString path;             // the profile file itself
    CallboxCfg settings{};    // the settings file's record (its name included)
    QString settingsPath;
    int language = -1;        // 0..3, or -1: each box keeps its own
    Naming naming = Naming::FromSettings;
    QString pattern;          // with "{n}"
    int start = 1;
    int digits = 0;
    QString namesPath;        // the CSV of serial,name
    QHash<QString, QString> namesBySerial;
    // The name the list gives `serial`, its letter case aside (a list holds
    // no two serials that differ in case alone); empty when not listed.
    QString listedName(const QString &serial) const;
    QString messages[3];      // assurance, radio, battery: source files; empty: not uploaded
    QString imagePath;        // empty: no software update
    QString softwareVersion;  // a box that reports it skips the update
    QString recordAddress;    // the record: a SQLite file's path, or a postgresql:// URI
    QString reportPath;
    QString backupsPath;
    int lanes = 0;            // call boxes at once; 0: every call box port found (at most kMaxLanes)
    LabelSetup label;         // not enabled(): no labels

    struct Result;
    // Reads and checks the profile and the files it names, all of them, before
    // anything is sent: the first problem found, or the profile.
    static Result load(const QString &path);
    // The problem when something the station writes (the record, the report,
    // the backups or the labels folder) is one of the profile's inputs (the
    // profile, the settings file, the names list, a message, the image),
    // compared with symbolic links resolved; empty when none is.
    QString outputOverInput() const;
    // Reads the profile from its bytes; `folder` is where its paths start.
    static Result read(const QByteArray &bytes, const QString &folder);

    // Reads a names list (serial,name records, a first "serial,name" record
    // being a header): the problem, or empty with every serial's name in
    // `names`. `path` is how the list is named in a problem.
    static QString readNames(const QByteArray &bytes, const QString &path, QHash<QString, QString> *names);
    // A names list that readNames() reads back as `names`.
    static QByteArray writeNames(const QHash<QString, QString> &names);

    // The name the box gets when `counter` boxes were provisioned before it.
    QString patternName(int counter) const;
    // The problem with a name the configure page would refuse; empty when fine.
    static QString nameProblem(const QString &name);
    bool hasMessages() const;
};

struct StationProfile::Result {
    StationProfile profile;
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};
