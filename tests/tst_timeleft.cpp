// Time left on the Updating page: the estimate from timed progress reports,
// the label's life on the page, and the estimate of a real update against a
// simulator paced at a steady rate.
#include "app/programmingtool.h"
#include "sim/callboxsim.h"
#include "fakeports.h"
#include "findchild.h"
#include "config/page/configurecallbox.h"
#include "modalcloser.h"
#include "protocol/frame.h"
#include "engine/timeleftestimate.h"
#include "ui/updating.h"
#include "windowfixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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

// Seconds in "About 1 min 20 s left"; -1 for any other text.
int secondsIn(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^About (?:(\\d+) min)? ?(?:(\\d+) s)? left$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch() || (match.captured(1).isEmpty() && match.captured(2).isEmpty()))
        return -1;
    return match.captured(1).toInt() * 60 + match.captured(2).toInt();
}

} // namespace

class TimeLeftTest : public QObject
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

    void text_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("under a second") << qint64(300) << "About 1 s left";
        QTest::newRow("seconds") << qint64(45200) << "About 45 s left";
        QTest::newRow("minutes and seconds") << qint64(81000) << "About 1 min 20 s left";
        QTest::newRow("whole minutes") << qint64(59600) << "About 1 min left";
        QTest::newRow("long") << qint64(25 * 60000 + 36000) << "About 25 min 40 s left";
    }
    void text()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(Updating::timeLeftText(ms), text);
    }

    // Hidden until two percentages came; hidden again when the page is left,
    // at the end and when the link stalls.
    void labelOnThePage()
    {
        Updating page;
        page.show();
        auto *label = child<QLabel>(page, "TimeLeftLabel");
        page.setProgress(10);
        QVERIFY(label->isHidden());
        QTest::qWait(20); // the two reports must lie apart
        page.setProgress(20);
        QVERIFY(!label->isHidden());
        QVERIFY2(secondsIn(label->text()) > 0, qPrintable(label->text()));

        page.hide();
        QVERIFY(label->isHidden());
        page.show();
        page.setProgress(30); // one percentage of a new estimate
        QVERIFY(label->isHidden());
        QTest::qWait(20);
        page.setProgress(40);
        QVERIFY(!label->isHidden());

        page.retranslate();
        QVERIFY(secondsIn(label->text()) > 0);

        page.setProgress(100);
        QVERIFY(label->isHidden());

        page.setProgress(10);
        QTest::qWait(20);
        page.setProgress(20);
        QVERIFY(!label->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(label->isHidden(), 5000); // stalled
    }

    // A deployment is one packet: its page never shows a time.
    void deploymentShowsNoTimeLeft()
    {
        WindowFixture f;
        f.limits = TimeLimits(); // the limits the tool has
        QVERIFY(f.start());
        ProgrammingTool &w = f.window();
        w.show();
        auto *page = f.configure();
        bool shown = false;
        auto *label = child<QLabel>(*f.updating("updatingCfg"), "TimeLeftLabel");
        connect(&f.session(), &CallboxSession::progress, this, [&] { shown = shown || !label->isHidden(); });
        Q_EMIT page->requestPageSwitch(4);
        QVERIFY(f.waitForJobEnd(10000));
        QCOMPARE(child<QProgressBar>(*child<Updating>(w, "updatingCfg"), "UpdatingProgressBar")->value(), 100);
        QVERIFY(!shown);
        QVERIFY(label->isHidden());
    }

    // With the call box answering each packet after a fixed pause, the time
    // shown half way is within 20 % of the time the update then takes.
    void estimateAgainstPacedSimulator()
    {
        WindowFixture f;
        f.limits = TimeLimits(); // the limits the tool has
        // The acknowledgement of each packet goes out a byte every 5 ms:
        // about 25 ms a packet, some 12 s for 500 packets.
        f.sim().addFault({Frame::kAppData, 0, CallboxSim::Fault::Dribble, 5});
        QVERIFY(f.start());
        QTemporaryDir files;
        QFile image(files.filePath(QStringLiteral("image.bin")));
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write(QByteArray(500 * 1024, '\x5A'));
        image.close();

        ProgrammingTool &w = f.window();
        w.show();
        auto *page = f.configure();
        auto *label = child<QLabel>(*f.updating("updatingSoft"), "TimeLeftLabel");
        QElapsedTimer clock;
        clock.start();
        qint64 endMs = -1;
        connect(&f.session(), &CallboxSession::progress, this, [&](Action::Kind, int value) {
            if (value == 100)
                endMs = clock.elapsed();
        });
        Q_EMIT page->requestSoftware(image.fileName());
        Q_EMIT page->requestPageSwitch(3);

        auto *bar = child<QProgressBar>(*f.updating("updatingSoft"), "UpdatingProgressBar");
        QVERIFY(QTest::qWaitFor([&] { return bar->value() >= 50; }, 30000));
        QVERIFY(!label->isHidden());
        // The label changes at most twice a second: take the first new text.
        const QString before = label->text();
        QVERIFY(QTest::qWaitFor([&] { return label->text() != before; }, 2000));
        const qint64 shownMs = clock.elapsed();
        const int shownSeconds = secondsIn(label->text());
        QVERIFY(f.waitForJobEnd(30000));
        QVERIFY(endMs > 0);
        QVERIFY(label->isHidden());

        const double trueSeconds = (endMs - shownMs) / 1000.0;
        qInfo("half way: shown %d s, took %.2f s", shownSeconds, trueSeconds);
        QVERIFY2(qAbs(shownSeconds - trueSeconds) <= 0.2 * trueSeconds,
                 qPrintable(QStringLiteral("shown %1 s, took %2 s").arg(shownSeconds).arg(trueSeconds)));
    }
};

QTEST_MAIN(TimeLeftTest)
#include "tst_timeleft.moc"
