#pragma once

#include "config/atomicwrite.h"
#include "config/callboxcfg.h"
#include "config/recordfields.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

#include <functional>

// A settings file: one call box's settings as readable UTF-8 JSON, so that a
// technician can save a configuration once and load it for the next call box.
//
//   {
//       "format": "vr520x-settings",
//       "version": 1,
//       "profileId": 1356,
//       "name": "Box 7",
//       ...
//   }
//
// Every settings field of the record has a key of its own and holds the value
// the record holds, within the range the configure page lets through. The
// language is not stored: it follows the tool's language. A file of a later
// version than the tool knows is refused ("made by a newer version of the
// tool"). Unknown keys are ignored.
class SettingsFile
{
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)

public:
    static const QLatin1String kFormat;
    static constexpr int kVersion = 1;
    // Larger files are refused unread: no settings file comes near this.
    static constexpr qint64 kMaxFileSize = 64 * 1024;

    struct Result {
        CallboxCfg cfg{}; // language 0, flag 1, as the page builds a record
        QString problem;  // empty when the file is valid: the first problem found
        bool ok() const { return problem.isEmpty(); }
    };

    // The file's bytes for the settings of a record (language and flag left out).
    static QByteArray write(const CallboxCfg &cfg);
    // Reads and checks a whole file: the record, or the first problem.
    static Result read(const QByteArray &bytes);
    // The first problem that would make the record's file unreadable; empty
    // when a file written from it reads back to the same settings.
    static QString problemOf(const CallboxCfg &cfg);
    // Why the configure page would not deploy the record (its name is
    // required); empty when it would. A file may hold an empty name, to be
    // filled in on the page.
    static QString deployProblem(const CallboxCfg &cfg);

    // Saves the record's file at `path`, written whole or not at all: on
    // failure the file that was there stays as it was, no partial file is
    // left, and *error says why (the record's problem, or the system's reason).
    // The bytes go through `writer`.
    static bool save(const QString &path, const CallboxCfg &cfg, QString *error,
                     const FileWriter &writer = FileWriter());
    // Reads and checks the file at `path`, as read() does its bytes.
    static Result load(const QString &path);

    // The fields of a table's rows that a file holds, as keys of an object.
    static QJsonObject fieldsOf(const RecordFields::Table &table, const uchar *record);
    // Takes them back into a record, each checked against its row's range in
    // the table's order and then by `check`: the first problem, or empty.
    using FieldCheck = std::function<QString(const FieldRow &row, const uchar *record)>;
    static QString readFields(const RecordFields::Table &table, const QJsonObject &object, uchar *record,
                              const FieldCheck &check = FieldCheck());
};
