// Transfer jobs end to end: the real window, offscreen, against the call box
// simulator over a pseudo-terminal.
#include "app/programmingtool.h"
#include "answeringdialogs.h"
#include "app/toolssettings.h"
#include "sim/callboxsim.h"
#include "config/callboxrecord.h"
#include "config/cfgpayload.h"
#include "config/page/configurecallbox.h"
#include "findchild.h"
#include "jobs/transferjobs.h"
#include "imagebytes.h"
#include "logcapture.h"
#include "readforms.h"
#include "tonewav.h"
#include "modalcloser.h"
#include "otherworkingfolder.h"
#include "usercache.h"
#include "signalvalues.h"
#include "protocol/frame.h"
#include "protocol/seriallink.h"
#include "ui/home.h"
#include "ui/snackbar.h"
#include "ui/updated.h"
#include "ui/updating.h"
#include "windowfixture.h"
#include "engine/portevents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstring>
#include <memory>

#include <unistd.h>

#include <sys/stat.h>

using Fault = CallboxSim::Fault;
// Both types serve as test data columns, which travel as QVariant and so need a meta type. The
// macro has to be used at global scope, so it stands outside the unnamed namespace below.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(QList<Fault>)

namespace {
// This limit and the next one are tied to the slowed replies in the tests. A five-byte reply at
// 150 ms a byte takes about 750 ms: its gaps stay under 400 ms and the whole stays under 1200 ms,
// so it is slow but still valid. Shortening a limit or slowing a reply further could turn those
// transfers into failed ones.
constexpr int kTimeoutMs = 400;   // shortened serial time limit: no byte for this long
constexpr int kFrameDeadlineMs = 1200; // shortened: a frame's bytes all there by then
// Has to exceed the slowest transfer used here. Twelve software packets whose replies take about
// 200 ms each need roughly 2.4 s.
constexpr int kWaitMs = 10000;    // upper bound for a whole job in a test

// Describes one disturbance of the simulator's replies to frames of type onType. nth counts those
// frames from 1, and 0 hits each of them; packet indexes count from 0, so packet index 1 is nth 2.
// The meaning of value depends on the action: milliseconds between bytes for Dribble and Trickle,
// the type sent in its place for OtherType.
Fault fault(quint8 onType, int nth, Fault::Action action, int value = 0)
{
    Fault f;
    f.onType = onType;
    f.nth = nth;
    f.action = action;
    f.value = value;
    return f;
}

using Kind = Action::Kind;

// Copies the raw memory of the record, so two records can be compared byte for byte and against
// what went over the wire. This relies on the struct having the wire layout: 14 settings bytes,
// then the 32-byte name, 46 in all.
QByteArray recordBytes(const CallboxCfg &cfg)
{
    return QByteArray(reinterpret_cast<const char *>(&cfg), sizeof cfg);
}


// A record that differs from the factory one in every settings byte.
QByteArray sampleRecord()
{
    // Starting from the factory record gives the right size; the settings and the name are then
    // overwritten in place.
    QByteArray r = CallboxSim::defaultRecord();
    const quint8 settings[14] = {0x01, 0x01, 0x04, 0x03, 0x05, 0x07, 0x02, 0x09, 0x01, 0x0C, 0x3C, 0x28, 0x4C, 0x05};
    std::memcpy(r.data(), settings, sizeof settings);
    // The name field is cleared first so that nothing of the factory name is left behind the five
    // characters of the new one.
    std::memset(r.data() + 14, 0, 32);
    std::memcpy(r.data() + 14, "Box 7", 5);
    return r;
}

} // namespace

// Reads, deploys, software updates and message uploads through the window.
class JobsTest : public QObject
{
    Q_OBJECT

private:
    // Made anew for each test row by init() and destroyed by cleanup(), so window, simulator and
    // timers don't carry over from one test to the next.
    std::unique_ptr<WindowFixture> m_fixture;
    // Borrowed from the fixture and valid just as long as it; cleanup() clears it along with the
    // fixture.
    CallboxSim *m_sim = nullptr;
    // Lives as long as the test object, so files of one test are still there in the next. Tests
    // reuse names such as image.bin, which works because writeFile() truncates.
    QTemporaryDir m_files;
    AnsweringDialogs m_dialogs; // the configure page's file dialogs

    // Dereferences without a check, so it may be called between init() and cleanup() only.
    WindowFixture &f() { return *m_fixture; }
    ProgrammingTool &w() { return f().window(); }
    int currentPage() { return f().currentPage(); }
    // Both Updating pages have a bar of this name, so the search has to start from the page that
    // is meant.
    QProgressBar *bar(QWidget *page) { return page->findChild<QProgressBar *>(QStringLiteral("UpdatingProgressBar")); }

    // A failing QVERIFY here marks the test as failed but returns from this helper alone; the
    // calling test carries on.
    void startWindow() { QVERIFY(f().start()); }

    bool waitForJobEnd() { return f().waitForJobEnd(kWaitMs); }

    // Starts a transfer of `kind` as the configure page asks for it.
    void startTransfer(Kind kind)
    {
        // Each case sends the signals that a user's action would cause, so the window's own wiring
        // is tested too. The call returns with the transfer under way, and the caller waits for
        // its end.
        switch (kind) {
        case Kind::ReadCfg:
            Q_EMIT f().home()->requestReadCfg();
            return;
        case Kind::DeployCfg:
            // The defaults are loaded first so that the record to deploy is known. Asking for page
            // 4 is what starts the deploy.
            Q_EMIT f().configure()->requestSetDefault();
            Q_EMIT f().configure()->requestPageSwitch(4);
            return;
        case Kind::UpdateSoftware:
            // The first signal names the image, the second opens page 3 and starts the update. At
            // 1024 bytes a packet, 12 KiB makes 12 packets, enough to cut the update short when
            // the replies are slowed.
            Q_EMIT f().configure()->requestSoftware(writeFile(QStringLiteral("image.bin"), imageOf(12 * 1024)));
            Q_EMIT f().configure()->requestPageSwitch(3);
            return;
        case Kind::UploadAudio: {
            const QByteArray samples = imageOf(3000);
            // Builds a WAV header by length: 4 + 4 + 8 + 20 + 4 bytes, and the four size bytes
            // appended below make 44. The format fields are filler.
            QByteArray wav = QByteArray("RIFF") + QByteArray(4, '\0') + "WAVEfmt " + QByteArray(20, '\1') + "data";
            // The size goes in with its low byte first, as WAV files have it: 3000 is 0x0BB8 and
            // gives B8 0B 00 00.
            for (int i = 0; i < 4; ++i)
                wav.append(char((samples.size() >> (8 * i)) & 0xFF));
            Q_EMIT f().configure()->requestUploadAudio(writeFile(QStringLiteral("m.wav"), wav + samples), ASSURANCE_MSG);
            return;
        }
        }
    }

