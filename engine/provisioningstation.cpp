/*
 * Runs a station that provisions call boxes side by side, one lane for each place a box is plugged
 * in. start() converts the messages, opens the record and sets the counters; from then on scan(),
 * driven by the poll timer or port events, matches the listed ports to lanes and starts boxes. A
 * lane reports back through boxEnded(), where keep() counts the box and writes its line before
 * listeners hear of it. stop(), a reached count or a broken record lead to end(), which waits for
 * labels still being made. The lanes share the record, the names and the list of failed boxes held
 * here.
 */
#include "engine/provisioningstation.h"

#include "config/messageaudio.h"
#include "engine/failuresentence.h"
#include "engine/databaserecord.h"
#include "engine/portevents.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <algorithm>

ProvisioningStation::ProvisioningStation(PortDiscovery discovery, TimeLimits limits, QObject *parent)
    : QObject(parent), m_discovery(std::move(discovery)), m_limits(limits), m_poll(new QTimer(this)),
      m_lookAgain(new QTimer(this))
{
    // Registered so that these types can travel in queued signals.
    qRegisterMetaType<ProvisionReport::Line>();
    qRegisterMetaType<StationLane>();
    qRegisterMetaType<LabelOutcome>();
    m_poll->setInterval(500);
    connect(m_poll, &QTimer::timeout, this, &ProvisioningStation::scan);
    m_lookAgain->setSingleShot(true);
    m_lookAgain->setInterval(100);
    connect(m_lookAgain, &QTimer::timeout, this, &ProvisioningStation::scan);
    connect(&m_labels, &StationLabels::ended, this, &ProvisioningStation::labelEnded);
}

ProvisioningStation::~ProvisioningStation()
{
    // Whoever listened may be half gone: the lines are written, no word said.
    m_poll->stop();
    m_lookAgain->stop();
    // Blocked before the boxes are cancelled, so that keep() still writes their lines but its
    // problem() signal reaches nobody.
    blockSignals(true);
    if (isRunning())
        cancelBoxes(false);
    // The lanes go while the other members still exist: each lane's port lister reads m_discovery
    // through this object.
    m_lanes.clear();
}

void ProvisioningStation::setPollInterval(int ms)
{
    m_poll->setInterval(ms);
}

void ProvisioningStation::setEvents(PortEvents *events)
{
    // This drops the destroyed() lambda below as well, because this object is its context. An old
    // source that dies later therefore can't restart the poll beside a new one.
    if (m_events)
        disconnect(m_events, nullptr, this, nullptr);
    m_events = events;
    if (events) {
        connect(events, &PortEvents::portAdded, this, &ProvisioningStation::portEvent);
        connect(events, &PortEvents::portRemoved, this, &ProvisioningStation::portEvent);
        // Tells at once: polling too would only cost.
        m_poll->stop();
    } else if (isRunning()) {
        m_poll->start();
    }
    if (events) {
        connect(events, &QObject::destroyed, this, [this] {
            if (isRunning())
                m_poll->start(); // no events any more: back to looking for them
        });
    }
}

bool ProvisioningStation::polls() const
{
    return m_poll->isActive();
}

void ProvisioningStation::portEvent()
{
    // A station ending once its labels are made takes no new box.
    if (!isRunning() || m_endAfterLabels)
        return;
    scan();
    // Each event is scanned at once, and restarting the single-shot timer puts the second look 100
    // ms (the interval set in the constructor) after the last event of a burst.
    m_lookAgain->start();
}

void ProvisioningStation::setLanes(int lanes)
{
    // Zero, which a negative number becomes too, leaves the choice to the profile. The value is
    // read only in start(), so a change during a run applies to the next one.
    m_lanesWanted = qBound(0, lanes, int(StationProfile::kMaxLanes));
}

QList<StationLane> ProvisioningStation::lanes() const
{
    QList<StationLane> all;
    for (const std::unique_ptr<LaneRunner> &lane : m_lanes)
        all.append(m_labels.with(lane->view()));
    return all;
}

