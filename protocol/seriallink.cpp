#include "protocol/seriallink.h"

#include "protocol/frame.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QSerialPort>

namespace {

// A wait for bytes lasts at most this long, so that a port error is noticed
// between waits even where the platform does not end a wait on it.
constexpr int kWaitSliceMs = 1000;

bool portFailed(const QSerialPort &port)
{
    const QSerialPort::SerialPortError error = port.error();
    return !port.isOpen() || (error != QSerialPort::NoError && error != QSerialPort::TimeoutError);
}

} // namespace

std::unique_ptr<QSerialPort> openCallboxPort(const QString &portName)
{
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(portName);
    port->setBaudRate(QSerialPort::Baud115200);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    if (!port->open(QIODevice::ReadWrite))
        return nullptr;
    return port;
}

bool sendFrame(QSerialPort &port, const QByteArray &frame)
{
    return port.write(frame) == frame.size();
}

bool sendFrame(QSerialPort &port, const quint8 *frame, int size)
{
    return port.write(reinterpret_cast<const char *>(frame), size) == size;
}

QByteArray readFrame(QSerialPort &port, int idleTimeoutMs)
{
    FrameAssembler frame;
    QElapsedTimer sinceLastByte;
    sinceLastByte.start();
    while (frame.state() == FrameAssembler::State::NeedMore) {
        if (portFailed(port))
            return QByteArray();
        if (port.bytesAvailable() == 0) {
            const qint64 left = idleTimeoutMs - sinceLastByte.elapsed();
            if (left <= 0)
                return QByteArray();
            if (!port.waitForReadyRead(int(qMin<qint64>(left, kWaitSliceMs)))) {
                if (!frame.hasHeader() && !portFailed(port))
                    qDebug() << "timeout";
                continue;
            }
        }
        const QByteArray chunk = port.readAll();
        if (!chunk.isEmpty()) {
            sinceLastByte.restart();
            frame.append(chunk);
        }
    }

    switch (frame.state()) {
    case FrameAssembler::State::BadStart:
        qWarning() << "头部错误，期望:" << Qt::hex << int(Frame::kStart) << "实际:" << int(frame.firstByte());
        return QByteArray();
    case FrameAssembler::State::BadLength:
        qWarning() << "非法长度字段:" << quint16(frame.lengthField() + 2);
        return QByteArray();
    default:
        return frame.bytes();
    }
}
