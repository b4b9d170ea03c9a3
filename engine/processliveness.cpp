#include "engine/processliveness.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <QFile>
#endif

namespace ProcessLiveness {

#ifdef Q_OS_WIN
bool runs(qint64 process, const QString &)
{
    HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(process));
    if (!handle)
        return GetLastError() == ERROR_ACCESS_DENIED; // there, but another user's
    DWORD code = 0;
    const bool running = GetExitCodeProcess(handle, &code) && code == STILL_ACTIVE;
    CloseHandle(handle);
    return running;
}
#elif defined(Q_OS_LINUX)
bool runs(qint64 process, const QString &program)
{
    if (process <= 0)
        return false;
    // "pid (name) state ...": a process that ended but was not yet waited
    // for (Z) or is ending (X) runs no more.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int open = line.indexOf('(');
    const int close = line.lastIndexOf(')');
    if (open < 0 || close < open || close + 2 >= line.size())
        return false;
    const char state = line.at(close + 2);
    if (state == 'Z' || state == 'X')
        return false;
    // The system keeps the first 15 bytes of the program's name.
    const QByteArray name = line.mid(open + 1, close - open - 1);
    return program.isEmpty() || program.toLocal8Bit().left(15) == name;
}
#else
// Where the system can't be asked, a station is taken to run: its boxes
// wait for a station that can tell rather than being taken for lost.
bool runs(qint64, const QString &)
{
    return true;
}
#endif

} // namespace ProcessLiveness
