#include "engine/timeleftestimate.h"

#include <algorithm>

void TimeLeftEstimate::reset()
{
    m_count = 0;
    m_first = 0;
    m_lastReportMs = -1;
}

void TimeLeftEstimate::addProgress(int percent, qint64 nowMs)
{
    percent = std::clamp(percent, 0, 100);
    if (m_count > 0) {
        const int last = m_points[size_t(m_count - 1)].percent;
        if (percent < last)
            reset(); // a new transfer
        else if (percent == last) {
            m_lastReportMs = nowMs;
            return;
        }
    }
    m_lastReportMs = nowMs;
    // Percentages only rise, so the 101 places always suffice.
    m_points[size_t(m_count++)] = {percent, nowMs};
    // Keep one point at or before the start of the window, and always two.
    while (m_count - m_first > 2 && m_points[size_t(m_first + 1)].ms <= nowMs - kWindowMs)
        ++m_first;
}

qint64 TimeLeftEstimate::remainingMs(qint64 nowMs) const
{
    if (m_count - m_first < 2)
        return -1;
    const Point &oldest = m_points[size_t(m_first)];
    const Point &latest = m_points[size_t(m_count - 1)];
    if (latest.percent >= 100)
        return 0;

    double rate = double(latest.percent - oldest.percent) / double(std::max<qint64>(latest.ms - oldest.ms, 1));
    // When the next percentage is overdue the link has slowed down: it is no
    // faster than if that percentage arrived right now.
    if (nowMs > oldest.ms)
        rate = std::min(rate, double(latest.percent + 1 - oldest.percent) / double(nowMs - oldest.ms));
    const double since = double(std::max<qint64>(nowMs - latest.ms, 0));
    const double done = latest.percent + std::min(rate * since, 1.0);
    return qint64((100.0 - done) / rate + 0.5);
}
