#include "cli/diffcommand.h"

#include "config/settingsfile.h"
#include "engine/failuresentence.h"

void DiffCommand::start()
{
    if (m_options.args.size() == 2) {
        diffFiles();
        return;
    }
    readForSettings(QStringLiteral("diff"));
}

void DiffCommand::onRead(const CfgPayload &reading)
{
    tellRead(reading);
    tellChanges(QStringLiteral("diff"), RecordDiff::compare(reading.cfg, deployRecord(reading)),
                QString::fromLatin1(FailureSentence::kAlreadyHeld));
}

void DiffCommand::diffFiles()
{
    const QString action = QStringLiteral("diff");
    SettingsFile::Result files[2];
    for (int i = 0; i < 2; ++i) {
        files[i] = SettingsFile::load(m_options.args.at(i));
        if (!files[i].ok()) {
            fail(action, OutcomeCause::Kind::File,
                 QStringLiteral("%1 is not a valid call box settings file. %2").arg(m_options.args.at(i), files[i].problem));
            return;
        }
    }
    tellChanges(action, RecordDiff::compare(files[0].cfg, files[1].cfg),
                QStringLiteral("The two files hold the same settings."));
}
