// Ports announced by the system: the presence check looks again the moment
// a port comes or goes, instead of at its next poll, and says nothing while
// the list itself has not changed. Where no udev runs (a container), there
// is no event source and the callers poll.
#include "engine/portevents.h"
#include "engine/presencewatcher.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class PortEventsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void presenceLooksAtOnce_data()
    {
        QTest::addColumn<bool>("waitForRemoval");
        QTest::addColumn<bool>("listedBefore");
        QTest::addColumn<bool>("listedAfter");
        QTest::addColumn<bool>("added");
        QTest::addColumn<int>("appeared");
        QTest::addColumn<int>("removed");
        QTest::newRow("plugged") << false << false << true << true << 1 << 0;
        QTest::newRow("another port plugged") << false << false << false << true << 0 << 0;
        QTest::newRow("unplugged") << true << true << false << false << 0 << 1;
        QTest::newRow("another port unplugged") << true << true << true << false << 0 << 0;
    }
    void presenceLooksAtOnce()
    {
        QFETCH(bool, waitForRemoval);
        QFETCH(bool, listedBefore);
        QFETCH(bool, listedAfter);
        QFETCH(bool, added);
        QFETCH(int, appeared);
        QFETCH(int, removed);

        bool listed = listedBefore;
        PresenceWatcher watcher(PortDiscovery([&listed] {
            SerialPortEntry other;
            other.portName = QStringLiteral("/dev/ttyS0");
            QList<SerialPortEntry> ports{other};
            if (listed)
                ports.append(SerialPortEntry::callBox(QStringLiteral("/dev/ttyACM0")));
            return ports;
        }));
        // A poll so slow that only the event can be what looks again.
        watcher.setInterval(3600 * 1000);
        PortEvents events;
        watcher.setEvents(&events);
        QSignalSpy appearedSpy(&watcher, &PresenceWatcher::appeared);
        QSignalSpy removedSpy(&watcher, &PresenceWatcher::removed);
        if (waitForRemoval)
            watcher.waitForRemoval();
        else
            watcher.waitForArrival();
        QCoreApplication::processEvents();
        QCOMPARE(appearedSpy.count() + removedSpy.count(), 0);

        listed = listedAfter;
        if (added)
            Q_EMIT events.portAdded(QStringLiteral("/dev/ttyACM0"));
        else
            Q_EMIT events.portRemoved(QStringLiteral("/dev/ttyACM0"));
        QCOMPARE(appearedSpy.count(), appeared);
        QCOMPARE(removedSpy.count(), removed);
        QCOMPARE(watcher.isWatching(), appeared + removed == 0);
    }

    // A source gone before the watcher leaves it looking by its poll alone.
    void sourceGoneFirst()
    {
        bool listed = false;
        PresenceWatcher watcher(PortDiscovery([&listed] {
            return listed ? QList<SerialPortEntry>{SerialPortEntry::callBox(QStringLiteral("/dev/ttyACM0"))}
                          : QList<SerialPortEntry>{};
        }));
        watcher.setInterval(10);
        auto events = std::make_unique<PortEvents>();
        watcher.setEvents(events.get());
        events.reset();
        QSignalSpy appearedSpy(&watcher, &PresenceWatcher::appeared);
        watcher.waitForArrival();
        listed = true;
        QVERIFY(appearedSpy.wait(2000));
    }

    // udev passes the kernel's device events on only while it runs; without
    // it a monitor would wait for nothing, so there is no source at all.
    void systemSourceOnlyWhereUdevRuns()
    {
        const std::unique_ptr<PortEvents> events = PortEvents::system();
#ifdef Q_OS_LINUX
        QCOMPARE(bool(events), QFileInfo::exists(QStringLiteral("/run/udev/control")));
#else
        QVERIFY(!events);
#endif
    }
};

QTEST_GUILESS_MAIN(PortEventsTest)
#include "tst_portevents.moc"
