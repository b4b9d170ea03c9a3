#include "engine/provisioningstation.h"

#include "config/atomicwrite.h"
#include "config/callboxrecord.h"
#include "config/filesafename.h"
#include "config/languageandkind.h"
#include "config/messageaudio.h"
#include "config/settingsfile.h"
#include "engine/failuresentence.h"
#include "engine/outcomecause.h"
#include "engine/timeleftestimate.h"

#include <QDebug>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace {
const QString kRead = QStringLiteral("read");
const QString kMessages = QStringLiteral("messages");
const QString kSettings = QStringLiteral("settings");
const QString kSoftware = QStringLiteral("software");

// The lane with no box in it: only its number and position kept.
void emptyLane(StationLane &view)
{
    StationLane empty;
    empty.lane = view.lane;
    empty.position = view.position;
    view = empty;
}
} // namespace

// One lane: what it shows, its own session, and the box in it.
struct ProvisioningStation::Lane {
    StationLane view;
    CallboxSession *session = nullptr;
    QElapsedTimer clock;      // time on the box
    QElapsedTimer stepClock;  // time in the step
    TimeLeftEstimate estimate;
    Step step = Step::Read;
    int messageKind = 0;      // the next message kind to upload
    int messagesDone = 0;
    int messagesAll = 0;
    quint8 language = 0;
    int boxLanguage = 0;      // as the box reported it
    bool settingsWritten = false;
    QString lastOkSerial;     // the box provisioned last here, while no other came
};

ProvisioningStation::ProvisioningStation(PortDiscovery discovery, TimeLimits limits, QObject *parent)
    : QObject(parent), m_discovery(std::move(discovery)), m_limits(limits), m_poll(new QTimer(this))
{
    qRegisterMetaType<ProvisionReport::Line>();
    qRegisterMetaType<StationLane>();
    m_poll->setInterval(500);
    connect(m_poll, &QTimer::timeout, this, &ProvisioningStation::scan);
}

ProvisioningStation::~ProvisioningStation()
{
    // Whoever listened may be half gone: the lines are written, no word said.
    m_poll->stop();
    blockSignals(true);
    if (isRunning())
        cancelBoxes(false);
    for (const std::unique_ptr<Lane> &lane : m_lanes) {
        delete lane->session;
        lane->session = nullptr;
    }
}

void ProvisioningStation::setPollInterval(int ms)
{
    m_poll->setInterval(ms);
}

void ProvisioningStation::setLanes(int lanes)
{
    m_lanesWanted = qBound(0, lanes, int(StationProfile::kMaxLanes));
}

QList<StationLane> ProvisioningStation::lanes() const
{
    QList<StationLane> all;
    for (const std::unique_ptr<Lane> &lane : m_lanes) {
        StationLane view = lane->view;
        if (view.state == StationLane::State::Provisioning)
            view.boxMs = lane->clock.elapsed();
        all.append(view);
    }
    return all;
}

QString ProvisioningStation::currentName() const
{
    for (const std::unique_ptr<Lane> &lane : m_lanes) {
        if (lane->view.state == StationLane::State::Provisioning && !lane->view.name.isEmpty())
            return lane->view.name;
    }
    return QString();
}

double ProvisioningStation::boxesPerHour() const
{
    if (m_okCount == 0 || !m_runClock.isValid())
        return 0;
    return double(m_okCount) * 3600000.0 / double(qMax<qint64>(1, m_runClock.elapsed()));
}

bool ProvisioningStation::boxInHand() const
{
    return std::any_of(m_lanes.cbegin(), m_lanes.cend(), [](const std::unique_ptr<Lane> &lane) {
        return lane->view.state == StationLane::State::Provisioning;
    });
}

