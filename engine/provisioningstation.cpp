#include "engine/provisioningstation.h"

#include "config/atomicwrite.h"
#include "config/callboxrecord.h"
#include "config/filesafename.h"
#include "config/languageandkind.h"
#include "config/messageaudio.h"
#include "config/settingsfile.h"
#include "engine/outcomecause.h"

#include <QDebug>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

ProvisioningStation::ProvisioningStation(PortDiscovery discovery, TimeLimits limits, QObject *parent)
    : QObject(parent), m_session(new CallboxSession(discovery, limits, this)),
      m_watcher(new PresenceWatcher(discovery, this))
{
    qRegisterMetaType<ProvisionReport::Line>();
    connect(m_watcher, &PresenceWatcher::appeared, this, &ProvisioningStation::onArrived);
    connect(m_watcher, &PresenceWatcher::removed, this, &ProvisioningStation::onRemoved);
    connect(m_session, &CallboxSession::finished, this, &ProvisioningStation::onFinished);
    followLane(); // lanes
    connect(m_session, &CallboxSession::progress, this, [this](CallboxSession::Kind kind, int percent) {
        switch (kind) {
        case CallboxSession::Kind::ReadCfg:
            return;
        case CallboxSession::Kind::UploadAudio:
            emit progress(QStringLiteral("messages"), percent);
            return;
        case CallboxSession::Kind::DeployCfg:
            emit progress(QStringLiteral("settings"), percent);
            return;
        case CallboxSession::Kind::UpdateSoftware:
            emit progress(QStringLiteral("software"), percent);
            return;
        }
    });
}

ProvisioningStation::~ProvisioningStation()
{
    // Whoever listened may be half gone: stop without a word.
    m_watcher->stop();
    delete m_session;
    m_session = nullptr;
}

void ProvisioningStation::setPollInterval(int ms)
{
    m_watcher->setInterval(ms);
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
        return m_profile.patternName(m_counter);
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
    emit stateChanged(state);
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
    m_count = count;
    m_boxes = 0;
    m_okCount = 0;
    m_counter = 0;
    m_failed.clear();
    m_retrying = false;
    m_lastOkSerial.clear();
    qInfo().noquote() << "station started with profile" << profile.path;
    setState(State::Waiting);
    m_watcher->waitForArrival();
    return true;
}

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
        problem = tr("report: %1 could not be locked for this station").arg(reportPath);
    m_reportLock.reset();
    return problem;
}

void ProvisioningStation::stop()
{
    if (!isRunning())
        return;
    m_watcher->stop();
    setState(State::Idle);
    m_reportLock.reset();
    if (m_session->isRunning())
        m_session->cancel(); // its result finds the station idle and is dropped
    qInfo() << "station stopped";
    emit finished();
}

void ProvisioningStation::retryFailed()
{
    m_retrying = true;
}

void ProvisioningStation::onArrived(const QString &port)
{
    if (m_state != State::Waiting)
        return;
    m_port = port;
    m_clock.start();
    m_line = ProvisionReport::Line();
    m_name.clear();
    m_newPatternName = false;
    m_step = Step::Read;
    setState(State::Provisioning);
    // An unplug during the box ends its transfer as "device removed".
    m_watcher->waitForRemoval();
    m_session->read(port);
}

void ProvisioningStation::onRemoved()
{
    switch (m_state) {
    case State::Provisioning:
        m_session->deviceRemoved();
        return;
    case State::Done:
    case State::Failed:
    case State::Ignored:
        setState(State::Waiting);
        m_watcher->waitForArrival();
        return;
    case State::Idle:
    case State::Waiting:
        return;
    }
}

void ProvisioningStation::onFinished(Action::Kind kind, const TransferOutcome &outcome, const CfgPayload &reading)
{
    if (m_state != State::Provisioning)
        return; // stopped meanwhile
    using Status = TransferOutcome::Status;
    switch (outcome.status) {
    case Status::Succeeded:
        if (kind == Action::Kind::ReadCfg)
            onRead(reading);
        else
            nextStep();
        return;
    case Status::Cancelled:
        return;
    case Status::DeviceRemoved:
    case Status::Failed:
        break;
    }
    // The port this box was read on can't be opened for a later step, and no
    // call box is listed: pulled out between two steps.
    if (kind != Action::Kind::ReadCfg && outcome.status == Status::Failed
        && outcome.cause == TransferOutcome::Cause::PortOpen && !m_session->discovery().callBoxPresent()) {
        TransferOutcome removed = outcome;
        removed.status = Status::DeviceRemoved;
        const OutcomeCause::Told told = OutcomeCause::told(kind, removed);
        finishBox(false, told.cause, QString::fromLatin1(told.sentence));
        return;
    }
    const OutcomeCause::Told told = OutcomeCause::told(kind, outcome);
    finishBox(false, told.cause, QString::fromLatin1(told.sentence));
}

