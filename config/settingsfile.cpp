/*
 * Turns a configuration record into a JSON settings file and back, and says in one line why a file
 * or a record is refused. Loading runs from load() through read() to fromObject(), which checks
 * the format and version and then lets readFields() check and store one field after the other,
 * stopping at the first problem. Records about to be saved or deployed go through the same checks,
 * by way of a JSON object made from them, so that one set of rules serves files and records alike.
 * The cfg of a Result counts only when its problem is empty.
 */
#include "config/settingsfile.h"

#include "config/atomicwrite.h"
#include "config/filekind.h"
#include "config/callboxname.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>

#include <cmath>
#include <cstring>

// Written into each file and compared when one is read, so a change to this text makes files saved
// earlier unreadable.
const QLatin1String SettingsFile::kFormat("vr520x-settings");

namespace {

const QLatin1String kFormatKey("format");
const QLatin1String kVersionKey("version");

const FieldRow &rowOf(CallboxField field)
{
    return RecordFields::row(field);
}

QString labelOf(CallboxField field)
{
    return RecordFields::label(rowOf(field));
}

// Characters of a text value shown at most.
constexpr int kShownCharacters = 40;

// A text as the problem line shows it: whole characters (a surrogate pair
// stays together), control characters and halves of a pair as \uXXXX, and
// a long text cut after kShownCharacters characters.
QString shownText(const QString &text)
{
    QString shown;
    int characters = 0;
    // The index i counts UTF-16 units while characters counts whole characters, so a surrogate
    // pair moves the first by two and the second by one.
    for (int i = 0; i < text.size();) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const int units = pair ? 2 : 1;
        // Asked only while text is left: exactly 40 characters are shown whole, and a 41st turns
        // into the ellipsis.
        if (characters == kShownCharacters) {
            shown += QChar(0x2026);
            break;
        }
        const QChar c = text.at(i);
        const QChar::Category category = c.category();
        if (!pair
            && (category == QChar::Other_Control || category == QChar::Other_Surrogate
                || category == QChar::Separator_Line || category == QChar::Separator_Paragraph))
            shown += QStringLiteral("\\u%1").arg(QString::number(c.unicode(), 16).toUpper(), 4, QLatin1Char('0'));
        else
            shown += text.mid(i, units);
        i += units;
        ++characters;
    }
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// A value as the problem line shows it: numbers and texts as written in the
// file, anything else by its kind.
QString shown(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        // The shortest form that reads back as the same number, so 0.1 is shown as 0.1 and not
        // with a tail of rounding digits.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::String:
        return shownText(value.toString());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Array:
        return QStringLiteral("[...]");
    case QJsonValue::Object:
        return QStringLiteral("{...}");
    case QJsonValue::Undefined:
        break;
    }
    return QString();
}

bool isWholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    // JSON does not tell whole numbers from fractions, so 30.0 counts as whole and 30.5 does not.
    // Infinity equals its own floor and needs the separate test.
    return std::isfinite(d) && std::floor(d) == d;
}

QString nameProblem(const QString &name)
{
    const QString label = labelOf(CallboxField::Name);
    // Characters are checked before length and width, so that a name with several faults is
    // reported by the character the user has to replace.
    for (int i = 0; i < name.size();) {
        // A character, not half of one: a surrogate pair is checked and shown whole.
        const bool pair = name.at(i).isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate();
        const QString one = name.mid(i, pair ? 2 : 1);
        i += one.size();
        if (!CallboxName::canShow(one))
            return SettingsFile::tr("%1: %2 holds %3, which the call box cannot show")
                .arg(label, shownText(name), shownText(one));
    }
    // An empty name gets past this check and the loop above, which lets a settings file hold a
    // record without a name; deployProblem() asks for one separately.
    if (name.size() > CallboxName::kFitLength)
        return SettingsFile::tr("%1: %2 is longer than %3 characters")
            .arg(label, shownText(name), QString::number(CallboxName::kFitLength));
    if (CallboxName::measure(name).width > CallboxName::kMaxWidth)
        return SettingsFile::tr("%1: %2 is too wide for the call box display").arg(label, shownText(name));
    return QString();
}

