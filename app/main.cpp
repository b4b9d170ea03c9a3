#include "app/demomode.h"
#include "engine/loghandler.h"
#include "engine/portevents.h"
#include "app/programmingtool.h"
#include "app/startoptions.h"
#include "app/startup.h"
#include "config/callboxname.h"
#include "jobs/stopsignals.h"

#include <QApplication>
#include <QDebug>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    // --help and --version answer before the GUI application exists: they
    // work without a display.
    QCoreApplication::setApplicationVersion(QStringLiteral(VR520X_VERSION));
    if (StartOptions::answerBeforeGui(argc, argv))
        return 0;

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 always scales for High-DPI and has dropped these attributes
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
#endif
    // Whole scale factors, as Qt 5 rounds them by default and Qt 6 would not:
    // the same screen gives the same scale and window size in both builds.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QGuiApplication::setDesktopFileName(QStringLiteral(VR520X_APP_ID));
    QApplication app(argc, argv);
    qInstallMessageHandler(messageHandler);
    // Caught from here on; told once the window is there to stop its transfer.
    StopSignals stops;

    StartOptions options;
    options.process(app);

    // Created before the window, which lists the ports as it opens, and
    // destroyed after it, so that a transfer still running ends first.
    std::unique_ptr<DemoMode> demo;
    if (options.demo()) {
        if (!DemoMode::available()) {
            std::fprintf(stderr, "%s\n", qPrintable(DemoMode::tr("Demo mode is not available on this platform.")));
        } else {
            demo = std::make_unique<DemoMode>();
            for (const QString &fault : options.demoFaults()) {
                if (!demo->addFault(fault)) {
                    std::fprintf(stderr, "%s\n%s\n",
                                 qPrintable(DemoMode::tr("Unknown demo fault \"%1\": expected TYPE:NTH:ACTION[:VALUE], "
                                                         "for example C6:2:nack.")
                                                .arg(fault)),
                                 qPrintable(DemoMode::tr("ACTION is one of: %1.")
                                                .arg(DemoMode::faultActions().join(QStringLiteral(", ")))));
                    return 1;
                }
            }
            if (!demo->start()) {
                std::fprintf(stderr, "%s\n",
                             qPrintable(DemoMode::tr("Demo mode could not open a pseudo-terminal; the tool starts "
                                                     "without it.")));
                demo.reset();
            }
        }
    }

    qDebug() << "scale is:" << QGuiApplication::primaryScreen()->devicePixelRatio();
    registerFonts();
    CallboxName::charWidthTable();

    ToolSeams seams;
    // The system's port events where it has them; demo ports come and go without.
    std::unique_ptr<PortEvents> portEvents;
    if (demo) {
        seams.ports = demo->portLister();
    } else {
        portEvents = PortEvents::system();
        seams.portEvents = portEvents.get();
    }
    ProgrammingTool window(seams);
    if (demo)
        demo->showIn(&window);
    window.show();

    // SIGTERM, SIGINT, SIGHUP and the end of the desktop session stop a running
    // transfer as "Stop and Close" does, and end the tool.
    QObject::connect(&stops, &StopSignals::stopRequested, &window, [&window](const QString &name) {
        window.stopTransfer(name);
        QCoreApplication::exit(0);
    });
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &stops,
                     [&stops] { stops.request(QStringLiteral("end of session")); });
#endif
    if (options.quitAfter() >= 0)
        QTimer::singleShot(options.quitAfter(), &app, &QCoreApplication::quit);
    return app.exec();
}
