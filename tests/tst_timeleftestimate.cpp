// The time left of a transfer, estimated from timed progress reports: the
// Updating page and a station's lanes show it.
#include "engine/timeleftestimate.h"

#include <QList>
#include <QPair>
#include <QTest>

// Progress reports: percent done and when, in ms.
using Reports = QList<QPair<int, qint64>>;
Q_DECLARE_METATYPE(Reports)

namespace {

// A transfer reporting once per packet, `packetsPerPercent` packets for
// each percentage, one packet every `packetMs`, from `fromPercent` to
// `toPercent` (both included), starting at `startMs`.
Reports steady(int fromPercent, int toPercent, qint64 startMs, int packetMs, int packetsPerPercent = 1)
{
    Reports reports;
    qint64 t = startMs;
    for (int p = fromPercent; p <= toPercent; ++p) {
        for (int i = 0; i < packetsPerPercent; ++i) {
            reports.append({p, t});
            t += packetMs;
        }
    }
    return reports;
}

} // namespace

class TimeLeftEstimateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void estimate_data()
    {
        QTest::addColumn<Reports>("reports");
        QTest::addColumn<qint64>("atMs");
        QTest::addColumn<qint64>("lowMs"); // -1: no estimate yet
        QTest::addColumn<qint64>("highMs");

        QTest::newRow("one report") << Reports{{10, 0}} << qint64(500) << qint64(-1) << qint64(-1);
        QTest::newRow("the same percentage again")
            << Reports{{10, 0}, {10, 400}, {10, 800}} << qint64(900) << qint64(-1) << qint64(-1);
        QTest::newRow("two percentages") << Reports{{10, 0}, {20, 1000}} << qint64(1000) << qint64(8000)
                                         << qint64(8000);
        // 1 % every 100 ms: half way, 5 s are left.
        QTest::newRow("a packet per percentage") << steady(0, 50, 0, 100) << qint64(5000) << qint64(4950)
                                                 << qint64(5050);
        QTest::newRow("ten packets per percentage")
            << steady(0, 50, 0, 10, 10) << qint64(5100) << qint64(4850) << qint64(5050);
        // Slow for 10 s, then ten times faster: the last seconds count.
        QTest::newRow("a link that speeds up")
            << steady(0, 10, 0, 1000) + steady(11, 70, 10100, 100) << qint64(16000) << qint64(2900) << qint64(3100);
        QTest::newRow("a link that slows down")
            << steady(0, 40, 0, 100) + steady(41, 60, 5000, 500) << qint64(14500) << qint64(19500)
            << qint64(20500);
        // Nothing new for 2 s where a percentage took 100 ms: no longer the
        // 3 s that the last rate would leave.
        QTest::newRow("a stalled link") << steady(0, 50, 0, 100) << qint64(7000) << qint64(5000) << qint64(8000);
        QTest::newRow("done") << steady(0, 100, 0, 100) << qint64(10000) << qint64(0) << qint64(0);
        QTest::newRow("a new transfer starts over")
            << steady(0, 60, 0, 100) + Reports{{2, 7000}} << qint64(7100) << qint64(-1) << qint64(-1);
    }
    void estimate()
    {
        QFETCH(Reports, reports);
        QFETCH(qint64, atMs);
        QFETCH(qint64, lowMs);
        QFETCH(qint64, highMs);
        TimeLeftEstimate estimate;
        for (const auto &report : reports)
            estimate.addProgress(report.first, report.second);
        const qint64 left = estimate.remainingMs(atMs);
        QVERIFY2(left >= lowMs && left <= highMs, qPrintable(QString::number(left)));
    }

};

QTEST_GUILESS_MAIN(TimeLeftEstimateTest)
#include "tst_timeleftestimate.moc"
