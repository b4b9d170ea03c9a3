#include "app/startup.h"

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
        qInfo() << "loaded font families:" << qUtf8Printable(listForLog(QFontDatabase::applicationFontFamilies(id)))
                << "font:" << path;
    }
}
