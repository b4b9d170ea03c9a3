#include "app/startoptions.h"

#include <QCommandLineParser>

void StartOptions::process(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(tr("Reads, edits and deploys the configuration of a VR520X call box, uploads its "
                                        "spoken messages and updates its software."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  tr("Work against a simulated call box instead of a real one."));
    const QCommandLineOption demoFault(
        QStringLiteral("demo-fault"),
        tr("Make the simulated call box misbehave, for example C6:2:nack (refuse the second packet of a software update). "
           "Written TYPE:NTH:ACTION[:VALUE] as for callbox-sim --fault; may be repeated. Implies --demo."),
        QStringLiteral("fault"));
    parser.addOptions({demo, demoFault});
    parser.process(app);
    m_demoFaults = parser.values(demoFault);
    m_demo = parser.isSet(demo) || !m_demoFaults.isEmpty();
}
