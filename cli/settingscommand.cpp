#include "cli/settingscommand.h"

#include "config/callboxrecord.h"
#include "config/settingsfile.h"

void SettingsCommand::readForSettings(const QString &action)
{
    if (!inputReadable(action, m_options.args.at(0)))
        return;
    const SettingsFile::Result file = SettingsFile::load(m_options.args.at(0));
    if (!file.ok()) {
        fail(action, OutcomeCause::Kind::File,
             QStringLiteral("This file is not a valid call box settings file. %1").arg(file.problem));
        return;
    }
    // As on the configure page: nothing is deployed without a name.
    const QString unnamed = SettingsFile::deployProblem(file.cfg);
    if (!unnamed.isEmpty()) {
        fail(QStringLiteral("deploy"), OutcomeCause::Kind::File,
             QStringLiteral("This file is not a valid call box settings file. %1").arg(unnamed));
        return;
    }
    m_settings = file.cfg;
    startRead();
}

CallboxCfg SettingsCommand::deployRecord(const CfgPayload &reading) const
{
    const quint8 language = m_options.language >= 0 ? quint8(m_options.language) : reading.cfg.ucLangId;
    return CallboxRecord::forDeploy(m_settings, language);
}

QJsonArray SettingsCommand::changesJson(const QList<RecordDiff::Change> &changes)
{
    QJsonArray array;
    for (const RecordDiff::Change &change : changes) {
        array.append(QJsonObject{{QStringLiteral("field"), RecordDiff::key(change.field)},
                                 {QStringLiteral("label"), change.label},
                                 {QStringLiteral("before"), change.before},
                                 {QStringLiteral("after"), change.after}});
    }
    return array;
}

void SettingsCommand::tellChanges(const QString &action, const QList<RecordDiff::Change> &changes,
                                  const QString &sameText, const QJsonObject &extra)
{
    QJsonObject fields = extra;
    fields.insert(QStringLiteral("changes"), changesJson(changes));
    m_reporter.done(action, fields);
    // The flag is no setting: it is said in words, where it changes.
    const QList<RecordDiff::Change> settings = RecordDiff::settings(changes);
    if (settings.isEmpty())
        m_reporter.say(sameText);
    for (const RecordDiff::Change &change : settings)
        m_reporter.say(RecordDiff::lines({change}));
    const QString flag = RecordDiff::flagLine(changes);
    if (!flag.isEmpty())
        m_reporter.say(flag);
    finish(changes.isEmpty() ? ExitCode::Success : ExitCode::SettingsDiffer);
}
