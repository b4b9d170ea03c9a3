#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QSerialPort;

// What a transfer job is given when it starts. Everything is copied on the
// GUI thread; the worker never reads a member of the window.
struct JobIo {
    QString portName;
    int readTimeoutMs = 5000;                      // serial wait limit
    std::shared_ptr<std::atomic_bool> cancelled;   // set when the window closes
};

// How a job reports back. Each function posts to the GUI thread.
struct JobSink {
    std::function<void(int)> progress;
    std::function<void(const QByteArray &)> data;   // configuration read: bytes of one packet
    std::function<void()> endOfData;                 // configuration read: parse the payload
    std::function<void(bool, const QString &)> finished;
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

    bool open();
    void close();
    bool isOpen() const;
    bool cancelled() const;

    bool send(const QByteArray &frame);
    QByteArray receive();

    // Sends one frame and reads the answer; `reply` receives the frame read
    // (empty when none). This is the one exchange step of every job.
    Reply exchange(const QByteArray &frame, QByteArray *reply = nullptr);

    static Reply classify(const QByteArray &frame);

private:
    JobIo m_io;
    std::unique_ptr<QSerialPort> m_port;
};

// The fixed failure texts.
namespace JobText {
inline const QString kPortOpenFailed = QStringLiteral("串口打开失败");
inline const QString kFileOpenFailed = QStringLiteral("打开文件失败");
inline const QString kFileReadFailed = QStringLiteral("文件读取失败");
inline const QString kWavOpenFailed = QStringLiteral("wav文件打开失败");
inline const QString kNoDataChunk = QStringLiteral("找不到 data 块");
inline const QString kRecvNack = QStringLiteral("recv nack");
inline const QString kRecvUnknown = QStringLiteral("recv unknown msg");
inline const QString kNoReply = QStringLiteral("no reply from call box");
inline const QString kCfgSizeWrong = QStringLiteral("read cfg size not right");
inline const QString kCancelled = QStringLiteral("cancelled");
QString packetNotAcked(int index); // "第 %1 包未收到ACK"
// The failure text for a reply that is not an ACK; packetIndex < 0 stands
// for a frame that announces a transfer.
QString forReply(Reply reply, int packetIndex);
}
