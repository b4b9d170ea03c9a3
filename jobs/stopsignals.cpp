#include "jobs/stopsignals.h"

#include <atomic>
#include <csignal>

namespace {
// The signal caught, 0 for none. Lock-free, so the handler may set it.
std::atomic<int> s_caught{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

// Often enough that a stop is seen well within a second.
constexpr int kPollMs = 50;

extern "C" void onStopSignal(int signal)
{
    s_caught.store(signal);
}
} // namespace

StopSignals::StopSignals(QObject *parent) : QObject(parent)
{
    s_caught.store(0);
    m_previousTerm = std::signal(SIGTERM, onStopSignal);
    m_previousInt = std::signal(SIGINT, onStopSignal);
#ifdef SIGHUP
    // A terminal or a remote session that closes: a request to stop like any other.
    m_previousHup = std::signal(SIGHUP, onStopSignal);
#endif
    connect(&m_timer, &QTimer::timeout, this, &StopSignals::poll);
    m_timer.start(kPollMs);
}

StopSignals::~StopSignals()
{
    std::signal(SIGTERM, m_previousTerm == SIG_ERR ? SIG_DFL : m_previousTerm);
    std::signal(SIGINT, m_previousInt == SIG_ERR ? SIG_DFL : m_previousInt);
#ifdef SIGHUP
    std::signal(SIGHUP, m_previousHup == SIG_ERR ? SIG_DFL : m_previousHup);
#endif
}

QString StopSignals::nameOf(int signal)
{
    switch (signal) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
#ifdef SIGHUP
    case SIGHUP:
        return QStringLiteral("SIGHUP");
#endif
    default:
        return QString::number(signal);
    }
}

void StopSignals::request(const QString &name)
{
    if (m_told)
        return;
    m_told = true;
    m_timer.stop();
    Q_EMIT stopRequested(name);
}

void StopSignals::poll()
{
    const int caught = s_caught.exchange(0);
    if (caught != 0)
        request(nameOf(caught));
}