QString ProvisioningStation::currentName() const
{
    for (const std::unique_ptr<LaneRunner> &lane : m_lanes) {
        if (lane->inHand() && !lane->lane().name.isEmpty())
            return lane->lane().name;
    }
    return QString();
}

StationCounts ProvisioningStation::counts() const
{
    StationCounts counts;
    counts.ok = m_okCount;
    counts.failed = failedCount();
    counts.stopped = m_stopped;
    counts.done = counts.ok + counts.failed + counts.stopped;
    counts.failedAttempts = m_failedAttempts;
    counts.perHour = boxesPerHour();
    return counts;
}

ProvisioningStation::Situation ProvisioningStation::situation() const
{
    Situation now;
    now.running = isRunning();
    now.started = m_started;
    now.lanes = int(m_lanes.size());
    now.inHand = int(std::count_if(m_lanes.cbegin(), m_lanes.cend(),
                                   [](const std::unique_ptr<LaneRunner> &lane) { return lane->inHand(); }));
    if (m_retrying)
        now.retrying = failedBoxes();
    now.retryDone = m_retryDone;
    now.problem = m_problem;
    now.counts = counts();
    return now;
}

double ProvisioningStation::boxesPerHour() const
{
    if (m_okCount == 0 || !m_runClock.isValid())
        return 0;
    // Twelve good boxes in 30 minutes give 12 * 3600000 / 1800000 = 24 an hour. The lower bound of
    // 1 ms keeps the division from being by zero right after the start.
    return double(m_okCount) * 3600000.0 / double(qMax<qint64>(1, m_runClock.elapsed()));
}

bool ProvisioningStation::boxInHand() const
{
    return std::any_of(m_lanes.cbegin(), m_lanes.cend(),
                       [](const std::unique_ptr<LaneRunner> &lane) { return lane->inHand(); });
}

QString ProvisioningStation::boxInHandText() const
{
    QStringList boxes;
    for (const std::unique_ptr<LaneRunner> &lane : m_lanes) {
        const StationLane &view = lane->lane();
        if (!lane->inHand())
            continue;
        QString box;
        if (view.serial.isEmpty())
            box = tr("the call box at %1").arg(view.position);
        else if (view.name.isEmpty())
            box = view.serial;
        else
            box = tr("%1 (%2)").arg(view.name, view.serial);
        boxes.append(tr("%1, step %2").arg(box, view.step));
    }
    return boxes.join(QStringLiteral("; "));
}

QStringList ProvisioningStation::failedSerials() const
{
    return m_failed.keys();
}

QList<RetryBox> ProvisioningStation::failedBoxes() const
{
    QList<RetryBox> boxes;
    for (auto it = m_failed.cbegin(); it != m_failed.cend(); ++it)
        boxes.append(RetryBox{it.key(), it.value()});
    return boxes;
}

QString ProvisioningStation::nextName() const
{
    // Asking for no lane in particular holds back the names of all boxes in hand, so the name
    // shown is one no lane is using now.
    return m_names.next(namesHeldBesides(nullptr));
}

// A finished box that is still plugged in also holds its serial number, since only waiting lanes
// are passed over. Lane numbers begin at 1, which leaves 0 free to mean that no other lane has it.
int ProvisioningStation::laneHolding(const QString &serial, const QObject *asking) const
{
    for (const std::unique_ptr<LaneRunner> &other : m_lanes) {
        if (other.get() != asking && other->lane().state != State::Waiting && other->lane().serial == serial)
            return other->lane().lane;
    }
    return 0;
}

QStringList ProvisioningStation::namesHeldBesides(const QObject *asking) const
{
    QStringList held;
    for (const std::unique_ptr<LaneRunner> &other : m_lanes) {
        if (other.get() != asking && other->inHand())
            held.append(other->lane().name);
    }
    return held;
}

// During a retry only the boxes in m_failed are taken; outside one, any serial number will do.
bool ProvisioningStation::takesBox(const QString &serial) const
{
    return !m_retrying || m_failed.contains(serial);
}

