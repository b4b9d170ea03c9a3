#pragma once

#include "cli/clijob.h"

// label SERIAL: the call box's label made again, with the name and the
// software its record holds for it; on a printer, or as a PDF file.
class LabelCommand : public CliJob
{
public:
    using CliJob::CliJob;
    void start() override;

    // The size of a label when no --size is given.
    static const QLatin1String kDefaultSize;
};
