#pragma once

#include "engine/installplaces.h"
#include "environmentsetting.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

// Gives what follows a user cache folder of its own (XDG_CACHE_HOME), where
// the converted messages go, and puts the earlier one back when it goes.
class OwnUserCache
{
public:
    OwnUserCache() : m_setting("XDG_CACHE_HOME", m_folder.path().toLocal8Bit()) {}
    OwnUserCache(const OwnUserCache &) = delete;
    OwnUserCache &operator=(const OwnUserCache &) = delete;

    // The folder of the converted messages, and a file in it.
    static QString convertedFolder() { return InstallPlaces::cacheFolder() + QStringLiteral("/converted_audio"); }
    static QString converted(const QString &name) { return convertedFolder() + QLatin1Char('/') + name; }

private:
    QTemporaryDir m_folder; // made before the setting names it
    EnvironmentSetting m_setting;
};
