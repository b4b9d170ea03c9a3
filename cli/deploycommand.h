#pragma once

#include "cli/settingscommand.h"

// deploy FILE: the settings file applied to the call box's record and sent;
// with --dry-run only the read and the list of changes.
class DeployCommand : public SettingsCommand
{
public:
    using SettingsCommand::SettingsCommand;
    void start() override;

private:
    void onRead(const CfgPayload &reading) override;
    void onTransferred(Kind kind) override;

    QList<RecordDiff::Change> m_changes; // what the deploy changes
};