QString ProvisioningStation::boxInHandText() const
{
    QStringList boxes;
    for (const std::unique_ptr<Lane> &lane : m_lanes) {
        const StationLane &view = lane->view;
        if (view.state != StationLane::State::Provisioning)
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
    QStringList serials(m_failed.cbegin(), m_failed.cend());
    serials.sort();
    return serials;
}

QString ProvisioningStation::nextName() const
{
    switch (m_profile.naming) {
    case StationProfile::Naming::Pattern:
        return freeName(nullptr);
    case StationProfile::Naming::FromSettings:
        return CallboxRecord::name(m_profile.settings);
    case StationProfile::Naming::List:
        break;
    }
    return QString();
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
    using LaneState = StationLane::State;
    const auto any = [this](LaneState state) {
        return std::any_of(m_lanes.cbegin(), m_lanes.cend(),
                           [state](const std::unique_ptr<Lane> &lane) { return lane->view.state == state; });
    };
    if (any(LaneState::Provisioning))
        setState(State::Provisioning);
    else if (any(LaneState::Failed))
        setState(State::Failed);
    else if (any(LaneState::Ignored))
        setState(State::Ignored);
    else if (any(LaneState::Done))
        setState(State::Done);
    else
        setState(State::Waiting);
}

void ProvisioningStation::changed(Lane &lane)
{
    if (lane.view.state == StationLane::State::Provisioning)
        lane.view.boxMs = lane.clock.elapsed();
    Q_EMIT laneChanged(lane.view);
    updateState();
}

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
    const QString locked = lockReport(profile.reportPath);
    if (!locked.isEmpty()) {
        *problem = locked;
        return false;
    }
    m_report = std::make_unique<ProvisionReport>(profile.reportPath, m_fileWriter);
    QString error;
    if (!m_report->open(&error)) {
        m_reportLock.reset();
        *problem = tr("report: %1 could not be written: %2").arg(profile.reportPath, error);
        return false;
    }
    for (const std::unique_ptr<Lane> &lane : m_lanes)
        delete lane->session;
    m_lanes.clear();
    m_laneLimit = m_lanesWanted > 0 ? m_lanesWanted
                                    : (profile.lanes > 0 ? profile.lanes : int(StationProfile::kMaxLanes));
    m_count = count;
    m_boxes = 0;
    m_okCount = 0;
    m_failedWithoutSerial = 0;
    m_failed.clear();
    m_retrying = false;
    m_reportBroken = false;
    m_runClock.start();
    qInfo().noquote() << "station started with profile" << profile.path << "lanes" << m_laneLimit;
    setState(State::Waiting);
    Q_EMIT countsChanged();
    m_poll->start();
    // Told from the event loop, as every later look is.
    QTimer::singleShot(0, this, &ProvisioningStation::scan);
    return true;
}

namespace {
// The system's reason why the report's lock file could not be had: the
// folder takes no new file, or the lock file there can't be read.
QString lockProblem(const QString &reportPath)
{
    const QString folderProblem = AtomicWrite::newFileProblem(QFileInfo(reportPath).absolutePath());
    if (!folderProblem.isEmpty())
        return folderProblem;
    QFile lock(reportPath + QStringLiteral(".lock"));
    if (!lock.open(QIODevice::ReadOnly))
        return lock.errorString();
    return ProvisioningStation::tr("its lock file is held by another program");
}
} // namespace

QString ProvisioningStation::lockReport(const QString &reportPath)
{
    QDir().mkpath(QFileInfo(reportPath).absolutePath());
    m_reportLock = std::make_unique<QLockFile>(reportPath + QStringLiteral(".lock"));
    // Held for as long as the station runs, however long: never stale by age.
    // A lock whose process is gone is taken over.
    m_reportLock->setStaleLockTime(0);
    if (m_reportLock->tryLock(0))
        return QString();
    QString problem;
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_reportLock->error() == QLockFile::LockFailedError && m_reportLock->getLockInfo(&pid, &host, &application))
        problem = tr("report: %1 is written by another station: %2 (process %3 on %4)")
                      .arg(reportPath, application)
                      .arg(pid)
                      .arg(host);
    else
        problem = tr("report: %1 could not be locked for this station: %2").arg(reportPath, lockProblem(reportPath));
    m_reportLock.reset();
    return problem;
}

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
    setState(State::Idle);
    m_reportLock.reset();
    setRetrying(false);
    qInfo() << "station stopped";
    Q_EMIT finished();
}

void ProvisioningStation::cancelBoxes(bool tell)
{
    for (const std::unique_ptr<Lane> &owned : m_lanes) {
        Lane &lane = *owned;
        if (lane.view.state != StationLane::State::Provisioning)
            continue;
        // Its result finds the lane no longer provisioning and is dropped.
        lane.view.state = StationLane::State::Cancelled;
        if (lane.session->isRunning())
            lane.session->cancel(QStringLiteral("station stopped"));
        const QString message = QString::fromLatin1(FailureSentence::kInterrupted);
        writeLine(lane, false, true, OutcomeCause::Kind::Interrupted, message);
        if (tell) {
            Q_EMIT laneChanged(lane.view);
            Q_EMIT boxFinished(lane.view.lane, lane.view.line, message);
        }
    }
}

