#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated values as RFC 4180 has them, read and written in one
// place: fields separated by commas, records by CRLF or LF; a field holding
// a comma, a quote or a line break is quoted, and a quote inside it doubled.
namespace Csv {

struct Record {
    QStringList fields;
    int line = 0; // the line the record starts on, from 1
};

struct Result {
    QList<Record> records; // every record read, up to a problem
    QString problem;       // empty when the whole text was read
    int problemLine = 0;
    bool ok() const { return problem.isEmpty(); }
};

// Reads a whole text. A final line break ends the last record; a text
// without one ends it too.
Result read(const QString &text);

// One field as written: quoted when it must be (or when it starts or ends
// with a blank, which many readers would drop).
QString field(const QString &text);
// A record's fields joined, without the line break.
QString line(const QStringList &fields);

} // namespace Csv