void ProvisioningStation::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state);
}

void ProvisioningStation::updateState()
{
    if (!isRunning())
        return;
    const auto any = [this](State state) {
        return std::any_of(m_lanes.cbegin(), m_lanes.cend(),
                           [state](const std::unique_ptr<LaneRunner> &lane) { return lane->lane().state == state; });
    };
    // The most telling lane's state is the station's.
    for (const State state : {State::Provisioning, State::Failed, State::Ignored, State::Done}) {
        if (any(state)) {
            setState(state);
            return;
        }
    }
    setState(State::Waiting);
}

void ProvisioningStation::changed(const LaneRunner &lane)
{
    Q_EMIT laneChanged(m_labels.with(lane.lane()));
    updateState();
}

// Returns false with the reason in `problem`, which must not be null, and the state stays as it
// was. The checks that can refuse the profile come before the record is opened, so a refused
// profile leaves the record untouched.
bool ProvisioningStation::start(const StationProfile &profile, QString *problem, int count)
{
    if (isRunning()) {
        *problem = tr("the station is already running");
        return false;
    }
    m_profile = profile;
    // The messages are converted once, here: one that won't do stops the start.
    m_work = std::make_unique<QTemporaryDir>();
    for (int kind = 0; kind < MessageKind::kCount; ++kind) {
        const QLatin1String name = MessageKind::name(MessageKind::kAll[kind]);
        m_converted[kind].clear();
        if (profile.messages[kind].isEmpty())
            continue;
        const QString output = m_work->filePath(name + QLatin1String(".wav"));
        const MessageAudio::Problem issue = m_work->isValid() ? MessageAudio::convert(profile.messages[kind], output)
                                                              : MessageAudio::Problem::Unreadable;
        if (issue != MessageAudio::Problem::None) {
            *problem = QStringLiteral("messages.%1: %2 %3")
                           .arg(name, profile.messages[kind],
                                QCoreApplication::translate("MessageAudio", MessageAudio::problemText(issue)));
            return false;
        }
        m_converted[kind] = output;
    }
    m_endAfterLabels = false;
    const QString labels = m_labels.beginRun(profile);
    if (!labels.isEmpty()) {
        *problem = labels;
        return false;
    }
    *problem = profile.outputOverInput();
    if (!problem->isEmpty())
        return false;
    // The names are cut off from the old record before the next line destroys it. They get the new
    // one only once it has opened, so a failed start leaves them with none.
    m_names.setRecord(nullptr);
    m_record = m_recordFactory ? m_recordFactory(profile, m_fileWriter)
                               : std::make_unique<DatabaseRecord>(profile, m_fileWriter);
    if (!m_record->open(problem)) {
        m_record.reset();
        return false;
    }
    m_names.setRecord(m_record.get());
    // Lanes of the previous run are kept until here, so lanes() and printLabel() still work on
    // them after a stop.
    m_lanes.clear();
    // setLanes() goes before the profile, and the profile before the maximum: with 2 set and 4 in
    // the profile the limit is 2, with 0 set it is 4.
    m_laneLimit = m_lanesWanted > 0 ? m_lanesWanted
                                    : (profile.lanes > 0 ? profile.lanes : int(StationProfile::kMaxLanes));
    m_count = count;
    m_boxes = 0;
    m_okCount = 0;
    m_failedWithoutSerial = 0;
    m_stopped = 0;
    m_failedAttempts = 0;
    m_failed.clear();
    m_started = true;
    m_retrying = false;
    m_retryDone = false;
    m_recordBroken = false;
    m_problem.clear();
    m_runClock.start();
    qInfo().noquote() << "station started with profile" << profile.path << "lanes" << m_laneLimit
                      << (m_events ? "on port events" : "polling");
    // The state has to leave Idle before the first scan, which does nothing while the station
    // isn't running.
    setState(State::Waiting);
    Q_EMIT countsChanged();
    if (!m_events)
        m_poll->start();
    // Told from the event loop, as every later look is.
    QTimer::singleShot(0, this, &ProvisioningStation::scan);
    return true;
}

