#pragma once

#include "cli/settingscommand.h"

// diff FILE: what deploying FILE would change on the call box.
// diff FILE OTHER: the settings that differ between two files, no call box.
class DiffCommand : public SettingsCommand
{
public:
    using SettingsCommand::SettingsCommand;
    void start() override;

private:
    void onRead(const CfgPayload &reading) override;
    void diffFiles();
};
