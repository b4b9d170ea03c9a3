#include "cli/updatecommand.h"

#include "jobs/actionkind.h"
#include "jobs/transferjobs.h"

void UpdateCommand::start()
{
    const QString image = m_options.args.at(0);
    if (!inputReadable(QStringLiteral("update"), image))
        return;
    const TransferOutcome check = checkSoftwareImage(image);
    if (!check.ok()) {
        const OutcomeCause::Told told = OutcomeCause::told(Kind::UpdateSoftware, check);
        fail(Action::name(Kind::UpdateSoftware), told.cause, QString::fromLatin1(told.sentence));
        return;
    }
    if (!choosePort(QStringLiteral("update")))
        return;
    m_reporter.start(QStringLiteral("update"), port());
    m_session.updateSoftware(port(), image);
}

void UpdateCommand::onTransferred(Kind kind)
{
    CliJob::onTransferred(kind);
    m_reporter.say(QStringLiteral("Software updated; the call box restarts."));
}