// Boxes in hand are cancelled and recorded first. The station may still be running on return,
// because end() puts off the finish while labels are being made.
void ProvisioningStation::stop()
{
    if (!isRunning())
        return;
    m_poll->stop();
    cancelBoxes(true);
    end();
}

void ProvisioningStation::end()
{
    m_poll->stop();
    m_lookAgain->stop();
    if (endAfterLabels())
        return;
    // Idle comes before setRetrying(false) on purpose: that method sets m_retryDone and logs the
    // return to new boxes only while the station runs, and a stop is neither.
    setState(State::Idle);
    m_record->release();
    setRetrying(false);
    qInfo() << "station stopped";
    Q_EMIT finished();
}

// Ends each box in hand as interrupted and passes it through keep(), so it is counted and gets its
// line like a box that ended by itself. Lanes with nothing in hand are left alone.
void ProvisioningStation::cancelBoxes(bool tell)
{
    for (const std::unique_ptr<LaneRunner> &lane : m_lanes) {
        if (!lane->inHand())
            continue;
        const QString message = QString::fromLatin1(FailureSentence::kInterrupted);
        lane->cancel(message);
        keep(*lane);
        if (tell) {
            Q_EMIT laneChanged(lane->lane());
            Q_EMIT boxFinished(lane->lane().lane, lane->lane().line, message);
            Q_EMIT countsChanged();
        }
    }
}

void ProvisioningStation::retryFailed()
{
    m_retryDone = false;
    setRetrying(isRunning() && retryLeft() > 0);
}

void ProvisioningStation::setRetrying(bool retrying)
{
    const bool was = m_retrying;
    m_retrying = retrying;
    // The retry counts as done only when it ends during the run with no failed box left, not when
    // a stop cuts it short.
    if (was && !retrying && isRunning())
        m_retryDone = retryLeft() == 0;
    // Also told when a running retry is asked for again, so listeners get the present number of
    // boxes left.
    if (was != retrying || retrying)
        Q_EMIT retryingChanged(retrying, retryLeft());
    if (was && !retrying && isRunning())
        qInfo() << "station: no failed call box left to retry, back to new call boxes";
}

// Lanes are found by place and not by port name, so a box plugged in again at the same place
// returns to its lane even if the system names the port differently.
LaneRunner *ProvisioningStation::laneAt(const QString &position) const
{
    for (const std::unique_ptr<LaneRunner> &lane : m_lanes) {
        if (lane->lane().position == position)
            return lane.get();
    }
    return nullptr;
}

LaneRunner *ProvisioningStation::addLane(const QString &position)
{
    // The lane's session sees the lane's port alone: a box gone from it is
    // an unplug even while others are listed.
    PortDiscovery own([this, position] {
        QList<SerialPortEntry> own;
        const QList<SerialPortEntry> ports = m_discovery.ports();
        for (const SerialPortEntry &port : ports) {
            if (port.place() == position)
                own.append(port);
        }
        return own;
    });
    const LaneRun &run = *this;
    // The number is the index plus one, and lanes are only added during a run. labelEnded() and
    // printLabel() rely on this when they use lane - 1 as the index.
    m_lanes.push_back(std::make_unique<LaneRunner>(int(m_lanes.size()) + 1, position, std::move(own), m_limits, run));
    LaneRunner *lane = m_lanes.back().get();
    connect(lane, &LaneRunner::changed, this, [this, lane] { changed(*lane); });
    connect(lane, &LaneRunner::progress, this, [this, lane](const QString &step, int percent) {
        Q_EMIT progress(lane->lane().lane, lane->lane().serial, step, percent);
    });
    connect(lane, &LaneRunner::arrived, this,
            [this, lane](const QString &serial) { Q_EMIT arrived(lane->lane().lane, serial); });
    connect(lane, &LaneRunner::boxStarted, this, [this, lane](const QString &serial, const QString &name) {
        Q_EMIT boxStarted(lane->lane().lane, serial, name);
    });
    connect(lane, &LaneRunner::ended, this, [this, lane](const QString &message) { boxEnded(*lane, message); });
    connect(lane, &LaneRunner::recordFailed, this, &ProvisioningStation::recordBroken);
    qInfo().noquote() << "station: lane" << lane->lane().lane << "at" << position;
    changed(*lane);
    return lane;
}

