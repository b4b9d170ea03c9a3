/*
 * Compares two configuration records byte by byte and puts the differences into words. compare()
 * walks fields() in order, lets same() test the bytes that spanOf() locates, and gives each
 * differing field its label() and two valueText() results; lines() joins these into text. Stored
 * numbers become words through the tables below, whose order therefore carries meaning. A new
 * field needs its place in fields() and in spanOf(), key() and label(), and in valueText() if it
 * is not shown as a plain number.
 */
#include "config/recorddiff.h"

#include <QStringList>

#include <cstddef>
#include <cstring>

namespace {

using Field = RecordDiff::Field;

// The items of the configure page's lists, as its form has them; the page's
// tests hold both to the same words.
const char *const kModes[] = {
    QT_TRANSLATE_NOOP("ConfigureCallbox", "1-Way Help Button"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "2-Way Call Box"),
    QT_TRANSLATE_NOOP("ConfigureCallbox", "Base Station"),
};
// The position is the number the record holds: 0 reads "Disable" and 4 reads "End alert or call",
// so moving an item changes what existing records seem to say.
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
// Indexed by the stored value, which counts from 0: a record holding 2 reads "Channel 3".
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
// The stored value is the count itself, so the lookup subtracts one: 5 finds index 4, "5 times". A
// stored 0 gives index -1 and is shown as unknown.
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
// The languages as the settings page lists them.
const char *const kLanguages[] = {
    QT_TRANSLATE_NOOP("ToolsSettings", "English"),
    QT_TRANSLATE_NOOP("ToolsSettings", "French"),
    QT_TRANSLATE_NOOP("ToolsSettings", "Spanish"),
    QT_TRANSLATE_NOOP("ToolsSettings", "Portuguese"),
};

// A value the page has no item for.
QString unknown(int value)
{
    return RecordDiff::tr("unknown (%1)").arg(value);
}

// The item at `index` of a list; `value` is what the record holds.
template <size_t N>
QString item(const char *const (&items)[N], const char *context, int index, int value)
{
    // The index may be shifted from the stored value, so the unknown text is built from value: a
    // call cycle of 31 arrives as index 30, past the end, and reads "unknown (31)".
    if (index < 0 || index >= int(N))
        return unknown(value);
    // The tables hold only marked source texts; translating here, at each call, lets the words
    // follow a change of the interface language.
    return QCoreApplication::translate(context, items[index]);
}

// Where each field lives in the record.
struct Span {
    // An offset and a size in bytes from the start of CallboxCfg, so one memcmp can serve numbers
    // and the name alike.
    size_t offset;
    size_t size;
};

Span spanOf(Field field)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point at
    // a field missing here.
    switch (field) {
    case Field::ProfileId:
        return {offsetof(CallboxCfg, usProfileId), sizeof(quint16)};
    case Field::Name:
        return {offsetof(CallboxCfg, ucName), sizeof(CallboxCfg::ucName)};
    case Field::Mode:
        return {offsetof(CallboxCfg, ucMode), 1};
    case Field::TopButton:
        return {offsetof(CallboxCfg, ucTopBtn), 1};
    case Field::Volume:
        return {offsetof(CallboxCfg, ucVolume), 1};
    case Field::Brightness:
        return {offsetof(CallboxCfg, ucBrightness), 1};
    case Field::Contrast:
        return {offsetof(CallboxCfg, ucContrast), 1};
    case Field::Channel:
        return {offsetof(CallboxCfg, ucChannel), 1};
    case Field::CallCycle:
        return {offsetof(CallboxCfg, ucCallCycle), 1};
    case Field::CycleDelay:
        return {offsetof(CallboxCfg, ucCycleDelay), 1};
    case Field::ChannelReadyDelay:
        return {offsetof(CallboxCfg, ucChnRdyDelay), 1};
    case Field::HoldOff:
        return {offsetof(CallboxCfg, ucHoldOff), 1};
    case Field::Language:
        return {offsetof(CallboxCfg, ucLangId), 1};
    case Field::DefaultFlag:
        return {offsetof(CallboxCfg, ucDefaultFlag), 1};
    }
    // Reached only for a value outside the enumeration; a size of 0 makes same() report such a
    // field as equal.
    return {0, 0};
}

