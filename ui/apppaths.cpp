#include "ui/apppaths.h"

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
