#pragma once

#include "config/atomicwrite.h"
#include "config/languageandkind.h"
#include "engine/labelprinter.h"
#include "engine/stationlabels.h"
#include "engine/lanerunner.h"
#include "engine/outcomecause.h"
#include "engine/portdiscovery.h"
#include "engine/provisionreport.h"
#include "engine/stationlane.h"
#include "engine/stationnames.h"
#include "engine/stationprofile.h"
#include "engine/stationrecord.h"

#include <QElapsedTimer>
#include <QMap>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class PortEvents;
class QTimer;

// What a run has come to, as the window, the command line and the README
// count it.
struct StationCounts {
    int done = 0;           // boxes done this run: ok + failed + stopped
    int ok = 0;             // boxes that ended ok
    int failed = 0;         // boxes whose last attempt failed (a retried box that ends ok moves to ok)
    int stopped = 0;        // boxes stopped in their middle (Stop, close, interrupt)
    int failedAttempts = 0; // every failed attempt of the run, retried or not
    double perHour = 0;     // ok boxes per hour since the start; 0 before the first

    bool operator==(const StationCounts &other) const
    {
        return done == other.done && ok == other.ok && failed == other.failed && stopped == other.stopped
               && failedAttempts == other.failedAttempts;
    }
};

// A failed box a retry waits for.
struct RetryBox {
    QString serial;
    QString name; // empty when its settings were never written
};

// Provisions call boxes from one profile, with no click per box, several at
// once: every call box port found (by its USB identifiers) is a lane, up to
// the profile's `lanes`. In each lane the station waits for a call box and
// hands it to the lane's runner (LaneRunner: read, backup, messages,
// settings with the box's name, software last), writes the box's line to
// its record and waits for the box to go before the next one. A lane is
// known by where its port sits (the USB path, where the system gives it),
// so a box put back into the same socket lands in the same lane.
//
// Lanes share the profile, the converted messages, the names (StationNames)
// and the record. Every box touched gets exactly one line: ok, failed with
// its cause, or cancelled (cause "interrupted") when the station stops in
// its middle.
//
// Once a box's settings are written its name is the box's for good (a later
// failure, run or retry keeps it); a box that ends before gives its number
// back and its line no name.
class ProvisioningStation : public QObject, private LaneRun
{
    Q_OBJECT

public:
    // The station as a whole: the state of its most telling lane, or Idle.
    using State = StationLane::State;

    ProvisioningStation(PortDiscovery discovery, TimeLimits limits = TimeLimits(), QObject *parent = nullptr);
    // A box in hand gets its "cancelled" line, without a word to anyone.
    ~ProvisioningStation() override;

    // Converts the profile's messages (once, here) and opens the record
    // (other stations may share it). False, with the problem, when the
    // station can't start: nothing is sent.
    // With count > 0 the station ends (finished()) after that many boxes.
    bool start(const StationProfile &profile, QString *problem, int count = -1);
    // Stops at once: every box in hand is cancelled and gets its
    // "cancelled" line (cause "interrupted", the steps done so far), then
    // finished().
    void stop();
    // From now on only the boxes that failed in this run are provisioned, as
    // they are plugged in; once none is left the station goes back to new
    // boxes by itself (retryingChanged()).
    void retryFailed();
    // Call boxes at once, before start(): 0 (the default) takes the
    // profile's `lanes`, else every port found; never more than 16.
    void setLanes(int lanes);

    bool isRunning() const { return m_state != State::Idle; }
    State state() const { return m_state; }
    // Every lane the station has now, in lane order (one per call box port
    // found, up to the profile's lanes).
    QList<StationLane> lanes() const;
    // The name of a box in hand (the first lane's); empty when none.
    QString currentName() const;
    // The run's counts (StationCounts); the last run's once it ended.
    StationCounts counts() const;
    int okCount() const { return m_okCount; }
    // Boxes failed in this run and not provisioned since, with the failed
    // lines without a serial (a port that can't be opened).
    int failedCount() const { return int(m_failed.size()) + m_failedWithoutSerial; }
    // Ok boxes per hour since start(); 0 before the first.
    double boxesPerHour() const;
    // What the station as a whole is at, for its headline.
    struct Situation {
        bool running = false;
        bool started = false;   // a run began since this station was made
        int lanes = 0;          // lanes found so far
        int inHand = 0;         // boxes being provisioned now
        QList<RetryBox> retrying; // while retrying: the failed boxes still to come
        bool retryDone = false; // the last failed box was retried: new boxes again
        QString problem;        // the record's problem that stopped the station
        StationCounts counts;
    };
    Situation situation() const;
    bool boxInHand() const; // any lane is Provisioning
    // The boxes in hand, e.g. "Lobby 07 (VR520X-123), step software"; empty when none.
    QString boxInHandText() const;
    QStringList failedSerials() const;
    // The boxes failed in this run and not provisioned since, by serial.
    QList<RetryBox> failedBoxes() const;
    bool isRetrying() const { return m_retrying; }
    // While retrying: the failed boxes not provisioned yet.
    int retryLeft() const { return int(m_failed.size()); }
    const StationProfile &profile() const override { return m_profile; }
    // The name the next new box gets (pattern or settings file); empty with a list of names.
    QString nextName() const;
    void setPollInterval(int ms);
    // The system's port events (PortEvents::system(), or a test's), kept by
    // the caller: with them the station looks at the ports the moment one
    // comes or goes and does not poll; without (nullptr) it polls.
    void setEvents(PortEvents *events);
    bool polls() const;
    // The backups and the report are written through `writer` (the device
    // itself unless set); set before start().
    void setFileWriter(const FileWriter &writer) { m_fileWriter = writer; }
    // What makes the station's record at start(); unset: the profile's
    // record (DatabaseRecord). Set before start().
    using RecordFactory = std::function<std::unique_ptr<StationRecord>(const StationProfile &, const FileWriter &)>;
    void setRecordFactory(RecordFactory factory) { m_recordFactory = std::move(factory); }

