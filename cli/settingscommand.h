#pragma once

#include "cli/clijob.h"
#include "config/callboxcfg.h"
#include "config/recorddiff.h"

#include <QJsonArray>

// What diff and deploy share: a settings file checked whole, the record a
// deploy of it would send to the call box read, and the list of changes.
class SettingsCommand : public CliJob
{
public:
    using CliJob::CliJob;

protected:
    // Loads the settings file FILE and, when it will do, reads the call box.
    void readForSettings(const QString &action);
    // The record a deploy of the settings file sends to the call box read.
    CallboxCfg deployRecord(const CfgPayload &reading) const;
    // Lists the changes and ends: 0 when there are none, SettingsDiffer when there are.
    void tellChanges(const QString &action, const QList<RecordDiff::Change> &changes, const QString &sameText,
                     const QJsonObject &extra = QJsonObject());
    static QJsonArray changesJson(const QList<RecordDiff::Change> &changes);

    CallboxCfg m_settings{}; // the settings file's record
};
