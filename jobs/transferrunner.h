#pragma once

#include "jobs/actionkind.h"
#include "jobs/joblink.h"
#include "jobs/timelimits.h"
#include "jobs/transferoutcome.h"

#include <QElapsedTimer>
#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>

class QThread;
class QTimer;
class JobChannel;

// The one owner of a transfer's life. It runs one transfer at a time on a
// worker thread of its own, hands the job its inputs (copied when it starts),
// relays progress to the GUI thread and reports exactly one outcome per
// transfer: succeeded, failed, cancelled or device removed. It knows nothing
// of windows or pages.
class TransferRunner : public QObject
{
    Q_OBJECT

public:

    using Body = std::function<void(const JobIo &, const JobSink &)>;
    // Asked, on the GUI thread, when a transfer failed on a port error: is
    // the call box still connected?
    using PresenceCheck = std::function<bool()>;

    explicit TransferRunner(QObject *parent = nullptr);
    ~TransferRunner() override; // cancels a running transfer

    bool isRunning() const { return m_running; }
    Action::Kind kind() const { return m_kind; }

    // Starts `body` on a new worker thread and returns true. This is the one
    // place a request meets a running transfer: while one runs, the new
    // request is refused with a failed outcome (cause Busy) of its own, the
    // running one goes on, and this returns false.
    bool start(Action::Kind kind, const QString &portName, Body body);
    // Reports a request refused before anything started (a file that can't
    // be sent), as its one failed outcome.
    void refuse(Action::Kind kind, const TransferOutcome &outcome);
    // Stops the running transfer and waits the moment the worker takes to
    // notice. Logs "transfer cancelled" (and what asked for it, when given);
    // nothing more is reported for it.
    void cancel(const QString &why = QString());
    // The call box was found gone while a transfer runs: unless its job
    // succeeded, that transfer ends as "device removed", whatever the worker
    // reports.
    void deviceRemoved();
    // When a transfer fails on the link while the call box is still listed,
    // the list is looked at again for up to one presence interval (the list
    // lags behind an unplug): a box gone by then makes it "device removed".
    void setPresenceCheck(PresenceCheck check) { m_presence = std::move(check); }

    // `portName` has just appeared: a transfer on it until `until` tries a
    // busy or refused port again, and the next one first waits for quietMs
    // without a byte (0: no wait).
    void setPortGrace(const QString &portName, QDeadlineTimer until, int quietMs);

    // Limits of every serial wait of the transfers this runner starts.
    void setTimeLimits(const TimeLimits &limits) { m_limits = limits; }
    const TimeLimits &timeLimits() const { return m_limits; }

Q_SIGNALS:
    void progress(Action::Kind kind, int value);
    void cfgBytes(const QByteArray &bytes); // configuration read: one packet's data
    void cfgComplete();                     // configuration read: all data are there
    void finished(Action::Kind kind, const TransferOutcome &outcome);

private:
    friend class JobChannel;
    void onJobFinished(quint64 id, TransferOutcome outcome);
    void stop(); // ends the running transfer without reporting it
    void postOutcome(Action::Kind kind, const TransferOutcome &outcome);
    void lookAgain();
    void report(TransferOutcome outcome);
    bool isCurrent(quint64 id) const { return m_running && id == m_id; }

    bool m_running = false;
    Action::Kind m_kind = Action::Kind::ReadCfg;
    quint64 m_id = 0;
    bool m_removed = false;
    QPointer<QThread> m_thread;
    std::shared_ptr<std::atomic_bool> m_cancel;
    std::shared_ptr<JobChannel> m_channel;
    PresenceCheck m_presence;
    // After a link failure, while the list is looked at again.
    QTimer *m_lookAgain = nullptr;
    QElapsedTimer m_lookingSince;
    TransferOutcome m_pending;
    TimeLimits m_limits;
    struct PortGrace {
        QString portName;
        QDeadlineTimer until;
        int quietMs = 0;
    } m_grace;
};