// Checks a number of the file against its row; on success stores it.
QString takeNumber(const QJsonObject &object, const FieldRow &row, uchar *record)
{
    const QString label = RecordFields::label(row);
    const QJsonValue value = object.value(QLatin1String(row.key));
    if (value.isUndefined())
        return SettingsFile::tr("%1: missing").arg(label);
    if (!isWholeNumber(value))
        return SettingsFile::tr("%1: %2 is not a whole number").arg(label, shown(value));
    const double d = value.toDouble();
    // The range is checked on the double, before the conversion: turning a value such as 1e20 into
    // an int is undefined.
    if (d < row.low || d > row.high)
        return SettingsFile::tr("%1: %2 is outside %3–%4")
            .arg(label, shown(value), QString::number(row.low), QString::number(row.high));
    RecordFields::setNumber(row, record, int(d));
    return QString();
}

// Checks the name of the file; on success stores it.
QString takeName(const QJsonObject &object, const FieldRow &row, uchar *record)
{
    const QString label = RecordFields::label(row);
    const QJsonValue name = object.value(QLatin1String(row.key));
    if (name.isUndefined())
        return SettingsFile::tr("%1: missing").arg(label);
    if (!name.isString())
        return SettingsFile::tr("%1: %2 is not text").arg(label, shown(name));
    // These checks also protect the copy below, which has no limit of its own: the length and the
    // characters allowed by nameProblem() keep the bytes within the field.
    const QString problem = nameProblem(name.toString());
    if (!problem.isEmpty())
        return problem;
    // At most 15 characters of at most two UTF-8 bytes each: a NUL follows.
    const QByteArray utf8 = name.toString().toUtf8();
    // Just the text's bytes are written. The NUL after them is there because fromObject() has
    // zeroed the record, so a record handed to readFields() must start out zeroed.
    std::memcpy(record + row.offset, utf8.constData(), size_t(utf8.size()));
    return QString();
}

// What the page's rules say of the fields read so far, once `row` is read.
QString afterField(const FieldRow &row, const uchar *record)
{
    // Reads from the record being filled, where fields not yet reached are still 0. A rule may
    // therefore look only at the row just read and at rows before it in the table.
    const auto number = [record](CallboxField field) { return RecordFields::number(rowOf(field), record); };
    // The buttons on offer follow the mode, as on the page.
    if (row.field == CallboxField::TopButton) {
        // Mode 2 offers the buttons 0 to 3, so button 4 is refused there, while modes 0 and 1
        // accept only 0 and 4.
        const int mode = number(CallboxField::Mode);
        const int button = number(CallboxField::TopButton);
        if (!RecordFields::topButtonsFor(mode).contains(button))
            return SettingsFile::tr("%1: %2 is not offered in mode %3")
                .arg(labelOf(CallboxField::TopButton), QString::number(button), QString::number(mode));
    }
    // Equal periods pass: with a cycle delay of 60, a hold-off of 60 is accepted and 61 refused.
    if (row.field == CallboxField::HoldOff && number(CallboxField::HoldOff) > number(CallboxField::CycleDelay))
        return SettingsFile::tr("%1: %2 is above %3 (%4)")
            .arg(labelOf(CallboxField::HoldOff), QString::number(number(CallboxField::HoldOff)),
                 labelOf(CallboxField::CycleDelay), QString::number(number(CallboxField::CycleDelay)));
    return QString();
}

QJsonObject objectOf(const CallboxCfg &cfg)
{
    // Language and flag have no place in the object, because fieldsOf() skips rows that a settings
    // file does not hold.
    QJsonObject object = SettingsFile::fieldsOf(RecordFields::rows(), RecordFields::bytes(cfg));
    object.insert(kFormatKey, SettingsFile::kFormat);
    object.insert(kVersionKey, SettingsFile::kVersion);
    return object;
}

SettingsFile::Result fromObject(const QJsonObject &object)
{
    SettingsFile::Result result;
    CallboxCfg &cfg = result.cfg;
    // A settings file says nothing of the language, which therefore stays at id 0, and the flag is
    // 1 for every record read here. A caller that needs other values sets them afterwards.
    std::memset(&cfg, 0, sizeof cfg);
    cfg.ucDefaultFlag = 1;

    const QJsonValue format = object.value(kFormatKey);
    if (format.isUndefined()) {
        result.problem = SettingsFile::tr("%1: missing").arg(kFormatKey);
        return result;
    }
    // toString() gives an empty string for a value that is not text, so a number or an object as
    // the format is refused here too.
    if (format.toString() != SettingsFile::kFormat) {
        result.problem = SettingsFile::tr("format: %1 is not %2").arg(shown(format), shown(SettingsFile::kFormat));
        return result;
    }
    // Format and version come before the fields, so that a file of another kind or a later version
    // is refused for that and not for some field it lacks.
    const QJsonValue version = object.value(kVersionKey);
    if (version.isUndefined()) {
        result.problem = SettingsFile::tr("%1: missing").arg(kVersionKey);
        return result;
    }
    if (!isWholeNumber(version)) {
        result.problem = SettingsFile::tr("%1: %2 is not a whole number").arg(kVersionKey, shown(version));
        return result;
    }
    if (version.toDouble() < 1) {
        result.problem = SettingsFile::tr("version: %1 is not supported").arg(shown(version));
        return result;
    }
    // What a later version means is not known here: its file is not taken for this one's.
    if (version.toDouble() > SettingsFile::kVersion) {
        result.problem = SettingsFile::tr("version %1: made by a newer version of the tool").arg(shown(version));
        return result;
    }

    // On a problem the fields before the faulty one are already stored, so cfg is then only partly
    // filled.
    result.problem = SettingsFile::readFields(RecordFields::rows(), object, RecordFields::bytes(cfg), afterField);
    return result;
}

} // namespace

