#include "app/startup.h"

#include "engine/installplaces.h"
#include "ui/apppaths.h"

#include <QDebug>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

// A list as Qt 5's debug stream wrote it, ("Roboto", "Roboto Condensed"); Qt 6
// puts QList in front, so the log line is built here the same for both.
static QString listForLog(const QStringList &items)
{
    QString text;
    {
        QDebug out(&text);
        out.nospace() << '(';
        for (int i = 0; i < items.size(); ++i) {
            if (i > 0)
                out << ", ";
            out << items.at(i);
        }
        out << ')';
    }
    return text;
}

// Beside the executable or in the install data folder; an installed tool
// takes the system's Roboto, which its package depends on.
static QString fontPath(const QString &relative)
{
#ifdef VR520X_SYSTEM_FONT_DIR
    const QString path = AppPaths::find(relative);
    if (!QFileInfo::exists(path) && InstallPlaces::installed(AppPaths::baseDir())) {
        const QString system = QStringLiteral(VR520X_SYSTEM_FONT_DIR "/") + QFileInfo(relative).fileName();
        if (QFileInfo::exists(system))
            return system;
    }
    return path;
#else
    return AppPaths::find(relative);
#endif
}

void registerFonts()
{
    const QStringList fonts = {QStringLiteral("fonts/Roboto-Regular.ttf"), QStringLiteral("fonts/Roboto-Bold.ttf")};
    for (const QString &font : fonts) {
        const QString path = fontPath(font);
        if (!QFileInfo::exists(path)) {
            qWarning() << "font file does not exist:" << path;
            continue;
        }
        const int id = QFontDatabase::addApplicationFont(path);
        if (id == -1) {
            qWarning() << "font file exists but failed to load:" << path;
            continue;
        }
        qInfo() << "loaded font families:" << qUtf8Printable(listForLog(QFontDatabase::applicationFontFamilies(id)))
                << "font:" << path;
    }
}
