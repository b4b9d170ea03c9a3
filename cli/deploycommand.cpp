#include "cli/deploycommand.h"

#include "engine/failuresentence.h"
#include "jobs/actionkind.h"

void DeployCommand::start()
{
    readForSettings(QStringLiteral("deploy"));
}

void DeployCommand::onRead(const CfgPayload &reading)
{
    tellRead(reading);
    const CallboxCfg record = deployRecord(reading);
    if (m_options.dryRun) {
        tellChanges(QStringLiteral("deploy"), RecordDiff::compare(reading.cfg, record),
                    QString::fromLatin1(FailureSentence::kAlreadyHeld), {{QStringLiteral("dryRun"), true}});
        m_reporter.say(QStringLiteral("Dry run: the call box was only read; nothing was sent to it."));
        return;
    }
    m_changes = RecordDiff::compare(reading.cfg, record);
    m_reporter.start(QStringLiteral("deploy"), port());
    m_session.deploy(port(), record);
}

void DeployCommand::onTransferred(Kind kind)
{
    m_reporter.done(Action::name(kind), {{QStringLiteral("changes"), changesJson(m_changes)}});
    m_reporter.say(QStringLiteral("Settings deployed to the call box."));
}
