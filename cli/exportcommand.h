#pragma once

#include "cli/clijob.h"

// export: every attempt the record holds (from --since on) as the CSV
// report, to --out FILE, or to standard output.
class ExportCommand : public CliJob
{
public:
    using CliJob::CliJob;
    void start() override;
};
