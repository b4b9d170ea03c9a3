#pragma once

#include <QString>

// Whether a process runs on this host, in the one place that asks the
// system. A process of another program under the same number (the number
// used again) does not count, where the system tells the program.
namespace ProcessLiveness {

bool runs(qint64 process, const QString &program);

} // namespace ProcessLiveness
