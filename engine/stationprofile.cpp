/*
 * Turns a profile, a JSON file, into the settings, paths and names a station works with, or into
 * one sentence that says what is wrong. load() reads the file and hands its bytes to read(), which
 * checks key after key and stops at the first problem; load() then makes sure that no output falls
 * on an input. Relative paths count from the profile's own folder. The names come from a CSV list
 * through readNames() and listedName(), or from a pattern through patternName(), and nameProblem()
 * decides whether a call box can carry one.
 */
#include "engine/stationprofile.h"

#include "config/callboxname.h"
#include "config/callboxrecord.h"
#include "config/languageandkind.h"
#include "config/filekind.h"
#include "config/settingsfile.h"
#include "engine/csv.h"
#include "engine/nearestword.h"
#include "engine/provisionrecord.h"
#include "jobs/transferjobs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>

const QLatin1String StationProfile::kFormat("vr520x-profile");
const QLatin1String StationProfile::kDefaultRecord("provision.db");

namespace {

// A text as a message shows it: a character that prints nothing (NUL, a
// control character) as \uXXXX.
QString shown(const QString &text)
{
    QString result;
    for (const QChar c : text) {
        if (c.isPrint())
            result += c;
        else
            result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return result;
}

// A path of the profile as the station opens it.
QString resolved(const QString &folder, const QString &path)
{
    // An absolute path stays as it is. A relative one starts at the profile's folder, not the
    // working directory: "../a.csv" in a profile under /data/line becomes /data/a.csv.
    return QDir::cleanPath(QDir(folder).absoluteFilePath(path));
}

// The problem with a file the profile names under `key`; empty when it is a
// readable regular file.
QString fileProblem(const QString &key, const QString &path)
{
    // A missing file is asked for first so that it gets its own sentence; then comes what is no
    // file to read from, and last the permission.
    if (FileKind::of(path) == FileKind::Kind::Missing)
        return StationProfile::tr("%1: %2 does not exist").arg(key, path);
    const QString notAFile = FileKind::inputProblem(path);
    if (!notAFile.isEmpty())
        return QStringLiteral("%1: %2").arg(key, notAFile);
    if (!QFileInfo(path).isReadable())
        return StationProfile::tr("%1: %2 is not a readable file").arg(key, path);
    return QString();
}

// A string value, or a problem when the key holds something else.
bool stringAt(const QJsonObject &object, const QString &key, const QString &shownKey, QString *value,
              QString *problem)
{
    const QJsonValue v = object.value(key);
    // An absent key is no problem and leaves *value alone, so a default the caller put there
    // stands. A caller that needs the key has to start with an empty value and test for it
    // afterwards.
    if (v.isUndefined())
        return true;
    // An empty text is refused like a number or a list: a key that is there has to say something.
    if (!v.isString() || v.toString().isEmpty()) {
        *problem = StationProfile::tr("%1: expected a text").arg(shownKey);
        return false;
    }
    *value = v.toString();
    return true;
}

// Keys of `object` that are none of `known`: the first one, refused with
// the nearest known key; empty when all are known. `prefix` names the
// object ("names." and so on).
QString unknownKey(const QJsonObject &object, const QStringList &known, const QString &prefix,
                   const QString &what = QString())
{
    // QJsonObject gives its keys sorted, so with several unknown keys the first by name is
    // reported, not the first in the file.
    const QStringList keys = object.keys();
    for (const QString &key : keys) {
        if (known.contains(key))
            continue;
        const QString nearest = NearestWord::of(key, known);
        const QString kind = what.isEmpty() ? StationProfile::tr("unknown key") : what;
        // With no known key near enough, the message lists all of them instead of a guess.
        if (nearest.isEmpty())
            return StationProfile::tr("%1%2: %3; use %4").arg(prefix, key, kind, known.join(QStringLiteral(", ")));
        return StationProfile::tr("%1%2: %3; did you mean %1%4?").arg(prefix, key, kind, nearest);
    }
    return QString();
}

// The version a profile or a settings file names: refused when it is newer
// than the tool knows; empty when fine.
QString versionProblem(const QJsonValue &version, int known)
{
    // Compared as a double: a number of any size may stand there.
    const double number = version.toDouble(-1);
    // Only a whole number counts as a newer version: where 1 is known, 2 is newer, while 1.5 goes
    // on to "expected 1" below.
    if (version.isDouble() && number > known && std::floor(number) == number)
        return StationProfile::tr("version %1: made by a newer version of the tool")
            .arg(QString::number(number, 'g', 17));
    // A missing version or one that is no number reads as -1 and is refused here.
    if (version.toDouble(-1) != known)
        return StationProfile::tr("version: expected %1").arg(known);
    return QString();
}
// The "label" key: its problem, or empty with the setup in *label.
QString labelProblem(const QJsonValue &value, const QString &folder, LabelSetup *label)
{
    if (!value.isObject())
        return StationProfile::tr("label: expected an object with a size");
    const QJsonObject l = value.toObject();
    QString problem = unknownKey(l, {QStringLiteral("size"), QStringLiteral("printer"), QStringLiteral("copies"),
                                     QStringLiteral("labels")},
                                 QStringLiteral("label."));
    if (!problem.isEmpty())
        return problem;
    QString size;
    // The default folder, kept by stringAt() when the key is absent. It lies beside the profile,
    // as resolved() below places it.
    QString labels = QStringLiteral("labels");
    // The printer goes straight into *label, so after a problem the setup may be half filled;
    // read() puts an empty one in its place.
    if (!stringAt(l, QStringLiteral("size"), QStringLiteral("label.size"), &size, &problem)
        || !stringAt(l, QStringLiteral("printer"), QStringLiteral("label.printer"), &label->printer, &problem)
        || !stringAt(l, QStringLiteral("labels"), QStringLiteral("label.labels"), &labels, &problem))
        return problem;
    if (size.isEmpty())
        return StationProfile::tr("label.size: a size is required, as \"62x29\"");
    problem = LabelSetup::parseSize(size, &label->size);
    if (!problem.isEmpty())
        return QStringLiteral("label.size: %1").arg(problem);
    const QJsonValue copies = l.value(QStringLiteral("copies"));
    if (!copies.isUndefined()) {
        // toInt(-1) gives -1 for a number that is not whole or does not fit an int. So 2.5 fails
        // as 2.5 is not -1, a written -1 passes the comparison but falls to the lower limit, and 3
        // passes both.
        if (!copies.isDouble() || copies.toDouble() != double(copies.toInt(-1)) || copies.toInt(-1) < 1
            || copies.toInt() > LabelSetup::kMaxCopies)
            return StationProfile::tr("label.copies: expected a whole number from 1 to %1").arg(LabelSetup::kMaxCopies);
        label->copies = copies.toInt();
    }
    label->folder = resolved(folder, labels);
    // A folder that is not there yet is accepted; only something else under that name is refused.
    if (QFileInfo::exists(label->folder) && !QFileInfo(label->folder).isDir())
        return StationProfile::tr("label.labels: %1 is not a folder").arg(label->folder);
    return QString();
}
} // namespace

// Fills *names row by row and returns at the first problem, so the hash is complete only when the
// returned text is empty. Messages give the line each record carries, not a count of records, as
// blank lines are skipped.
QString StationProfile::readNames(const QByteArray &bytes, const QString &path, QHash<QString, QString> *names)
{
    names->clear();
    // Every byte counts: a NUL inside the file is a character to refuse, not
    // its end.
    QString text = QString::fromUtf8(bytes.constData(), bytes.size());
    if (text.startsWith(QChar(0xFEFF))) // a byte order mark, as some editors write
        text.remove(0, 1);
    const Csv::Result csv = Csv::read(text);
    if (!csv.ok())
        return tr("names: line %1 of %2: %3").arg(csv.problemLine).arg(path, csv.problem);
    // Serials are told apart as a technician reads them off the label: SN-a1
    // and SN-A1 are one call box.
    QHash<QString, int> serialLines; // by the serial in upper case
    QHash<QString, int> nameLines;
    bool first = true;
    for (const Csv::Record &record : csv.records) {
        const int number = record.line;
        // Skipped before `first` is cleared, so a header may still follow blank lines at the top.
        if (record.fields.size() == 1 && record.fields.first().trimmed().isEmpty())
            continue; // a blank line
        // Only the first record that isn't blank can be a header, and its first field alone
        // decides. It is passed over before the fields are counted, so "Serial,Name,Remark" is a
        // valid header although no row may have three fields.
        const bool header = first && record.fields.first().trimmed().compare(QLatin1String("serial"), Qt::CaseInsensitive) == 0;
        first = false;
        if (header)
            continue;
        if (record.fields.size() != 2)
            return tr("names: line %1 of %2 is not serial,name").arg(number).arg(path);
        const QString serial = record.fields.at(0).trimmed();
        const QString name = record.fields.at(1).trimmed();
        if (serial.isEmpty())
            return tr("names: line %1 of %2 has no serial number").arg(number).arg(path);
        if (name.isEmpty())
            return tr("names: line %1 of %2 gives %3 no name").arg(number).arg(path, serial);
        // Tested for each row as the list is read, so a name the call box can't take is found with
        // its line number before any box is connected.
        const QString problem = nameProblem(name);
        if (!problem.isEmpty())
            return tr("names: line %1 of %2: %3").arg(number).arg(path, problem);
        // The upper-case form only serves to find duplicates; *names keeps the serial as the list
        // writes it.
        const QString serialKey = serial.toUpper();
        if (serialLines.contains(serialKey))
            return tr("names: %1 is listed twice in %2, on lines %3 and %4")
                .arg(serial, path)
                .arg(serialLines.value(serialKey))
                .arg(number);
        // Names, unlike serials, are compared as written: "Lobby 1" and "lobby 1" are two names.
        if (nameLines.contains(name))
            return tr("names: the name \"%1\" is given twice in %2, on lines %3 and %4")
                .arg(name, path)
                .arg(nameLines.value(name))
                .arg(number);
        serialLines.insert(serialKey, number);
        nameLines.insert(name, number);
        names->insert(serial, name);
    }
    // A file with nothing but a header or blank lines ends here.
    if (names->isEmpty())
        return tr("names: %1 lists no call box").arg(path);
    return QString();
}

QByteArray StationProfile::writeNames(const QHash<QString, QString> &names)
{
    // A QHash has no fixed order; sorted, the same names always give the same bytes.
    QStringList serials = names.keys();
    serials.sort();
    // The first field of this row is what readNames() knows a header by, so a written list can be
    // read back.
    QString text = Csv::line({QStringLiteral("serial"), QStringLiteral("name")}) + QStringLiteral("\r\n");
    for (const QString &serial : serials)
        text += Csv::line({serial, names.value(serial)}) + QStringLiteral("\r\n");
    return text.toUtf8();
}

QString StationProfile::nameProblem(const QString &name)
{
    // What the name field would refuse: a NUL would cut the name short in
    // the record, a control character shows as nothing on the display.
    for (const QChar c : name) {
        // Asked one character at a time so that the message can show the very one that is refused.
        if (!CallboxName::canShow(QString(c)))
            return tr("the name \"%1\" holds %2, which the call box cannot show")
                .arg(shown(name), shown(QString(c)));
    }
    // The name is put into a factory default configuration and read back. If it comes back
    // changed, it did not fit; this way the limit stays with CallboxRecord and is not repeated
    // here. The same configuration then goes through the check for what can be deployed.
    CallboxCfg cfg = CallboxRecord::factoryDefault();
    CallboxRecord::setName(cfg, name);
    if (CallboxRecord::name(cfg) != name)
        return tr("the name \"%1\" is too long for the call box").arg(name);
    return SettingsFile::deployProblem(cfg);
}

QString StationProfile::patternName(int counter) const
{
    QString name = pattern;
    // With start 7, digits 3 and counter 2, "Lobby {n}" gives "Lobby 009". The digits are a least
    // width: 1000 is written in full, and 0 digits means no padding. The replacement works on the
    // copy, and on every {n} in it.
    return name.replace(QStringLiteral("{n}"), QStringLiteral("%1").arg(start + counter, digits, 10, QLatin1Char('0')));
}

bool StationProfile::hasMessages() const
{
    // The slots follow the order of MessageKind::kAll, as read() fills them; an empty path means
    // no message of that kind.
    return !messages[0].isEmpty() || !messages[1].isEmpty() || !messages[2].isEmpty();
}

StationProfile::Result StationProfile::load(const QString &path)
{
    Result result;
    // Refused before it is opened: opening a pipe or a device can wait for ever.
    const QString notAFile = FileKind::inputProblem(path);
    if (!notAFile.isEmpty()) {
        result.problem = notAFile;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem = tr("the profile could not be read: %1").arg(file.errorString());
        return result;
    }
    // One byte more than allowed is asked for, so that read() can tell a file that is too large
    // from one of just the allowed size without all of it being loaded.
    result = read(file.read(kMaxFileSize + 1), QFileInfo(path).absolutePath());
    // Set after read(), whose result replaces the whole of `result`, and before outputOverInput(),
    // which counts the profile itself among the inputs. It is set for a refused profile too.
    result.profile.path = QFileInfo(path).absoluteFilePath();
    // The paths are compared only once read() has accepted and resolved them all, and a problem
    // found earlier is not overwritten.
    if (result.ok())
        result.problem = result.profile.outputOverInput();
    return result;
}

namespace {
// A path as the system reaches it: symbolic links resolved, also for a file
// not made yet (its folder's links resolved).
QString reached(const QString &path)
{
    // canonicalFilePath() is empty for a file that does not exist. Then the folder is resolved
    // instead: if /data links to /mnt/d, a report /data/new.csv not made yet becomes
    // /mnt/d/new.csv. When the folder is missing too, the cleaned absolute path has to do.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : QDir(folder).filePath(info.fileName());
}
} // namespace

// Compares each path the station writes with each one it reads and names the first pair that
// meets. It needs `path` and the resolved paths, so it runs at the end of load().
QString StationProfile::outputOverInput() const
{
    // Each pair holds the words for the message and the path; an input the profile does not use
    // has an empty path and is passed over below.
    QList<QPair<QString, QString>> inputs = {{tr("the profile"), path},
                                             {tr("the settings file"), settingsPath},
                                             {tr("the names list"), namesPath},
                                             {tr("the software image"), imagePath}};
    for (int kind = 0; kind < MessageKind::kCount; ++kind)
        inputs.append({tr("the message %1").arg(MessageKind::name(MessageKind::kAll[kind])), messages[kind]});
    QList<QPair<QString, QString>> outputs = {{QStringLiteral("report"), reportPath}, {QStringLiteral("backups"), backupsPath}};
    // A server address is no path and can't fall on a file. A record file is put in front, so it
    // is the first to be reported.
    if (!ProvisionRecord::isServerAddress(recordAddress))
        outputs.prepend({QStringLiteral("record"), recordAddress});
    // The folder for labels counts only when labels are made.
    if (label.enabled())
        outputs.append({QStringLiteral("label.labels"), label.folder});
    for (const auto &output : qAsConst(outputs)) {
        if (output.second.isEmpty())
            continue;
        // Both sides are compared as the system reaches them, so a link to the settings file is
        // found as well; the message still shows the path as the profile gives it.
        const QString written = reached(output.second);
        for (const auto &input : qAsConst(inputs)) {
            if (!input.second.isEmpty() && reached(input.second) == written)
                return tr("%1: %2 is %3 as well; the station would write over what it reads")
                    .arg(output.first, output.second, input.first);
        }
    }
    return QString();
}

// Checks the bytes key by key and returns at the first problem, with the profile filled only as
// far as that. The profile is fit for use only when the result is ok(). Besides the bytes it reads
// the files they name: settings, names list, messages and software image.
StationProfile::Result StationProfile::read(const QByteArray &bytes, const QString &folder)
{
    Result result;
    // Both are references into `result`, so each early return below carries the problem and
    // whatever was read so far.
    StationProfile &p = result.profile;
    QString &problem = result.problem;
    // Tested before parsing, so an oversized file is not reported as broken JSON where load() cut
    // it off.
    if (bytes.size() > kMaxFileSize) {
        problem = tr("the profile is larger than any profile can be");
        return result;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        problem = tr("the profile is not JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset);
        return result;
    }
    if (!document.isObject()) {
        problem = tr("the profile is not a JSON object");
        return result;
    }
    const QJsonObject root = document.object();
    // A missing format, or one that is no text, reads as an empty string and gets the same answer
    // as a wrong one.
    if (root.value(QStringLiteral("format")).toString() != kFormat) {
        problem = tr("format: expected \"%1\"").arg(kFormat);
        return result;
    }
    // Comes before the test for unknown keys: a profile of a newer version may hold keys not known
    // here, and the version is the better thing to report.
    problem = versionProblem(root.value(QStringLiteral("version")), kVersion);
    if (!problem.isEmpty())
        return result;
    // A key mistyped would leave its work undone in silence.
    problem = unknownKey(root,
                         {QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("settings"),
                          QStringLiteral("language"), QStringLiteral("names"), QStringLiteral("messages"),
                          QStringLiteral("software"), QStringLiteral("report"), QStringLiteral("record"),
                          QStringLiteral("backups"), QStringLiteral("lanes"), QStringLiteral("label")},
                         QString());
    if (!problem.isEmpty())
        return result;

    // settings: required, a valid settings file.
    QString settings;
    if (!stringAt(root, QStringLiteral("settings"), QStringLiteral("settings"), &settings, &problem))
        return result;
    if (settings.isEmpty()) {
        problem = tr("settings: a settings file is required");
        return result;
    }
    p.settingsPath = resolved(folder, settings);
    problem = fileProblem(QStringLiteral("settings"), p.settingsPath);
    if (!problem.isEmpty())
        return result;
    // Loaded here and not only named, so a broken settings file stops the profile and p.settings
    // is ready for the names below.
    const SettingsFile::Result file = SettingsFile::load(p.settingsPath);
    if (!file.ok()) {
        problem = tr("settings: %1 is not a valid settings file: %2").arg(p.settingsPath, file.problem);
        return result;
    }
    p.settings = file.cfg;

    // language
    QString language;
    if (!stringAt(root, QStringLiteral("language"), QStringLiteral("language"), &language, &problem))
        return result;
    if (!language.isEmpty()) {
        const std::optional<quint8> id = Language::parse(language);
        if (!id) {
            problem = tr("language: \"%1\" is none of %2").arg(language, Language::codes(QLatin1String(", ")));
            return result;
        }
        p.language = *id;
    }

    // names
    const QJsonValue names = root.value(QStringLiteral("names"));
    if (!names.isUndefined()) {
        if (!names.isObject()) {
            problem = tr("names: expected an object with a pattern or a csv");
            return result;
        }
        const QJsonObject n = names.toObject();
        problem = unknownKey(n,
                             {QStringLiteral("pattern"), QStringLiteral("start"), QStringLiteral("digits"),
                              QStringLiteral("csv")},
                             QStringLiteral("names."));
        if (!problem.isEmpty())
            return result;
        // Asks for the keys, not their values, so both together are refused even when one of them
        // is empty or no text.
        if (n.contains(QStringLiteral("pattern")) && n.contains(QStringLiteral("csv"))) {
            problem = tr("names: give a pattern or a csv, not both");
            return result;
        }
        QString csv;
        if (!stringAt(n, QStringLiteral("pattern"), QStringLiteral("names.pattern"), &p.pattern, &problem)
            || !stringAt(n, QStringLiteral("csv"), QStringLiteral("names.csv"), &csv, &problem))
            return result;
        if (!csv.isEmpty()) {
            p.naming = Naming::List;
            p.namesPath = resolved(folder, csv);
            problem = fileProblem(QStringLiteral("names.csv"), p.namesPath);
            // The list is opened only after fileProblem() found a readable regular file, as
            // opening a pipe could wait without end.
            if (problem.isEmpty()) {
                QFile file(p.namesPath);
                if (!file.open(QIODevice::ReadOnly))
                    problem = tr("names: %1 could not be read: %2").arg(p.namesPath, file.errorString());
                else
                    problem = readNames(file.read(kMaxFileSize * 16), p.namesPath, &p.namesBySerial);
            }
            if (!problem.isEmpty())
                return result;
        } else {
            // The pattern is still empty when neither key was given, so an object with only a
            // start ends here too. Without {n} each box would get the same name, and the count in
            // StationNames::free() would find no new one.
            if (!p.pattern.contains(QLatin1String("{n}"))) {
                problem = tr("names: the pattern needs {n}, or give a csv");
                return result;
            }
            p.naming = Naming::Pattern;
            const QJsonValue start = n.value(QStringLiteral("start"));
            const QJsonValue digits = n.value(QStringLiteral("digits"));
            if (!start.isUndefined()) {
                // The whole-number test used for label.copies, here with 0 allowed: 0 and 12 pass,
                // -1 and 2.5 do not.
                if (!start.isDouble() || start.toDouble() != double(start.toInt(-1)) || start.toInt(-1) < 0) {
                    problem = tr("names.start: expected a whole number of 0 or more");
                    return result;
                }
                p.start = start.toInt();
            }
            if (!digits.isUndefined()) {
                if (!digits.isDouble() || digits.toDouble() != double(digits.toInt(-1)) || digits.toInt(-1) < 0
                    || digits.toInt() > 9) {
                    problem = tr("names.digits: expected a whole number from 0 to 9");
                    return result;
                }
                p.digits = digits.toInt();
            }
            // The pattern is tried on its first name, so a character the call box can't show or a
            // text that is too long is found while the profile is read.
            const QString first = p.patternName(0);
            const QString nameIssue = nameProblem(first);
            if (!nameIssue.isEmpty()) {
                problem = tr("names.pattern: %1").arg(nameIssue);
                return result;
            }
        }
    }

    // messages
    const QJsonValue messages = root.value(QStringLiteral("messages"));
    if (!messages.isUndefined()) {
        if (!messages.isObject()) {
            problem = tr("messages: expected an object of %1 files").arg(MessageKind::names(QLatin1String(", ")));
            return result;
        }
        const QJsonObject m = messages.toObject();
        // The known keys come from MessageKind::name(), the same source the loop below looks them
        // up by.
        problem = unknownKey(m, {MessageKind::name(ASSURANCE_MSG), MessageKind::name(RADIO_MSG), MessageKind::name(BATTERY_MSG)},
                             QStringLiteral("messages."), tr("unknown message kind"));
        if (!problem.isEmpty())
            return result;
        // `kind` is the slot in p.messages, while kAll[kind] gives the kind itself;
        // outputOverInput() pairs them in the same way.
        for (int kind = 0; kind < MessageKind::kCount; ++kind) {
            QString source;
            const QString name = MessageKind::name(MessageKind::kAll[kind]);
            const QString key = QStringLiteral("messages.") + name;
            if (!stringAt(m, name, key, &source, &problem))
                return result;
            // A kind left out keeps its empty slot, and the others are still read.
            if (source.isEmpty())
                continue;
            p.messages[kind] = resolved(folder, source);
            problem = fileProblem(key, p.messages[kind]);
            if (!problem.isEmpty())
                return result;
        }
    }

    // software
    const QJsonValue software = root.value(QStringLiteral("software"));
    if (!software.isUndefined()) {
        if (!software.isObject()) {
            problem = tr("software: expected an object with an image");
            return result;
        }
        const QJsonObject s = software.toObject();
        problem = unknownKey(s, {QStringLiteral("image"), QStringLiteral("version")}, QStringLiteral("software."));
        if (!problem.isEmpty())
            return result;
        QString image;
        // The version is optional. StationLabels puts it on the label of a box whose software step
        // was done.
        if (!stringAt(s, QStringLiteral("image"), QStringLiteral("software.image"), &image, &problem)
            || !stringAt(s, QStringLiteral("version"), QStringLiteral("software.version"), &p.softwareVersion,
                         &problem))
            return result;
        // The image is needed as soon as the software object is there; a version alone is refused.
        if (image.isEmpty()) {
            problem = tr("software.image: a software image is required");
            return result;
        }
        p.imagePath = resolved(folder, image);
        problem = fileProblem(QStringLiteral("software.image"), p.imagePath);
        if (!problem.isEmpty())
            return result;
        // A readable file may still be no image a call box takes, so its usability is checked
        // before a run can begin.
        const TransferOutcome usable = checkSoftwareImage(p.imagePath);
        if (!usable.ok()) {
            problem = tr("software.image: %1 can't be sent to a call box").arg(p.imagePath);
            return result;
        }
    }

    // Every box gets a name: the settings file's, when no names are given.
    if (p.naming == Naming::FromSettings && CallboxRecord::name(p.settings).isEmpty()) {
        problem = tr("settings: %1 gives no call box name; give one there, or give names").arg(p.settingsPath);
        return result;
    }

    // lanes: how many call boxes at once; 0 (or none): every call box port found.
    const QJsonValue lanes = root.value(QStringLiteral("lanes"));
    if (!lanes.isUndefined()) {
        // 0 is allowed, and the upper limit is tested last, once the number is known to be whole.
        if (!lanes.isDouble() || lanes.toDouble() != double(lanes.toInt(-1)) || lanes.toInt(-1) < 0
            || lanes.toInt() > kMaxLanes) {
            problem = tr("lanes: expected a whole number from 0 to %1").arg(kMaxLanes);
            return result;
        }
        p.lanes = lanes.toInt();
    }

    // These defaults stand for keys left out, since stringAt() writes only where a key is present.
    // They are resolved against the profile's folder like paths written in it.
    QString report = QStringLiteral("provision-report.csv");
    QString backups = QStringLiteral("backups");
    QString record = kDefaultRecord;
    if (!stringAt(root, QStringLiteral("record"), QStringLiteral("record"), &record, &problem)
        || !stringAt(root, QStringLiteral("report"), QStringLiteral("report"), &report, &problem)
        || !stringAt(root, QStringLiteral("backups"), QStringLiteral("backups"), &backups, &problem))
        return result;
    const QJsonValue label = root.value(QStringLiteral("label"));
    if (!label.isUndefined()) {
        problem = labelProblem(label, folder, &p.label);
        if (!problem.isEmpty()) {
            // Clears what labelProblem() had already filled in, so a refused profile carries no
            // half-read label setup.
            p.label = LabelSetup();
            return result;
        }
    }

    if (record.isEmpty()) {
        problem = tr("record: give a file or a postgresql:// address, or leave the key out");
        return result;
    }
    // A server address is kept as written, since resolving it as a path would spoil it.
    p.recordAddress = ProvisionRecord::isServerAddress(record) ? record : resolved(folder, record);
    p.reportPath = resolved(folder, report);
    p.backupsPath = resolved(folder, backups);
    // Only a folder in the report's place is refused; a report that does not exist yet passes.
    if (QFileInfo(p.reportPath).isDir()) {
        problem = tr("report: %1 is a folder").arg(p.reportPath);
        return result;
    }
    if (QFileInfo(p.recordAddress).isDir()) {
        problem = tr("record: %1 is a folder; give a file or a postgresql:// address").arg(p.recordAddress);
        return result;
    }
    // The other way round for the backups: a file in the folder's place is refused, and a missing
    // folder passes.
    if (QFileInfo::exists(p.backupsPath) && !QFileInfo(p.backupsPath).isDir()) {
        problem = tr("backups: %1 is not a folder").arg(p.backupsPath);
        return result;
    }
    return result;
}

QString StationProfile::listedName(const QString &serial) const
{
    // The exact serial is looked up first, which is quick and the usual case.
    const auto exact = namesBySerial.constFind(serial);
    if (exact != namesBySerial.constEnd())
        return exact.value();
    // Otherwise the whole list is searched without regard to case: a box that reads SN-A1 gets the
    // name listed for SN-a1. readNames() refuses serials that differ in case alone, so the hash's
    // order does not matter here.
    for (auto it = namesBySerial.constBegin(); it != namesBySerial.constEnd(); ++it) {
        if (it.key().compare(serial, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    // An empty result means not listed, since readNames() accepts no row with an empty name.
    return QString();
}
