#include "cli/portscommand.h"

#include "engine/failuresentence.h"

void PortsCommand::start()
{
    const QList<SerialPortEntry> ports = m_session.discovery().ports();
    int found = 0;
    for (const SerialPortEntry &port : ports) {
        if (!port.isCallBox())
            continue;
        ++found;
        m_reporter.event({{QStringLiteral("event"), QStringLiteral("port")}, {QStringLiteral("port"), port.portName}});
        m_reporter.say(port.portName);
    }
    if (found == 0) {
        fail(QStringLiteral("ports"), OutcomeCause::Kind::NoDevice, QString::fromLatin1(FailureSentence::kNoCallBox));
        return;
    }
    finish(ExitCode::Success);
}
