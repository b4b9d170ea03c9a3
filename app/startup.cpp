#include "app/startup.h"

#include "ui/apppaths.h"

#include <QDebug>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

void registerFonts()
{
    const QStringList fonts = {QStringLiteral("fonts/Roboto-Regular.ttf"), QStringLiteral("fonts/Roboto-Bold.ttf")};
    for (const QString &font : fonts) {
        const QString path = AppPaths::baseDir() + QStringLiteral("/") + font;
        if (!QFileInfo::exists(path)) {
            qWarning() << "font file does not exist:" << path;
            continue;
        }
        const int id = QFontDatabase::addApplicationFont(path);
        if (id == -1) {
            qWarning() << "font file exists but failed to load:" << path;
            continue;
        }
        qInfo() << "loaded font families:" << QFontDatabase::applicationFontFamilies(id) << "font:" << path;
    }
}
