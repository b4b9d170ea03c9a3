/*
 * Resolves file names against one base folder: the override kept in a function-local static, or
 * the application's directory while that is empty.
 */
#include "ui/apppaths.h"

#include "engine/installplaces.h"

#include <QCoreApplication>

namespace {
QString &overrideDir()
{
    static QString dir;
    return dir;
}
}

QString AppPaths::baseDir()
{
    const QString &dir = overrideDir();
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
}

void AppPaths::setBaseDirOverride(const QString &dir)
{
    overrideDir() = dir;
}

QString AppPaths::find(const QString &relative)
{
    // An empty result means not found, so callers still get a path to name.
    const QString found = InstallPlaces::find(baseDir(), relative);
    return found.isEmpty() ? baseDir() + QLatin1Char('/') + relative : found;
}
