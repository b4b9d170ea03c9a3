#pragma once

#include "cli/clijob.h"

// update IMAGE: the call box software from a .bin image, checked before the port opens.
class UpdateCommand : public CliJob
{
public:
    using CliJob::CliJob;
    void start() override;

private:
    void onTransferred(Kind kind) override;
};
