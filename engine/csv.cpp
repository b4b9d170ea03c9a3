/*
 * Reads comma-separated text one character at a time, with flags for being inside quotes, just
 * past a closing quote and within a record, and writes fields with the quoting that read() undoes.
 * The first problem stops the reading: records already finished stay in the result, the one in
 * progress is dropped.
 */
#include "engine/csv.h"

#include <QCoreApplication>

namespace Csv {

Result read(const QString &text)
{
    Result result;
    Record record;
    record.line = 1;
    QString current;
    int lineNumber = 1;
    bool quoted = false;      // inside a quoted field
    bool wasQuoted = false;   // the current field was quoted and has closed
    bool anything = false;    // the current record has begun
    const int size = int(text.size());
    auto endField = [&] {
        record.fields.append(current);
        current.clear();
        wasQuoted = false;
    };
    // The last field has no comma after it, so it is closed here; a blank line thus becomes a
    // record with one empty field.
    auto endRecord = [&] {
        endField();
        result.records.append(record);
        record = Record();
        anything = false;
    };
    for (int i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (!anything) {
            record.line = lineNumber;
            anything = true;
        }
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote stands for one: "a""b" gives a"b, and the second quote is
                // skipped so that it does not close the field.
                if (i + 1 < size && text.at(i + 1) == QLatin1Char('"')) {
                    current += c;
                    ++i;
                } else {
                    quoted = false;
                    wasQuoted = true;
                }
            } else {
                // Counts line feeds only, so a CRLF inside quotes is one line.
                if (c == QLatin1Char('\n'))
                    ++lineNumber;
                current += c;
            }
            continue;
        }
        if (c == QLatin1Char(',')) {
            endField();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endRecord();
            ++lineNumber;
        } else if (wasQuoted) {
            // After a closing quote only a comma or a line break may follow; even a blank ends up
            // here.
            result.problem = QCoreApplication::translate("Csv", "text after the closing quote");
            result.problemLine = lineNumber;
            return result;
        } else if (c == QLatin1Char('"')) {
            if (!current.isEmpty()) {
                result.problem = QCoreApplication::translate("Csv", "a quote inside a field that does not start with one");
                result.problemLine = lineNumber;
                return result;
            }
            quoted = true;
        } else {
            current += c;
        }
    }
    if (quoted) {
        // Names the line where the record began, since lineNumber has by now run on to the end of
        // the text.
        result.problem = QCoreApplication::translate("Csv", "a quoted field that never ends");
        result.problemLine = record.line;
        return result;
    }
    // False after a final line break, so no empty record is added; a text ending in "a," still
    // gets its empty second field.
    if (anything)
        endRecord();
    return result;
}

QString field(const QString &text)
{
    const bool needsQuotes = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
                             || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))
                             || (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!needsQuotes)
        return text;
    QString quoted = text;
    // Doubled before the outer quotes go on, or those would be doubled too: a"b becomes "a""b".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString line(const QStringList &fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString &f : fields)
        written.append(field(f));
    return written.join(QLatin1Char(','));
}

} // namespace Csv
