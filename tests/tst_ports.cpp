#include "engine/portlister.h"
#include "app/programmingtool.h"
#include "fakeports.h"
#include "logcapture.h"
#include "modalcloser.h"
#include "ui/home.h"
#include "ui_programmingtool.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(QList<SerialPortEntry>)

namespace {
// The ports the system reports; tests change the list while the window runs.
struct FakePorts {
    QList<SerialPortEntry> ports;
    int enumerations = 0;
    FakePorts()
    {
        PortLister::setOverride([this] {
            ++enumerations;
            return ports;
        });
    }
    ~FakePorts() { PortLister::setOverride(PortLister::Function()); }
};

const QString kUnplugged = QStringLiteral("Warning|USB-C has been unplugged.");
const QString kNoPort = QStringLiteral("Warning|No Available COM Port");
}

class ProgrammingToolTest : public QObject
{
    Q_OBJECT

private:
    static QStringList homeItems(ProgrammingTool &w)
    {
        auto *box = w.m_home->findChild<QComboBox *>(QStringLiteral("ComPortBox"));
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        return items;
    }

    // What a successful read does to the presence check.
    static void startWatching(ProgrammingTool &w)
    {
        w.m_deviceCheckTimer->stop();
        w.m_deviceCheckTimer->start(500);
    }

private slots:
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
        FakePorts fake;
        fake.ports = {callBoxPort("COM8")};
        ProgrammingTool w;
        QCOMPARE(w.m_autoPortName, QStringLiteral("COM8"));

        fake.ports = ports;
        emit w.m_home->requestRefreshPort();
        QCOMPARE(w.m_autoPortName, autoPort);
        QStringList expected{QStringLiteral("Auto Select Com")};
        for (const SerialPortEntry &p : ports)
            expected.append(p.portName);
        QCOMPARE(homeItems(w), expected);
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
        FakePorts fake;
        fake.ports = ports;
        ProgrammingTool w;
        auto *box = w.m_home->findChild<QComboBox *>(QStringLiteral("ComPortBox"));
        if (!autoText.isEmpty())
            box->setItemText(0, autoText);
        box->setCurrentIndex(entry);
        ModalCloser closer;
        const int enumerations = fake.enumerations;
        w.setSerialPort(w.m_home->currentPortName());
        QCOMPARE(w.m_portName, portName);
        QCOMPARE(closer.seen(), boxes);
        // The choice uses what the last refresh found.
        QCOMPARE(fake.enumerations, enumerations);
    }

    // A call box plugged in after the list was shown is not known until a refresh.
    void callBoxPluggedInLater()
    {
        FakePorts fake;
        ProgrammingTool w;
        ModalCloser closer;
        fake.ports = {callBoxPort("COM5")};
        w.setSerialPort(w.m_home->currentPortName());
        QCOMPARE(closer.seen(), QStringList{kNoPort});
        closer.clear();
        emit w.m_home->requestRefreshPort();
        w.setSerialPort(w.m_home->currentPortName());
        QCOMPARE(w.m_portName, QStringLiteral("COM5"));
        QCOMPARE(closer.count(), 0);
    }

    void removalWhileWatching()
    {
        FakePorts fake;
        fake.ports = {builtInPort("COM1"), callBoxPort("COM5")};
        ProgrammingTool w;
        w.ui->pushButtonConfigure->show();
        w.switchPage(1);
        w.m_home->setConnected(true);
        startWatching(w);

        // The check stops before it tells the user, so no second box can follow.
        bool watchingWhileBoxShown = true;
        ModalCloser closer([&](QWidget *modal) {
            watchingWhileBoxShown = w.m_deviceCheckTimer->isActive();
            ModalCloser::acceptModal(modal);
        });
        LogCapture log;
        fake.ports = {builtInPort("COM1"), builtInPort("COM2")};
        QTRY_COMPARE(closer.count(), 1);
        QTRY_COMPARE(w.ui->PageWidget->currentWidget(), w.m_home);

        QCOMPARE(closer.seen(), QStringList{kUnplugged});
        QVERIFY(!watchingWhileBoxShown);
        QCOMPARE(log.count(QtInfoMsg, QStringLiteral("[监控] 目标设备已拔出！")), 1);
        QVERIFY(!w.m_deviceCheckTimer->isActive());
        QVERIFY(w.ui->pushButtonConfigure->isHidden());
        QVERIFY(w.ui->pushButtonHome->isChecked());
        QCOMPARE(homeItems(w), (QStringList{"Auto Select Com", "COM1", "COM2"}));
        QVERIFY(w.m_autoPortName.isEmpty());
        QCOMPARE(w.m_home->findChild<QLabel *>(QStringLiteral("StatusLabel"))->text(),
                 QStringLiteral("Status: Not Connected"));
    }

    // Another call box still matches, so the removal goes unreported.
    void removingOneOfTwoCallBoxes()
    {
        FakePorts fake;
        fake.ports = {callBoxPort("COM5"), callBoxPort("COM9")};
        ProgrammingTool w;
        startWatching(w);
        ModalCloser closer;
        fake.ports = {callBoxPort("COM5")};
        w.checkTargetDevice();
        QVERIFY(w.m_deviceCheckTimer->isActive());
        QCOMPARE(closer.count(), 0);
    }

    // A second successful read restarts the interval; each expiry checks once.
    void secondReadRestartsInterval()
    {
        FakePorts fake;
        fake.ports = {callBoxPort("COM5")};
        ProgrammingTool w;
        startWatching(w);
        startWatching(w);
        QVERIFY(w.m_deviceCheckTimer->isActive());
        QCOMPARE(w.m_deviceCheckTimer->interval(), 500);
        QVERIFY(!w.m_deviceCheckTimer->isSingleShot());

        QSignalSpy timeouts(w.m_deviceCheckTimer, &QTimer::timeout);
        const int before = fake.enumerations;
        QVERIFY(timeouts.wait(2000));
        QCOMPARE(fake.enumerations - before, 1);
        QVERIFY(timeouts.wait(2000));
        QCOMPARE(fake.enumerations - before, 2);
    }
};

QTEST_MAIN(ProgrammingToolTest)
#include "tst_ports.moc"
