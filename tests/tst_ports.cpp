// Port discovery as the window shows it: the Home list, the automatic
// choice a job takes, and the presence check that notices an unplugged
// call box. Which port a job takes shows in where its read goes: the port
// a row expects is served by the call box simulator, every other listed
// port is a name that opens nothing.
#include "app/programmingtool.h"
#include "fakeports.h"
#include "findchild.h"
#include "logcapture.h"
#include "modalcloser.h"
#include "protocol/frame.h"
#include "sim/callboxsim.h"
#include "ui/home.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(QList<SerialPortEntry>)

namespace {
const QString kUnplugged = QStringLiteral("Warning|USB-C has been unplugged.");
const QString kNoPort = QStringLiteral("Warning|No Available COM Port");

// The list with the port named `served` (if listed) renamed to the simulator's.
QList<SerialPortEntry> serving(QList<SerialPortEntry> ports, const QString &served, const CallboxSim &sim)
{
    for (SerialPortEntry &port : ports) {
        if (!served.isEmpty() && port.portName == served)
            port.portName = sim.portName();
    }
    return ports;
}
} // namespace

class PortsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> m_fixture;

    WindowFixture &f() { return *m_fixture; }

    static QStringList homeItems(ProgrammingTool &w)
    {
        auto *box = child<QComboBox>(w, "ComPortBox");
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        return items;
    }

    // What a successful read does to the presence check.
    void startWatching()
    {
        QTimer *check = f().timer("deviceCheckTimer");
        check->stop();
        check->start(500);
    }

    // A read from the Home page's current entry; true when it reached the
    // simulator (and succeeded there).
    bool readReachesSimulator()
    {
        const int before = f().sim().received(Frame::kAppCfg).size();
        QSignalSpy read(&f().session(), &CallboxSession::finished);
        Q_EMIT f().home()->requestReadCfg();
        if (!f().waitForJobEnd() || read.size() != 1)
            return false;
        return f().sim().received(Frame::kAppCfg).size() > before
               && read.first().at(1).value<TransferOutcome>().ok();
    }

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<TransferOutcome>(); }

    void init()
    {
        m_fixture = std::make_unique<WindowFixture>();
        QVERIFY(f().sim().start());
    }

    void cleanup() { m_fixture.reset(); }

    void refreshPort_data()
    {
        QTest::addColumn<QList<SerialPortEntry>>("ports");
        QTest::addColumn<QString>("autoPort");
        QTest::newRow("none") << QList<SerialPortEntry>() << QString();
        QTest::newRow("call box beside a built-in port")
            << QList<SerialPortEntry>{builtInPort("COM1"), callBoxPort("COM5")} << "COM5";
        QTest::newRow("two call boxes: the last wins")
            << QList<SerialPortEntry>{callBoxPort("COM5"), builtInPort("COM1"), callBoxPort("COM9")} << "COM9";
        QTest::newRow("matching numbers without identifiers")
            << QList<SerialPortEntry>{fakePort("COM2", 0x0483, 0x5710, false)} << QString();
        QTest::newRow("other product") << QList<SerialPortEntry>{fakePort("COM3", 0x0483, 0x5740)} << QString();
        QTest::newRow("other vendor") << QList<SerialPortEntry>{fakePort("COM4", 0x1234, 0x5710)} << QString();
    }
    void refreshPort()
    {
        QFETCH(QList<SerialPortEntry>, ports);
        QFETCH(QString, autoPort);
        // At construction the simulator is the one call box listed.
        f().ports().ports = {callBoxPort(QStringLiteral("COM8"))};
        f().ports().ports = serving(f().ports().ports, QStringLiteral("COM8"), f().sim());
        f().open();
        ProgrammingTool &w = f().window();
        QCOMPARE(homeItems(w), (QStringList{QStringLiteral("Auto Select Com"), f().sim().portName()}));
        QVERIFY(readReachesSimulator());
        QCOMPARE(f().modals().count(), 0);
        f().timer("deviceCheckTimer")->stop(); // the list is about to change under it

        // The row's list; its automatic port, if any, is the simulator.
        f().ports().ports = serving(ports, autoPort, f().sim());
        Q_EMIT f().home()->requestRefreshPort();
        QStringList expected{QStringLiteral("Auto Select Com")};
        for (const SerialPortEntry &p : ports)
            expected.append(p.portName == autoPort ? f().sim().portName() : p.portName);
        QCOMPARE(homeItems(w), expected);
        child<QComboBox>(w, "ComPortBox")->setCurrentIndex(0);
        QCOMPARE(readReachesSimulator(), !autoPort.isEmpty());
        QCOMPARE(f().modals().seen(), autoPort.isEmpty() ? QStringList{kNoPort} : QStringList());
    }

    // The job start hands over the Home list's current entry; the first entry
    // is the automatic choice whatever its text reads.
    void setSerialPort_data()
    {
        QTest::addColumn<QList<SerialPortEntry>>("ports");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("autoText"); // empty: as the list was filled
        QTest::addColumn<QString>("portName");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("auto, call box known") << QList<SerialPortEntry>{builtInPort("COM1"), callBoxPort("COM5")} << 0
                                              << QString() << "COM5" << QStringList();
        QTest::newRow("auto, no call box") << QList<SerialPortEntry>{builtInPort("COM1")} << 0 << QString()
                                           << "Auto Select Com" << QStringList{kNoPort};
        QTest::newRow("auto in another language") << QList<SerialPortEntry>{builtInPort("COM1"), callBoxPort("COM5")}
                                                   << 0 << "Sélection auto du port" << "COM5" << QStringList();
        QTest::newRow("auto in another language, no call box")
            << QList<SerialPortEntry>{builtInPort("COM1")} << 0 << "Sélection auto du port"
            << "Sélection auto du port" << QStringList{kNoPort};
        QTest::newRow("named built-in port") << QList<SerialPortEntry>{builtInPort("COM1")} << 1 << QString() << "COM1"
                                             << QStringList();
        QTest::newRow("named call box port") << QList<SerialPortEntry>{callBoxPort("COM5"), callBoxPort("COM9")} << 1
                                             << QString() << "COM5" << QStringList();
    }
    void setSerialPort()
    {
        QFETCH(QList<SerialPortEntry>, ports);
        QFETCH(int, entry);
        QFETCH(QString, autoText);
        QFETCH(QString, portName);
        QFETCH(QStringList, boxes);
        f().ports().ports = serving(ports, portName, f().sim());
        f().open();
        ProgrammingTool &w = f().window();
        auto *box = child<QComboBox>(w, "ComPortBox");
        if (!autoText.isEmpty())
            box->setItemText(0, autoText);
        box->setCurrentIndex(entry);
        const int enumerations = f().ports().enumerations;
        // The port the job takes is the simulator exactly when the row
        // expects a listed port; the entry's text opens nothing.
        bool listed = false;
        for (const SerialPortEntry &p : ports)
            listed = listed || p.portName == portName;
        int enumerationsAtEnd = -1;
        connect(&f().session(), &CallboxSession::finished, this,
                [&] { enumerationsAtEnd = f().ports().enumerations; });
        QCOMPARE(readReachesSimulator(), listed);
        QTRY_COMPARE(f().modals().seen(), boxes);
        // The choice uses what the last refresh found.
        QCOMPARE(enumerationsAtEnd, enumerations);
    }

    // A call box plugged in after the list was shown is not known until a refresh.
    void callBoxPluggedInLater()
    {
        f().open();
        ProgrammingTool &w = f().window();
        f().plugIn();
        QVERIFY(!readReachesSimulator());
        QCOMPARE(f().modals().seen(), QStringList{kNoPort});
        f().modals().clear();
        Q_EMIT f().home()->requestRefreshPort();
        QCOMPARE(homeItems(w), (QStringList{QStringLiteral("Auto Select Com"), f().sim().portName()}));
        QVERIFY(readReachesSimulator());
        QCOMPARE(f().modals().count(), 0);
    }

    void removalWhileWatching()
    {
        f().ports().ports = {builtInPort("COM1"), callBoxPort("COM5")};
        f().open();
        ProgrammingTool &w = f().window();
        child<QPushButton>(w, "pushButtonConfigure")->show();
        w.switchPage(1);
        f().home()->setConnected(true);
        startWatching();

        // The check stops before it tells the user, so no second box can follow.
        bool watchingWhileBoxShown = true;
        f().setModalAction([&](QWidget *modal) {
            watchingWhileBoxShown = f().timer("deviceCheckTimer")->isActive();
            ModalCloser::acceptModal(modal);
        });
        LogCapture log;
        f().ports().ports = {builtInPort("COM1"), builtInPort("COM2")};
        QTRY_COMPARE(f().modals().count(), 1);
        QTRY_COMPARE(f().pages()->currentWidget(), static_cast<QWidget *>(f().home()));

        QCOMPARE(f().modals().seen(), QStringList{kUnplugged});
        QVERIFY(!watchingWhileBoxShown);
        QCOMPARE(log.count(QtInfoMsg, QStringLiteral("[监控] 目标设备已拔出！")), 1);
        QVERIFY(!f().timer("deviceCheckTimer")->isActive());
        QVERIFY(child<QPushButton>(w, "pushButtonConfigure")->isHidden());
        QVERIFY(child<QPushButton>(w, "pushButtonHome")->isChecked());
        QCOMPARE(homeItems(w), (QStringList{"Auto Select Com", "COM1", "COM2"}));
        QCOMPARE(child<QLabel>(*f().home(), "StatusLabel")->text(), QStringLiteral("Status: Not Connected"));
        // No call box is known for "Auto Select Com" any more.
        f().setModalAction(ModalCloser::Action());
        QVERIFY(!readReachesSimulator());
        QCOMPARE(f().modals().seen(), QStringList{kNoPort});
    }

    // Another call box still matches, so the removal goes unreported.
    void removingOneOfTwoCallBoxes()
    {
        f().ports().ports = {callBoxPort("COM5"), callBoxPort("COM9")};
        f().open();
        startWatching();
        f().ports().ports = {callBoxPort("COM5")};
        QSignalSpy checks(f().timer("deviceCheckTimer"), &QTimer::timeout);
        const int before = f().ports().enumerations;
        QVERIFY(checks.wait(2000));
        QCOMPARE(f().ports().enumerations - before, 1); // the check looked
        QVERIFY(f().timer("deviceCheckTimer")->isActive());
        QCOMPARE(f().modals().count(), 0);
        QCOMPARE(f().currentPage(), 0);
    }

    // A second successful read restarts the interval; each expiry checks once.
    void secondReadRestartsInterval()
    {
        f().ports().ports = {callBoxPort("COM5")};
        f().open();
        startWatching();
        startWatching();
        QTimer *check = f().timer("deviceCheckTimer");
        QVERIFY(check->isActive());
        QCOMPARE(check->interval(), 500);
        QVERIFY(!check->isSingleShot());

        QSignalSpy timeouts(check, &QTimer::timeout);
        const int before = f().ports().enumerations;
        QVERIFY(timeouts.wait(2000));
        QCOMPARE(f().ports().enumerations - before, 1);
        QVERIFY(timeouts.wait(2000));
        QCOMPARE(f().ports().enumerations - before, 2);
    }
};

QTEST_MAIN(PortsTest)
#include "tst_ports.moc"