QJsonObject SettingsFile::fieldsOf(const RecordFields::Table &table, const uchar *record)
{
    QJsonObject object;
    for (const FieldRow &row : table) {
        if (!row.inFile)
            continue;
        const QString key = QLatin1String(row.key);
        if (row.isText())
            object.insert(key, RecordFields::text(row, record));
        else
            object.insert(key, RecordFields::number(row, record));
    }
    return object;
}

QString SettingsFile::readFields(const RecordFields::Table &table, const QJsonObject &object, uchar *record,
                                 const FieldCheck &check)
{
    // Keys that no row names are ignored, so extra entries in a file do no harm but are not kept
    // when it is saved again.
    for (const FieldRow &row : table) {
        if (!row.inFile)
            continue;
        QString problem = row.isText() ? takeName(object, row, record) : takeNumber(object, row, record);
        // The check runs only once the field itself is accepted and stored, so it never compares a
        // value outside its range.
        if (problem.isEmpty() && check)
            problem = check(row, record);
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}

QByteArray SettingsFile::write(const CallboxCfg &cfg)
{
    // Writes whatever the record holds, without a check; save() is the way that first makes sure
    // the result can be read.
    return QJsonDocument(objectOf(cfg)).toJson(QJsonDocument::Indented);
}

SettingsFile::Result SettingsFile::read(const QByteArray &bytes)
{
    Result result;
    if (bytes.size() > kMaxFileSize) {
        result.problem = tr("the file is larger than %1 KiB").arg(kMaxFileSize / 1024);
        return result;
    }
    // Some editors put a byte order mark in front of UTF-8.
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray json = bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        result.problem = tr("not JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset);
        return result;
    }
    // Valid JSON may also be an array at the top, which has no keys to read fields from.
    if (!document.isObject()) {
        result.problem = tr("not a JSON object");
        return result;
    }
    return fromObject(document.object());
}

QString SettingsFile::problemOf(const CallboxCfg &cfg)
{
    // Applies exactly the rules for a file: a volume of 0 is reported as outside 1–10. The
    // language and the flag are not judged, as the object does not hold them.
    return fromObject(objectOf(cfg)).problem;
}

QString SettingsFile::deployProblem(const CallboxCfg &cfg)
{
    // A first byte of NUL is an empty name, even when other bytes follow it.
    if (qstrnlen(cfg.ucName, sizeof cfg.ucName) == 0)
        return tr("%1: missing; no call box is deployed without a name").arg(labelOf(CallboxField::Name));
    return problemOf(cfg);
}

bool SettingsFile::save(const QString &path, const CallboxCfg &cfg, QString *error, const FileWriter &writer)
{
    // Every file written loads again.
    const QString problem = problemOf(cfg);
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    // Reached only with a record that passed the checks, so a refused one leaves the file at path
    // untouched.
    return AtomicWrite::save(path, write(cfg), error, writer);
}

SettingsFile::Result SettingsFile::load(const QString &path)
{
    // Refused before it is opened: opening a pipe or a device can wait for ever.
    const QString notAFile = FileKind::inputProblem(path);
    if (!notAFile.isEmpty()) {
        Result result;
        result.problem = notAFile;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Result result;
        result.problem = tr("the file could not be read: %1").arg(file.errorString());
        return result;
    }
    // One byte more than a settings file may have, so that a larger one is refused.
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    // A failed read can still return some bytes, or none, and parsing those would report bad JSON
    // instead of the real cause.
    if (file.error() != QFileDevice::NoError) {
        Result result;
        result.problem = tr("the file could not be read: %1").arg(file.errorString());
        return result;
    }
    return read(bytes);
}