    // What makes the labels when the profile asks for them (its "label"
    // key): checked at start(), then one label as each box ends ok, in the
    // order the boxes end. The station does not own it; set before start().
    void setLabelPrinter(LabelPrinter *printer) { m_labels.setPrinter(printer); }
    // Makes the label of the box that ended ok in `lane` again; false when
    // that lane holds none, its label is being made, or labels are off.
    bool printLabel(int lane);

Q_SIGNALS:
    void stateChanged(ProvisioningStation::State state);
    // Any change of one lane, a whole copy (progress in whole percents).
    void laneChanged(const StationLane &lane);
    // doneCount(), failedCount() or boxesPerHour() changed.
    void countsChanged();
    // Retrying began or ended; `left` failed boxes are still to come. It
    // ends by itself once none is left.
    void retryingChanged(bool retrying, int left);
    // name: empty until the box's settings step takes it from a pattern.
    void boxStarted(int lane, const QString &serial, const QString &name);
    // A box was read in `lane`.
    void arrived(int lane, const QString &serial);
    // step: "read", "backup", "messages", "settings" or "software"; percent of that step.
    void progress(int lane, const QString &serial, const QString &step, int percent);
    // A box's outcome, as its report line says it; message is what to tell
    // people (empty on success).
    void boxFinished(int lane, const ProvisionReport::Line &line, const QString &message);
    // A problem with the station itself: the record or the report could not
    // be written (the reason in full). The station stops before it writes
    // to any box again; the boxes in hand stay in progress in the record.
    void problem(const QString &text);
    // A box's label was made, or not (why in outcome.reason): the box's
    // outcome stays as it was.
    void labelFinished(int lane, const QString &serial, const LabelOutcome &outcome);
    void finished();

private:
    // What the lanes share.
    const QString *convertedMessages() const override { return m_converted; }
    const FileWriter &fileWriter() const override { return m_fileWriter; }
    const StationNames &names() const override { return m_names; }
    int laneHolding(const QString &serial, const QObject *asking) const override;
    QStringList namesHeldBesides(const QObject *asking) const override;
    bool takesBox(const QString &serial) const override;
    bool record(const std::function<bool(StationRecord &, QString *)> &write, QString *error) const override;

    void scan();
    // A port came or went: looked at at once, and once more shortly after
    // for a system that lists it a moment later than it tells.
    void portEvent();
    LaneRunner *laneAt(const QString &position) const;
    LaneRunner *addLane(const QString &position);
    void setState(State state);
    void updateState();
    void changed(const LaneRunner &lane);
    void startBox(LaneRunner &lane, const QString &port);
    void boxEnded(LaneRunner &lane, const QString &message);
    // Counts the box's line and writes it; false when the record did not take it.
    bool keep(const LaneRunner &lane);
    // The record did not take a write: said once, and the station stops.
    void recordBroken(const QString &error);
    // Every box in hand cancelled, with its line; `tell`: with signals.
    void cancelBoxes(bool tell);
    void end();
    void setRetrying(bool retrying);

    // A label ended: noted in the record when it is the run's, shown on its tile.
    void labelEnded(int lane, const QString &serial, const LabelOutcome &outcome, bool ofTheRun);
    // Whether the station's end waits for labels still being made.
    bool endAfterLabels();

    PortDiscovery m_discovery;
    TimeLimits m_limits;
    QTimer *m_poll = nullptr;
    QTimer *m_lookAgain = nullptr;
    QPointer<PortEvents> m_events;
    StationProfile m_profile;
    StationNames m_names{m_profile};
    FileWriter m_fileWriter;
    RecordFactory m_recordFactory;
    std::unique_ptr<StationRecord> m_record;
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_converted[MessageKind::kCount];
    std::vector<std::unique_ptr<LaneRunner>> m_lanes;

    State m_state = State::Idle;
    int m_lanesWanted = 0;
    int m_laneLimit = StationProfile::kMaxLanes;
    int m_count = -1;
    int m_boxes = 0;
    int m_okCount = 0;
    int m_failedWithoutSerial = 0;
    int m_stopped = 0;
    int m_failedAttempts = 0;
    QMap<QString, QString> m_failed; // serial -> name
    bool m_started = false;
    bool m_retrying = false;
    bool m_retryDone = false;
    bool m_recordBroken = false;
    QString m_problem;
    QElapsedTimer m_runClock;

    StationLabels m_labels;
    bool m_endAfterLabels = false;
};
