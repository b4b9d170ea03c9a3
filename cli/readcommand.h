#pragma once

#include "cli/clijob.h"

// read [--out FILE]: the call box's settings as a settings file, to FILE or
// to standard output, and its serial number and software version.
class ReadCommand : public CliJob
{
public:
    using CliJob::CliJob;
    void start() override;

private:
    void onRead(const CfgPayload &reading) override;
};
