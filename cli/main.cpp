// vr520x-cli: the call box programmed from a command line, without a window.
#include "cli/clicommand.h"
#include "cli/clioptions.h"
#include "demo/democallbox.h"
#include "engine/loghandler.h"
#include "engine/outcomecause.h"
#include "jobs/stopsignals.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {
// Adds no line end, so the text has to bring its own. The flush hands it over at once.
void printLine(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}
} // namespace

int main(int argc, char *argv[])
{
    // The application object comes first because arguments() needs it, and the version is set
    // before the branch below reads it back.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vr520x-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VR520X_VERSION));

    const CliOptions options = CliOptions::parse(QCoreApplication::arguments());
    // Asked before ok(), so a line that wants help and also holds a mistake still gets the help
    // and exit code 0.
    if (options.help) {
        printLine(stdout, CliOptions::helpText());
        return 0;
    }
    if (options.version) {
        printLine(stdout, QStringLiteral("vr520x-cli %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (!options.ok()) {
        if (options.json) {
            // Parsing can fail before a command is known; "usage" then fills the command's place
            // in the report.
            CliReporter(true).failed(options.command.isEmpty() ? QStringLiteral("usage") : options.command,
                                     OutcomeCause::name(OutcomeCause::Kind::Usage), options.problem);
        } else {
            printLine(stderr, QStringLiteral("vr520x-cli: %1\n").arg(options.problem));
        }
        return int(ExitCode::UsageError);
    }

    // The same daily log file as the window; standard error stays the user's.
    qInstallMessageHandler(fileOnlyMessageHandler);

    // Declared ahead of the command, so it is destroyed after it and the demo box outlives its
    // user.
    std::unique_ptr<DemoCallBox> demo;
    PortLister ports;
    if (options.demo) {
        // The demo object is made only when available() agrees; a failed start() ends in the same
        // message.
        if (!DemoCallBox::available() || !(demo = std::make_unique<DemoCallBox>())->start()) {
            printLine(stderr, QStringLiteral("vr520x-cli: demo mode is not available here\n"));
            return int(ExitCode::NoCallBox);
        }
        // Faults are added before the command starts, and the first one refused ends the program.
        for (const QString &fault : options.demoFaults) {
            if (!demo->addFault(fault)) {
                printLine(stderr, QStringLiteral("vr520x-cli: unknown demo fault \"%1\": expected TYPE:NTH:ACTION[:VALUE]; "
                                                 "ACTION is one of: %2\n")
                                      .arg(fault, DemoCallBox::faultActions().join(QStringLiteral(", "))));
                return int(ExitCode::UsageError);
            }
        }
        ports = demo->portLister();
    }

    CliCommand command(options, ports);
    StopSignals stop;
    QObject::connect(&stop, &StopSignals::stopRequested, &command, &CliCommand::interrupt);
    // exit() acts only on a running event loop, so finished has to arrive after exec() has begun;
    // its value becomes the process's exit code.
    QObject::connect(&command, &CliCommand::finished, &app, &QCoreApplication::exit);
    command.start();
    return app.exec();
}
