#pragma once

#include "cli/clijob.h"

// ports: the call box ports found, one per line.
class PortsCommand : public CliJob
{
public:
    using CliJob::CliJob;
    void start() override;
};
