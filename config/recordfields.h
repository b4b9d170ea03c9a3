#pragma once

#include "config/callboxcfg.h"

#include <QList>
#include <QString>

// Every field of the configuration record, described once: where its bytes
// are, the key a settings file gives it and the label the configure page
// gives it, the range the page lets through, and the words of its values.
// The settings file, the comparison, the page's clamps and marks and the
// language names all read their fields from here. The code that reads a
// table names a field only for a rule between two fields (the hold-off
// period never above the cycle delay), so a new numeric field is one more row.

// The fields, in the order in which the configure page shows them; the two
// the page does not show (the language follows the interface, the flag is
// computed before a deploy) come last.
enum class CallboxField {
    ProfileId,
    Name,
    Mode,
    TopButton,
    Volume,
    Brightness,
    Contrast,
    Channel,
    CallCycle,
    CycleDelay,
    ChannelReadyDelay,
    HoldOff,
    Language,
    DefaultFlag,
};

// The words of a field's values: item i says the value first + i.
struct FieldWords {
    const char *context = nullptr; // the translation context of the words
    const char *const *items = nullptr;
    int count = 0;
    int first = 0;
};

struct FieldRow {
    CallboxField field;
    const char *key;   // in a settings file: "profileId"
    const char *label; // as the configure page labels it, without range and mark; in kLabelContext
    int offset;        // in the record's bytes
    int size;          // a number has one or two bytes, little-endian; text more
    int low;           // the range the configure page lets through
    int high;
    FieldWords words;  // none for a field said as its number
    bool inFile;       // a settings file holds it
    bool isText() const { return size > 2; }
};

namespace RecordFields {

using Table = QList<FieldRow>;

// The translation context of every label, and of the language names.
constexpr const char *kLabelContext = "SettingsFile";
constexpr const char *kLanguageContext = "ToolsSettings";

// The rows of the configuration record, in the order of CallboxField.
const Table &rows();
const FieldRow &row(CallboxField field);

// The label in the interface language: "Call Cycle".
QString label(const FieldRow &row);
// A value as the configure page says it: an item of its list ("Level 8",
// "5 times"), else its number; a value outside a list is "unknown (N)".
QString valueText(const FieldRow &row, int value);
// The value limited to the row's range, as the page's fields are when the
// user leaves them.
int clamp(const FieldRow &row, qlonglong value);

// A number field of a record's bytes, and the same field written.
int number(const FieldRow &row, const uchar *record);
void setNumber(const FieldRow &row, uchar *record, int value);
// A text field of a record's bytes, UTF-8 up to its first NUL or its end.
QString text(const FieldRow &row, const uchar *record);
// The field's bytes are the same in the two records.
bool same(const FieldRow &row, const uchar *a, const uchar *b);

// The top buttons a mode offers, in the order of the list: Disable and "End
// alert or call" for a call box, the first four for a base station (mode 2).
QList<int> topButtonsFor(int mode);

// A language id's name in the interface language: "French".
QString languageName(int id);

inline const uchar *bytes(const CallboxCfg &cfg)
{
    return reinterpret_cast<const uchar *>(&cfg);
}
inline uchar *bytes(CallboxCfg &cfg)
{
    return reinterpret_cast<uchar *>(&cfg);
}

} // namespace RecordFields
