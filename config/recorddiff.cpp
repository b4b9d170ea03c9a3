/*
 * Compares two configuration records along the rows of a RecordFields table and puts the
 * differences into words. compare() makes a Change for each row whose bytes differ, with the label
 * and both values already translated; lines(), settings() and flagLine() work on that list alone.
 * The texts are fixed when the list is made, so a new interface language needs a new comparison.
 */
#include "config/recorddiff.h"

#include <QStringList>

namespace {

using Field = RecordDiff::Field;

QString valueIn(const FieldRow &row, const uchar *record)
{
    if (row.isText())
        return QLatin1Char('"') + RecordFields::text(row, record) + QLatin1Char('"');
    return RecordFields::valueText(row, RecordFields::number(row, record));
}

// Two names that read alike but differ in their bytes (after the end of the
// text, or in bytes that are no UTF-8) are told apart by their bytes.
QString textWithBytes(const FieldRow &row, const uchar *record)
{
    // The whole field is taken, not just the text before the first NUL: the bytes 41 00 42
    // followed by NULs give "A" [41 00 42]. Dropping the NULs at the end cannot make two different
    // fields look equal, since both have the same size.
    QByteArray bytes(reinterpret_cast<const char *>(record + row.offset), row.size);
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    return valueIn(row, record) + QStringLiteral(" [") + QString::fromLatin1(bytes.toHex(' ').toUpper())
           + QLatin1Char(']');
}

} // namespace

const QList<RecordDiff::Field> &RecordDiff::fields()
{
    static const QList<Field> all = [] {
        QList<Field> fields;
        for (const FieldRow &row : RecordFields::rows())
            fields.append(row.field);
        return fields;
    }();
    return all;
}

QLatin1String RecordDiff::key(Field field)
{
    return QLatin1String(RecordFields::row(field).key);
}

QString RecordDiff::label(Field field)
{
    return RecordFields::label(RecordFields::row(field));
}

QString RecordDiff::valueText(Field field, int value)
{
    return RecordFields::valueText(RecordFields::row(field), value);
}

QString RecordDiff::valueText(Field field, const CallboxCfg &cfg)
{
    return valueIn(RecordFields::row(field), RecordFields::bytes(cfg));
}

bool RecordDiff::same(Field field, const CallboxCfg &a, const CallboxCfg &b)
{
    return RecordFields::same(RecordFields::row(field), RecordFields::bytes(a), RecordFields::bytes(b));
}

QList<RecordDiff::Change> RecordDiff::compare(const CallboxCfg &before, const CallboxCfg &after)
{
    return compare(RecordFields::rows(), RecordFields::bytes(before), RecordFields::bytes(after));
}

QList<RecordDiff::Change> RecordDiff::compare(const RecordFields::Table &table, const uchar *before,
                                              const uchar *after)
{
    QList<Change> changes;
    for (const FieldRow &row : table) {
        if (RecordFields::same(row, before, after))
            continue;
        // A text row has no number, so its afterNumber is 0 and must not be read as a value.
        Change change{row.field, RecordFields::label(row), valueIn(row, before), valueIn(row, after),
                      row.isText() ? 0 : RecordFields::number(row, after)};
        // The bytes are known to differ here, so equal texts would show a change from a value to
        // itself.
        if (change.before == change.after) {
            change.before = textWithBytes(row, before);
            change.after = textWithBytes(row, after);
        }
        changes.append(change);
    }
    return changes;
}

QString RecordDiff::lines(const QList<Change> &changes)
{
    QStringList lines;
    // One arg() call with all three texts fills the places in a single pass, so a call box name
    // that contains "%2" is shown as it is and not taken for a place to fill.
    for (const Change &change : changes)
        lines << QStringLiteral("%1: %2 \u2192 %3").arg(change.label, change.before, change.after);
    return lines.join(QLatin1Char('\n'));
}

QList<RecordDiff::Change> RecordDiff::settings(const QList<Change> &changes)
{
    QList<Change> shown;
    for (const Change &change : changes) {
        if (change.field != Field::DefaultFlag)
            shown.append(change);
    }
    return shown;
}

QString RecordDiff::flagLine(const QList<Change> &changes)
{
    // Only a flag that differs is in the list, so any number other than 1 here means that the mark
    // goes away.
    for (const Change &change : changes) {
        if (change.field != Field::DefaultFlag)
            continue;
        // A deploy writes 1 for the factory settings under a name of their own.
        return change.afterNumber == 1
                   ? tr("The call box will be marked as holding its factory settings under a name of its own.")
                   : tr("The call box will no longer be marked as holding its factory settings under a name of its own.");
    }
    return QString();
}
