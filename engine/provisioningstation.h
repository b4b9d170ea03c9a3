#pragma once

#include "config/atomicwrite.h"
#include "engine/callboxsession.h"
#include "engine/outcomecause.h"
#include "engine/presencewatcher.h"
#include "engine/provisionreport.h"
#include "engine/stationlane.h"
#include "engine/stationprofile.h"

#include <QElapsedTimer>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Provisions call box after call box from one profile, with no click per
// box: it waits for a call box port to appear, reads the box, backs up its
// settings, uploads the messages, deploys the settings with the box's name,
// updates the software last, appends the box's line to the report and waits
// for the box to go before the next one. A box that fails is written to the
// report with its cause and the station goes on.
class ProvisioningStation : public QObject
{
    Q_OBJECT

public:
    enum class State {
        Idle,         // not started, or stopped
        Waiting,      // for the next call box
        Provisioning, // a call box is being provisioned
        Done,         // the box is provisioned: waiting for it to go
        Failed,       // the box failed: waiting for it to go
        Ignored,      // retrying: this box did not fail before; waiting for it to go
    };
    Q_ENUM(State)

    ProvisioningStation(PortDiscovery discovery, TimeLimits limits = TimeLimits(), QObject *parent = nullptr);
    ~ProvisioningStation() override;

    // Converts the profile's messages (once, here), locks the report (a
    // ".lock" file beside it, for as long as the station runs: one report,
    // one station) and opens it. False, with the problem, when the station
    // can't start: nothing is sent.
    // With count > 0 the station ends (finished()) after that many boxes.
    bool start(const StationProfile &profile, QString *problem, int count = -1);
    // Stops at once: a transfer that runs is cancelled and its box is not
    // reported. finished() follows.
    void stop();
    // From now on only the boxes that failed in this run are provisioned, as
    // they are plugged in.
    void retryFailed();

    bool isRunning() const { return m_state != State::Idle; }
    State state() const { return m_state; }
    QString currentName() const { return m_name; }
    int okCount() const { return m_okCount; }
    int failedCount() const { return m_failed.size(); }
    QStringList failedSerials() const;
    const StationProfile &profile() const { return m_profile; }
    // The name the next new box gets (pattern or settings file); empty with a list of names.
    QString nextName() const;
    void setPollInterval(int ms);
    // The backups and the report are written through `writer` (the device
    // itself unless set); set before start().
    void setFileWriter(const FileWriter &writer) { m_fileWriter = writer; }

signals:
    void stateChanged(ProvisioningStation::State state);
    void boxStarted(const QString &serial, const QString &name);
    // step: "messages", "settings" or "software"; percent of that step.
    void progress(const QString &step, int percent);
    // A box's outcome, as its report line says it; message is what to tell
    // people (empty on success).
    void boxFinished(const ProvisionReport::Line &line, const QString &message);
    // A problem with the station itself (the report could not be written).
    void problem(const QString &text);
    void finished();

private:
    void setState(State state);
    void onArrived(const QString &port);
    void onRemoved();
    void onFinished(Action::Kind kind, const TransferOutcome &outcome, const CfgPayload &reading);
    void onRead(const CfgPayload &reading);
    void nextStep();
    void finishBox(bool ok, OutcomeCause::Kind cause, const QString &message);
    // Locks the report for this station; the problem when another holds it.
    QString lockReport(const QString &reportPath);

    enum class Step { Read, Messages, Settings, Software, End };

    StationProfile m_profile;
    FileWriter m_fileWriter;
    CallboxSession *m_session = nullptr;
    PresenceWatcher *m_watcher = nullptr;
    std::unique_ptr<ProvisionReport> m_report;
    std::unique_ptr<QLockFile> m_reportLock;
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_converted[3];

    State m_state = State::Idle;
    int m_count = -1;
    int m_boxes = 0;
    int m_okCount = 0;
    int m_counter = 0; // pattern names used by boxes provisioned successfully
    QSet<QString> m_failed;
    bool m_retrying = false;
    QString m_lastOkSerial; // the box provisioned last, while no other came

    // The box in hand.
    QString m_port;
    QElapsedTimer m_clock;
    ProvisionReport::Line m_line;
    QString m_name;
    bool m_newPatternName = false;
    CallboxCfg m_record{};
    quint8 m_language = 0;
    Step m_step = Step::Read;
    int m_messageKind = 0;

    // ---- Lanes: this station has one lane, the box in hand. ----
public:
    // Every lane the station has now, in lane order.
    QList<StationLane> lanes() const;
    int doneCount() const { return m_okCount; }
    // Ok boxes per hour since Start; 0 before the first.
    double boxesPerHour() const;
    bool boxInHand() const { return m_state == State::Provisioning; }
    // The box in hand and its step, for a question; empty when none.
    QString boxInHandText() const;
    // How many lanes at most (0: every port found); set before start().
    void setLanes(int lanes) { m_laneLimit = lanes; }

signals:
    void laneChanged(const StationLane &lane);
    void countsChanged();

private:
    void followLane();
    void tellLane();
    StationLane m_lane;
    QElapsedTimer m_runClock;
    qint64 m_stepStartMs = 0;
    int m_laneLimit = 0;
    // ---- end of lanes ----
};
