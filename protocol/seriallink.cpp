/*
 * Opens a serial port with one fixed set of line settings and moves whole frames over it.
 * sendFrame hands the bytes to the port in one write, and readFrame collects the answer in a
 * FrameAssembler until that leaves its NeedMore state. All waiting happens in readFrame, in short
 * slices, so that a cancel flag, a failed port and two separate time limits are noticed during a
 * long wait. An empty result stands for every kind of failure; the portLost flag in ReadLimits
 * tells a lost port from the rest.
 */
#include "protocol/seriallink.h"

#include "protocol/frame.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>

std::unique_ptr<QSerialPort> openCallboxPort(const QString &portName, QSerialPort::SerialPortError *error)
{
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(portName);
    port->setBaudRate(QSerialPort::Baud115200);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    const bool opened = port->open(QIODevice::ReadWrite);
    // Read before a port that failed to open is destroyed by the return below. On success the
    // caller's variable is overwritten too, so an old error can't survive in it.
    if (error)
        *error = opened ? QSerialPort::NoError : port->error();
    if (!opened)
        return nullptr;
    return port;
}

QString portDevicePath(const QString &portName)
{
#ifdef Q_OS_UNIX
    if (portName.startsWith(QLatin1Char('/')))
        return portName;
    return QLatin1String("/dev/") + portName;
#else
    Q_UNUSED(portName)
    return QString();
#endif
}

bool portAccessDenied(const QString &portName)
{
    const QString path = portDevicePath(portName);
    if (path.isEmpty())
        return false; // a refused COM port is one another program holds
    const QFileInfo device(path);
    // A device file that doesn't exist counts as not denied, since no permission could be missing
    // on it. Lacking either right is enough for true.
    return device.exists() && !(device.isReadable() && device.isWritable());
}

qint64 discardPendingInput(QSerialPort &port)
{
    // Pull what the driver holds into the port's buffer so it can be counted,
    // then drop both.
    while (port.waitForReadyRead(0)) {
    }
    const qint64 count = port.bytesAvailable();
    port.readAll();
    port.clear(QSerialPort::Input);
    return count;
}

bool sendFrame(QSerialPort &port, const QByteArray &frame)
{
    // A failed write returns -1, which equals no frame size, so one comparison covers errors and
    // short writes.
    return port.write(frame) == frame.size();
}

bool sendFrame(QSerialPort &port, const quint8 *frame, int size)
{
    return port.write(reinterpret_cast<const char *>(frame), size) == size;
}

bool portFailed(const QSerialPort &port)
{
    const QSerialPort::SerialPortError error = port.error();
    // TimeoutError is what a wait without data leaves behind in the port, so it must not count as
    // a failure here; readFrame would otherwise give up after its first quiet slice.
    return !port.isOpen() || (error != QSerialPort::NoError && error != QSerialPort::TimeoutError);
}

QByteArray readFrame(QSerialPort &port, int idleTimeoutMs)
{
    ReadLimits limits;
    limits.idleTimeoutMs = idleTimeoutMs;
    return readFrame(port, limits);
}

QByteArray readFrame(QSerialPort &port, const ReadLimits &limits)
{
    const auto cancelled = [&limits] { return limits.cancelled && limits.cancelled->load(); };
    FrameAssembler frame;
    QElapsedTimer sinceLastByte;
    sinceLastByte.start();
    QElapsedTimer sinceFirstByte;
    const auto lost = [&limits] {
        if (limits.portLost)
            *limits.portLost = true;
        return QByteArray();
    };
    while (frame.state() == FrameAssembler::State::NeedMore) {
        if (portFailed(port))
            return lost();
        if (cancelled())
            return QByteArray();
        // Bytes already in the port's buffer are taken without a wait, because waitForReadyRead
        // only reports new ones.
        if (port.bytesAvailable() == 0) {
            const qint64 idleLeft = limits.idleTimeoutMs - sinceLastByte.elapsed();
            // Before the first byte only the idle limit runs. With the default limits and one byte
            // each second, the idle time left stays near 4000 ms or more, yet the frame is given
            // up about 6000 ms after its first byte.
            const qint64 frameLeft = sinceFirstByte.isValid() ? limits.frameDeadlineMs - sinceFirstByte.elapsed()
                                                              : idleLeft;
            if (frameLeft <= 0 && frameLeft < idleLeft) {
                qWarning() << "frame incomplete after" << sinceFirstByte.elapsed() << "ms:" << frame.bytes().size()
                           << "bytes";
                return QByteArray();
            }
            if (idleLeft <= 0) {
                if (!frame.hasHeader())
                    qDebug() << "timeout";
                return QByteArray();
            }
            // A wait ends with a byte, with its time up (TimeoutError) or
            // with an error. One that ends with none of them found the end
            // of the file: the other end has hung up. Not while bytes wait
            // to leave: then the wait also ends when they have gone.
            const bool judged = port.bytesToWrite() == 0;
            // Clears the error of an earlier slice, so that what error() returns after the wait
            // belongs to this wait alone.
            port.clearError();
            if (!port.waitForReadyRead(int(qMin<qint64>(qMin(idleLeft, frameLeft), kWaitSliceMs)))) {
                if (judged && port.error() == QSerialPort::NoError) {
                    qWarning() << "the port hung up";
                    return lost();
                }
                continue;
            }
        }
        const QByteArray chunk = port.readAll();
        if (!chunk.isEmpty()) {
            if (!sinceFirstByte.isValid())
                sinceFirstByte.start();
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