void ProvisioningStation::scan()
{
    if (!isRunning())
        return;
    const QList<SerialPortEntry> all = m_discovery.ports();
    QHash<QString, QString> listed; // position -> port, call boxes only
    QStringList order;
    for (const SerialPortEntry &port : all) {
        // The first port listed at a place wins, so a place that shows two ports still gets one
        // lane.
        if (!port.isCallBox() || listed.contains(port.place()))
            continue;
        listed.insert(port.place(), port.portName);
        order.append(port.place());
    }
    for (const std::unique_ptr<LaneRunner> &lane : m_lanes) {
        if (!listed.contains(lane->lane().position))
            lane->portGone();
    }
    for (const QString &position : order) {
        // Adding a lane emits signals, and a listener may stop the station in the middle of this
        // loop.
        if (!isRunning())
            return;
        LaneRunner *lane = laneAt(position);
        if (!lane) {
            // Goes on instead of leaving the loop, since a later position may belong to a lane
            // that already exists.
            if (int(m_lanes.size()) >= m_laneLimit)
                continue;
            lane = addLane(position);
        }
        if (lane->lane().state == State::Waiting)
            startBox(*lane, listed.value(position));
        else
            lane->setPort(listed.value(position));
    }
}

void ProvisioningStation::startBox(LaneRunner &lane, const QString &port)
{
    // With a count, no more boxes are taken than it leaves.
    if (m_count > 0) {
        const int inHand = int(std::count_if(m_lanes.cbegin(), m_lanes.cend(),
                                             [](const std::unique_ptr<LaneRunner> &l) { return l->inHand(); }));
        // With a count of 5, three boxes ended and two in hand, 3 + 2 reaches 5 and the port is
        // left alone. m_boxes grows with each attempt that ends, so a box tried twice uses up two.
        if (m_boxes + inHand >= m_count)
            return;
    }
    lane.start(port);
}

// Gives lanes access to the record as long as it is open and whole. When it isn't, the answer is
// false and `error` stays unset, as nothing was tried.
bool ProvisioningStation::record(const std::function<bool(StationRecord &, QString *)> &write, QString *error) const
{
    if (m_recordBroken || !m_record)
        return false;
    return write(*m_record, error);
}

void ProvisioningStation::recordBroken(const QString &error)
{
    if (m_recordBroken)
        return;
    // Set before anyone is told: from here record() and keep() leave the record alone, and a
    // second report is dropped by the check above.
    m_recordBroken = true;
    qCritical().noquote() << "station: record not written:" << error;
    m_problem = tr("%1. The station stopped.").arg(error);
    Q_EMIT problem(m_problem);
    // Out of the lane that found it; no box hears from the station again.
    QTimer::singleShot(0, this, &ProvisioningStation::stop);
}

