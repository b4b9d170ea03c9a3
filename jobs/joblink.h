#pragma once

#include "jobs/transferoutcome.h"
#include "protocol/seriallink.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

// What a transfer job is given when it starts. Everything is copied on the
// GUI thread; the worker never reads a member of the window.
struct JobIo {
    QString portName;
    int readTimeoutMs = kDefaultReadTimeoutMs;       // no byte for this long ends a read
    int frameDeadlineMs = kDefaultFrameDeadlineMs;   // a frame's bytes must all be there by then
    QDeadlineTimer openRetryUntil;                   // a busy or refused port is tried again until then
    int quietMs = 0;                                 // before the first read: no byte for this long
    std::shared_ptr<std::atomic_bool> cancelled;     // set when the transfer is to stop
};

// How a job reports back. Each function hands its values to the GUI thread.
struct JobSink {
    std::function<void(int)> progress;
    std::function<void(const QByteArray &)> data;   // configuration read: bytes of one packet
    std::function<void()> endOfData;                 // configuration read: parse the payload
    std::function<void(const TransferOutcome &)> finished;
};

// The reply to one frame the tool sent.
enum class Reply { Ack, Nack, Other, None };

// The serial link of one job: opens the port, sends frames, reads and
// classifies replies. Owned by the job, on the job's thread.
class JobLink
{
public:
    explicit JobLink(const JobIo &io);
    ~JobLink();

    // Opens the port and drops whatever was already waiting in it. A port
    // that is busy or refused is tried again until io.openRetryUntil; with
    // io.quietMs the port must then fall quiet before the first read.
    bool open();
    void close();
    bool isOpen() const;
    bool cancelled() const;

    bool send(const QByteArray &frame);
    QByteArray receive();

    // Sends one frame and reads the answer; `reply` receives the frame read
    // (empty when none). This is the one exchange step of every job.
    Reply exchange(const QByteArray &frame, QByteArray *reply = nullptr);

    // The outcome for a failure with `text`: what the user can do about it
    // (port held by another program, or the link), and whether the port
    // itself failed.
    TransferOutcome failure(const QString &text) const;
    // The outcome for a reply that is not an ACK: a NACK is the call box
    // refusing what was sent; no reply or another frame is the link's fault.
    TransferOutcome failure(Reply reply, int packetIndex) const;

    static Reply classify(const QByteArray &frame);

    // On a port that has just appeared (io.quietMs): whether a reply that is
    // not the one expected may be a probe's leftover rather than the box's
    // answer, so the first frame is to be sent again. Drops what is waiting
    // and counts the attempt; false once the attempts are used up.
    bool askAgain();

private:
    void waitForQuiet();

    JobIo m_io;
    std::unique_ptr<QSerialPort> m_port;
    QSerialPort::SerialPortError m_openError = QSerialPort::NoError;
    bool m_portLost = false; // a read ended on a port error or a hang-up
    int m_askedAgain = 0;
};

// The fixed failure texts.
namespace JobText {
inline const QString kPortOpenFailed = QStringLiteral("串口打开失败");
inline const QString kFileOpenFailed = QStringLiteral("打开文件失败");
inline const QString kFileEmpty = QStringLiteral("文件为空");
inline const QString kFileReadFailed = QStringLiteral("文件读取失败");
inline const QString kWavOpenFailed = QStringLiteral("wav文件打开失败");
inline const QString kNoDataChunk = QStringLiteral("找不到 data 块");
inline const QString kRecvNack = QStringLiteral("recv nack");
inline const QString kRecvUnknown = QStringLiteral("recv unknown msg");
inline const QString kNoReply = QStringLiteral("no reply from call box");
inline const QString kCfgSizeWrong = QStringLiteral("read cfg size not right");
inline const QString kBusy = QStringLiteral("a transfer is already running");
QString packetNotAcked(int index); // "第 %1 包未收到ACK"
// The failure text for a reply that is not an ACK; packetIndex < 0 stands
// for a frame that announces a transfer.
QString forReply(Reply reply, int packetIndex);
}
