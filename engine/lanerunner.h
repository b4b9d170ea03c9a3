#pragma once

#include "config/atomicwrite.h"
#include "config/cfgpayload.h"
#include "engine/callboxsession.h"
#include "engine/outcomecause.h"
#include "engine/portdiscovery.h"
#include "engine/stationlane.h"
#include "engine/stationnames.h"
#include "engine/stationprofile.h"
#include "engine/stationrecord.h"
#include "engine/timeleftestimate.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <functional>

// What the lanes of one station share while it runs, and what a lane asks
// of the others.
class LaneRun
{
public:
    virtual ~LaneRun() = default;
    virtual const StationProfile &profile() const = 0;
    // The profile's messages in the call box's form, by message kind; empty
    // where the profile has none.
    virtual const QString *convertedMessages() const = 0;
    virtual const FileWriter &fileWriter() const = 0;
    virtual const StationNames &names() const = 0;
    // The lane other than `asking` that holds the box `serial` now; 0 when none.
    virtual int laneHolding(const QString &serial, const QObject *asking) const = 0;
    // The names the boxes in hand in other lanes than `asking` hold.
    virtual QStringList namesHeldBesides(const QObject *asking) const = 0;
    // Whether a box read is provisioned (while retrying, only a failed one is).
    virtual bool takesBox(const QString &serial) const = 0;
    // Writes to the record what a lane is about to do or has done. False
    // when the record did not take it (`error` says why; empty when the
    // station has stopped for its record already): nothing more is sent.
    virtual bool record(const std::function<bool(StationRecord &, QString *)> &write, QString *error) const = 0;
};

// One lane of the station: its own session on its own port, and the call
// box in it taken through its steps: read, backup, messages, settings with
// the box's name, software last. The lane's view and its report line are
// kept here; what becomes of the line is the station's.
class LaneRunner : public QObject
{
    Q_OBJECT

public:
    // A box's steps, in order; their names are the view's and the report's.
    enum class Step { Read, Backup, Messages, Settings, Software, SoftwareSkipped, End };
    static QString stepName(Step step);

    // `discovery` lists this lane's port alone.
    LaneRunner(int lane, const QString &position, PortDiscovery discovery, TimeLimits limits, const LaneRun &run,
               QObject *parent = nullptr);
    ~LaneRunner() override;

    // The view, with the time on a box in hand up to now.
    StationLane view() const;
    const StationLane &lane() const { return m_view; }
    bool inHand() const { return m_view.state == StationLane::State::Provisioning; }
    // The box's attempt in the record; -1 before it is read.
    StationRecord::Attempt attempt() const { return m_attempt; }

    // A call box at `port`, just appeared: read it and go on.
    void start(const QString &port);
    // The lane's port is listed again (as `port`) while no box is read.
    void setPort(const QString &port) { m_view.port = port; }
    // The lane's port is no longer listed.
    void portGone();
    // Stops the box in hand: its line is settled as cancelled with `message`.
    void cancel(const QString &message);

Q_SIGNALS:
    // Anything of the view changed.
    void changed();
    // step: "read", "backup", "messages", "settings" or "software"; percent of that step.
    void progress(const QString &step, int percent);
    // A box was read in this lane: its serial, before anything else is done with it.
    void arrived(const QString &serial);
    // The box was read and takes its steps; name: empty until its settings step.
    void boxStarted(const QString &serial, const QString &name);
    // The box ended: its line is settled in the view (ok, or failed with its
    // cause); message is what to tell people (empty on success).
    void ended(const QString &message);
    // The record did not take what the lane was about to do: the box waits
    // where it is, nothing more is sent to it.
    void recordFailed(const QString &error);

private:
    void beginStep(Step step);
    void onProgress(Action::Kind kind, int percent);
    void onFinished(Action::Kind kind, const TransferOutcome &outcome, const CfgPayload &reading);
    void onRead(const CfgPayload &reading);
    bool backUp(const CfgPayload &reading);
    void nextStep();
    bool takeName();
    void settle(bool ok, bool cancelled, OutcomeCause::Kind cause, const QString &message);
    void finish(bool ok, OutcomeCause::Kind cause, const QString &message);
    void setChanged();
    void empty();
    // Writes through the station's record; false: the lane goes no further.
    bool recorded(const std::function<bool(StationRecord &, QString *)> &write);
    bool recordStep(Step step);

    const LaneRun &m_run;
    StationLane m_view;
    CallboxSession *m_session = nullptr;
    QElapsedTimer m_clock;      // time on the box
    QElapsedTimer m_stepClock;  // time in the step
    TimeLeftEstimate m_estimate;
    Step m_step = Step::Read;
    int m_messageKind = 0;      // the next message kind to upload
    int m_messagesDone = 0;
    int m_messagesAll = 0;
    quint8 m_language = 0;
    bool m_settingsWritten = false;
    bool m_settingsSent = false; // the settings frame went: the name is the box's
    StationRecord::Attempt m_attempt = -1;
    QString m_nameBefore;       // the name the box in hand had before this attempt
    QString m_lastOkSerial;     // the box provisioned last here, while no other came
};