// Counts an ended box and appends its line; returns whether the line reached the record. The
// counters change even when the write fails.
bool ProvisioningStation::keep(const LaneRunner &lane)
{
    const ProvisionReport::Line &line = lane.lane().line;
    ++m_boxes;
    // A box counts once, by how its last attempt ended.
    if (!line.serial.isEmpty())
        m_failed.remove(line.serial);
    if (line.ok) {
        ++m_okCount;
    } else if (line.cancelled) {
        ++m_stopped;
    } else {
        ++m_failedAttempts;
        if (line.serial.isEmpty())
            ++m_failedWithoutSerial;
        else
            m_failed.insert(line.serial, line.name);
    }
    QString error;
    const bool written = !m_recordBroken && m_record->append(lane.attempt(), line, lane.lane().position, &error);
    qInfo().noquote() << "station: lane" << line.lane << line.result() << line.serial << line.name << line.cause;
    if (!written && !m_recordBroken) {
        m_recordBroken = true;
        qCritical().noquote() << "station: record not written:" << error;
        // The reason may be a sentence of its own, with its full stop.
        const QString reason = error.endsWith(QLatin1Char('.')) ? error.chopped(1) : error;
        m_problem = tr("%1. The station stopped.").arg(reason);
        Q_EMIT problem(m_problem);
    } else if (!written) {
        qCritical().noquote() << "station: record not written, the box stays in progress:" << ProvisionReport::format(line);
    }
    return written;
}

// The line is written before the label is started or anyone is told, so listeners find the record
// and the counts up to date. The label starts before changed(), which lets the lane's view already
// show it.
void ProvisioningStation::boxEnded(LaneRunner &lane, const QString &message)
{
    const bool written = keep(lane);
    if (lane.lane().line.ok)
        m_labels.start(lane.lane(), isRunning());
    changed(lane);
    Q_EMIT boxFinished(lane.lane().lane, lane.lane().line, message);
    Q_EMIT countsChanged();
    if (!isRunning())
        return; // stopped by whoever heard of it
    if (!written) {
        // No box is provisioned without its line.
        stop();
        return;
    }
    if (m_retrying && retryLeft() == 0)
        setRetrying(false);
    // The last box to end closes a counted run: while another lane has one in hand, the end is
    // left to that lane's own call.
    if (m_count > 0 && m_boxes >= m_count && !boxInHand())
        end();
    // The lane waits for its box to go (an unplugged one is gone at the next look).
}

void ProvisioningStation::labelEnded(int lane, const QString &serial, const LabelOutcome &outcome, bool ofTheRun)
{
    if (ofTheRun && m_record)
        m_record->noteLabel(serial, outcome);
    else if (outcome.ok())
        qInfo().noquote() << "station: label of" << serial << "made:" << outcome.where;
    else
        qWarning().noquote() << "station: label of" << serial << "not made:" << outcome.reason;
    // A label can end after a new start has cleared the lanes, so the number is checked before it
    // is used as an index.
    if (lane >= 1 && lane <= int(m_lanes.size()))
        Q_EMIT laneChanged(m_labels.with(m_lanes[std::size_t(lane - 1)]->lane()));
    Q_EMIT labelFinished(lane, serial, outcome);
    // Finishes the end that endAfterLabels() put off. With no label left in the making, the second
    // call of end() passes that check and goes idle.
    if (ofTheRun && m_labels.making() == 0 && m_endAfterLabels) {
        m_endAfterLabels = false;
        end();
    }
}

// Returns true when the end must wait. The flag it sets makes portEvent() ignore new boxes, and
// labelEnded() calls end() again after the last label.
bool ProvisioningStation::endAfterLabels()
{
    if (m_labels.making() == 0)
        return false;
    if (!m_endAfterLabels)
        qInfo() << "station: ending once its" << m_labels.making() << "labels are made";
    m_endAfterLabels = true;
    return true;
}

// Makes the label of a finished box again, for a lane number counted from 1. It refuses when
// labels are off, the box isn't done, its serial number or name is missing, or its label is
// already printing, so one lane never has two under way.
bool ProvisioningStation::printLabel(int lane)
{
    if (lane < 1 || lane > int(m_lanes.size()) || !m_labels.enabled())
        return false;
    const LaneRunner &runner = *m_lanes[std::size_t(lane - 1)];
    const StationLane view = m_labels.with(runner.lane());
    if (view.shown() != State::Done || view.serial.isEmpty() || view.name.isEmpty()
        || view.label == StationLane::Label::Printing)
        return false;
    m_labels.start(view, isRunning());
    Q_EMIT laneChanged(m_labels.with(runner.lane()));
    return true;
}