const uchar *bytesOf(const CallboxCfg &cfg)
{
    // Reading an object through unsigned char is allowed by the aliasing rules, and it yields 0 to
    // 255 where plain char could turn negative.
    return reinterpret_cast<const uchar *>(&cfg);
}

int numberIn(Field field, const CallboxCfg &cfg)
{
    // The one number wider than a byte; reading the member keeps the machine's byte order, where
    // the line below would return just one of its two bytes. For the name that line would give its
    // first byte, which is why valueText() handles the name before coming here.
    if (field == Field::ProfileId)
        return cfg.usProfileId;
    return bytesOf(cfg)[spanOf(field).offset];
}

QString nameOf(const CallboxCfg &cfg)
{
    // The length is bounded by the array, so a name that fills it without a terminating zero is
    // not read past its end.
    return QString::fromUtf8(cfg.ucName, int(qstrnlen(cfg.ucName, sizeof cfg.ucName)));
}

// Two names that read alike but differ in their bytes (after the end of the
// text, or in bytes that are no UTF-8) are told apart by their bytes.
QString nameWithBytes(const CallboxCfg &cfg)
{
    // Copies the whole array, zeros inside it included, since the difference may lie behind the
    // first zero.
    QByteArray bytes(cfg.ucName, int(sizeof cfg.ucName));
    // Drops just the zero padding at the end: 41 42 00 00 becomes [41 42], while 41 42 00 43 stays
    // whole. Two different arrays cannot become equal this way, as both have the same full length.
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    return RecordDiff::valueText(Field::Name, cfg) + QStringLiteral(" [")
           + QString::fromLatin1(bytes.toHex(' ').toUpper()) + QLatin1Char(']');
}

QString settingsLabel(const char *label)
{
    // The label arrives as a variable, which the translation tools cannot collect, so callers wrap
    // their literals in QT_TRANSLATE_NOOP with this same context.
    return QCoreApplication::translate("SettingsFile", label);
}

} // namespace

const QList<RecordDiff::Field> &RecordDiff::fields()
{
    // Built once and handed out by reference. This order is the order of the changes compare()
    // returns, and a field left out here would never be compared.
    static const QList<Field> all = {Field::ProfileId, Field::Name,       Field::Mode,      Field::TopButton,
                                     Field::Volume,    Field::Brightness, Field::Contrast,  Field::Channel,
                                     Field::CallCycle, Field::CycleDelay, Field::ChannelReadyDelay,
                                     Field::HoldOff,   Field::Language,   Field::DefaultFlag};
    return all;
}

QLatin1String RecordDiff::key(Field field)
{
    // Keys are fixed identifiers and stay untranslated; FieldMarks also builds its object names
    // from them.
    switch (field) {
    case Field::ProfileId:
        return QLatin1String("profileId");
    case Field::Name:
        return QLatin1String("name");
    case Field::Mode:
        return QLatin1String("mode");
    case Field::TopButton:
        return QLatin1String("topButton");
    case Field::Volume:
        return QLatin1String("volume");
    case Field::Brightness:
        return QLatin1String("brightness");
    case Field::Contrast:
        return QLatin1String("contrast");
    case Field::Channel:
        return QLatin1String("channel");
    case Field::CallCycle:
        return QLatin1String("callCycle");
    case Field::CycleDelay:
        return QLatin1String("cycleDelay");
    case Field::ChannelReadyDelay:
        return QLatin1String("channelReadyDelay");
    case Field::HoldOff:
        return QLatin1String("holdOff");
    case Field::Language:
        return QLatin1String("language");
    case Field::DefaultFlag:
        return QLatin1String("defaultFlag");
    }
    return QLatin1String();
}

