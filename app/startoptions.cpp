/*
 * Defines the options once, in describe(), and reads them in two passes. answerBeforeGui() comes
 * first, works on the raw arguments and answers only help and version. process() runs once the
 * application exists and sets the demo, fault and quit-after values that the getters return.
 */
#include "app/startoptions.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace {
const QString kDemo = QStringLiteral("demo");
const QString kDemoFault = QStringLiteral("demo-fault");
const QString kQuitAfter = QStringLiteral("quit-after");
}

void StartOptions::describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(tr("Reads, edits and deploys the configuration of a VR520X call box, uploads its "
                                        "spoken messages and updates its software."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption demo(kDemo, tr("Work against a simulated call box instead of a real one."));
    const QCommandLineOption demoFault(
        kDemoFault,
        tr("Make the simulated call box misbehave, for example C6:2:nack (refuse the second packet of a software update). "
           "Written TYPE:NTH:ACTION[:VALUE] as for callbox-sim --fault; may be repeated. Implies --demo."),
        QStringLiteral("fault"));
    // For measuring start-up; not meant for users, so not in --help.
    QCommandLineOption quitAfter(kQuitAfter, QString(), QStringLiteral("ms"));
    quitAfter.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({demo, demoFault, quitAfter});
}

bool StartOptions::answerBeforeGui(int &argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    describe(parser);
    // Qt's own options (-platform, -style ...) are unknown here; the GUI
    // application takes them, and process() reads the rest.
    parser.parse(arguments);
    const bool help = parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
    // Anything else, including an unknown option, is left to process(), which reports errors.
    if (!help && !parser.isSet(QStringLiteral("version")))
        return false;
    // The parser reads the program's name from a core application, which
    // needs no display.
    const QCoreApplication core(argc, argv);
    // Help wins when both help and version are given.
    if (help)
        std::fputs(qPrintable(parser.helpText()), stdout);
    else
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
    return true;
}

void StartOptions::process(const QCoreApplication &app)
{
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);
    m_demoFaults = parser.values(kDemoFault);
    // A fault alone is enough: `--demo-fault C6:2:nack` without `--demo` still sets m_demo.
    m_demo = parser.isSet(kDemo) || !m_demoFaults.isEmpty();
    if (parser.isSet(kQuitAfter)) {
        bool ok = false;
        const int ms = parser.value(kQuitAfter).toInt(&ok);
        // Text that isn't a whole number, or doesn't fit an int, clears ok. Negative values are
        // refused too, which keeps -1 free to mean never; 0 is accepted.
        if (!ok || ms < 0) {
            std::fputs("--quit-after takes a number of milliseconds.\n", stderr);
            std::exit(1);
        }
        m_quitAfter = ms;
    }
}
