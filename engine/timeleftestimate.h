#pragma once

#include <QtGlobal>

#include <array>

// How long a transfer still runs, from its progress in percent and the times
// at which each percentage was first reported. The rate is that of the last
// few seconds, so a link that speeds up or slows down is followed soon.
// Reports are whole percentages, so the times at which a new one first
// arrives are what carries the rate; repeated values only mark the transfer
// as alive. No allocation, constant work per report.
class TimeLeftEstimate
{
public:
    static constexpr qint64 kWindowMs = 5000; // the rate is measured over about this long

    void reset();
    // The transfer reports `percent` done at `nowMs` (any steady clock).
    void addProgress(int percent, qint64 nowMs);
    // Milliseconds left at `nowMs`, or -1 while two different percentages
    // have not been reported yet.
    qint64 remainingMs(qint64 nowMs) const;
    // When the last report of any value came; -1 before the first.
    qint64 lastReportMs() const { return m_lastReportMs; }
    int percent() const { return m_count > 0 ? m_points[size_t(m_count - 1)].percent : -1; }

private:
    struct Point {
        int percent;
        qint64 ms; // when this percentage first arrived
    };

    // At most one point per percentage from 0 to 100.
    std::array<Point, 101> m_points{};
    int m_count = 0; // points so far
    int m_first = 0; // oldest point inside the window
    qint64 m_lastReportMs = -1;
};
