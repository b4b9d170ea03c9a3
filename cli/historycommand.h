#pragma once

#include "cli/clijob.h"

// history SERIAL: the name the record binds to a call box and every attempt
// at it, newest first, with its backups.
class HistoryCommand : public CliJob
{
public:
    using CliJob::CliJob;
    void start() override;
};
