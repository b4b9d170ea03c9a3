#include "engine/stationprofile.h"

#include "config/callboxrecord.h"
#include "config/filekind.h"
#include "config/settingsfile.h"
#include "jobs/transferjobs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

const QLatin1String StationProfile::kFormat("vr520x-profile");

namespace {
const QLatin1String kLanguages[] = {QLatin1String("en"), QLatin1String("fr"), QLatin1String("es"),
                                    QLatin1String("pt")};
const QLatin1String kKinds[] = {QLatin1String("assurance"), QLatin1String("radio"), QLatin1String("battery")};

// A path of the profile as the station opens it.
QString resolved(const QString &folder, const QString &path)
{
    return QDir::cleanPath(QDir(folder).absoluteFilePath(path));
}

// The problem with a file the profile names under `key`; empty when it is a
// readable regular file.
QString fileProblem(const QString &key, const QString &path)
{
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
    if (v.isUndefined())
        return true;
    if (!v.isString() || v.toString().isEmpty()) {
        *problem = StationProfile::tr("%1: expected a text").arg(shownKey);
        return false;
    }
    *value = v.toString();
    return true;
}

// serial,name lines; a first line "serial,name" is a header. Surrounding
// blanks go; a name may be quoted ("Lobby, east").
QString readNames(const QString &path, QHash<QString, QString> *names)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return StationProfile::tr("names: %1 could not be read: %2").arg(path, file.errorString());
    const QStringList lines = QString::fromUtf8(file.read(StationProfile::kMaxFileSize * 16)).split(QLatin1Char('\n'));
    int number = 0;
    for (QString line : lines) {
        ++number;
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        const int comma = line.indexOf(QLatin1Char(','));
        if (comma < 0)
            return StationProfile::tr("names: line %1 of %2 is not serial,name").arg(number).arg(path);
        const QString serial = line.left(comma).trimmed();
        QString name = line.mid(comma + 1).trimmed();
        if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
            name = name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        if (number == 1 && serial.compare(QLatin1String("serial"), Qt::CaseInsensitive) == 0)
            continue;
        if (serial.isEmpty())
            return StationProfile::tr("names: line %1 of %2 has no serial number").arg(number).arg(path);
        const QString problem = StationProfile::nameProblem(name);
        if (!problem.isEmpty())
            return StationProfile::tr("names: line %1 of %2: %3").arg(number).arg(path, problem);
        names->insert(serial, name);
    }
    if (names->isEmpty())
        return StationProfile::tr("names: %1 lists no call box").arg(path);
    return QString();
}
} // namespace

QString StationProfile::nameProblem(const QString &name)
{
    CallboxCfg cfg = CallboxRecord::factoryDefault();
    CallboxRecord::setName(cfg, name);
    if (CallboxRecord::name(cfg) != name)
        return tr("the name \"%1\" is too long for the call box").arg(name);
    return SettingsFile::problemOf(cfg);
}

QString StationProfile::patternName(int counter) const
{
    QString name = pattern;
    return name.replace(QStringLiteral("{n}"), QStringLiteral("%1").arg(start + counter, digits, 10, QLatin1Char('0')));
}

bool StationProfile::hasMessages() const
{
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
    result = read(file.read(kMaxFileSize + 1), QFileInfo(path).absolutePath());
    result.profile.path = QFileInfo(path).absoluteFilePath();
    return result;
}

StationProfile::Result StationProfile::read(const QByteArray &bytes, const QString &folder)
{
    Result result;
    StationProfile &p = result.profile;
    QString &problem = result.problem;
    if (bytes.size() > kMaxFileSize) {
        problem = tr("the profile is larger than any profile can be");
        return result;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        problem = tr("the profile is not a JSON object");
        return result;
    }
    const QJsonObject root = document.object();
    if (root.value(QStringLiteral("format")).toString() != kFormat) {
        problem = tr("format: expected \"%1\"").arg(kFormat);
        return result;
    }
    if (root.value(QStringLiteral("version")).toDouble(-1) != kVersion) {
        problem = tr("version: expected %1").arg(kVersion);
        return result;
    }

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
        for (int i = 0; i < 4; ++i) {
            if (language == kLanguages[i])
                p.language = i;
        }
        if (p.language < 0) {
            problem = tr("language: \"%1\" is none of en, fr, es, pt").arg(language);
            return result;
        }
    }

    // names
    const QJsonValue names = root.value(QStringLiteral("names"));
    if (!names.isUndefined()) {
        if (!names.isObject()) {
            problem = tr("names: expected an object with a pattern or a csv");
            return result;
        }
        const QJsonObject n = names.toObject();
        QString csv;
        if (!stringAt(n, QStringLiteral("pattern"), QStringLiteral("names.pattern"), &p.pattern, &problem)
            || !stringAt(n, QStringLiteral("csv"), QStringLiteral("names.csv"), &csv, &problem))
            return result;
        if (!csv.isEmpty()) {
            p.naming = Naming::List;
            p.namesPath = resolved(folder, csv);
            problem = fileProblem(QStringLiteral("names.csv"), p.namesPath);
            if (problem.isEmpty())
                problem = readNames(p.namesPath, &p.namesBySerial);
            if (!problem.isEmpty())
                return result;
        } else {
            if (!p.pattern.contains(QLatin1String("{n}"))) {
                problem = tr("names: the pattern needs {n}, or give a csv");
                return result;
            }
            p.naming = Naming::Pattern;
            const QJsonValue start = n.value(QStringLiteral("start"));
            const QJsonValue digits = n.value(QStringLiteral("digits"));
            if (!start.isUndefined()) {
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
            problem = tr("messages: expected an object of assurance, radio and battery files");
            return result;
        }
        const QJsonObject m = messages.toObject();
        for (int kind = 0; kind < 3; ++kind) {
            QString source;
            const QString key = QStringLiteral("messages.") + kKinds[kind];
            if (!stringAt(m, kKinds[kind], key, &source, &problem))
                return result;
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
        QString image;
        if (!stringAt(s, QStringLiteral("image"), QStringLiteral("software.image"), &image, &problem)
            || !stringAt(s, QStringLiteral("version"), QStringLiteral("software.version"), &p.softwareVersion,
                         &problem))
            return result;
        if (image.isEmpty()) {
            problem = tr("software.image: a software image is required");
            return result;
        }
        p.imagePath = resolved(folder, image);
        problem = fileProblem(QStringLiteral("software.image"), p.imagePath);
        if (!problem.isEmpty())
            return result;
        const TransferOutcome usable = checkSoftwareImage(p.imagePath);
        if (!usable.ok()) {
            problem = tr("software.image: %1 can't be sent to a call box").arg(p.imagePath);
            return result;
        }
    }

    QString report = QStringLiteral("provision-report.csv");
    QString backups = QStringLiteral("backups");
    if (!stringAt(root, QStringLiteral("report"), QStringLiteral("report"), &report, &problem)
        || !stringAt(root, QStringLiteral("backups"), QStringLiteral("backups"), &backups, &problem))
        return result;
    p.reportPath = resolved(folder, report);
    p.backupsPath = resolved(folder, backups);
    if (QFileInfo(p.reportPath).isDir()) {
        problem = tr("report: %1 is a folder").arg(p.reportPath);
        return result;
    }
    if (QFileInfo::exists(p.backupsPath) && !QFileInfo(p.backupsPath).isDir()) {
        problem = tr("backups: %1 is not a folder").arg(p.backupsPath);
        return result;
    }
    return result;
}
