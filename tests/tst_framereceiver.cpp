// readFrame over a real pseudo-terminal, against the call box simulator.

#include "callboxsim_link.h"
#include "logcapture.h"

#include "protocol/messages.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>

using Fault = CallboxSim::Fault;

// Needed for the test columns of type QList<Fault>: Qt can register a list by itself only when its
// element type is declared.
Q_DECLARE_METATYPE(CallboxSim::Fault)

namespace {

// The one request used throughout. The faults are set for Frame::kAppCfg, so they act on the
// simulator's answer to it.
const QByteArray kRequest = encodeFrame<AppCfgMsg>(AppCfgMsg::kSize);

// A frame of `frameSize` bytes with a correct start byte and length field.
QByteArray frameOfSize(int frameSize)
{
    // `frameSize` counts the whole frame and must be at least 5, or the end byte would overwrite
    // the type at index 3. The length field leaves out two bytes and goes lowest byte first: 1037
    // gives 1035, 0x040B, stored as 0B 04.
    QByteArray frame(frameSize, '\x11');
    frame[0] = char(Frame::kStart);
    frame[1] = char((frameSize - 2) & 0xFF);
    frame[2] = char((frameSize - 2) >> 8);
    frame[3] = char(Frame::kAck);
    frame[frameSize - 1] = char(Frame::kEnd);
    return frame;
}

// Makes the simulator answer the first request with exactly these bytes, whether or not they form
// a valid frame.
Fault raw(const QByteArray &bytes)
{
    return Fault{Frame::kAppCfg, 1, Fault::Raw, 0, bytes};
}

} // namespace

// Faults are added before the link is opened, and a log capture starts after it, so the log checks
// concern the exchange alone.
class FrameReceiverTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void receivesWholeFrame_data();
    void receivesWholeFrame();
    void refusesBadHeader_data();
    void refusesBadHeader();
    void givesUpAfterIdleLimit_data();
    void givesUpAfterIdleLimit();
    void idleLimitCountsFromLastByte();
    void cancelEndsTheWaitAtOnce();
    void endsAtOnceWhenPeerCloses_data();
    void endsAtOnceWhenPeerCloses();
};

void FrameReceiverTest::receivesWholeFrame_data()
{
    // The size of the frame itself, which is less than what is received when stray bytes follow
    // it.
    QTest::addColumn<QList<Fault>>("faults");
    QTest::addColumn<int>("frameSize");

    const QByteArray ackAndStray = encodeFrame<AckMsg>(AckMsg::kSize) + QByteArray::fromHex("AABBCC");
    const QByteArray longest = frameOfSize(Frame::kMaxFrameSize);

    QTest::newRow("one write") << QList<Fault>{} << AppCfgInfoMsg::kSize;
    QTest::newRow("dribbled one byte at a time")
        << QList<Fault>{{Frame::kAppCfg, 1, Fault::Dribble, 5}} << AppCfgInfoMsg::kSize;
    QTest::newRow("split, header across writes")
        << QList<Fault>{{Frame::kAppCfg, 1, Fault::Split, 2}} << AppCfgInfoMsg::kSize;
    // Two faults work on one answer: the first sets its bytes, the second how they are delivered.
    // This is the longest frame accepted; a length field of 1036 is refused in refusesBadHeader.
    QTest::newRow("length field 1035, in pieces")
        << QList<Fault>{raw(longest), {Frame::kAppCfg, 1, Fault::Split, 400}} << Frame::kMaxFrameSize;
    QTest::newRow("stray bytes behind the frame") << QList<Fault>{raw(ackAndStray)} << AckMsg::kSize;
}

void FrameReceiverTest::receivesWholeFrame()
{
    QFETCH(QList<Fault>, faults);
    QFETCH(int, frameSize);

    SimLink link;
    for (const Fault &fault : faults)
        link.sim.addFault(fault);
    QVERIFY(link.open());
    LogCapture log;

    const QByteArray frame = link.exchange(kRequest);

    // Everything the call box sent comes back, stray bytes included; the
    // frame itself is the first L + 2 bytes.
    QCOMPARE(frame, link.sim.sent().value(0));
    // Taken from the received header, so the "stray bytes" row shows where the frame ends although
    // more bytes came with it.
    QCOMPARE(Frame::lengthField(frame) + 2, frameSize);
    QCOMPARE(log.texts(QtWarningMsg), QStringList());
}

void FrameReceiverTest::refusesBadHeader_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("warning");

    QTest::newRow("start byte 0x5A") << QByteArray::fromHex("5A0300F086")
                                     << QStringLiteral("头部错误，期望: 68 实际: 5a");
    // The warning gives the length field plus 2, so a field of 2 reads as 4.
    QTest::newRow("length field 2") << QByteArray::fromHex("680200F086") << QStringLiteral("非法长度字段: 4");
    QTest::newRow("length field 1036") << frameOfSize(1038) << QStringLiteral("非法长度字段: 1038");
    // 65535 + 2 is 65537, which is 1 in sixteen bits. The row makes sure that such a small sum is
    // refused as well.
    QTest::newRow("length field 65535") << QByteArray::fromHex("68FFFFF0") << QStringLiteral("非法长度字段: 1");
}

