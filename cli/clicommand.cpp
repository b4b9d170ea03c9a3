#include "cli/clicommand.h"

#include "cli/clicommandtable.h"
#include "cli/clijob.h"
#include "engine/outcomecause.h"

#include <QTimer>

CliCommand::CliCommand(const CliOptions &options, PortLister ports, QObject *parent)
    : QObject(parent), m_options(options), m_reporter(options.json), m_discovery(std::move(ports)),
      m_session(new CallboxSession(m_discovery, TimeLimits(), this))
{
}

CliCommand::~CliCommand() = default;

void CliCommand::start()
{
    const CliCommandTable::Command *command = CliCommandTable::find(m_options.command);
    if (!command) {
        // The options were checked; only a caller that skipped that gets here.
        m_reporter.failed(m_options.command, OutcomeCause::name(OutcomeCause::Kind::Usage),
                          QStringLiteral("unknown command \"%1\"").arg(m_options.command));
        QTimer::singleShot(0, this, [this] { Q_EMIT finished(int(ExitCode::UsageError)); });
        return;
    }
    m_job = command->run(CliJobContext{m_options, m_reporter, m_discovery, *m_session}, this);
    connect(m_job, &CliJob::finished, this, &CliCommand::finished);
    m_job->start();
}

void CliCommand::interrupt(const QString &reason)
{
    if (m_job && !m_job->done())
        m_job->interrupt(reason);
}
