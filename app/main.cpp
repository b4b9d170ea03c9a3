#include "app/loghandler.h"
#include "app/programmingtool.h"
#include "app/startup.h"
#include "config/callboxname.h"

#include <QApplication>
#include <QDebug>
#include <QScreen>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QApplication app(argc, argv);
    qInstallMessageHandler(messageHandler);

    qDebug() << "scale is:" << QGuiApplication::primaryScreen()->devicePixelRatio();
    registerFonts();
    CallboxName::charWidthTable();

    ProgrammingTool window;
    window.show();
    return app.exec();
}
