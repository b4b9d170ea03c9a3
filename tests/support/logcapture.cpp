/*
 * Routes Qt's log messages into the current LogCapture. Qt's handler is a plain function without
 * an object argument, so it finds its target through a static atomic pointer. Messages are stored
 * and queried under the object's mutex, because other threads may log meanwhile.
 */
#include "logcapture.h"

#include <QAtomicPointer>
#include <cstdio>

namespace {
QAtomicPointer<LogCapture> s_current;
}

LogCapture::LogCapture()
{
    // Set before the handler is installed, so that the first message already finds its capture.
    s_current.storeRelease(this);
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    s_current.storeRelease(nullptr);
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (qEnvironmentVariableIsSet("VR520X_TEST_VERBOSE"))
        std::fprintf(stderr, "[%d] %s\n", int(type), qPrintable(message));
    LogCapture *capture = s_current.loadAcquire();
    // Without a current capture the message is dropped; it is not passed on to the previous
    // handler.
    if (!capture)
        return;
    QMutexLocker locker(&capture->m_lock);
    capture->m_entries.append({type, message});
}

QList<LogCapture::Entry> LogCapture::entries() const
{
    QMutexLocker locker(&m_lock);
    return m_entries;
}

QStringList LogCapture::texts(QtMsgType type) const
{
    QMutexLocker locker(&m_lock);
    QStringList result;
    for (const Entry &e : m_entries) {
        if (e.type == type)
            result.append(e.text);
    }
    return result;
}

int LogCapture::count(QtMsgType type, const QString &fragment) const
{
    // The mutex is not recursive: logging while it is held would deadlock in handler().
    QMutexLocker locker(&m_lock);
    int n = 0;
    for (const Entry &e : m_entries) {
        if (e.type == type && e.text.contains(fragment))
            ++n;
    }
    return n;
}

int LogCapture::countAny(const QString &fragment) const
{
    QMutexLocker locker(&m_lock);
    int n = 0;
    for (const Entry &e : m_entries) {
        if (e.text.contains(fragment))
            ++n;
    }
    return n;
}

void LogCapture::clear()
{
    QMutexLocker locker(&m_lock);
    m_entries.clear();
}
