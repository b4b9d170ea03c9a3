#pragma once

#include "config/callboxcfg.h"
#include "config/cfgpayload.h"
#include "config/msgtype.h"
#include "engine/portdiscovery.h"
#include "jobs/timelimits.h"
#include "jobs/transferoutcome.h"
#include "jobs/transferrunner.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

// What any front end does with a call box: read it, deploy a record, update
// its software and upload a message. Inputs are values copied when the
// action starts; each action ends in exactly one finished(). The session
// logs what the log tells of every transfer, so a window and a command line
// leave the same lines; what the user sees is the front end's.
class CallboxSession : public QObject
{
    Q_OBJECT

public:

    explicit CallboxSession(PortDiscovery discovery, TimeLimits limits = TimeLimits(), QObject *parent = nullptr);
    ~CallboxSession() override; // a transfer still running is stopped, unreported

    bool isRunning() const;
    Action::Kind runningKind() const;
    const PortDiscovery &discovery() const { return m_discovery; }
    const TimeLimits &timeLimits() const;
    // The bytes a read has received so far; each read starts it empty.
    const QByteArray &rxBuffer() const { return m_rxBuffer; }

    // Each of these returns true when the action started. It is refused by
    // the runner with a failed result of cause Busy while another action
    // runs; that one goes on.
    bool read(const QString &portName);
    bool deploy(const QString &portName, const CallboxCfg &record);
    // The image is checked first: one that can't be sent is refused unsent.
    bool updateSoftware(const QString &portName, const QString &imagePath);
    // `wavPath` is a message already converted to the call box's form; it
    // goes into the slot of `kind` for `language`.
    bool uploadMessage(const QString &portName, const QString &wavPath, quint8 language, E_VR520_MSG_TYPE kind);

    // `portName` appeared `agoMs` ago (a call box was plugged in): an action
    // on it within TimeLimits::portSettleMs of that tries a busy or refused
    // port again. With waitForQuiet, the next action first waits until no
    // byte arrives for TimeLimits::quietBeforeReadMs.
    void portAppeared(const QString &portName, qint64 agoMs = 0, bool waitForQuiet = false);

    // Stops the running action: "transfer cancelled" is logged (with `why`,
    // when given) and its result is Cancelled.
    void cancel(const QString &why = QString());
    // The call box was found gone: the running action ends as "device removed".
    void deviceRemoved();

Q_SIGNALS:
    void progress(Action::Kind kind, int percent);
    // The one result of every action: its kind, its outcome and, for a
    // read that succeeded, the reading (empty otherwise).
    void finished(Action::Kind kind, const TransferOutcome &outcome, const CfgPayload &reading);

private:
    void onFinished(Action::Kind kind, const TransferOutcome &outcome);
    void onCfgComplete();
    static void logOutcome(const TransferOutcome &outcome);

    PortDiscovery m_discovery;
    TransferRunner *m_runner = nullptr;
    QByteArray m_rxBuffer; // a read's bytes, packet by packet
    CfgPayload m_reading;
    bool m_parsed = false;
    bool m_boxRead = false; // a read succeeded since the last port appeared
    QElapsedTimer m_updateElapsed;
};