void FrameReceiverTest::refusesBadHeader()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, warning);

    SimLink link;
    link.sim.addFault(raw(reply));
    QVERIFY(link.open());
    LogCapture log;

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(link.exchange(kRequest), QByteArray());
    QVERIFY2(timer.elapsed() < 2000, "a refused header must not wait for more bytes");
    // The whole list is compared, so a second warning for the same header would fail too.
    QCOMPARE(log.texts(QtWarningMsg), QStringList{warning});
}

void FrameReceiverTest::givesUpAfterIdleLimit_data()
{
    QTest::addColumn<QList<Fault>>("faults");
    QTest::addColumn<bool>("timeoutLogged");

    // The timeout is logged while the three header bytes are incomplete, as in the first two rows.
    // In the last row the header promises 8 + 2 = 10 bytes and six arrive; that read also ends
    // empty, but without the message.
    QTest::newRow("no reply") << QList<Fault>{{Frame::kAppCfg, 1, Fault::Silence}} << true;
    QTest::newRow("two bytes, then nothing") << QList<Fault>{raw(QByteArray::fromHex("6808"))} << true;
    QTest::newRow("frame cut short") << QList<Fault>{raw(QByteArray::fromHex("680800C14600"))} << false;
}

void FrameReceiverTest::givesUpAfterIdleLimit()
{
    QFETCH(QList<Fault>, faults);
    QFETCH(bool, timeoutLogged);

    SimLink link;
    for (const Fault &fault : faults)
        link.sim.addFault(fault);
    QVERIFY(link.open());
    LogCapture log;

    constexpr int kLimitMs = 300;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(link.exchange(kRequest, kLimitMs), QByteArray());
    const qint64 elapsed = timer.elapsed();
    // Twenty milliseconds of slack for coarse timers below, and a wide margin above for a busy
    // machine.
    QVERIFY2(elapsed >= kLimitMs - 20, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < kLimitMs + 1500, qPrintable(QString::number(elapsed)));
    QCOMPARE(log.contains(QtDebugMsg, "timeout"), timeoutLogged);
    QVERIFY(log.texts(QtWarningMsg).isEmpty());
}

void FrameReceiverTest::idleLimitCountsFromLastByte()
{
    // Thirty bytes 40 ms apart take more than a second, well past a 400 ms
    // limit that counted from the start of the read.
    const QByteArray reply = frameOfSize(30);
    SimLink link;
    // The first fault sets the bytes, the second spaces them out. Each gap is a tenth of the 400
    // ms limit, so the read survives only if every byte restarts the count.
    link.sim.addFault(raw(reply));
    link.sim.addFault({Frame::kAppCfg, 1, Fault::Dribble, 40});
    QVERIFY(link.open());

    QCOMPARE(link.exchange(kRequest, 400), reply);
}

void FrameReceiverTest::endsAtOnceWhenPeerCloses_data()
{
    QTest::addColumn<int>("bytesBeforeDrop");

    QTest::newRow("before the reply") << 0;
    // Six bytes are more than a header, so the link drops while the rest of the frame is awaited.
    QTest::newRow("in the middle of the reply") << 6;
}

void FrameReceiverTest::endsAtOnceWhenPeerCloses()
{
    QFETCH(int, bytesBeforeDrop);

    SimLink link;
    link.sim.addFault({Frame::kAppCfg, 1, Fault::DropLink, bytesBeforeDrop});
    QVERIFY(link.open());

    QElapsedTimer timer;
    timer.start();
    // The bytes that came before the drop aren't handed out; a broken frame gives an empty array.
    QCOMPARE(link.exchange(kRequest), QByteArray());
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
    // Silence would give an empty array too, so this confirms that the drop did happen.
    QVERIFY(link.sim.linkDropped());

    // The port stays failed: a further read ends at once as well.
    timer.restart();
    QCOMPARE(readFrame(*link.port), QByteArray());
    QVERIFY(timer.elapsed() < 1000);
}

void FrameReceiverTest::cancelEndsTheWaitAtOnce()
{
    // A silent call box and a long limit: only the cancel flag ends the read.
    SimLink link;
    link.sim.addFault({Frame::kAppCfg, 1, Fault::Silence});
    QVERIFY(link.open());
    // Sending and reading are separate here so that the read can be given limits with a cancel
    // flag.
    QVERIFY(sendFrame(*link.port, kRequest));
    // Atomic because another thread sets it during the read. The limits hold only its address, so
    // it must outlive readFrame.
    std::atomic_bool cancelled{false};
    ReadLimits limits;
    limits.idleTimeoutMs = 10000;
    limits.cancelled = &cancelled;
    QElapsedTimer sinceCancel;
    std::thread canceller([&] {
        // Gives the read time to begin waiting before the flag is set.
        QThread::msleep(200);
        // Started before the flag is set, so a read that ended because of the flag finds the clock
        // running.
        sinceCancel.start();
        cancelled = true;
    });
    const QByteArray frame = readFrame(*link.port, limits);
    // Taken before the join, so the time the thread needs to finish isn't counted.
    const qint64 late = sinceCancel.elapsed();
    canceller.join();
    QVERIFY(frame.isEmpty());
    QVERIFY2(late < 100, qPrintable(QString::number(late)));
}

QTEST_GUILESS_MAIN(FrameReceiverTest)
#include "tst_framereceiver.moc"
