#include "jobs/transferrunner.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

namespace {
// How long cancel() waits for a worker; every wait of a job ends within one
// wait slice, so this is only reached by a worker stuck outside our waits.
constexpr unsigned long kCancelWaitMs = 1000;
// How often the port list is looked at after a link failure.
constexpr int kLookAgainMs = 100;

bool failedOnLink(const TransferOutcome &outcome)
{
    return outcome.status == TransferOutcome::Status::Failed
           && (outcome.portLost || outcome.cause == TransferOutcome::Cause::Link);
}
} // namespace

// The worker's way back to the runner. A worker that outlives its runner
// (one that did not stop within the cancel wait) finds the way closed.
class JobChannel
{
public:
    explicit JobChannel(TransferRunner *runner) : m_runner(runner) {}

    template <typename F>
    void post(F functor)
    {
        QMutexLocker lock(&m_lock);
        if (m_runner)
            QMetaObject::invokeMethod(m_runner, std::move(functor), Qt::QueuedConnection);
    }

    void close()
    {
        QMutexLocker lock(&m_lock);
        m_runner = nullptr;
    }

private:
    QMutex m_lock;
    TransferRunner *m_runner;
};

TransferRunner::TransferRunner(QObject *parent) : QObject(parent), m_lookAgain(new QTimer(this))
{
    qRegisterMetaType<TransferOutcome>();
    qRegisterMetaType<Action::Kind>();
    m_lookAgain->setInterval(kLookAgainMs);
    connect(m_lookAgain, &QTimer::timeout, this, &TransferRunner::lookAgain);
}

TransferRunner::~TransferRunner()
{
    // Whoever listened may be half gone already: stop without a word.
    stop();
}

void TransferRunner::postOutcome(Action::Kind kind, const TransferOutcome &outcome)
{
    QMetaObject::invokeMethod(
        this, [this, kind, outcome] { Q_EMIT finished(kind, outcome); }, Qt::QueuedConnection);
}

void TransferRunner::refuse(Action::Kind kind, const TransferOutcome &outcome)
{
    postOutcome(kind, outcome);
}

bool TransferRunner::start(Action::Kind kind, const QString &portName, Body body)
{
    if (m_running) {
        qWarning() << "a transfer is already running, ignored:" << kind;
        postOutcome(kind, TransferOutcome::failure(JobText::kBusy, TransferOutcome::Cause::Busy));
        return false;
    }
    m_running = true;
    m_kind = kind;
    m_removed = false;
    const quint64 id = ++m_id;
    m_cancel = std::make_shared<std::atomic_bool>(false);
    m_channel = std::make_shared<JobChannel>(this);

    JobIo io;
    io.portName = portName;
    io.readTimeoutMs = m_limits.idleTimeoutMs;
    io.frameDeadlineMs = m_limits.frameDeadlineMs;
    io.cancelled = m_cancel;
    if (portName == m_grace.portName) {
        io.openRetryUntil = m_grace.until;
        io.quietMs = m_grace.quietMs;
        m_grace.quietMs = 0; // only before the first read
    }

    const std::shared_ptr<JobChannel> channel = m_channel;
    m_thread = QThread::create([this, id, io, body, channel, kind] {
        // Posts run on the GUI thread in the order the job made them; each
        // one checks that its transfer is still the current one.
        JobSink sink;
        sink.progress = [this, id, channel, kind](int value) {
            channel->post([this, id, kind, value] {
                if (isCurrent(id))
                    Q_EMIT progress(kind, value);
            });
        };
        sink.data = [this, id, channel](const QByteArray &bytes) {
            channel->post([this, id, bytes] {
                if (isCurrent(id))
                    Q_EMIT cfgBytes(bytes);
            });
        };
        sink.endOfData = [this, id, channel] {
            channel->post([this, id] {
                if (isCurrent(id))
                    Q_EMIT cfgComplete();
            });
        };
        bool reported = false;
        TransferOutcome outcome;
        sink.finished = [&reported, &outcome](const TransferOutcome &result) {
            if (!reported)
                outcome = result;
            reported = true;
        };
        body(io, sink);
        if (!reported)
            outcome = TransferOutcome::failure(JobText::kNoReply, TransferOutcome::Cause::Link);
        // The job has closed its port and file: the outcome is the last word.
        channel->post([this, id, outcome] { onJobFinished(id, outcome); });
    });
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_thread->start();
    return true;
}

void TransferRunner::onJobFinished(quint64 id, TransferOutcome outcome)
{
    if (!isCurrent(id))
        return;
    // The worker posted this as its last act; it is returning now.
    if (m_thread)
        m_thread->wait(kCancelWaitMs);
    m_thread = nullptr;
    m_channel.reset();

    // A port that hung up or failed under the transfer is a removal, told
    // at once, whatever the port list still shows. Any other link that fails
    // is most often a cable pulled out too; the port list follows a moment
    // later. One unplug is one outcome: the list is asked at once and, while
    // it still shows the call box, again for up to one presence interval;
    // gone by then, the box was unplugged.
    if (outcome.status == TransferOutcome::Status::Failed && outcome.portLost)
        m_removed = true;
    if (failedOnLink(outcome) && !m_removed && m_presence) {
        if (m_presence()) {
            m_pending = outcome;
            m_lookingSince.start();
            m_lookAgain->start();
            return; // still running until the list has been looked at
        }
    }
    report(outcome);
}

void TransferRunner::lookAgain()
{
    if (!m_running) {
        m_lookAgain->stop();
        return;
    }
    // One enumeration a look; a removal told meanwhile (deviceRemoved()) ends it too.
    if (!m_removed) {
        if (!m_presence())
            m_removed = true;
        else if (m_lookingSince.elapsed() < m_limits.presenceIntervalMs)
            return;
    }
    report(m_pending);
}

void TransferRunner::report(TransferOutcome outcome)
{
    m_lookAgain->stop();
    m_running = false;
    // A job that succeeded did all it had to, whatever the port list said
    // meanwhile: the presence check reports the removal after the success.
    if (m_removed && !outcome.ok())
        outcome.status = TransferOutcome::Status::DeviceRemoved;
    Q_EMIT finished(m_kind, outcome);
}

void TransferRunner::cancel(const QString &why)
{
    if (!m_running)
        return;
    if (why.isEmpty())
        qWarning() << "transfer cancelled";
    else
        qWarning().noquote() << "transfer cancelled:" << why;
    stop();
    TransferOutcome cancelled;
    cancelled.status = TransferOutcome::Status::Cancelled;
    Q_EMIT finished(m_kind, cancelled);
}

void TransferRunner::stop()
{
    if (!m_running)
        return;
    m_running = false;
    m_lookAgain->stop();
    m_cancel->store(true);
    if (m_thread && !m_thread->wait(kCancelWaitMs)) {
        // A worker stuck outside our waits: let it run out on its own; it
        // can no longer reach us.
        qWarning() << "the transfer did not stop in time";
    }
    m_thread = nullptr;
    if (m_channel)
        m_channel->close();
    m_channel.reset();
}

void TransferRunner::setPortGrace(const QString &portName, QDeadlineTimer until, int quietMs)
{
    m_grace.portName = portName;
    m_grace.until = until;
    m_grace.quietMs = quietMs;
}

void TransferRunner::deviceRemoved()
{
    if (!m_running)
        return;
    m_removed = true; // while the list is looked at again, its next look tells the outcome
}