QString RecordDiff::label(Field field)
{
    // The settings file names the page's fields by these labels already.
    switch (field) {
    case Field::ProfileId:
        return settingsLabel(QT_TRANSLATE_NOOP("SettingsFile", "Profile ID"));
    case Field::Name:
        return settingsLabel(QT_TRANSLATE_NOOP("SettingsFile", "Call Box Name"));
    case Field::Mode:
        return settingsLabel(QT_TRANSLATE_NOOP("SettingsFile", "Call Box Mode"));
    case Field::TopButton:
        return settingsLabel(QT_TRANSLATE_NOOP("SettingsFile", "Top Programmable Button"));
    case Field::Volume:
        return settingsLabel(QT_TRANSLATE_NOOP("SettingsFile", "Volume"));
    case Field::Brightness:
        return settingsLabel(QT_TRANSLATE_NOOP("SettingsFile", "Brightness"));
    case Field::Contrast:
        return settingsLabel(QT_TRANSLATE_NOOP("SettingsFile", "Contrast"));
    case Field::Channel:
        return settingsLabel(QT_TRANSLATE_NOOP("SettingsFile", "Select Channel"));
    case Field::CallCycle:
        return settingsLabel(QT_TRANSLATE_NOOP("SettingsFile", "Call Cycle"));
    case Field::CycleDelay:
        return settingsLabel(QT_TRANSLATE_NOOP("SettingsFile", "Cycle Delay"));
    case Field::ChannelReadyDelay:
        return settingsLabel(QT_TRANSLATE_NOOP("SettingsFile", "Channel Ready Delay"));
    case Field::HoldOff:
        return settingsLabel(QT_TRANSLATE_NOOP("SettingsFile", "Hold Off Period"));
    case Field::Language:
        // These two labels come from this class's own translation context, not from that of the
        // settings file.
        return tr("Language");
    case Field::DefaultFlag:
        return tr("Factory Settings Flag");
    }
    return QString();
}

QString RecordDiff::valueText(Field field, int value)
{
    const char *page = "ConfigureCallbox";
    switch (field) {
    case Field::Mode:
        return item(kModes, page, value, value);
    case Field::TopButton:
        return item(kTopButtons, page, value, value);
    // The level table is shared with brightness and contrast and begins at 0, so a stored 0 has to
    // be caught before the lookup; 8 still finds "Level 8" without a shift.
    case Field::Volume:
        // The volume list starts at "Level 1": there is no level 0.
        return value >= 1 ? item(kLevels, page, value, value) : unknown(value);
    case Field::Brightness:
    case Field::Contrast:
        return item(kLevels, page, value, value);
    case Field::Channel:
        return item(kChannels, page, value, value);
    case Field::CallCycle:
        // The one list whose index differs from the stored value; the value itself goes along for
        // the unknown text.
        return item(kCallCycles, page, value - 1, value);
    case Field::Language:
        return item(kLanguages, "ToolsSettings", value, value);
    case Field::ProfileId:
    case Field::Name:
    case Field::CycleDelay:
    case Field::ChannelReadyDelay:
    case Field::HoldOff:
    case Field::DefaultFlag:
        break;
    }
    // Fields without a list are shown as the bare number. The name lands here too, if asked for by
    // number; its text needs the overload that takes the record.
    return QString::number(value);
}

QString RecordDiff::valueText(Field field, const CallboxCfg &cfg)
{
    if (field == Field::Name)
        return QLatin1Char('"') + nameOf(cfg) + QLatin1Char('"');
    return valueText(field, numberIn(field, cfg));
}

bool RecordDiff::same(Field field, const CallboxCfg &a, const CallboxCfg &b)
{
    const Span span = spanOf(field);
    // Bytes behind the end of a name count as well, so two records can differ here although both
    // names read the same.
    return std::memcmp(bytesOf(a) + span.offset, bytesOf(b) + span.offset, span.size) == 0;
}

QList<RecordDiff::Change> RecordDiff::compare(const CallboxCfg &before, const CallboxCfg &after)
{
    QList<Change> changes;
    for (Field field : fields()) {
        if (same(field, before, after))
            continue;
        Change change{field, label(field), valueText(field, before), valueText(field, after)};
        // Different bytes gave the same text, as when one name is AB followed by zeros and the
        // other has a C after the first zero. Both read "AB" until the bytes are added: "AB" [41
        // 42] and "AB" [41 42 00 43]. Numbers do not need this, because different values give
        // different source texts.
        if (change.before == change.after) {
            change.before = nameWithBytes(before);
            change.after = nameWithBytes(after);
        }
        changes.append(change);
    }
    return changes;
}

QString RecordDiff::lines(const QList<Change> &changes)
{
    QStringList lines;
    // The three texts go into a single arg() call, which fills all places in one pass; with
    // chained calls a name containing "%3" would itself be taken for a place to fill.
    for (const Change &change : changes)
        lines << QStringLiteral("%1: %2 \u2192 %3").arg(change.label, change.before, change.after);
    // Line breaks stand only between changes, so the text has none at its end, and no changes give
    // an empty string.
    return lines.join(QLatin1Char('\n'));
}
