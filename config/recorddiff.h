#pragma once

#include "config/callboxcfg.h"
#include "config/recordfields.h"

#include <QCoreApplication>
#include <QLatin1String>
#include <QList>
#include <QString>

// The fields of the configuration record as people read them, and two
// records compared field by field. Labels and values are in the interface
// language and in the words of the configure page ("1-Way Help Button",
// "Level 8"), so that what a comparison says matches what the page shows.
// The comparison is made on the record's bytes: two records differ in a
// field exactly when that field's bytes differ.
class RecordDiff
{
    Q_DECLARE_TR_FUNCTIONS(RecordDiff)

public:
    using Field = CallboxField;

    struct Change {
        Field field;
        QString label;  // as label() says it
        QString before; // the value in the first record, as valueText() says it
        QString after;  // the value in the second record
        int afterNumber = 0; // the second record's number, for a field that is one
    };

    static const QList<Field> &fields();
    // The field's key, as a settings file names it ("profileId", "mode", ...;
    // "language" and "defaultFlag" for the two a settings file leaves out).
    static QLatin1String key(Field field);
    // The field's label as the configure page shows it, without its range and
    // the mark of a required field: "Call Cycle".
    static QString label(Field field);
    // A value of a field, as the configure page shows it: an item of its list
    // ("2-Way Call Box", "Level 8", "Channel 3", "5 times"), a number, or the
    // name in quotes. A value the page has no item for is said as such.
    static QString valueText(Field field, const CallboxCfg &cfg);
    static QString valueText(Field field, int value);
    // The field's bytes in the two records are the same.
    static bool same(Field field, const CallboxCfg &a, const CallboxCfg &b);

    // The fields whose bytes differ from `before` to `after`, in the order of
    // fields(); empty exactly when all 46 bytes are equal.
    static QList<Change> compare(const CallboxCfg &before, const CallboxCfg &after);
    // The same over the rows of any table and two records of its bytes.
    static QList<Change> compare(const RecordFields::Table &table, const uchar *before, const uchar *after);
    // One line per change: "label: before → after".
    static QString lines(const QList<Change> &changes);

    // The changes a technician can act on: every one but the factory
    // settings flag, which no page shows and the deploy computes.
    static QList<Change> settings(const QList<Change> &changes);
    // What a change of the flag means for the call box, in one sentence;
    // empty when the flag does not change.
    static QString flagLine(const QList<Change> &changes);
};
