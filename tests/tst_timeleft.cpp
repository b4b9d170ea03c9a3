// Time left on the Updating page: its text, the label's life on the page, and
// the estimate of a real update against a simulator paced at a steady rate.
// The estimate itself, from timed progress reports, is tst_timeleftestimate.
#include "app/programmingtool.h"
#include "sim/callboxsim.h"
#include "fakeports.h"
#include "findchild.h"
#include "config/page/configurecallbox.h"
#include "modalcloser.h"
#include "protocol/frame.h"
#include "ui/updating.h"
#include "windowfixture.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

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
