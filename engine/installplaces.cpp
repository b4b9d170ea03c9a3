/*
 * Derives the program's read and write locations from the executable's folder and the user's
 * standard folders. Lookups try the executable's own folder before the install data folder, and
 * the log location depends on whether the program counts as installed. Paths are only computed
 * here; no folder is created.
 */
#include "engine/installplaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef VR520X_DATA_FROM_BIN
#define VR520X_DATA_FROM_BIN "../share/vr520x"
#endif

namespace InstallPlaces {

QString folderName()
{
    return QStringLiteral("vr520x");
}

QString dataFolder(const QString &appDir)
{
    // With the default macro, "/usr/bin" becomes "/usr/bin/../share/vr520x" and is cleaned to
    // "/usr/share/vr520x".
    return QDir::cleanPath(appDir + QLatin1Char('/') + QLatin1String(VR520X_DATA_FROM_BIN));
}

QStringList dataFolders(const QString &appDir)
{
    return {appDir, dataFolder(appDir)};
}

QString find(const QString &appDir, const QString &relative)
{
    for (const QString &folder : dataFolders(appDir)) {
        const QString path = folder + QLatin1Char('/') + relative;
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

bool installed(const QString &appDir)
{
    // A translations folder beside the executable decides for "not installed", even when the data
    // folder exists too.
    return !QFileInfo(appDir + QLatin1String("/translations")).isDir()
           && QFileInfo(dataFolder(appDir)).isDir();
}

QString logFolder(const QString &appDir)
{
    // The user's folders are shared by the window and the command line, which
    // write the same daily file.
    if (!installed(appDir) && QFileInfo(appDir).isWritable())
        return appDir + QLatin1String("/log");
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + folderName()
           + QLatin1String("/log");
}

QString logFolder()
{
    return logFolder(QCoreApplication::applicationDirPath());
}

QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QLatin1Char('/') + folderName();
}

} // namespace InstallPlaces
