/*
 * Holds the table that says where each field of the configuration record lies, which values it may
 * have and what they are called, and reads, writes, limits, compares and names fields from its
 * rows. The functions take a row and a pointer to the start of a record's bytes, never to the
 * field itself. Labels and words are stored untranslated and translated at each call, so the table
 * is built once and still follows a change of language. None of the functions checks that a row is
 * a text or a number; the caller asks isText() first.
 */
#include "config/recordfields.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// The items of the configure page's lists, as its form has them; the page's
// tests hold both to the same words.
const char *const kModes[] = {
    QT_TRANSLATE_NOOP("ConfigureCallbox", "1-Way Help Button"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "2-Way Call Box"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Base Station"),
};
// The position in this list is the value stored in the record, and topButtonsFor() returns the
// same positions, so items cannot be moved or inserted without changing what existing records
// mean.
const char *const kTopButtons[] = {
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Disable"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Call All Available"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Page All Available"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Private Reply"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "End alert or call"),
};
// "Level 0" .. "Level 10": brightness and contrast from 0, volume from 1.
const char *const kLevels[] = {
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Level 0"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Level 1"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Level 2"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Level 3"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Level 4"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Level 5"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Level 6"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Level 7"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Level 8"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Level 9"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Level 10"),
};
// Stored values count from 0 and the names from 1: value 2 is "Channel 3".
const char *const kChannels[] = {
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Channel 1"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Channel 2"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Channel 3"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Channel 4"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Channel 5"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Channel 6"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Channel 7"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Channel 8"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Channel 9"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Channel 10"),
};
// The row passes 1 as the first value, so the stored number is the count itself: 5 is item 4, "5
// times".
const char *const kCallCycles[] = {
    QT_TRANSLATE_NOOP("ConfigureCallbox", "1 time"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "2 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "3 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "4 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "5 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "6 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "7 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "8 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "9 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "10 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "11 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "12 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "13 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "14 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "15 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "16 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "17 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "18 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "19 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "20 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "21 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "22 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "23 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "24 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "25 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "26 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "27 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "28 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "29 times"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "30 times"),
};
// The languages, as the settings page lists them and everyone else names them.
const char *const kLanguages[] = {
    QT_TRANSLATE_NOOP("ToolsSettings", "English"),
    QT_TRANSLATE_NOOP("ToolsSettings", "French"),
    QT_TRANSLATE_NOOP("ToolsSettings", "Spanish"),
    QT_TRANSLATE_NOOP("ToolsSettings", "Portuguese"),
};
static_assert(sizeof kLanguages / sizeof *kLanguages == 4, "one name for every language id");

// The count comes from the array's own type, so it cannot drift from the list. Only pointers are
// kept, so the items must live as long as the table, as the static arrays above do.
template <size_t N>
FieldWords words(const char *const (&items)[N], int first = 0, const char *context = "ConfigureCallbox")
{
    return {context, items, int(N), first};
}

// Volume has no level 0: its list starts at the second word.
FieldWords volumeWords()
{
    // Eleven words less the first leave ten, for the values 1 to 10. Value 8 is item 7 of the
    // shortened list, which is kLevels[8], "Level 8".
    return {"ConfigureCallbox", kLevels + 1, int(sizeof kLevels / sizeof *kLevels) - 1, 1};
}

using F = CallboxField;

// Expands to two initialisers, the offset and the size, in the order in which FieldRow declares
// them. Both come from CallboxCfg itself, so the table follows a change in the layout of the
// struct.
#define VR520X_AT(member) int(offsetof(CallboxCfg, member)), int(sizeof(CallboxCfg::member))

// clang-format off
const RecordFields::Table &table()
{
    // Three orders matter here. Rows follow CallboxField, because row() uses the enumerator as an
    // index. Mode stands before TopButton and CycleDelay before HoldOff, because the settings file
    // checks the later field against the earlier one as soon as it is read. The name's range of 0
    // to 0 means nothing, as its text is checked by other rules.
    static const RecordFields::Table rows = {
        {F::ProfileId, "profileId", QT_TRANSLATE_NOOP("SettingsFile", "Profile ID"), VR520X_AT(usProfileId), 0, 9999, {}, true},
        {F::Name, "name", QT_TRANSLATE_NOOP("SettingsFile", "Call Box Name"), VR520X_AT(ucName), 0, 0, {}, true},
        {F::Mode, "mode", QT_TRANSLATE_NOOP("SettingsFile", "Call Box Mode"), VR520X_AT(ucMode), 0, 2, words(kModes), true},
        {F::TopButton, "topButton", QT_TRANSLATE_NOOP("SettingsFile", "Top Programmable Button"), VR520X_AT(ucTopBtn), 0, 4, words(kTopButtons), true},
        {F::Volume, "volume", QT_TRANSLATE_NOOP("SettingsFile", "Volume"), VR520X_AT(ucVolume), 1, 10, volumeWords(), true},
        {F::Brightness, "brightness", QT_TRANSLATE_NOOP("SettingsFile", "Brightness"), VR520X_AT(ucBrightness), 0, 10, words(kLevels), true},
        {F::Contrast, "contrast", QT_TRANSLATE_NOOP("SettingsFile", "Contrast"), VR520X_AT(ucContrast), 0, 10, words(kLevels), true},
        {F::Channel, "channel", QT_TRANSLATE_NOOP("SettingsFile", "Select Channel"), VR520X_AT(ucChannel), 0, 9, words(kChannels), true},
        {F::CallCycle, "callCycle", QT_TRANSLATE_NOOP("SettingsFile", "Call Cycle"), VR520X_AT(ucCallCycle), 1, 30, words(kCallCycles, 1), true},
        {F::CycleDelay, "cycleDelay", QT_TRANSLATE_NOOP("SettingsFile", "Cycle Delay"), VR520X_AT(ucCycleDelay), 30, 180, {}, true},
        {F::ChannelReadyDelay, "channelReadyDelay", QT_TRANSLATE_NOOP("SettingsFile", "Channel Ready Delay"), VR520X_AT(ucChnRdyDelay), 8, 120, {}, true},
        {F::HoldOff, "holdOff", QT_TRANSLATE_NOOP("SettingsFile", "Hold Off Period"), VR520X_AT(ucHoldOff), 30, 180, {}, true},
        // A settings file leaves these two out: the language follows the tool, the flag is computed.
        {F::Language, "language", QT_TRANSLATE_NOOP("SettingsFile", "Language"), VR520X_AT(ucLangId), 0, 3, words(kLanguages, 0, RecordFields::kLanguageContext), false},
        {F::DefaultFlag, "defaultFlag", QT_TRANSLATE_NOOP("SettingsFile", "Factory Settings Flag"), VR520X_AT(ucDefaultFlag), 0, 1, {}, false},
    };
    return rows;
}
// clang-format on

#undef VR520X_AT

} // namespace