void ProvisioningStation::onRead(const CfgPayload &reading)
{
    m_line.serial = reading.serialText();
    m_line.software = reading.versionText();
    // The box just provisioned, back after the restart its update ends
    // with: still the same box on the table, not the next one.
    if (!m_lastOkSerial.isEmpty() && m_line.serial == m_lastOkSerial) {
        qInfo().noquote() << "station: the same call box again, waiting for it to go:" << m_line.serial;
        setState(State::Done);
        return;
    }
    if (m_retrying && !m_failed.contains(m_line.serial)) {
        qInfo().noquote() << "station: not retried, did not fail in this run:" << m_line.serial;
        setState(State::Ignored);
        return;
    }

    // Backup of what the box held, before anything changes it.
    const QString backup =
        QDir(m_profile.backupsPath)
            .filePath(QStringLiteral("%1-%2.json")
                          .arg(FileSafeName::of(m_line.serial, QStringLiteral("unknown")), QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    QString error;
    if (!QDir().mkpath(m_profile.backupsPath) || !AtomicWrite::save(backup, SettingsFile::write(reading.cfg), &error, m_fileWriter)) {
        finishBox(false, OutcomeCause::Kind::File, tr("The backup %1 could not be written: %2").arg(backup, error));
        return;
    }
    m_line.steps.append(QStringLiteral("backup"));

    // Its name: kept from an earlier success, else from the list, the pattern or the settings file.
    m_name = m_report->okName(m_line.serial);
    if (m_name.isEmpty()) {
        switch (m_profile.naming) {
        case StationProfile::Naming::List:
            m_name = m_profile.namesBySerial.value(m_line.serial);
            if (m_name.isEmpty()) {
                finishBox(false, OutcomeCause::Kind::File,
                          tr("The serial number %1 is not listed in %2.").arg(m_line.serial, m_profile.namesPath));
                return;
            }
            break;
        case StationProfile::Naming::Pattern:
            m_name = m_profile.patternName(m_counter);
            m_newPatternName = true;
            break;
        case StationProfile::Naming::FromSettings:
            m_name = CallboxRecord::name(m_profile.settings);
            break;
        }
    }
    m_line.name = m_name;
    const QString nameIssue = StationProfile::nameProblem(m_name);
    if (!nameIssue.isEmpty()) {
        finishBox(false, OutcomeCause::Kind::File, nameIssue);
        return;
    }

    const int language = m_profile.language >= 0 ? m_profile.language : reading.cfg.ucLangId;
    if (language >= Language::kCount) {
        finishBox(false, OutcomeCause::Kind::Link, tr("The call box reports no known language."));
        return;
    }
    m_language = quint8(language);
    CallboxCfg settings = m_profile.settings;
    CallboxRecord::setName(settings, m_name);
    m_record = CallboxRecord::forDeploy(settings, m_language);
    emit boxStarted(m_line.serial, m_name);
    qInfo().noquote() << "station: provisioning" << m_line.serial << "as" << m_name;

    m_step = Step::Messages;
    m_messageKind = 0;
    nextStep();
}

void ProvisioningStation::nextStep()
{
    switch (m_step) {
    case Step::Read:
        return;
    case Step::Messages:
        while (m_messageKind < MessageKind::kCount && m_converted[m_messageKind].isEmpty())
            ++m_messageKind;
        if (m_messageKind < MessageKind::kCount) {
            const int kind = m_messageKind++;
            m_session->uploadMessage(m_port, m_converted[kind], m_language, MessageKind::kAll[kind]);
            return;
        }
        if (!m_line.steps.contains(QLatin1String("messages")) && m_profile.hasMessages())
            m_line.steps.append(QStringLiteral("messages"));
        m_step = Step::Settings;
        m_session->deploy(m_port, m_record);
        return;
    case Step::Settings:
        m_line.steps.append(QStringLiteral("settings"));
        m_step = Step::Software;
        if (m_profile.imagePath.isEmpty()) {
            m_step = Step::End;
            nextStep();
            return;
        }
        if (!m_profile.softwareVersion.isEmpty() && m_line.software == m_profile.softwareVersion) {
            m_line.steps.append(QStringLiteral("software-skipped"));
            m_step = Step::End;
            nextStep();
            return;
        }
        // Last: the update ends with the call box starting again.
        m_session->updateSoftware(m_port, m_profile.imagePath);
        return;
    case Step::Software:
        m_line.steps.append(QStringLiteral("software"));
        m_step = Step::End;
        nextStep();
        return;
    case Step::End:
        finishBox(true, OutcomeCause::Kind::None, QString());
        return;
    }
}

void ProvisioningStation::finishBox(bool ok, OutcomeCause::Kind cause, const QString &message)
{
    m_line.time = QDateTime::currentDateTime();
    m_line.ok = ok;
    m_line.cause = ok ? QString() : QString(OutcomeCause::name(cause));
    m_line.seconds = double(m_clock.elapsed()) / 1000.0;
    m_lastOkSerial = ok ? m_line.serial : QString();
    if (ok) {
        ++m_okCount;
        m_failed.remove(m_line.serial);
        if (m_newPatternName)
            ++m_counter;
    } else if (!m_line.serial.isEmpty()) {
        m_failed.insert(m_line.serial);
    }
    QString error;
    if (!m_report->append(m_line, &error)) {
        qCritical().noquote() << "station: report not written:" << error;
        emit problem(tr("The report %1 could not be written: %2").arg(m_report->path(), error));
    }
    qInfo().noquote() << "station:" << (ok ? "ok" : "failed") << m_line.serial << m_line.name << m_line.cause;
    ++m_boxes;
    const bool lastBox = m_count > 0 && m_boxes >= m_count;
    const bool gone = cause == OutcomeCause::Kind::DeviceRemoved;
    setState(ok ? State::Done : State::Failed);
    emit boxFinished(m_line, message);
    if (lastBox) {
        m_watcher->stop();
        m_reportLock.reset();
        setState(State::Idle);
        emit finished();
        return;
    }
    if (gone) {
        setState(State::Waiting);
        m_watcher->waitForArrival();
        return;
    }
    m_watcher->waitForRemoval();
}

// ---- Lanes: this station has one lane, the box in hand. ----

void ProvisioningStation::tellLane()
{
    emit laneChanged(lanes().constFirst());
}

void ProvisioningStation::followLane()
{
    qRegisterMetaType<StationLane>();
    m_lane.lane = 1;
    connect(this, &ProvisioningStation::stateChanged, this, [this](State state) {
        switch (state) {
        case State::Idle:
            if (m_lane.state == StationLane::State::Provisioning)
                m_lane.state = StationLane::State::Cancelled;
            break;
        case State::Waiting:
            if (!m_runClock.isValid()) {
                m_runClock.start();
                emit countsChanged();
            }
            m_lane = StationLane();
            m_lane.lane = 1;
            break;
        case State::Provisioning:
            m_lane = StationLane();
            m_lane.lane = 1;
            m_lane.state = StationLane::State::Provisioning;
            m_lane.step = QStringLiteral("read");
            m_stepStartMs = 0;
            break;
        case State::Done:
            m_lane.state = StationLane::State::Done;
            m_lane.step.clear();
            break;
        case State::Failed:
            m_lane.state = StationLane::State::Failed;
            break;
        case State::Ignored:
            m_lane.state = StationLane::State::Ignored;
            m_lane.step.clear();
            break;
        }
        tellLane();
    });
    connect(this, &ProvisioningStation::boxStarted, this, [this](const QString &, const QString &) {
        // Read and backed up: the messages come next, else the settings.
        m_lane.step = m_profile.hasMessages() ? QStringLiteral("messages") : QStringLiteral("settings");
        m_stepStartMs = m_clock.elapsed();
        tellLane();
    });
    connect(this, &ProvisioningStation::progress, this, [this](const QString &step, int percent) {
        const qint64 now = m_clock.elapsed();
        if (step != m_lane.step) {
            m_lane.step = step;
            m_stepStartMs = now;
        } else if (percent == m_lane.percent) {
            return;
        }
        m_lane.percent = percent;
        // At the pace so far of this step.
        const qint64 spent = now - m_stepStartMs;
        m_lane.secondsLeft = percent > 0 && spent > 0 ? int(spent * (100 - percent) / percent / 1000) : -1;
        tellLane();
    });
    connect(this, &ProvisioningStation::boxFinished, this, [this](const ProvisionReport::Line &line, const QString &message) {
        m_lane.line = line;
        m_lane.message = message;
        m_lane.state = line.ok ? StationLane::State::Done : StationLane::State::Failed;
        m_lane.step = line.ok ? QString() : m_lane.step;
        m_lane.secondsLeft = -1;
        tellLane();
        emit countsChanged();
    });
    connect(this, &ProvisioningStation::finished, this, [this] { m_runClock.invalidate(); });
}

QList<StationLane> ProvisioningStation::lanes() const
{
    StationLane lane = m_lane;
    lane.position = m_port;
    if (lane.state != StationLane::State::Waiting) {
        lane.port = m_port;
        lane.serial = m_line.serial;
        lane.name = m_name;
        lane.boxMs = lane.state == StationLane::State::Provisioning ? m_clock.elapsed() : qint64(m_line.seconds * 1000);
    }
    return {lane};
}

double ProvisioningStation::boxesPerHour() const
{
    if (m_okCount == 0 || !m_runClock.isValid())
        return 0.0;
    return m_okCount * 3600000.0 / double(qMax<qint64>(1, m_runClock.elapsed()));
}

QString ProvisioningStation::boxInHandText() const
{
    if (!boxInHand())
        return QString();
    const QString box = m_name.isEmpty() ? m_line.serial : QStringLiteral("%1 (%2)").arg(m_name, m_line.serial);
    return QStringLiteral("%1, step %2").arg(box.isEmpty() ? m_port : box, m_lane.step);
}

// ---- end of lanes ----