void ProvisioningStation::retryFailed()
{
    setRetrying(isRunning() && retryLeft() > 0);
}

void ProvisioningStation::setRetrying(bool retrying)
{
    const bool was = m_retrying;
    m_retrying = retrying;
    if (was != retrying || retrying)
        Q_EMIT retryingChanged(retrying, retryLeft());
    if (was && !retrying && isRunning())
        qInfo() << "station: no failed call box left to retry, back to new call boxes";
}

ProvisioningStation::Lane *ProvisioningStation::laneAt(const QString &position) const
{
    for (const std::unique_ptr<Lane> &lane : m_lanes) {
        if (lane->view.position == position)
            return lane.get();
    }
    return nullptr;
}

void ProvisioningStation::scan()
{
    if (!isRunning())
        return;
    const QList<SerialPortEntry> all = m_discovery.ports();
    QHash<QString, QString> listed; // position -> port, call boxes only
    QStringList order;
    for (const SerialPortEntry &port : all) {
        if (!port.isCallBox() || listed.contains(port.place()))
            continue;
        listed.insert(port.place(), port.portName);
        order.append(port.place());
    }
    for (const std::unique_ptr<Lane> &lane : m_lanes) {
        if (!listed.contains(lane->view.position))
            laneGone(*lane);
    }
    for (const QString &position : order) {
        if (!isRunning())
            return;
        Lane *lane = laneAt(position);
        if (!lane) {
            if (int(m_lanes.size()) >= m_laneLimit)
                continue;
            auto added = std::make_unique<Lane>();
            lane = added.get();
            lane->view.lane = int(m_lanes.size()) + 1;
            lane->view.position = position;
            // The lane's session sees the lane's port alone: a box gone from
            // it is an unplug even while others are listed.
            lane->session = new CallboxSession(PortDiscovery([this, position] {
                                                   QList<SerialPortEntry> own;
                                                   const QList<SerialPortEntry> ports = m_discovery.ports();
                                                   for (const SerialPortEntry &port : ports) {
                                                       if (port.place() == position)
                                                           own.append(port);
                                                   }
                                                   return own;
                                               }),
                                               m_limits);
            connect(lane->session, &CallboxSession::progress, this,
                    [this, lane](Action::Kind kind, int percent) { onProgress(*lane, kind, percent); });
            connect(lane->session, &CallboxSession::finished, this,
                    [this, lane](Action::Kind kind, const TransferOutcome &outcome, const CfgPayload &reading) {
                        onFinished(*lane, kind, outcome, reading);
                    });
            m_lanes.push_back(std::move(added));
            qInfo().noquote() << "station: lane" << lane->view.lane << "at" << position;
            changed(*lane);
        }
        if (lane->view.state == StationLane::State::Waiting)
            startBox(*lane, listed.value(position));
        else
            lane->view.port = listed.value(position);
    }
}

void ProvisioningStation::laneGone(Lane &lane)
{
    switch (lane.view.state) {
    case StationLane::State::Provisioning:
        // An unplug during the box ends its transfer as "device removed".
        lane.session->deviceRemoved();
        return;
    case StationLane::State::Done:
    case StationLane::State::Failed:
    case StationLane::State::Ignored:
    case StationLane::State::Cancelled:
        emptyLane(lane.view);
        changed(lane);
        return;
    case StationLane::State::Waiting:
        return;
    }
}

void ProvisioningStation::startBox(Lane &lane, const QString &port)
{
    // With a count, no more boxes are taken than it leaves.
    if (m_count > 0) {
        const int inHand = int(std::count_if(m_lanes.cbegin(), m_lanes.cend(), [](const std::unique_ptr<Lane> &l) {
            return l->view.state == StationLane::State::Provisioning;
        }));
        if (m_boxes + inHand >= m_count)
            return;
    }
    emptyLane(lane.view);
    lane.view.port = port;
    lane.view.state = StationLane::State::Provisioning;
    lane.view.step = kRead;
    lane.view.line.lane = lane.view.lane;
    lane.clock.start();
    lane.stepClock.start();
    lane.estimate.reset();
    lane.step = Step::Read;
    lane.settingsWritten = false;
    changed(lane);
    // The port has just appeared: it may still be refused or probed for a
    // while, and a probe's leftover bytes are no reply of the box.
    lane.session->portAppeared(port, 0, true);
    lane.session->read(port);
}