namespace RecordFields {

const Table &rows()
{
    return table();
}

const FieldRow &row(CallboxField field)
{
    // In the order of the enumeration, which the table test holds it to.
    return table().at(int(field));
}

QString label(const FieldRow &row)
{
    return QCoreApplication::translate(kLabelContext, row.label);
}

QString valueText(const FieldRow &row, int value)
{
    // A row without words, such as Cycle Delay, is said as its plain number, even when that lies
    // outside the row's range.
    if (!row.words.items)
        return QString::number(value);
    // Call Cycle starts at 1, so 30 gives index 29 and the last item, while 0 gives index -1 and
    // is said as "unknown (0)".
    const int index = value - row.words.first;
    if (index < 0 || index >= row.words.count)
        return QCoreApplication::translate("RecordDiff", "unknown (%1)").arg(value);
    return QCoreApplication::translate(row.words.context, row.words.items[index]);
}

int clamp(const FieldRow &row, qlonglong value)
{
    // The value is limited while it is still 64 bits wide. Narrowed to int first, 4294967296 would
    // typically turn into 0 and pass as a valid profile ID; here it becomes 9999.
    return int(std::clamp<qlonglong>(value, row.low, row.high));
}

int number(const FieldRow &row, const uchar *record)
{
    // The bytes are put together in the record's order, whatever the computer's own: 0F 27 reads
    // as 9999. For a text row this would give just the first byte.
    return row.size == 2 ? int(qFromLittleEndian<quint16>(record + row.offset)) : int(record[row.offset]);
}

void setNumber(const FieldRow &row, uchar *record, int value)
{
    // Nothing is checked here and a value too large for the field loses its upper bits: 300
    // written to one byte is stored as 44. Callers check or clamp the value beforehand.
    if (row.size == 2)
        qToLittleEndian<quint16>(quint16(value), record + row.offset);
    else
        record[row.offset] = uchar(value);
}

QString text(const FieldRow &row, const uchar *record)
{
    // The search for the NUL stops at the field's size, so a name that fills its field without a
    // NUL does not run on into the next one. Bytes that are not valid UTF-8 are decoded to
    // replacement characters, so different bytes can give the same text.
    const char *bytes = reinterpret_cast<const char *>(record + row.offset);
    return QString::fromUtf8(bytes, int(qstrnlen(bytes, uint(row.size))));
}

bool same(const FieldRow &row, const uchar *a, const uchar *b)
{
    // For a text this includes the bytes after its NUL, so two names that read the same can still
    // count as different.
    return std::memcmp(a + row.offset, b + row.offset, size_t(row.size)) == 0;
}

QList<int> topButtonsFor(int mode)
{
    // Any mode other than 2, even one outside the list, gets the two buttons of a call box.
    return mode == 2 ? QList<int>{0, 1, 2, 3} : QList<int>{0, 4};
}

QString languageName(int id)
{
    // An id outside the list gives the "unknown (N)" text, not an empty name.
    return valueText(row(CallboxField::Language), id);
}

} // namespace RecordFields
