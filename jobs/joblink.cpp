#include "jobs/joblink.h"

#include "protocol/frame.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QThread>

JobLink::JobLink(const JobIo &io) : m_io(io) {}

JobLink::~JobLink() = default;

namespace {
// How often a busy or refused port is tried again.
constexpr unsigned long kOpenRetryMs = 100;
} // namespace

bool JobLink::open()
{
    QElapsedTimer trying;
    trying.start();
    bool retried = false;
    for (;;) {
        m_port = openCallboxPort(m_io.portName, &m_openError);
        if (m_port)
            break;
        if (m_openError != QSerialPort::PermissionError || m_io.openRetryUntil.hasExpired() || cancelled())
            return false;
        if (!retried)
            qInfo().noquote() << "port" << m_io.portName << "busy or refused, trying again";
        retried = true;
        QThread::msleep(kOpenRetryMs);
    }
    if (retried)
        qInfo().noquote() << "port" << m_io.portName << "opened after" << trying.elapsed() << "ms";
    const qint64 stale = discardPendingInput(*m_port);
    if (stale > 0)
        qDebug() << "discarded" << stale << "bytes waiting in the port";
    if (m_io.quietMs > 0)
        waitForQuiet();
    return true;
}

void JobLink::waitForQuiet()
{
    // Whatever a probe of the new port left behind is no reply of the call
    // box. A port that never falls quiet is waited for no longer than the
    // time a new port is given to settle, or a read.
    const qint64 limit = qMax(qint64(m_io.readTimeoutMs), m_io.openRetryUntil.remainingTime());
    QElapsedTimer quiet;
    quiet.start();
    QElapsedTimer total;
    total.start();
    qint64 dropped = 0;
    while (quiet.elapsed() < m_io.quietMs && total.elapsed() < limit && !cancelled()
           && !portFailed(*m_port)) {
        const int slice = int(qBound(qint64(1), qint64(m_io.quietMs) - quiet.elapsed(), qint64(kWaitSliceMs)));
        if (m_port->waitForReadyRead(slice)) {
            dropped += m_port->readAll().size();
            quiet.restart();
        }
    }
    if (dropped > 0)
        qDebug() << "dropped" << dropped << "bytes before the port fell quiet";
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
    bool lost = false;
    limits.portLost = &lost;
    const QByteArray frame = readFrame(*m_port, limits);
    if (frame.isEmpty() && (lost || portFailed(*m_port)))
        m_portLost = true;
    return frame;
}

TransferOutcome JobLink::failure(const QString &text) const
{
    using Cause = TransferOutcome::Cause;
    TransferOutcome outcome = TransferOutcome::failure(text, Cause::Link, m_portLost);
    if (!m_port && m_openError == QSerialPort::PermissionError)
        outcome.cause = portAccessDenied(m_io.portName) ? Cause::PortPermission : Cause::PortBusy;
    else if (!m_port)
        outcome.cause = Cause::PortOpen;
    outcome.portMissing = !m_port && m_openError == QSerialPort::DeviceNotFoundError;
    outcome.port = m_io.portName;
    return outcome;
}

TransferOutcome JobLink::failure(Reply reply, int packetIndex) const
{
    TransferOutcome outcome = failure(JobText::forReply(reply, packetIndex));
    if (reply == Reply::Nack && outcome.cause == TransferOutcome::Cause::Link)
        outcome.cause = TransferOutcome::Cause::Refused;
    return outcome;
}

bool JobLink::askAgain()
{
    constexpr int kMostAskedAgain = 3;
    if (m_io.quietMs <= 0 || m_askedAgain >= kMostAskedAgain || !isOpen() || cancelled())
        return false;
    ++m_askedAgain;
    // A probe's bytes and the box's refusal of them are no reply to us.
    m_port->waitForReadyRead(m_io.quietMs);
    const qint64 dropped = discardPendingInput(*m_port);
    qInfo().noquote() << "port" << m_io.portName << "answered what a probe sent; asking again, dropped" << dropped
                      << "bytes";
    return true;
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