void ProvisioningStation::beginStep(Lane &lane, const QString &step)
{
    if (lane.view.step == step)
        return; // the next message of the messages step
    lane.view.step = step;
    lane.view.percent = 0;
    lane.view.secondsLeft = -1;
    lane.stepClock.start();
    lane.estimate.reset();
    changed(lane);
}

void ProvisioningStation::onProgress(Lane &lane, Action::Kind kind, int percent)
{
    if (lane.view.state != StationLane::State::Provisioning)
        return;
    QString step;
    int lanePercent = percent;
    switch (kind) {
    case Action::Kind::ReadCfg:
        step = kRead;
        break;
    case Action::Kind::UploadAudio:
        step = kMessages;
        lanePercent = (lane.messagesDone * 100 + percent) / qMax(1, lane.messagesAll);
        break;
    case Action::Kind::DeployCfg:
        step = kSettings;
        break;
    case Action::Kind::UpdateSoftware:
        step = kSoftware;
        break;
    }
    if (kind != Action::Kind::ReadCfg)
        Q_EMIT progress(lane.view.lane, step, percent);
    if (step != lane.view.step) {
        lane.view.step = step;
        lane.view.percent = -1; // told below
        lane.stepClock.start();
        lane.estimate.reset();
    }
    lane.estimate.addProgress(lanePercent, lane.stepClock.elapsed());
    const qint64 left = lane.estimate.remainingMs(lane.stepClock.elapsed());
    const int secondsLeft = left < 0 ? -1 : int((left + 999) / 1000);
    if (lanePercent == lane.view.percent && secondsLeft == lane.view.secondsLeft)
        return;
    lane.view.percent = lanePercent;
    lane.view.secondsLeft = secondsLeft;
    changed(lane);
}

void ProvisioningStation::onFinished(Lane &lane, Action::Kind kind, const TransferOutcome &outcome,
                                     const CfgPayload &reading)
{
    if (!isRunning() || lane.view.state != StationLane::State::Provisioning)
        return; // stopped meanwhile
    using Status = TransferOutcome::Status;
    switch (outcome.status) {
    case Status::Succeeded:
        if (kind == Action::Kind::ReadCfg) {
            onRead(lane, reading);
            return;
        }
        if (kind == Action::Kind::DeployCfg)
            lane.settingsWritten = true;
        if (kind == Action::Kind::UploadAudio)
            ++lane.messagesDone;
        nextStep(lane);
        return;
    case Status::Cancelled:
        return;
    case Status::DeviceRemoved:
    case Status::Failed:
        break;
    }
    // The port this box was read on can't be opened for a later step, and
    // the lane's port is no longer listed: pulled out between two steps.
    if (kind != Action::Kind::ReadCfg && outcome.status == Status::Failed
        && outcome.cause == TransferOutcome::Cause::PortOpen && !lane.session->discovery().callBoxPresent()) {
        TransferOutcome removed = outcome;
        removed.status = Status::DeviceRemoved;
        finishBox(lane, false, OutcomeCause::Kind::DeviceRemoved, FailureSentence::of(kind, removed));
        return;
    }
    finishBox(lane, false, OutcomeCause::of(outcome), FailureSentence::of(kind, outcome));
}

