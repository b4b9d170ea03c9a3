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
    // Why the settings file can't be written to --out; empty when it can.
    QString outProblem() const;
    bool outToStandardOutput() const { return m_options.out == QLatin1String("-"); }
};