    // Writes a file into the shared folder and returns its path, or an empty string if it can't be
    // opened. The file is closed when the function returns, so the bytes are on disk before the
    // caller hands the path on.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_files.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        f.write(bytes);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // QSignalSpy stores signal arguments as QVariant and needs these types registered before a
        // spy meets them.
        qRegisterMetaType<E_VR520_MSG_TYPE>();
        qRegisterMetaType<TransferOutcome>();
        QVERIFY(m_files.isValid());
    }

    void init()
    {
        // The limits and the dialogs are set before the window is opened; a test that needs other
        // limits changes them before it calls startWindow().
        m_fixture = std::make_unique<WindowFixture>();
        m_fixture->limits.idleTimeoutMs = kTimeoutMs;
        m_fixture->limits.frameDeadlineMs = kFrameDeadlineMs;
        m_fixture->dialogs = &m_dialogs;
        m_sim = &m_fixture->sim();
    }

    void cleanup()
    {
        // QtTest calls this after each row, after a failed one too. The fixture goes first, while
        // m_dialogs, which it points to, is still there.
        m_fixture.reset();
        m_sim = nullptr;
        // m_dialogs outlives the fixture, so answers set by one test would otherwise be given in
        // the next.
        m_dialogs.open = AnsweringDialogs::Open();
        m_dialogs.save = AnsweringDialogs::Save();
    }

    // --- read -------------------------------------------------------------

    void readConfiguration_data() { addReadForms(); }
    void readConfiguration()
    {
        QFETCH(bool, shortForm);
        QFETCH(QList<int>, packets);
        m_sim->setRecord(sampleRecord());
        m_sim->setCfgForm(shortForm ? CallboxSim::CfgForm::Short : CallboxSim::CfgForm::Full);
        m_sim->setCfgPackets(packets);
        startWindow();
        LogCapture log;
        QSignalSpy read(&f().session(), &CallboxSession::finished);
        Q_EMIT f().home()->requestReadCfg();
        QVERIFY(waitForJobEnd());

        QCOMPARE(f().modals().count(), 0);
        QVERIFY(log.contains(QtInfoMsg, QStringLiteral("end read cfg success")));
        // The frames of a read are the engine's test; here, what the window took and shows.

        QByteArray expectedRecord = sampleRecord();
        if (shortForm)
            std::memset(expectedRecord.data() + 14, 0, 32);
        // What the read brought, as the window took it.
        QCOMPARE(read.size(), 1);
        QVERIFY(read.first().at(1).value<TransferOutcome>().ok());
        const CfgPayload reading = read.first().at(2).value<CfgPayload>();
        QCOMPARE(recordBytes(reading.cfg), expectedRecord);
        QCOMPARE(QByteArray(reading.version, 8), CallboxSim::defaultVersion());
        QCOMPARE(QByteArray(reading.serialNumber, 16), CallboxSim::defaultSerial());

        // The page shows the record (the language and flag bytes are the page's own).
        QByteArray shown = recordBytes(f().configure()->getCfg());
        QCOMPARE(shown.mid(1, 7), expectedRecord.mid(1, 7));
        QCOMPARE(shown.mid(9), expectedRecord.mid(9));
        QVERIFY(!child<QPushButton>(w(), "pushButtonConfigure")->isHidden());
        QCOMPARE(currentPage(), 1);
        QVERIFY(child<QPushButton>(w(), "pushButtonConfigure")->isChecked());
        QVERIFY(f().timer("deviceCheckTimer")->isActive());
        QCOMPARE(f().timer("deviceCheckTimer")->interval(), 500);
        QCOMPARE(f().configure()->findChild<QLabel *>(QStringLiteral("CbSnidLabel"))->text(),
                 QStringLiteral("VR520X - VR520X2406000123"));
        QCOMPARE(f().configure()->findChild<QLabel *>(QStringLiteral("SoftwareLabel"))->text(),
                 QStringLiteral("Software Version vr")
                     + QString::fromLatin1(CallboxSim::defaultVersion().constData(), 8).trimmed());

        // Nothing of this read is left behind: the next one gives the same.
        Q_EMIT f().home()->requestReadCfg();
        QVERIFY(waitForJobEnd());
        QCOMPARE(read.size(), 2);
        QVERIFY(read.last().at(1).value<TransferOutcome>().ok());
        QCOMPARE(recordBytes(read.last().at(2).value<CfgPayload>().cfg), expectedRecord);
        QCOMPARE(f().modals().count(), 0);
    }

    void readFailures_data()
    {
        // The simulator answers the request, type kAppCfg, with the announcement, and the tool's
        // first kAck with the first data packet. A fault on kAppCfg therefore spoils the
        // announcement, and one on kAck the data. The nacks column tells how many refusals the
        // tool sends back: one for a frame it received and rejects, none when no usable frame
        // came.
        QTest::addColumn<QList<Fault>>("faults");
        QTest::addColumn<QList<int>>("packets");
        QTest::addColumn<int>("announcedSize");   // -1: the real size
        QTest::addColumn<int>("announcedCount");  // -1: the real count
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("nacks");
        QTest::addColumn<QString>("logged");      // a further line that must be there

        const QList<int> whole;
        QTest::newRow("first data packet with index 1")
            << QList<Fault>{fault(Frame::kAck, 1, Fault::WrongIndex)} << whole << -1 << -1
            << "read cfg size not right" << 1 << "index or crc wrong";
        QTest::newRow("checksum with one bit flipped")
            << QList<Fault>{fault(Frame::kAck, 1, Fault::BadCrc)} << whole << -1 << -1
            << "read cfg size not right" << 1 << "index or crc wrong";
        // Both packets are valid by themselves, but together they bring 80 bytes where 70 were
        // announced, so the total is what gives the failure away.
        QTest::newRow("40 + 40 against 70")
            << QList<Fault>{} << QList<int>{40, 40} << 70 << 2 << "read cfg size not right" << 1 << "recvCfgSize: 80";
        // The frame has the wrong type, so its bytes are not counted and the received size stays
        // 0.
        QTest::newRow("data frame of another type")
            << QList<Fault>{fault(Frame::kAck, 1, Fault::OtherType, Frame::kAppCfgInfo)} << whole << -1 << -1
            << "read cfg size not right" << 1 << "recvCfgSize: 0";
        // With nothing received there is nothing to refuse, hence no NACK here or in the row after
        // this one.
        QTest::newRow("silence in the data phase")
            << QList<Fault>{fault(Frame::kAck, 1, Fault::Silence)} << whole << -1 << -1
            << "read cfg size not right" << 0 << "recvCfgSize: 0";
        QTest::newRow("silence after the request")
            << QList<Fault>{fault(Frame::kAppCfg, 1, Fault::Silence)} << whole << -1 << -1
            << "no reply from call box" << 0 << "frame is empty";
        // A frame without the right start byte is not recognised as a frame, so the read ends as
        // if no reply had come, and no NACK is sent.
        QTest::newRow("wrong start byte")
            << QList<Fault>{fault(Frame::kAppCfg, 1, Fault::WrongStart)} << whole << -1 << -1
            << "no reply from call box" << 0 << "头部错误";
        // 240 is 0xF0, the type of an acknowledgement, which is a valid frame in the wrong place.
        QTest::newRow("reply of another type")
            << QList<Fault>{fault(Frame::kAppCfg, 1, Fault::OtherType, Frame::kAck)} << whole << -1 << -1
            << "recv unknown msg" << 1 << "error msg type 240";
        // This row and the next announce nothing to fetch. The tool has to refuse the announcement
        // itself and not wait for data.
        QTest::newRow("announced size 0")
            << QList<Fault>{} << whole << 0 << 1 << "read cfg size not right" << 1 << "send nack";
        QTest::newRow("announced 0 packets")
            << QList<Fault>{} << whole << 70 << 0 << "read cfg size not right" << 1 << "send nack";
        // The announcement matches what arrives, so the packet itself is not refused. The failure
        // comes from the size check afterwards, because 50 is neither 70 nor 38.
        QTest::newRow("50 bytes, neither form")
            << QList<Fault>{} << QList<int>{50} << 50 << 1 << "read cfg size not right" << 0 << "Wrong buffer size: 50";
    }
    void readFailures()
    {
        QFETCH(QList<Fault>, faults);
        QFETCH(QList<int>, packets);
        QFETCH(int, announcedSize);
        QFETCH(int, announcedCount);
        QFETCH(QString, failure);
        QFETCH(int, nacks);
        QFETCH(QString, logged);
        // The loop variable hides the f() accessor within this statement, so the fixture can't be
        // reached through it here.
        for (const Fault &f : faults)
            m_sim->addFault(f);
        m_sim->setCfgPackets(packets);
        m_sim->setAnnouncedCfg(announcedSize, announcedCount);
        startWindow();
        // Puts a known record on the page. A failed read must leave it as it is, which the
        // comparison with `before` shows further down.
        Q_EMIT f().configure()->requestSetDefault();
        const QByteArray before = recordBytes(f().configure()->getCfg());
        QCOMPARE(before, recordBytes(CallboxRecord::factoryDefault()));
        QSignalSpy read(&f().session(), &CallboxSession::finished);
        LogCapture log;
        Q_EMIT f().home()->requestReadCfg();
        QVERIFY(waitForJobEnd());

        // Exactly one critical line: a failure that is logged at two levels of the code would
        // count twice.
        QCOMPARE(log.count(QtCriticalMsg, failure), 1);
        QVERIFY2(log.countAny(logged) > 0, qPrintable(logged));
        QVERIFY(!log.contains(QtInfoMsg, QStringLiteral("end read cfg success")));
        // The box may open just after the job has ended, so the count is retried and not read
        // once.
        QTRY_COMPARE(f().modals().count(), 1);
        QCOMPARE(f().modals().seen().first(),
                 QStringLiteral("Warning|Reading the call box configuration failed. Check the USB-C connection and try again."));
        // The last NACK may still be on its way through the pseudo-terminal when the job ends, so
        // this is retried as well.
        QTRY_COMPARE(m_sim->received(Frame::kNack).size(), nacks);
        QCOMPARE(currentPage(), 0);
        QVERIFY(child<QPushButton>(w(), "pushButtonConfigure")->isHidden());
        // Without a successful read there is no call box to watch, so the presence check must not
        // run.
        QVERIFY(!f().timer("deviceCheckTimer")->isActive());
        QCOMPARE(read.size(), 1);
        QCOMPARE(int(read.first().at(1).value<TransferOutcome>().status), int(TransferOutcome::Status::Failed));
        QCOMPARE(recordBytes(f().configure()->getCfg()), before);

        // The next read starts afresh and succeeds.
        m_sim->clearFaults();
        m_sim->setCfgPackets({});
        // -1 makes the simulator announce the real size and count again.
        m_sim->setAnnouncedCfg(-1, -1);
        Q_EMIT f().home()->requestReadCfg();
        QVERIFY(waitForJobEnd());
        QCOMPARE(currentPage(), 1);
        QCOMPARE(read.size(), 2);
        QCOMPARE(recordBytes(read.last().at(2).value<CfgPayload>().cfg), CallboxSim::defaultRecord());
        // Still the one box from the failed read: the second read must not add another.
        QCOMPARE(f().modals().count(), 1);
    }

    void secondStartWhileRunningIsRefused()
    {
        m_sim->addFault(fault(Frame::kAppCfg, 1, Fault::Dribble, 30)); // keep the first read busy
        startWindow();
        LogCapture log;
        Q_EMIT f().home()->requestReadCfg();
        // Follows the first request at once, with no event loop in between, so the first read is
        // certain to be still running.
        Q_EMIT f().home()->requestReadCfg();
        QVERIFY(log.contains(QtWarningMsg, QStringLiteral("a transfer is already running")));
        QVERIFY(waitForJobEnd());
        QCOMPARE(currentPage(), 1);
        // Counting the requests on the call box's side shows that the refused start sent nothing.
        QCOMPARE(m_sim->received(Frame::kAppCfg).size(), 1);
        QCOMPARE(f().modals().seen(), QStringList{QStringLiteral("Warning|Another transfer to the call box is still "
                                                              "running. Wait until it ends and try again.")});
    }

    void noCallBoxIsReportedOnce()
    {
        // Takes the place of startWindow(), so that the call box is already gone from the port
        // list when the window opens.
        QVERIFY(m_sim->start());
        f().unplug();
        f().open();
        LogCapture log;
        Q_EMIT f().home()->requestReadCfg();
        QVERIFY(waitForJobEnd());
        QCOMPARE(log.count(QtCriticalMsg, QStringLiteral("串口打开失败")), 1);
        // Leaves time for a second box, which the exact comparison below would then show.
        QTest::qWait(50);
        QCOMPARE(f().modals().seen(), QStringList{QStringLiteral("Warning|No Available COM Port")});
    }

    void closeDuringUpdate_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("keep running") << "Keep Running";
        QTest::newRow("stop and close") << "Stop and Close";
    }
    void closeDuringUpdate()
    {
        QFETCH(QString, answer);
        // With 12 packets the update takes about 1.2 s, long enough to close the window in the
        // middle.
        m_sim->addFault(fault(Frame::kAppData, 0, Fault::Dribble, 20)); // about 100 ms per packet
        QStringList asked;
        // Called for a modal window that is open, from inside the event loop of that window. The
        // QVERIFY in it returns from the lambda only.
        f().setModalAction([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            // Records the default and the escape button too: Enter and Escape must both keep the
            // transfer running, since stopping it may leave the call box without software.
            asked.append(box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|')
                         + box->defaultButton()->text() + QLatin1Char('|') + box->escapeButton()->text());
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == answer)
                    button->click();
            }
        });
        startWindow();
        w().show();
        const QByteArray image = imageOf(12 * 1024);
        Q_EMIT f().configure()->requestSoftware(writeFile(QStringLiteral("image.bin"), image));
        LogCapture log;
        Q_EMIT f().configure()->requestPageSwitch(3);
        // Waits until a packet has been acknowledged, so the close comes during the data phase and
        // not before it.
        QTRY_VERIFY(bar(f().updating("updatingSoft"))->value() > 0);

        QElapsedTimer timer;
        timer.start();
        // Doesn't return until the question is answered; the modal action above clicks the button
        // during this call.
        const bool closed = w().close();
        const qint64 closeMs = timer.elapsed();
        QCOMPARE(asked, QStringList{QStringLiteral("Warning|A transfer to the call box is running. Closing now stops "
                                                   "it and can leave the call box without working software."
                                                   "|Keep Running|Keep Running")});
        if (answer == QLatin1String("Keep Running")) {
            QVERIFY(!closed);
            QVERIFY(w().isVisible());
            QVERIFY(waitForJobEnd());
            QVERIFY(log.contains(QtInfoMsg, QStringLiteral("end update software success")));
            // The whole image must have arrived although the question was open while packets were
            // being sent.
            QCOMPARE(m_sim->image(), image);
            QCOMPARE(asked.size(), 1);
            return;
        }
        QVERIFY(closed);
        QVERIFY(!w().isVisible());
        // Stopping must not wait for a silent or slow call box, so the close is held to a second.
        QVERIFY2(closeMs < 1000, qPrintable(QString::number(closeMs)));
        QVERIFY(!f().session().isRunning());
        QCOMPARE(log.count(QtWarningMsg, QStringLiteral("transfer cancelled")), 1);
        QTest::qWait(300); // nothing may follow: no outcome, no box
        QCOMPARE(log.texts(QtCriticalMsg).size(), 0);
        QCOMPARE(asked.size(), 1);
        // Shows that the update was cut short and did not quietly run to its end.
        QVERIFY(m_sim->image().size() < image.size());
    }

    void closeWithoutTransferAsksNothing()
    {
        startWindow();
        w().show();
        QVERIFY(w().close());
        // The question belongs to a running transfer, so an idle window closes without a box.
        QCOMPARE(f().modals().count(), 0);
    }

    // A read that ends at the frame deadline (timed by the engine's test) is
    // told once, on the Home page, and leaves nothing to ask at closing.
    void tricklingDeviceEndsAtTheFrameDeadline()
    {
        f().limits.idleTimeoutMs = 1000;
        m_sim->addFault(fault(Frame::kAppCfg, 1, Fault::Trickle, 300));
        startWindow();
        Q_EMIT f().home()->requestReadCfg();
        QVERIFY(waitForJobEnd());
        QTRY_COMPARE(f().modals().count(), 1);
        QCOMPARE(currentPage(), 0);
        w().show();
        QVERIFY(w().close());
        QCOMPARE(f().modals().count(), 1);
    }

    // A port that won't open is told by why: held by another program, or
    // not to be used by this user (then with the fix). The call box chosen by
    // "Auto Select Com" that has just appeared is tried again for a while:
    // a port held for a moment is read all the same.
    void portRefused_data()
    {
        QTest::addColumn<bool>("held");     // held by another program; else its device file is mode 000
        QTest::addColumn<int>("settleMs");  // how long a new port is tried again
        QTest::addColumn<int>("heldMs");    // how long it is held (0: all along)
        QTest::addColumn<QString>("told");  // %1: the port; empty: read
        QTest::newRow("held by another program")
            << true << 0 << 0
            << QStringLiteral("Warning|The call box port is in use by another program. Close that program and try "
                              "again.");
        QTest::newRow("no permission")
            << false << 0 << 0
            << QStringLiteral("Warning|You may not use %1. Install the tool's package (it grants access), or add "
                              "your user to the group dialout and log in again.");
        QTest::newRow("held for a second after it appeared") << true << 15000 << 1000 << QString();
    }
    void portRefused()
    {
        QFETCH(bool, held);
        QFETCH(int, settleMs);
        QFETCH(int, heldMs);
        QFETCH(QString, told);
        // Permission bits don't stop root, so the row could not show a refusal.
        if (!held && ::geteuid() == 0)
            QSKIP("root opens a port whatever its mode");
        f().limits.portSettleMs = settleMs;
        startWindow();
        std::unique_ptr<QSerialPort> other;
        if (held) {
            QSerialPort::SerialPortError error = QSerialPort::UnknownError;
            // Opens the port the way the tool does, which keeps the tool from opening it as well.
            other = openCallboxPort(m_sim->portName(), &error);
            QVERIFY(other);
        } else {
            // Removes all permission bits from the device file. The simulator keeps working
            // because it already has its end open.
            QVERIFY(QFile::setPermissions(m_sim->portName(), QFileDevice::Permissions()));
        }
        // Declared after `other` and so destroyed before it: the lambda can't run once the pointer
        // it resets is gone.
        QTimer release;
        release.setSingleShot(true);
        connect(&release, &QTimer::timeout, this, [&] { other.reset(); });
        if (heldMs > 0)
            release.start(heldMs);
        LogCapture log;
        // Holding the port and starting the timer come before this request, so the first try to
        // open is sure to be refused.
        Q_EMIT f().home()->requestReadCfg();
        QVERIFY(waitForJobEnd());
        if (told.isEmpty()) {
            QCOMPARE(currentPage(), 1);
            QCOMPARE(f().modals().count(), 0);
            // The timer has fired, so the read can't have succeeded while the port was still held.
            QVERIFY(!release.isActive()); // read once the port was let go
            return;
        }
        // One line even when opening was tried several times.
        QCOMPARE(log.count(QtCriticalMsg, QStringLiteral("串口打开失败")), 1);
        QTRY_COMPARE(f().modals().count(), 1);
        QCOMPARE(f().modals().seen().first(), told.arg(m_sim->portName()));
    }

    // Where the system tells of a port removed, the window looks for the
    // call box it shows at once instead of at its next presence check; a
    // port of something else going changes nothing.
    void removalEventSeenAtOnce_data()
    {
        QTest::addColumn<bool>("callBoxGoes");
        QTest::newRow("the call box's port") << true;
        QTest::newRow("another port") << false;
    }
    void removalEventSeenAtOnce()
    {
        QFETCH(bool, callBoxGoes);
        PortEvents events;
        f().portEvents = &events;
        startWindow();
        Q_EMIT f().home()->requestReadCfg();
        QVERIFY(waitForJobEnd());
        QCOMPARE(currentPage(), 1);
        QTimer *check = f().timer("deviceCheckTimer");
        QVERIFY(check->isActive());
        check->start(60000); // the timer's next look comes far too late
        const QString port = m_sim->portName();
        if (callBoxGoes)
            f().unplug();
        Q_EMIT events.portRemoved(callBoxGoes ? port : QStringLiteral("/dev/ttyUSB7"));
        if (callBoxGoes) {
            QTRY_COMPARE_WITH_TIMEOUT(currentPage(), 0, 1000);
            QVERIFY(!check->isActive());
        } else {
            QCoreApplication::processEvents();
            QCOMPARE(currentPage(), 1);
            QVERIFY(check->isActive());
        }
        f().closeWindow(); // before the events go
    }

    void unplugDuringUpdate_data()
    {
        // Two things happen when a cable is pulled, and the tests do them separately. f().unplug()
        // takes the call box off the port list, which the presence check looks at; m_sim->unplug()
        // ends the link, which the transfer notices.
        QTest::addColumn<bool>("presenceCheckFirst");
        QTest::newRow("port error first") << false;
        QTest::newRow("presence check first") << true;
    }
    void unplugDuringUpdate()
    {
        QFETCH(bool, presenceCheckFirst);
        m_sim->addFault(fault(Frame::kAppData, 0, Fault::Dribble, 20));
        startWindow();
        // A read would have started this timer. No read runs here, so the test starts it with the
        // same interval.
        if (presenceCheckFirst)
            f().timer("deviceCheckTimer")->start(500);
        Q_EMIT f().configure()->requestSoftware(writeFile(QStringLiteral("image.bin"), imageOf(12 * 1024)));
        LogCapture log;
        Q_EMIT f().configure()->requestPageSwitch(3);
        QTRY_VERIFY(bar(f().updating("updatingSoft"))->value() > 0);

        f().unplug();
        if (presenceCheckFirst) {
            // The check sees it go while the link still answers; the box
            // waits for the transfer's outcome.
            QSignalSpy checks(f().timer("deviceCheckTimer"), &QTimer::timeout);
            // Waits for one tick of the check after the call box has left the list.
            QVERIFY(checks.wait(2000));
            QVERIFY(f().session().isRunning());
            // No box yet: whether the update failed isn't known while the link still answers.
            QCOMPARE(f().modals().count(), 0);
        }
        m_sim->unplug();
        QVERIFY(waitForJobEnd());
        // Longer than the 3 s after which the result page follows a success, so a timer left
        // running would show.
        QTest::qWait(4000); // no Updated page, no second box
        QCOMPARE(f().modals().seen(),
                 QStringList{QStringLiteral("Warning|USB-C has been unplugged.\nThe software update did not finish. "
                                            "Connect the call box and start the update again.")});
        QCOMPARE(currentPage(), 0);
        QCOMPARE(f().label("TitleLabel")->text(), QStringLiteral("Home"));
        QVERIFY(child<QPushButton>(w(), "pushButtonConfigure")->isHidden());
        QVERIFY(!f().timer("softUpdatedTimer")->isActive());
        QVERIFY(!f().timer("deviceCheckTimer")->isActive());
        // The loss of the link and the missing call box are one event and must be logged as one
        // failure.
        QCOMPARE(log.texts(QtCriticalMsg).size(), 1);
        QVERIFY(!log.contains(QtInfoMsg, QStringLiteral("end update software success")));
    }

    // A real unplug, in either order: the link dies at once and the port
    // list loses the call box up to a presence check later, or the check
    // sees it go first. Either way exactly one box is shown, the unplug box
    // with what did not finish, and nothing follows it.
    void realUnplugTellsOneBox_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("linkFirst");
        QTest::addColumn<QString>("secondLine");
        const struct {
            const char *name;
            Kind kind;
            const char *secondLine;
        } kinds[] = {
            {"software update", Kind::UpdateSoftware,
             "The software update did not finish. Connect the call box and start the update again."},
            {"deploy", Kind::DeployCfg, "The settings were not deployed. Connect the call box and deploy them again."},
            {"upload", Kind::UploadAudio, "The message was not uploaded. Connect the call box and upload it again."},
        };
        for (const auto &k : kinds) {
            for (const bool linkFirst : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(k.name),
                                                                      linkFirst ? QStringLiteral("link first")
                                                                                : QStringLiteral("list first"))))
                    << int(k.kind) << linkFirst << QString::fromLatin1(k.secondLine);
        }
    }
    void realUnplugTellsOneBox()
    {
        QFETCH(int, kind);
        QFETCH(bool, linkFirst);
        QFETCH(QString, secondLine);
        m_sim->addFault(fault(Frame::kAppData, 0, Fault::Dribble, 40));
        // A deploy is one reply: slow enough to outlast a presence check
        // that a loaded machine runs late, well within the frame deadline.
        m_sim->addFault(fault(Frame::kAppCfgUpdateData, 1, Fault::Dribble, 300));
        m_sim->addFault(fault(Frame::kAudioData, 0, Fault::Dribble, 40));
        startWindow();
        startTransfer(Kind(kind));
        QTRY_VERIFY(!m_sim->received().isEmpty()); // the call box is answering, slowly
        QVERIFY(f().session().isRunning());
        LogCapture log;
        QTimer *check = f().timer("deviceCheckTimer");
        check->start(500); // as after a read
        if (linkFirst) {
            // The cable goes: the link dies now, the list follows a moment later.
            m_sim->unplug();
            QTimer::singleShot(200, [this] { f().unplug(); });
        } else {
            f().unplug();
            QSignalSpy checks(check, &QTimer::timeout);
            QVERIFY(checks.wait(2000));
            QVERIFY(f().session().isRunning()); // the check saw it go mid-transfer
            m_sim->unplug();
        }
        QVERIFY(waitForJobEnd());
        QTRY_COMPARE(f().modals().count(), 1);
        QTest::qWait(1500); // three presence intervals: nothing follows
        QCOMPARE(f().modals().seen(), QStringList{QStringLiteral("Warning|USB-C has been unplugged.\n") + secondLine});
        QCOMPARE(currentPage(), 0);
        QVERIFY(!check->isActive());
        QCOMPARE(log.texts(QtCriticalMsg).size(), 1); // the failure, logged once
    }

    // The call box's end of the link hangs up mid-transfer while the port
    // list still shows it: a removal, told at once with what did not
    // finish, and nothing follows when the list catches up.
    void droppedLinkIsARemoval()
    {
        m_sim->addFault(fault(Frame::kAppData, 2, Fault::DropLink, 0));
        startWindow();
        QTimer *check = f().timer("deviceCheckTimer");
        check->start(500); // as after a read
        LogCapture log;
        startTransfer(Kind::UpdateSoftware);
        QVERIFY(waitForJobEnd());
        QTRY_COMPARE(f().modals().count(), 1);
        f().unplug();
        QTest::qWait(1500); // three presence intervals: nothing follows
        QCOMPARE(f().modals().seen(),
                 QStringList{QStringLiteral("Warning|USB-C has been unplugged.\nThe software update did not finish. "
                                            "Connect the call box and start the update again.")});
        QCOMPARE(currentPage(), 0);
        QCOMPARE(log.count(QtCriticalMsg, QStringLiteral("第 1 包未收到ACK")), 1);
    }

    // A link failure told while the call box was still listed: the unplug
    // noticed afterwards, most likely its cause, adds no second box.
    void removalAfterAToldFailureAddsNoBox()
    {
        m_sim->addFault(fault(Frame::kAppCfgUpdateData, 1, Fault::Nack));
        startWindow();
        QTimer *check = f().timer("deviceCheckTimer");
        check->start(500);
        startTransfer(Kind::DeployCfg);
        QVERIFY(waitForJobEnd());
        QTRY_COMPARE(f().modals().count(), 1);
        f().unplug();
        QTRY_COMPARE(currentPage(), 0);
        QTest::qWait(1000);
        QCOMPARE(f().modals().seen(), QStringList{QStringLiteral("Warning|The call box refused the settings.")});
    }

    // The port list loses the call box while the link keeps working: the
    // call box gets everything, so the transfer is a success, and the
    // presence check reports the removal after it, once.
    void portListLosesTheCallBoxMidTransfer_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("success");
        QTest::newRow("software update") << int(Kind::UpdateSoftware) << "end update software success";
        QTest::newRow("deploy") << int(Kind::DeployCfg) << "end update cfg success";
        QTest::newRow("message upload") << int(Kind::UploadAudio) << "end upload audio success";
    }
    void portListLosesTheCallBoxMidTransfer()
    {
        QFETCH(int, kind);
        QFETCH(QString, success);
        // Each reply of the transfer a byte every 30 ms: it runs for seconds.
        const quint8 slowed[] = {Frame::kAppData, Frame::kAppCfgUpdateData, Frame::kAudioData};
        // Runs parallel to `slowed`: the entry at the same index is the frame type whose reply is
        // slowed for that kind. Both lists must keep the same order.
        const Kind kinds[] = {Kind::UpdateSoftware, Kind::DeployCfg, Kind::UploadAudio};
        for (int i = 0; i < 3; ++i) {
            // For the update, 12 replies of five bytes at 30 ms take about 1.8 s. The deploy has
            // one such reply, so it gets 150 ms a byte to last through a presence check.
            if (int(kinds[i]) == kind)
                m_sim->addFault(fault(slowed[i], 0, Fault::Dribble, kind == int(Kind::DeployCfg) ? 150 : 30));
        }
        startWindow();
        LogCapture log;
        QStringList boxes;
        bool successBeforeBox = false;
        f().setModalAction([&](QWidget *modal) {
            // Looks at the log at the moment the box opens. Afterwards the order of the two could
            // no longer be told.
            successBeforeBox = log.contains(QtInfoMsg, success);
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                boxes.append(box->windowTitle() + QLatin1Char('|') + box->text());
            // The box has to be closed here, since this action replaces the fixture's usual one.
            ModalCloser::acceptModal(modal);
        });
        // Ticks often enough to fall within the short deploy, whose slowed reply lasts about 750
        // ms.
        f().timer("deviceCheckTimer")->start(100);
        if (kind == int(Kind::UpdateSoftware)) {
            Q_EMIT f().configure()->requestSoftware(writeFile(QStringLiteral("image.bin"), imageOf(12 * 1024)));
            Q_EMIT f().configure()->requestPageSwitch(3);
        } else if (kind == int(Kind::DeployCfg)) {
            Q_EMIT f().configure()->requestPageSwitch(4);
        } else {
            QByteArray wav = QByteArray("RIFF") + QByteArray(4, '\0') + "WAVEfmt " + QByteArray(20, '\1') + "data";
            const QByteArray samples = imageOf(3000);
            for (int i = 0; i < 4; ++i)
                wav.append(char((samples.size() >> (8 * i)) & 0xFF));
            Q_EMIT f().configure()->requestUploadAudio(writeFile(QStringLiteral("a.wav"), wav + samples),
                                                            ASSURANCE_MSG);
        }
        QVERIFY(f().session().isRunning());

        f().unplug();
        // Created after the unplug, so the tick it waits for is one that can see the call box
        // missing.
        QSignalSpy checks(f().timer("deviceCheckTimer"), &QTimer::timeout);
        QVERIFY(checks.wait(2000));
        // If the transfer had already ended, the test would pass without ever meeting the case it
        // is for.
        QVERIFY(f().session().isRunning()); // the check saw it go mid-transfer
        QCOMPARE(f().modals().count(), 0);

        QVERIFY(waitForJobEnd());
        QTRY_COMPARE(boxes.size(), 1);
        // Without the second line about unfinished work, because the transfer did finish.
        QCOMPARE(boxes, QStringList{QStringLiteral("Warning|USB-C has been unplugged.")});
        QVERIFY(successBeforeBox);
        QCOMPARE(log.count(QtInfoMsg, success), 1);
        QVERIFY(log.texts(QtCriticalMsg).isEmpty());
        // A check that kept running would find the call box missing at the next tick and tell it
        // again.
        QVERIFY(!f().timer("deviceCheckTimer")->isActive()); // told once
        QTRY_COMPARE(currentPage(), 0);
    }

    // An unplug during a message upload through its dialog: the dialog
    // closes, and the unplug box is all the user sees of it.
    void unplugDuringMessageUpload_data()
    {
        QTest::addColumn<bool>("presenceCheckFirst");
        QTest::addColumn<bool>("listLater"); // the link dies, the port list follows a moment later
        QTest::newRow("port error first") << false << false;
        QTest::newRow("presence check first") << true << false;
        QTest::newRow("link first, the list a moment later") << false << true;
    }
    void unplugDuringMessageUpload()
    {
        QFETCH(bool, presenceCheckFirst);
        QFETCH(bool, listLater);
        QByteArray wav = QByteArray("RIFF") + QByteArray(4, '\0') + "WAVEfmt " + QByteArray(20, '\1') + "data";
        const QByteArray samples = imageOf(6000);
        for (int i = 0; i < 4; ++i)
            wav.append(char((samples.size() >> (8 * i)) & 0xFF));
        m_sim->addFault(fault(Frame::kAudioData, 0, Fault::Dribble, 20));
        OwnUserCache cache; // the converted messages go there, from the window's start
        startWindow();
        ConfigureCallbox *page = f().configure();

        // The message is chosen as the user chooses it; the converted file
        // the page then uploads is replaced by the one above, so that the
        // upload is long enough to be cut short.
        const QString source = writeFile(QStringLiteral("assurance.wav"), toneWav(8000, 1000));
        m_dialogs.open = [source](QWidget *, const QString &, const QString &, const QString &) { return source; };
        child<QPushButton>(*page, "SelectAssurButton")->click();
        QFile converted(OwnUserCache::converted(QStringLiteral("assurancefromwav.wav")));
        QVERIFY(converted.exists());
        QVERIFY(converted.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(converted.write(wav + samples), qint64(wav.size() + samples.size()));
        converted.close();
        f().timer("deviceCheckTimer")->start(100);

        QStringList boxes;
        int confirmed = 0;
        int checksSinceGone = 0;
        bool dialogOutlivedTheBox = false;
        f().setModalAction([&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                boxes.append(box->windowTitle() + QLatin1Char('|') + box->text());
                box->buttons().first()->click();
                return;
            }
            // The upload dialog: confirm once, then pull the cable mid-upload.
            if (!boxes.isEmpty()) {
                dialogOutlivedTheBox = true;
                static_cast<QDialog *>(modal)->reject();
                return;
            }
            auto *confirm = modal->findChild<QPushButton *>(QStringLiteral("ConfirmButton"));
            if (confirmed == 0) {
                ++confirmed;
                confirm->click();
            } else if (confirmed == 1 && f().session().isRunning() && !m_sim->received(Frame::kAudioData).isEmpty()) {
                ++confirmed;
                if (listLater) {
                    m_sim->unplug();
                    QTimer::singleShot(200, [this] { f().unplug(); });
                    return;
                }
                f().unplug();
                if (!presenceCheckFirst)
                    m_sim->unplug();
            } else if (confirmed == 2 && presenceCheckFirst && checksSinceGone > 0) {
                ++confirmed; // the check has seen it go; now the link goes too
                m_sim->unplug();
            }
        });
        connect(f().timer("deviceCheckTimer"), &QTimer::timeout, this, [&] {
            if (confirmed >= 2)
                ++checksSinceGone;
        });
        LogCapture log;
        QVERIFY(child<QPushButton>(*page, "UploadAssurButton")->isEnabled());
        child<QPushButton>(*page, "UploadAssurButton")->click(); // returns when the dialog has closed

        // The dialog's exec() has returned: it is closed, by the unplug.
        QVERIFY(!dialogOutlivedTheBox);
        QVERIFY(!f().session().isRunning());
        // It cut the upload short: the box says so.
        QCOMPARE(boxes, QStringList{QStringLiteral("Warning|USB-C has been unplugged.\nThe message was not uploaded. "
                                                   "Connect the call box and upload it again.")});
        QCOMPARE(m_sim->received(Frame::kAudioInfo).size(), 1); // no second upload
        QVERIFY(!log.contains(QtInfoMsg, QStringLiteral("end upload audio success")));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(currentPage(), 0);
    }

    // --- deploy -----------------------------------------------------------

    void deployDefaultRecord()
    {
        startWindow();
        Q_EMIT f().configure()->requestSetDefault();
        QSignalSpy progress(bar(f().updating("updatingCfg")), &QProgressBar::valueChanged);
        LogCapture log;
        Q_EMIT f().configure()->requestPageSwitch(4);
        QCOMPARE(currentPage(), 4);
        QVERIFY(waitForJobEnd());
        QVERIFY(log.contains(QtInfoMsg, QStringLiteral("end update cfg success")));

        // Settings and name as the defaults: the flag byte goes out as 0. The
        // frames it goes out in are the engine's test; here, what the box holds.
        QByteArray record = recordBytes(CallboxRecord::factoryDefault());
        record[8] = 0;
        QCOMPARE(m_sim->record(), record);
        QCOMPARE(progressValues(progress), QList<int>{100});

        // The result page comes 3 seconds after the success, not earlier.
        QElapsedTimer sinceSuccess;
        sinceSuccess.start();
        QVERIFY(f().timer("cfgDeployedTimer")->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), 6, 5000);
        QVERIFY(sinceSuccess.elapsed() >= 2800);
        QVERIFY(!f().timer("cfgDeployedTimer")->isActive());
        QVERIFY(f().snackBar()->isVisible() || !f().snackBar()->isHidden());
        QCOMPARE(f().snackBar()->findChild<QLabel *>(QStringLiteral("labelText"))->text(),
                 QStringLiteral("Device settings have been deployed. Reboot your device now."));
        QCOMPARE(f().label("TitleLabel")->text(), QStringLiteral("Deployment"));
        QCOMPARE(f().label("PathLabel")->text(), QStringLiteral("Home / Configure Call Box / Deployment"));
        QCOMPARE(bar(f().updating("updatingCfg"))->value(), 0);
        QCOMPARE(f().updated("updatedCfg")->findChild<QLabel *>(QStringLiteral("UpdatedLabel"))->text(),
                 QStringLiteral("VR520X -  deployment successful")); // no call box read: no serial number
        QCOMPARE(f().modals().count(), 0);
    }

    // The serial number read, as the progress and outcome pages name the call
    // box: without the zero bytes that fill it out to 16.
    void pagesNameTheCallBoxRead_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("updating");
        QTest::addColumn<QString>("updated");
        QTest::newRow("deploy") << Kind::DeployCfg << "updatingCfg|Deploying VR520X - SN-0042 configuration and settings"
                                << "updatedCfg|VR520X - SN-0042 deployment successful";
        QTest::newRow("software update") << Kind::UpdateSoftware
                                         << "updatingSoft|Updating VR520X - SN-0042 with latest software"
                                         << "updatedSoft|VR520X - SN-0042 is updated with latest software";
    }
    void pagesNameTheCallBoxRead()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, updating);
        QFETCH(QString, updated);
        m_sim->setSerial(QByteArray("SN-0042") + QByteArray(9, '\0'));
        startWindow();
        startTransfer(Kind::ReadCfg);
        QVERIFY(waitForJobEnd());
        QCOMPARE(currentPage(), 1);

        startTransfer(kind);
        const QStringList updatingPage = updating.split(QLatin1Char('|'));
        QCOMPARE(f().updating(qPrintable(updatingPage.at(0)))->findChild<QLabel *>(QStringLiteral("UpdatingLabel"))->text(),
                 updatingPage.at(1));
        QVERIFY(waitForJobEnd());
        const QStringList updatedPage = updated.split(QLatin1Char('|'));
        QTRY_COMPARE_WITH_TIMEOUT(f().updated(qPrintable(updatedPage.at(0)))->findChild<QLabel *>(QStringLiteral("UpdatedLabel"))->text(),
                                  updatedPage.at(1), 5000);
    }

    void deployFailures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("sentence");
        // A NACK is the box refusing; a silence or a stranger frame is the link.
        const QString link = QStringLiteral("Deploying the settings failed. Check the USB-C connection and try again.");
        QTest::newRow("NACK on the announcement") << fault(Frame::kAppCfgUpdateInfo, 1, Fault::Nack) << "recv nack"
                                                  << QStringLiteral("The call box refused the settings.");
        QTest::newRow("0xC1 on the data frame")
            << fault(Frame::kAppCfgUpdateData, 1, Fault::OtherType, Frame::kAppCfgInfo) << "recv unknown msg" << link;
        QTest::newRow("silence on the announcement")
            << fault(Frame::kAppCfgUpdateInfo, 1, Fault::Silence) << "no reply from call box" << link;
        QTest::newRow("silence on the data frame")
            << fault(Frame::kAppCfgUpdateData, 1, Fault::Silence) << "第 0 包未收到ACK" << link;
    }
    // What the window shows of a failed deploy; its frames are the engine's test.
    void deployFailures()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, failure);
        QFETCH(QString, sentence);
        m_sim->addFault(fault);
        startWindow();
        Q_EMIT f().configure()->requestSetDefault();
        QSignalSpy progress(bar(f().updating("updatingCfg")), &QProgressBar::valueChanged);
        LogCapture log;
        Q_EMIT f().configure()->requestPageSwitch(4);
        QVERIFY(waitForJobEnd());
        QCOMPARE(log.count(QtCriticalMsg, failure), 1);
        QTRY_COMPARE(f().modals().count(), 1);
        QCOMPARE(f().modals().seen().first(), QStringLiteral("Warning|") + sentence);
        QVERIFY(progress.isEmpty());
        QVERIFY(!f().timer("cfgDeployedTimer")->isActive());
        QTest::qWait(3300); // the result page never follows a failure
        QCOMPARE(currentPage(), 1); // back to the settings, to try again
        QVERIFY(child<QPushButton>(w(), "pushButtonConfigure")->isChecked());
        QCOMPARE(f().label("TitleLabel")->text(), QStringLiteral("Configure Call Box"));
        QCOMPARE(bar(f().updating("updatingCfg"))->value(), 0);
        QVERIFY(f().snackBar()->isHidden());
        QCOMPARE(f().modals().count(), 1);
    }

    void deploySendsTheSavedLanguage()
    {
        startWindow();
        Q_EMIT f().configure()->requestSetDefault();
        Q_EMIT f().toolsSettings()->languageSettingSaved(2);
        Q_EMIT f().configure()->requestPageSwitch(4);
        QVERIFY(waitForJobEnd());
        // Byte 0 of the record is the language. It comes from the tool's settings and not from the
        // defaults loaded on the configure page.
        QCOMPARE(quint8(m_sim->record().at(0)), quint8(2));
        Q_EMIT f().toolsSettings()->languageSettingSaved(0);
    }

    // --- software update ----------------------------------------------------

    void softwareUpdate_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("progress");
        QTest::newRow("2049 bytes") << 2049 << QList<int>{49, 99, 100};
        QTest::newRow("1024 bytes") << 1024 << QList<int>{100};
    }
    void softwareUpdate()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, progress);
        const QByteArray image = imageOf(size);
        startWindow();
        Q_EMIT f().configure()->requestSoftware(writeFile(QStringLiteral("image.bin"), image));
        QSignalSpy bars(bar(f().updating("updatingSoft")), &QProgressBar::valueChanged);
        LogCapture log;
        Q_EMIT f().configure()->requestPageSwitch(3);
        QCOMPARE(currentPage(), 3);
        QCOMPARE(f().label("TitleLabel")->text(), QStringLiteral("Updating Software"));
        QVERIFY(waitForJobEnd());
        // What goes over the wire is the engine's test; here, what the window shows of it.
        QCOMPARE(m_sim->image(), image);
        QCOMPARE(progressValues(bars), progress);

        QVERIFY(f().timer("softUpdatedTimer")->isActive());
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), 5, 5000);
        QCOMPARE(bar(f().updating("updatingSoft"))->value(), 0);
        QVERIFY(!f().snackBar()->isHidden());
        QCOMPARE(f().snackBar()->findChild<QLabel *>(QStringLiteral("labelText"))->text(),
                 QStringLiteral("Software version is updated. Reboot your device now."));
        QCOMPARE(f().label("TitleLabel")->text(), QStringLiteral("Updating Software"));
        QCOMPARE(f().modals().count(), 0);
    }

    void softwareUpdateFailures_data()
    {
        QTest::addColumn<QList<Fault>>("faults");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QList<int>>("progress");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("sentence");
        const QString link = QStringLiteral("The software update failed. Check the USB-C connection and try again.");
        // The progress ends back at 0, ready for the next try.
        QTest::newRow("NACK on packet 1") << QList<Fault>{fault(Frame::kAppData, 2, Fault::Nack)} << "recv nack"
                                          << QList<int>{49, 0} << "recv nack"
                                          << QStringLiteral("The call box refused the software.");
        QTest::newRow("wrong start byte on packet 2")
            << QList<Fault>{fault(Frame::kAppData, 3, Fault::WrongStart)} << "第 2 包未收到ACK" << QList<int>{49, 99, 0}
            << "头部错误" << link;
        QTest::newRow("another type on the announcement")
            << QList<Fault>{fault(Frame::kAppInfo, 1, Fault::OtherType, Frame::kAppCfgInfo)} << "recv unknown msg"
            << QList<int>{} << "recv unknown msg" << link;
    }
    void softwareUpdateFailures()
    {
        QFETCH(QList<Fault>, faults);
        QFETCH(QString, failure);
        QFETCH(QList<int>, progress);
        QFETCH(QString, logged);
        QFETCH(QString, sentence);
        for (const Fault &f : faults)
            m_sim->addFault(f);
        startWindow();
        Q_EMIT f().configure()->requestSoftware(writeFile(QStringLiteral("image.bin"), imageOf(2049)));
        QSignalSpy bars(bar(f().updating("updatingSoft")), &QProgressBar::valueChanged);
        LogCapture log;
        QElapsedTimer timer;
        timer.start();
        Q_EMIT f().configure()->requestPageSwitch(3);
        QVERIFY(waitForJobEnd());
        QVERIFY(timer.elapsed() < 3 * kTimeoutMs + 2000);
        QCOMPARE(log.count(QtCriticalMsg, failure), 1);
        QVERIFY(log.countAny(logged) > 0);
        QCOMPARE(progressValues(bars), progress);
        QTRY_COMPARE(f().modals().count(), 1);
        QCOMPARE(f().modals().seen().first(), QStringLiteral("Warning|") + sentence);
        QVERIFY(!f().timer("softUpdatedTimer")->isActive());
        QTRY_COMPARE(currentPage(), 1); // back to the settings, to try again
        QCOMPARE(bar(f().updating("updatingSoft"))->value(), 0);
    }

    void softwareImageRefusedBeforeThePortOpens_data()
    {
        // Each kind is turned into a path by the test below. The box text tells the user what to
        // do, while the logged text names the step that failed.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("failure"); // logged as critical
        const QString cannotOpen = QStringLiteral("The software file could not be opened. Choose another file and try again.");
        const QString openFailed = QStringLiteral("打开文件失败");
        QTest::newRow("missing file") << "missing" << cannotOpen << openFailed;
        QTest::newRow("empty file") << "empty" << "The software file is empty. Choose another file." << "文件为空";
        QTest::newRow("directory") << "directory" << cannotOpen << openFailed;
        QTest::newRow("FIFO") << "fifo" << cannotOpen << openFailed;
        QTest::newRow("device that reads as empty") << "device" << cannotOpen << openFailed;
        // The packet count must fit into 16 bits: 65535 x 1024 is 67107840 bytes, so a file one
        // byte longer is refused.
        QTest::newRow("more than 65535 packets") << "huge" << "The software file is too large for the call box."
                                                 << openFailed;
    }
    void softwareImageRefusedBeforeThePortOpens()
    {
        QFETCH(QString, kind);
        QFETCH(QString, box);
        QFETCH(QString, failure);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("image.bin"));
        if (kind == QLatin1String("empty")) {
            path = writeFile(QStringLiteral("empty.bin"), QByteArray());
        } else if (kind == QLatin1String("directory")) {
            // The path exists and has the usual name, but is a folder, so checking for existence
            // alone would let it through.
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("image.bin")));
        } else if (kind == QLatin1String("fifo")) {
            // Opening a FIFO for reading blocks until something writes to it. Nothing does here,
            // so the tool must recognise it before opening or the window would hang.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("device")) {
            // Its size is given as 0 although reading it never ends, so neither the size nor
            // reading to the end can be relied on.
            path = QStringLiteral("/dev/zero");
        } else if (kind == QLatin1String("huge")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Sets the length without writing data, so the file takes up next to no disk space.
            QVERIFY(f.resize(kMaxImageSize + 1)); // sparse
        }
        startWindow();
        Q_EMIT f().configure()->requestSoftware(path);
        LogCapture log;
        QElapsedTimer timer;
        timer.start();
        Q_EMIT f().configure()->requestPageSwitch(3);
        QTRY_COMPARE(f().modals().count(), 1);
        // A tool that blocks on the FIFO or reads from the device without end is caught here.
        QVERIFY(timer.elapsed() < 1000);
        QVERIFY(!f().session().isRunning());
        QCOMPARE(f().modals().seen().first(), QStringLiteral("Warning|") + box);
        QCOMPARE(log.count(QtCriticalMsg, failure), 1);
        // The log must say which file was refused, or for the large one its size, 67107841 bytes.
        QVERIFY(log.countAny(kind == QLatin1String("huge") ? QStringLiteral("67107841") : path) > 0);
        // Nothing has reached the call box: an image that can't be sent must be refused before the
        // call box is told of an update.
        QVERIFY(m_sim->received().isEmpty());
        QVERIFY(!f().timer("softUpdatedTimer")->isActive());
        QTRY_COMPARE(currentPage(), 1); // back to the settings, to choose another file
        QCOMPARE(bar(f().updating("updatingSoft"))->value(), 0);
    }

    // After a failed deploy or software update and its box, the window is
    // back on the configure page with the Updating page at 0, and the same
    // request then goes through.
    void failureLeadsBackAndRetrySucceeds_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("box");
        QTest::newRow("software update, NACK on packet 2")
            << 3 << fault(Frame::kAppData, 2, Fault::Nack) << "Warning|The call box refused the software.";
        QTest::newRow("software update, link silent on packet 3")
            << 3 << fault(Frame::kAppData, 3, Fault::Silence)
            << "Warning|The software update failed. Check the USB-C connection and try again.";
        QTest::newRow("deploy, NACK on the announcement")
            << 4 << fault(Frame::kAppCfgUpdateInfo, 1, Fault::Nack) << "Warning|The call box refused the settings.";
    }
    void failureLeadsBackAndRetrySucceeds()
    {
        QFETCH(int, page);
        QFETCH(Fault, fault);
        QFETCH(QString, box);
        m_sim->addFault(fault);
        startWindow();
        const QByteArray image = imageOf(2049);
        Q_EMIT f().configure()->requestSoftware(writeFile(QStringLiteral("image.bin"), image));
        Q_EMIT f().configure()->requestSetDefault();
        Updating *updating = f().updating(page == 3 ? "updatingSoft" : "updatingCfg");
        QSignalSpy bars(bar(updating), &QProgressBar::valueChanged);

        Q_EMIT f().configure()->requestPageSwitch(page);
        QCOMPARE(currentPage(), page);
        QVERIFY(waitForJobEnd());
        QTRY_COMPARE(f().modals().seen(), QStringList{box});
        QTRY_COMPARE(currentPage(), 1);
        QVERIFY(child<QPushButton>(w(), "pushButtonConfigure")->isChecked());
        QCOMPARE(f().label("TitleLabel")->text(), QStringLiteral("Configure Call Box"));
        QCOMPARE(bar(updating)->value(), 0);
        if (page == 3)
            QVERIFY(progressValues(bars).contains(49)); // it had got somewhere

        LogCapture log;
        Q_EMIT f().configure()->requestPageSwitch(page);
        QVERIFY(waitForJobEnd());
        QVERIFY(log.contains(QtInfoMsg, page == 3 ? QStringLiteral("end update software success")
                                                  : QStringLiteral("end update cfg success")));
        if (page == 3)
            QCOMPARE(m_sim->image(), image);
        QTRY_COMPARE_WITH_TIMEOUT(currentPage(), page + 2, 5000);
        QCOMPARE(f().modals().count(), 1);
    }

    // An unplug that cuts a transfer short says what did not finish. The
    // presence check sees the call box go while the link still answers; the
    // box waits for the transfer's outcome, then comes once, and the window
    // is back on the Home page.
    void unplugSaysWhatDidNotFinish_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<Fault>>("slowReplies"); // keep the transfer running for seconds
        QTest::addColumn<QString>("secondLine");
        QTest::newRow("read") << int(Kind::ReadCfg) << QList<Fault>{fault(Frame::kAppCfg, 1, Fault::Dribble, 40)}
                              << "Connect the call box and read it again.";
        // Both replies of the deploy are slowed, about 750 ms each, so it lasts around 1.5 s and
        // the check has time to run.
        QTest::newRow("deploy") << int(Kind::DeployCfg)
                                << QList<Fault>{fault(Frame::kAppCfgUpdateInfo, 1, Fault::Dribble, 150),
                                                fault(Frame::kAppCfgUpdateData, 1, Fault::Dribble, 150)}
                                << "The settings were not deployed. Connect the call box and deploy them again.";
        QTest::newRow("software update")
            << int(Kind::UpdateSoftware) << QList<Fault>{fault(Frame::kAppData, 0, Fault::Dribble, 40)}
            << "The software update did not finish. Connect the call box and start the update again.";
        // The reply to the announcement takes about 500 ms. The header packet and the three sample
        // packets that follow take about 200 ms each.
        QTest::newRow("upload") << int(Kind::UploadAudio)
                                << QList<Fault>{fault(Frame::kAudioInfo, 1, Fault::Dribble, 100),
                                                fault(Frame::kAudioData, 0, Fault::Dribble, 40)}
                                << "The message was not uploaded. Connect the call box and upload it again.";
    }
    void unplugSaysWhatDidNotFinish()
    {
        QFETCH(int, kind);
        QFETCH(QList<Fault>, slowReplies);
        QFETCH(QString, secondLine);
        for (const Fault &slow : slowReplies)
            m_sim->addFault(slow);
        startWindow();
        startTransfer(Kind(kind));
        QTRY_VERIFY(!m_sim->received().isEmpty()); // the call box is answering, slowly
        QVERIFY(f().session().isRunning());

        QTimer *check = f().timer("deviceCheckTimer");
        // A short interval makes sure that a tick falls within the transfer, the read being the
        // shortest of them.
        check->start(50);
        f().unplug();
        QSignalSpy checks(check, &QTimer::timeout);
        QVERIFY(checks.wait(2000));
        QVERIFY(f().session().isRunning()); // the check saw it go mid-transfer
        // The check has seen the removal but holds its box back, because the second line depends
        // on how the transfer ends.
        QCOMPARE(f().modals().count(), 0);

        // Ends the transfer as a failure. From here on the reason is known and the box may be
        // shown.
        m_sim->unplug(); // now the link goes too
        QVERIFY(waitForJobEnd());
        QTRY_COMPARE(f().modals().count(), 1);
        QCOMPARE(f().modals().seen().first(), QStringLiteral("Warning|USB-C has been unplugged.\n") + secondLine);
        QCOMPARE(currentPage(), 0);
        QCOMPARE(f().label("TitleLabel")->text(), QStringLiteral("Home"));
        QVERIFY(child<QPushButton>(w(), "pushButtonConfigure")->isHidden());
        QVERIFY(!check->isActive()); // told once
        QCOMPARE(f().modals().count(), 1);
    }

    // While a read runs, Read to Configure is disabled and the Home page says so.
    void readShowsItIsRunning()
    {
        m_sim->addFault(fault(Frame::kAppCfg, 1, Fault::Dribble, 10));
        startWindow();
        w().show();
        // isVisible() is true only if the parents are shown as well, so the checks below need the
        // window on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
        Home *home = f().home();
        auto *read = child<QPushButton>(*home, "ReadConfigureButton");
        auto *busy = child<QLabel>(*home, "ReadingLabel");
        auto *busyBar = child<QProgressBar>(*home, "ReadingBar");
        QVERIFY(read->isEnabled());
        QVERIFY(!busy->isVisible() && !busyBar->isVisible());
        // A message about the previous call box would be wrong beside a new one, so starting a
        // read has to hide it.
        f().snackBar()->setSettingsSavedText(QStringLiteral("box.json")); // from an earlier call box
        f().snackBar()->show();

        read->click();
        QVERIFY(f().session().isRunning());
        QVERIFY(f().snackBar()->isHidden());
        // A second click during the read would otherwise bring the box about a transfer already
        // running.
        QVERIFY(!read->isEnabled());
        QVERIFY(busy->isVisible() && busyBar->isVisible());
        QCOMPARE(busy->text(), QStringLiteral("Reading the call box…"));
        // Minimum and maximum both at 0 make a QProgressBar show a moving busy sign.
        QCOMPARE(busyBar->maximum(), 0); // busy, no percentage
        QVERIFY(waitForJobEnd());
        QCOMPARE(currentPage(), 1);
        QVERIFY(read->isEnabled());
        // Asks for isHidden(), the widgets' own state. The window is on another page by now, so
        // isVisible() would be false even if they had been left shown.
        QVERIFY(busy->isHidden() && busyBar->isHidden());
        QCOMPARE(f().modals().count(), 0);
    }

    // --- audio upload ---------------------------------------------------------

    void audioUpload()
    {
        // A file as the converter writes it: 44-byte header, d = 30000.
        QByteArray wav = QByteArray("RIFF") + QByteArray(4, '\0') + "WAVEfmt " + QByteArray(20, '\1') + "data";
        const quint32 d = 30000;
        for (int i = 0; i < 4; ++i)
            wav.append(char((d >> (8 * i)) & 0xFF));
        const QByteArray samples = imageOf(int(d));
        wav.append(samples);
        startWindow();
        Q_EMIT f().toolsSettings()->languageSettingSaved(2); // Spanish: slots 6 to 8
        QSignalSpy progress(f().configure(), &ConfigureCallbox::uploadProgress);
        QSignalSpy quit(f().configure(), &ConfigureCallbox::requestQuitMsgDialog);
        Q_EMIT f().configure()->requestUploadAudio(writeFile(QStringLiteral("hellofrommp3.wav"), wav), BATTERY_MSG);
        QVERIFY(waitForJobEnd());
        QCOMPARE(quit.size(), 1);
        // Told on the snack bar, in the interface language.
        const QString uploaded = QCoreApplication::translate("SnackBar", "The message was uploaded to the call box.");
        QVERIFY(uploaded != QLatin1String("The message was uploaded to the call box.")); // the Spanish catalogue
        QVERIFY(!f().snackBar()->isHidden());
        QCOMPARE(f().snackBar()->findChild<QLabel *>(QStringLiteral("labelText"))->text(), uploaded);
        // The frames are the engine's test; here, that the slot of the saved language got the file.
        QCOMPARE(m_sim->audio(8), wav.left(44) + QByteArray(212, '\0') + samples);
        const QList<int> values = progressValues(progress);
        QCOMPARE(values.size(), 30);
        QCOMPARE(values.first(), 4);
        QCOMPARE(values.last(), 100);
    }

    void audioUploadFailureAndRetry()
    {
        // Through the upload dialog: the call box refuses the first sample
        // packet, the dialog asks again, the retry goes through.
        QByteArray wav = QByteArray("RIFF") + QByteArray(4, '\0') + "WAVEfmt " + QByteArray(20, '\1') + "data";
        const QByteArray samples = imageOf(3000);
        for (int i = 0; i < 4; ++i)
            wav.append(char((samples.size() >> (8 * i)) & 0xFF));
        wav.append(samples);
        m_sim->addFault(fault(Frame::kAudioData, 2, Fault::Nack));
        OwnUserCache cache; // the converted messages go there, from the window's start
        startWindow();
        ConfigureCallbox *page = f().configure();

        // The message is chosen as the user chooses it; the converted file
        // the page then uploads is replaced by the one above, so that what
        // the call box must hold is known to the byte.
        const QString source = writeFile(QStringLiteral("assurance.wav"), toneWav(8000, 1000));
        m_dialogs.open = [source](QWidget *, const QString &, const QString &, const QString &) { return source; };
        child<QPushButton>(*page, "SelectAssurButton")->click();
        QCOMPARE(child<QLineEdit>(*page, "AssurNameLineEdit")->text(), QStringLiteral("assurance.wav"));
        QFile converted(OwnUserCache::converted(QStringLiteral("assurancefromwav.wav")));
        QVERIFY(converted.exists());
        QVERIFY(converted.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(converted.write(wav), qint64(wav.size()));
        converted.close();

        int step = 0;
        QStringList boxes;
        bool questionAgain = false;
        f().setModalAction([&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                boxes.append(box->windowTitle() + QLatin1Char('|') + box->text());
                box->buttons().first()->click();
                return;
            }
            auto *confirm = modal->findChild<QPushButton *>(QStringLiteral("ConfirmButton"));
            if (step == 0 || (step == 1 && !boxes.isEmpty())) {
                if (step == 1) {
                    questionAgain = confirm->isVisible()
                                    && modal->findChild<QPushButton *>(QStringLiteral("BackButton"))->isVisible()
                                    && !modal->findChild<QWidget *>(QStringLiteral("widgetProgressBar"))->isVisible();
                }
                ++step;
                confirm->click();
            }
        });
        LogCapture log;
        QVERIFY(child<QPushButton>(*page, "UploadAssurButton")->isEnabled());
        child<QPushButton>(*page, "UploadAssurButton")->click(); // returns when the dialog has closed

        QCOMPARE(step, 2);
        QCOMPARE(boxes, QStringList{QStringLiteral("Warning|The call box refused the message.")});
        QVERIFY(questionAgain);
        QCOMPARE(log.count(QtCriticalMsg, QStringLiteral("recv nack")), 1);
        QVERIFY(log.contains(QtInfoMsg, QStringLiteral("end upload audio success")));
        QCOMPARE(m_sim->audio(0), wav.left(44) + QByteArray(212, '\0') + samples);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(JobsTest)
#include "tst_jobs.moc"
