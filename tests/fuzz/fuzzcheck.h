#pragma once

// What every fuzz target shares: the log stays quiet (the inputs are wrong
// on purpose), and a broken promise stops the run where libFuzzer sees it.

#include <QString>
#include <QtGlobal>

#include <cstdlib>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// For LLVMFuzzerInitialize.
void quietLog()
{
    qInstallMessageHandler(quiet);
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace
