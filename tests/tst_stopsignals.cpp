// Requests to stop from the operating system, turned into one signal on the
// GUI thread with the request's name.
#include "jobs/stopsignals.h"

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <csignal>

namespace {
std::atomic<int> s_earlierHandlerGot{0};
extern "C" void earlierHandler(int signal)
{
    s_earlierHandlerGot.store(signal);
}
} // namespace

class StopSignalsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signalIsToldByName_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("name");
        QTest::newRow("SIGTERM") << int(SIGTERM) << "SIGTERM";
        QTest::newRow("SIGINT") << int(SIGINT) << "SIGINT";
        QTest::newRow("SIGHUP") << int(SIGHUP) << "SIGHUP";
    }
    void signalIsToldByName()
    {
        QFETCH(int, signal);
        QFETCH(QString, name);
        StopSignals stops;
        QSignalSpy told(&stops, &StopSignals::stopRequested);
        QCOMPARE(std::raise(signal), 0); // the process goes on: the handler only notes it
        QVERIFY(told.wait(1000));
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(0).toString(), name);

        // Told once: a second request changes nothing.
        QCOMPARE(std::raise(signal), 0);
        stops.request(QStringLiteral("end of session"));
        QVERIFY(!told.wait(200));
        QCOMPARE(told.count(), 1);
    }

    void otherRequestIsToldAtOnce()
    {
        StopSignals stops;
        QSignalSpy told(&stops, &StopSignals::stopRequested);
        stops.request(QStringLiteral("end of session"));
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.at(0).at(0).toString(), QStringLiteral("end of session"));
    }

    // The handlers that were there before come back when the object goes.
    void earlierHandlersComeBack()
    {
        std::signal(SIGTERM, earlierHandler);
        {
            StopSignals stops;
        }
        s_earlierHandlerGot.store(0);
        QCOMPARE(std::raise(SIGTERM), 0);
        QCOMPARE(s_earlierHandlerGot.load(), int(SIGTERM));
        std::signal(SIGTERM, SIG_DFL);
    }
};

QTEST_GUILESS_MAIN(StopSignalsTest)
#include "tst_stopsignals.moc"
