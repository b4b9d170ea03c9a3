#pragma once

#include "config/atomicwrite.h"

#include <QDateTime>
#include <QHash>
#include <QMetaType>
#include <QString>
#include <QStringList>

// The provisioning report: a CSV file with one line per call box, appended
// once the box's outcome is known and flushed at once.
//
//   time,serial,software,name,result,cause,seconds,steps
//
// time is ISO 8601 local time with its offset; software the version the box
// reported; result ok or failed; cause empty on ok, else one of the command
// line's causes; steps what was done, separated by ";".
class ProvisionReport
{
public:
    struct Line {
        QDateTime time;
        QString serial;
        QString software;
        QString name;
        bool ok = false;
        QString cause;
        double seconds = 0;
        QStringList steps;
    };

    static const QLatin1String kHeader;

    // Every line goes through `writer`.
    explicit ProvisionReport(const QString &path, FileWriter writer = FileWriter());

    // Reads the lines already there (for boxes seen before) and makes sure
    // the file can be appended to; the header goes into a new or empty file.
    bool open(QString *error);
    // Appends and flushes one line. False, with the reason, when the system
    // did not take all of it.
    bool append(const Line &line, QString *error);

    QString path() const { return m_path; }
    // The name an earlier line gave this serial with result ok; empty when none.
    QString okName(const QString &serial) const { return m_okNames.value(serial); }

    static QString format(const Line &line);
    // One CSV field, quoted when it needs to be.
    static QString field(const QString &text);

private:
    QString m_path;
    FileWriter m_writer;
    QHash<QString, QString> m_okNames;
};

Q_DECLARE_METATYPE(ProvisionReport::Line)