void ProvisioningStation::onRead(Lane &lane, const CfgPayload &reading)
{
    ProvisionReport::Line &line = lane.view.line;
    line.serial = reading.serialText();
    line.software = reading.versionText();
    lane.view.serial = line.serial;
    // The box just provisioned, back after the restart its update ends
    // with: still the same box on the table, not the next one.
    if (!lane.lastOkSerial.isEmpty() && line.serial == lane.lastOkSerial) {
        qInfo().noquote() << "station: the same call box again, waiting for it to go:" << line.serial;
        lane.view.state = StationLane::State::Done;
        lane.view.step.clear();
        lane.view.name = m_report->boundName(line.serial);
        changed(lane);
        return;
    }
    // One box, one lane: a serial another lane holds now is refused here.
    for (const std::unique_ptr<Lane> &other : m_lanes) {
        if (other.get() != &lane && other->view.state != StationLane::State::Waiting
            && other->view.serial == line.serial) {
            finishBox(lane, false, OutcomeCause::Kind::SameSerial,
                      tr("The call box %1 is in lane %2 already.").arg(line.serial).arg(other->view.lane));
            return;
        }
    }
    if (m_retrying && !m_failed.contains(line.serial)) {
        qInfo().noquote() << "station: not retried, did not fail in this run:" << line.serial;
        lane.view.state = StationLane::State::Ignored;
        lane.view.step.clear();
        changed(lane);
        return;
    }

    // Backup of what the box held, before anything changes it.
    const QString backup =
        QDir(m_profile.backupsPath)
            .filePath(QStringLiteral("%1-%2.json")
                          .arg(FileSafeName::of(line.serial, QStringLiteral("unknown")),
                               QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    QString error;
    if (!QDir().mkpath(m_profile.backupsPath)
        || !AtomicWrite::save(backup, SettingsFile::write(reading.cfg), &error, m_fileWriter)) {
        finishBox(lane, false, OutcomeCause::Kind::File, tr("The backup %1 could not be written: %2").arg(backup, error));
        return;
    }
    line.steps.append(QStringLiteral("backup"));

    // Its name: the one it got before, else from the list or the settings
    // file; from a pattern it is taken as the settings step begins.
    QString name = m_report->boundName(line.serial);
    if (name.isEmpty()) {
        switch (m_profile.naming) {
        case StationProfile::Naming::List:
            name = m_profile.namesBySerial.value(line.serial);
            if (name.isEmpty()) {
                finishBox(lane, false, OutcomeCause::Kind::File,
                          tr("The serial number %1 is not listed in %2.").arg(line.serial, m_profile.namesPath));
                return;
            }
            break;
        case StationProfile::Naming::Pattern:
            break;
        case StationProfile::Naming::FromSettings:
            name = CallboxRecord::name(m_profile.settings);
            break;
        }
    }
    if (!name.isEmpty()) {
        const QString nameIssue = StationProfile::nameProblem(name);
        if (!nameIssue.isEmpty()) {
            finishBox(lane, false, OutcomeCause::Kind::File, nameIssue);
            return;
        }
    }
    lane.view.name = name;

    const int language = m_profile.language >= 0 ? m_profile.language : reading.cfg.ucLangId;
    if (language >= Language::kCount) {
        finishBox(lane, false, OutcomeCause::Kind::Link, tr("The call box reports no known language."));
        return;
    }
    lane.language = quint8(language);
    changed(lane);
    Q_EMIT boxStarted(lane.view.lane, line.serial, name);
    qInfo().noquote() << "station: lane" << lane.view.lane << "provisioning" << line.serial << name;

    lane.step = Step::Messages;
    lane.messageKind = 0;
    lane.messagesDone = 0;
    lane.messagesAll = int(std::count_if(std::begin(m_converted), std::end(m_converted),
                                         [](const QString &path) { return !path.isEmpty(); }));
    nextStep(lane);
}

QString ProvisioningStation::freeName(const Lane *lane) const
{
    // The lowest number whose name is no other box's, in the report or in a lane.
    const QString serial = lane ? lane->view.serial : QString();
    for (int counter = 0;; ++counter) {
        const QString name = m_profile.patternName(counter);
        if (m_report && m_report->nameTakenByOther(name, serial))
            continue;
        const bool held = std::any_of(m_lanes.cbegin(), m_lanes.cend(), [lane, &name](const std::unique_ptr<Lane> &other) {
            return other.get() != lane && other->view.state == StationLane::State::Provisioning
                   && other->view.name == name;
        });
        if (!held)
            return name;
    }
}

bool ProvisioningStation::takeName(Lane &lane)
{
    if (lane.view.name.isEmpty()) {
        lane.view.name = freeName(&lane);
        const QString nameIssue = StationProfile::nameProblem(lane.view.name);
        if (!nameIssue.isEmpty()) {
            lane.view.name.clear();
            finishBox(lane, false, OutcomeCause::Kind::File, nameIssue);
            return false;
        }
        changed(lane);
    }
    return true;
}

void ProvisioningStation::nextStep(Lane &lane)
{
    ProvisionReport::Line &line = lane.view.line;
    switch (lane.step) {
    case Step::Read:
        return;
    case Step::Messages:
        while (lane.messageKind < MessageKind::kCount && m_converted[lane.messageKind].isEmpty())
            ++lane.messageKind;
        if (lane.messageKind < MessageKind::kCount) {
            const int kind = lane.messageKind++;
            beginStep(lane, kMessages);
            lane.session->uploadMessage(lane.view.port, m_converted[kind], lane.language, MessageKind::kAll[kind]);
            return;
        }
        if (!line.steps.contains(kMessages) && m_profile.hasMessages())
            line.steps.append(kMessages);
        lane.step = Step::Settings;
        if (!takeName(lane))
            return;
        {
            CallboxCfg settings = m_profile.settings;
            CallboxRecord::setName(settings, lane.view.name);
            beginStep(lane, kSettings);
            lane.session->deploy(lane.view.port, CallboxRecord::forDeploy(settings, lane.language));
        }
        return;
    case Step::Settings:
        line.steps.append(kSettings);
        lane.step = Step::Software;
        if (m_profile.imagePath.isEmpty()) {
            lane.step = Step::End;
            nextStep(lane);
            return;
        }
        if (!m_profile.softwareVersion.isEmpty() && line.software == m_profile.softwareVersion) {
            line.steps.append(QStringLiteral("software-skipped"));
            lane.step = Step::End;
            nextStep(lane);
            return;
        }
        // Last: the update ends with the call box starting again.
        beginStep(lane, kSoftware);
        lane.session->updateSoftware(lane.view.port, m_profile.imagePath);
        return;
    case Step::Software:
        line.steps.append(kSoftware);
        lane.step = Step::End;
        nextStep(lane);
        return;
    case Step::End:
        finishBox(lane, true, OutcomeCause::Kind::None, QString());
        return;
    }
}

bool ProvisioningStation::writeLine(Lane &lane, bool ok, bool cancelled, OutcomeCause::Kind cause,
                                    const QString &message)
{
    ProvisionReport::Line &line = lane.view.line;
    line.time = QDateTime::currentDateTime();
    line.ok = ok;
    line.cancelled = cancelled;
    line.cause = ok ? QString() : QString(OutcomeCause::name(cause));
    line.seconds = double(lane.clock.elapsed()) / 1000.0;
    line.lane = lane.view.lane;
    // A name never written to the box is not its name.
    line.name = lane.settingsWritten ? lane.view.name : QString();
    lane.view.name = line.name.isEmpty() ? m_report->boundName(line.serial) : line.name;
    lane.view.boxMs = lane.clock.elapsed();
    lane.view.step.clear();
    lane.view.percent = 0;
    lane.view.secondsLeft = -1;
    lane.view.message = message;
    lane.view.state = ok ? StationLane::State::Done
                         : (cancelled ? StationLane::State::Cancelled : StationLane::State::Failed);
    lane.lastOkSerial = ok ? line.serial : QString();
    ++m_boxes;
    if (ok) {
        ++m_okCount;
        m_failed.remove(line.serial);
    } else if (!cancelled) {
        if (line.serial.isEmpty())
            ++m_failedWithoutSerial;
        else
            m_failed.insert(line.serial);
    }
    QString error;
    const bool written = !m_reportBroken && m_report->append(line, &error);
    qInfo().noquote() << "station: lane" << line.lane << line.result() << line.serial << line.name << line.cause;
    if (!written && !m_reportBroken) {
        qCritical().noquote() << "station: report not written:" << error;
        m_reportBroken = true;
        // The reason may be a sentence of its own, with its full stop.
        const QString reason = error.endsWith(QLatin1Char('.')) ? error.chopped(1) : error;
        Q_EMIT problem(tr("The report %1 could not be written: %2. The station stopped.").arg(m_report->path(), reason));
    } else if (!written) {
        qCritical().noquote() << "station: report not written, line lost:" << ProvisionReport::format(line);
    }
    return written;
}

void ProvisioningStation::finishBox(Lane &lane, bool ok, OutcomeCause::Kind cause, const QString &message)
{
    const bool written = writeLine(lane, ok, false, cause, message);
    changed(lane);
    Q_EMIT boxFinished(lane.view.lane, lane.view.line, message);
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
    if (m_count > 0 && m_boxes >= m_count && !boxInHand())
        end();
    // The lane waits for its box to go (an unplugged one is gone at the next look).
}
