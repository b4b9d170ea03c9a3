#include "jobs/joblink.h"

#include "protocol/frame.h"

#include <QDebug>

JobLink::JobLink(const JobIo &io) : m_io(io) {}

JobLink::~JobLink() = default;

bool JobLink::open()
{
    m_port = openCallboxPort(m_io.portName, &m_openError);
    if (!m_port)
        return false;
    const qint64 stale = discardPendingInput(*m_port);
    if (stale > 0)
        qDebug() << "discarded" << stale << "bytes waiting in the port";
    return true;
}

void JobLink::close()
{
    if (m_port)
        m_port->close();
}

bool JobLink::isOpen() const
{
    return m_port && m_port->isOpen();
}

bool JobLink::cancelled() const
{
    return m_io.cancelled && m_io.cancelled->load();
}

bool JobLink::send(const QByteArray &frame)
{
    if (!isOpen() || cancelled())
        return false;
    if (!sendFrame(*m_port, frame))
        return false;
    // Hand the bytes to the driver now: a frame that no read follows (the
    // last ACK or the NACK of a read) must not stay behind in our buffer
    // when the port is closed.
    m_port->flush();
    return true;
}

QByteArray JobLink::receive()
{
    if (!isOpen() || cancelled())
        return QByteArray();
    ReadLimits limits;
    limits.idleTimeoutMs = m_io.readTimeoutMs;
    limits.frameDeadlineMs = m_io.frameDeadlineMs;
    limits.cancelled = m_io.cancelled.get();
    const QByteArray frame = readFrame(*m_port, limits);
    if (frame.isEmpty() && portFailed(*m_port))
        m_portLost = true;
    return frame;
}

TransferOutcome JobLink::failure(const QString &text) const
{
    using Cause = TransferOutcome::Cause;
    if (!m_port && m_openError == QSerialPort::PermissionError)
        return TransferOutcome::failure(text, Cause::PortBusy);
    if (!m_port)
        return TransferOutcome::failure(text, Cause::PortOpen);
    return TransferOutcome::failure(text, Cause::Link, m_portLost);
}

Reply JobLink::classify(const QByteArray &frame)
{
    if (frame.size() < 4)
        return Reply::None;
    switch (Frame::type(frame)) {
    case Frame::kAck:
        return Reply::Ack;
    case Frame::kNack:
        return Reply::Nack;
    default:
        return Reply::Other;
    }
}

Reply JobLink::exchange(const QByteArray &frame, QByteArray *reply)
{
    QByteArray answer;
    if (send(frame))
        answer = receive();
    if (reply)
        *reply = answer;
    return classify(answer);
}

QString JobText::packetNotAcked(int index)
{
    return QStringLiteral("第 %1 包未收到ACK").arg(index);
}

QString JobText::forReply(Reply reply, int packetIndex)
{
    switch (reply) {
    case Reply::Nack:
        return kRecvNack;
    case Reply::Other:
        return kRecvUnknown;
    case Reply::None:
        return packetIndex < 0 ? kNoReply : packetNotAcked(packetIndex);
    case Reply::Ack:
        break;
    }
    return QString();
}
