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
//   time,serial,software,name,result,cause,seconds,steps,lane
//
// time is ISO 8601 local time with its offset; software the version the box
// reported; name the name its settings were written with (empty when they
// were not); result ok, failed or cancelled; cause empty on ok, else one of
// the command line's causes ("interrupted" for cancelled); steps what was
// done, separated by ";"; lane the station's lane the box was in. Reports
// written before the lane column are read as well.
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
        bool cancelled = false; // stopped in the middle: result "cancelled" (ok is false)
        int lane = 0;           // the station's lane; 0: none

        // "ok", "failed" or "cancelled".
        QString result() const;
    };

    static const QLatin1String kHeader;

    // Every line goes through `writer`.
    explicit ProvisionReport(const QString &path, FileWriter writer = FileWriter());

    // Reads the lines already there (for boxes seen before) and makes sure
    // the file can be appended to; the header goes into a new or empty file.
    bool open(QString *error);
    // Reads the lines there without making or changing the file: for a
    // look at what it holds; no line is appended after it.
    bool read(QString *error);
    // Appends and flushes one line. False, with the reason, when the system
    // did not take all of it.
    bool append(const Line &line, QString *error);

    QString path() const { return m_path; }
    // The name a line gave this serial once its settings were written (an
    // ok line, or a later step failing); empty when none. The box keeps it.
    QString boundName(const QString &serial) const { return m_nameOf.value(serial); }
    // Whether a line gives `name` to a serial other than `serial`.
    bool nameTakenByOther(const QString &name, const QString &serial) const;
    // The last line of `serial`; false when it has none.
    bool lastLine(const QString &serial, Line *line) const;

    static QString format(const Line &line);
    // Whether a line with this result and these steps (";"-separated) wrote
    // the box's settings, which binds its name to it.
    static bool settingsWritten(const QString &result, const QString &steps);
    // A line's fields, in the header's order.
    static QStringList fields(const Line &line);
    // A time as a line gives it: ISO 8601 with its offset from UTC.
    static QString timeText(const QDateTime &time);
    // One CSV field, quoted when it needs to be.
    static QString field(const QString &text);

private:
    QString m_path;
    FileWriter m_writer;
    void bind(const QString &serial, const QString &name);
    // Takes in the lines read from the file.
    void take(const QByteArray &bytes);

    QHash<QString, QString> m_nameOf;          // serial -> its name
    QHash<QString, QStringList> m_holders;     // name -> the serials given it
    QHash<QString, Line> m_lastOf;             // serial -> its last line
};

Q_DECLARE_METATYPE(ProvisionReport::Line)
