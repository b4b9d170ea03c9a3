// Feeds arbitrary bytes to the station profile reader, in a folder that holds
// a valid settings file, a names list, a message and an image, so that inputs
// reach every key. It never crashes, and what it accepts is whole: the
// settings read, a pattern with its counter, names that the configure page
// would take, a report and backups folder to write to, and a label of a
// size that can be drawn.

#include "fuzzcheck.h"
#include "config/callboxrecord.h"
#include "config/settingsfile.h"
#include "engine/stationprofile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdlib>

namespace {

QTemporaryDir *s_folder = nullptr;

void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(s_folder->filePath(name));
    check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    quietLog();
    s_folder = new QTemporaryDir; // for the whole run
    check(s_folder->isValid());
    writeFile(QStringLiteral("fleet.json"), SettingsFile::write(CallboxRecord::factoryDefault()));
    writeFile(QStringLiteral("names.csv"), QByteArrayLiteral("serial,name\nSN1,Gate 1\nSN2,\"Gate, 2\"\n"));
    writeFile(QStringLiteral("help.wav"), QByteArray(100, 'x'));
    writeFile(QStringLiteral("sw.bin"), QByteArray(3000, '\x5a'));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const StationProfile::Result result = StationProfile::read(bytes, s_folder->path());
    if (!result.ok())
        return 0;
    const StationProfile &p = result.profile;
    check(SettingsFile::problemOf(p.settings).isEmpty());
    check(p.language >= -1 && p.language <= 3);
    check(!p.reportPath.isEmpty() && !p.backupsPath.isEmpty());
    switch (p.naming) {
    case StationProfile::Naming::Pattern:
        check(p.pattern.contains(QLatin1String("{n}")));
        check(StationProfile::nameProblem(p.patternName(0)).isEmpty());
        break;
    case StationProfile::Naming::List:
        check(!p.namesBySerial.isEmpty());
        for (const QString &name : p.namesBySerial)
            check(StationProfile::nameProblem(name).isEmpty());
        break;
    case StationProfile::Naming::FromSettings:
        break;
    }
    if (p.label.enabled()) {
        check(p.label.size.width() >= LabelSetup::kMinSide && p.label.size.width() <= LabelSetup::kMaxSide);
        check(p.label.size.height() >= LabelSetup::kMinSide && p.label.size.height() <= LabelSetup::kMaxSide);
        check(p.label.copies >= 1 && p.label.copies <= LabelSetup::kMaxCopies && !p.label.folder.isEmpty());
    }
    return 0;
}
