/*
 * Works out the program's folders from the executable's folder and the user's standard locations.
 * Most functions take that folder as a parameter and build on dataFolder(), so they can be asked
 * about any tree; nothing is created or remembered here.
 */
#include "engine/installplaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef VR520X_DATA_FROM_BIN
// The build may set these paths itself; they are relative to the executable's folder, not to the
// working directory.
#define VR520X_DATA_FROM_BIN "../share/vr520x"
#endif
// The port access rule's folder and name, as the package installs it.
#ifndef VR520X_RULE_FROM_BIN
#define VR520X_RULE_FROM_BIN "../lib/udev/rules.d"
#endif
#ifndef VR520X_RULE_NAME
#define VR520X_RULE_NAME "60-vr520x.rules"
#endif

namespace InstallPlaces {

QString folderName()
{
    return QStringLiteral("vr520x");
}

QString dataFolder(const QString &appDir)
{
    // The ".." is folded in the text alone, without following links: /opt/x/bin becomes
    // /opt/x/share/vr520x.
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
    // Catalogues beside the executable decide against "installed", even when the data folder
    // exists too.
    return !QFileInfo(appDir + QLatin1String("/translations")).isDir()
           && QFileInfo(dataFolder(appDir)).isDir();
}

QStringList accessRulePaths(const QString &appDir)
{
#ifdef Q_OS_LINUX
    const QString name = QStringLiteral(VR520X_RULE_NAME);
    QStringList paths{QDir::cleanPath(appDir + QLatin1Char('/') + QLatin1String(VR520X_RULE_FROM_BIN)) + QLatin1Char('/')
                      + name};
    for (const char *folder : {"/usr/lib/udev/rules.d", "/lib/udev/rules.d", "/etc/udev/rules.d"}) {
        const QString path = QLatin1String(folder) + QLatin1Char('/') + name;
        // An executable in /usr/bin already yields /usr/lib/udev/rules.d, the first system folder,
        // which is then not listed twice.
        if (!paths.contains(path))
            paths.append(path);
    }
    return paths;
#else
    Q_UNUSED(appDir)
    return QStringList();
#endif
}

bool accessRuleInstalled(const QStringList &paths)
{
    for (const QString &path : paths) {
        // A folder of that name does not count as the rule.
        if (QFileInfo(path).isFile())
            return true;
    }
    return false;
}

QString logFolder(const QString &appDir)
{
    // The user's folders are shared by the window and the command line, which
    // write the same daily file.
    if (!installed(appDir) && QFileInfo(appDir).isWritable())
        return appDir + QLatin1String("/log");
    // Also taken by an uninstalled copy in a folder the user may not write to.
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
