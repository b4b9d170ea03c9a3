/*
 * Takes one call box through its steps as a chain of callbacks: start() asks the session for a
 * read, its result reaches onFinished() and onRead(), and nextStep() then starts one transfer at a
 * time until the box is finished. m_step is where the chain stands, while m_view is what the rest
 * of the program sees. Results and progress count only while the view's state is Provisioning, so
 * leaving that state is what shuts out late signals. Each step is put in the record before the
 * next begins, and a refused write halts the chain where it is.
 */
#include "engine/lanerunner.h"

#include "config/callboxrecord.h"
#include "config/filesafename.h"
#include "config/languageandkind.h"
#include "config/settingsfile.h"
#include "engine/failuresentence.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

// End has no text of its own: it leaves the switch and gives a null string.
QString LaneRunner::stepName(Step step)
{
    switch (step) {
    case Step::Read:
        return QStringLiteral("read");
    case Step::Backup:
        return QStringLiteral("backup");
    case Step::Messages:
        return QStringLiteral("messages");
    case Step::Settings:
        return QStringLiteral("settings");
    case Step::Software:
        return QStringLiteral("software");
    case Step::SoftwareSkipped:
        return QStringLiteral("software-skipped");
    case Step::End:
        break;
    }
    return QString();
}

// The session gets no parent, so the destructor has to delete it. `run` is kept as a reference and
// has to outlive the lane.
LaneRunner::LaneRunner(int lane, const QString &position, PortDiscovery discovery, TimeLimits limits,
                       const LaneRun &run, QObject *parent)
    : QObject(parent), m_run(run), m_session(new CallboxSession(std::move(discovery), limits))
{
    m_view.lane = lane;
    m_view.position = position;
    connect(m_session, &CallboxSession::progress, this, &LaneRunner::onProgress);
    connect(m_session, &CallboxSession::finished, this, &LaneRunner::onFinished);
}

LaneRunner::~LaneRunner()
{
    // Deleted here, in the body, while the members that the connected slots use still exist.
    delete m_session;
}

StationLane LaneRunner::view() const
{
    StationLane view = m_view;
    if (inHand())
        view.boxMs = m_clock.elapsed();
    return view;
}

void LaneRunner::setChanged()
{
    // Only a box in hand has its time moved on; once a box is settled its boxMs stays at the final
    // value.
    if (inHand())
        m_view.boxMs = m_clock.elapsed();
    Q_EMIT changed();
}

// The lane with no box in it: only its number and position kept.
void LaneRunner::empty()
{
    StationLane empty;
    empty.lane = m_view.lane;
    empty.position = m_view.position;
    m_view = empty;
    m_nameBefore.clear();
}

// During provisioning nothing in the view changes here: the session's result comes back through
// onFinished(), which settles the box. In the other states no transfer is waited for, so the view
// is changed at once.
void LaneRunner::portGone()
{
    switch (m_view.state) {
    case StationLane::State::Provisioning:
        // An unplug during the box ends its transfer as "device removed".
        m_session->deviceRemoved();
        return;
    case StationLane::State::Done:
    case StationLane::State::Failed:
    case StationLane::State::Cancelled:
        // The box's result stays in view until the next box arrives.
        m_view.state = StationLane::State::Waiting;
        m_view.port.clear();
        setChanged();
        return;
    case StationLane::State::Ignored:
        empty();
        setChanged();
        return;
    case StationLane::State::Idle:
    case StationLane::State::Waiting:
        return;
    }
}

// Begins a new box. m_lastOkSerial is left alone on purpose of onRead(), which compares the serial
// read with it; the message counters are set there too, once the box is accepted.
void LaneRunner::start(const QString &port)
{
    // First, because it resets the whole view but lane and position, and would wipe a port or
    // state set before it.
    empty();
    m_view.port = port;
    m_view.state = StationLane::State::Provisioning;
    m_view.step = stepName(Step::Read);
    m_view.line.lane = m_view.lane;
    m_clock.start();
    m_stepClock.start();
    m_estimate.reset();
    m_step = Step::Read;
    m_settingsWritten = false;
    m_settingsSent = false;
    m_attempt = -1;
    setChanged();
    // The port has just appeared: it may still be refused or probed for a
    // while, and a probe's leftover bytes are no reply of the box.
    m_session->portAppeared(port, 0, true);
    m_session->read(port);
}

// Settles the box without emitting changed() or ended(), so the caller has to pass the news on. It
// doesn't check that a box is in hand.
void LaneRunner::cancel(const QString &message)
{
    // Its result finds the lane no longer provisioning and is dropped.
    m_view.state = StationLane::State::Cancelled;
    if (m_session->isRunning())
        m_session->cancel(QStringLiteral("station stopped"));
    settle(false, true, OutcomeCause::Kind::Interrupted, message);
}

// Percent starts at 0 and secondsLeft at -1, which stands for no estimate yet.
void LaneRunner::beginStep(Step step)
{
    const QString name = stepName(step);
    // The step clock and the estimate must run on over all messages, since the percent in the view
    // covers the whole step and not one upload.
    if (m_view.step == name)
        return; // the next message of the messages step
    m_view.step = name;
    m_view.percent = 0;
    m_view.secondsLeft = -1;
    m_stepClock.start();
    m_estimate.reset();
    setChanged();
}

// Works out the step from the kind of transfer. The signal carries the transfer's own percent, the
// view the share of the whole step; the two differ only for messages.
void LaneRunner::onProgress(Action::Kind kind, int percent)
{
    if (!inHand())
        return;
    Step step = Step::Read;
    int lanePercent = percent;
    switch (kind) {
    case Action::Kind::ReadCfg:
        break;
    case Action::Kind::UploadAudio:
        step = Step::Messages;
        // With 3 messages, 1 done and the second at 50 percent, this gives (100 + 50) / 3 = 50.
        // qMax keeps the division from being by zero.
        lanePercent = (m_messagesDone * 100 + percent) / qMax(1, m_messagesAll);
        break;
    case Action::Kind::DeployCfg:
        // Told as the settings frame goes: from here the name is the box's.
        m_settingsSent = true;
        step = Step::Settings;
        break;
    case Action::Kind::UpdateSoftware:
        step = Step::Software;
        break;
    }
    const QString name = stepName(step);
    Q_EMIT progress(name, percent);
    if (name != m_view.step) {
        m_view.step = name;
        m_view.percent = -1; // told below
        m_stepClock.start();
        m_estimate.reset();
    }
    m_estimate.addProgress(lanePercent, m_stepClock.elapsed());
    const qint64 left = m_estimate.remainingMs(m_stepClock.elapsed());
    // Rounded up to whole seconds: 1000 ms shows as 1 and 1001 ms as 2, so 0 appears only when
    // nothing is left. A negative estimate becomes -1.
    const int secondsLeft = left < 0 ? -1 : int((left + 999) / 1000);
    // Progress that alters neither number shown raises no changed().
    if (lanePercent == m_view.percent && secondsLeft == m_view.secondsLeft)
        return;
    m_view.percent = lanePercent;
    m_view.secondsLeft = secondsLeft;
    setChanged();
}

// The one place where a transfer's result moves the box on: a read goes to onRead(), any other
// success to nextStep(), and a failure or an unplug ends the box with its cause.
void LaneRunner::onFinished(Action::Kind kind, const TransferOutcome &outcome, const CfgPayload &reading)
{
    if (!inHand())
        return; // stopped meanwhile
    using Status = TransferOutcome::Status;
    switch (outcome.status) {
    case Status::Succeeded:
        if (kind == Action::Kind::ReadCfg) {
            onRead(reading);
            return;
        }
        if (kind == Action::Kind::DeployCfg)
            m_settingsWritten = true;
        if (kind == Action::Kind::UploadAudio)
            ++m_messagesDone;
        nextStep();
        return;
    case Status::Cancelled:
        return;
    case Status::DeviceRemoved:
    case Status::Failed:
        break;
    }
    finish(false, OutcomeCause::of(outcome), FailureSentence::of(kind, outcome));
}

// Decides whether the box is taken at all, then prepares it. The three early exits for a box not
// taken come before beginBox(), so they leave m_attempt at -1 and write no backup.
void LaneRunner::onRead(const CfgPayload &reading)
{
    ProvisionReport::Line &line = m_view.line;
    line.serial = reading.serialText();
    line.software = reading.versionText();
    m_view.serial = line.serial;
    Q_EMIT arrived(line.serial);
    Q_EMIT progress(stepName(Step::Read), 100);
    // The box just provisioned, back after the restart its update ends
    // with: still the same box on the table, not the next one.
    if (!m_lastOkSerial.isEmpty() && line.serial == m_lastOkSerial) {
        qInfo().noquote() << "station: the same call box again, waiting for it to go:" << line.serial;
        // Set directly and not through finish(), so ended() isn't emitted a second time for this
        // box. m_lastOkSerial stays as it is, and the box is passed over again until some box is
        // settled in this lane.
        m_view.state = StationLane::State::Done;
        m_view.step.clear();
        m_view.name = m_run.names().boundName(line.serial);
        setChanged();
        return;
    }
    // One box, one lane: a serial another lane holds now is refused here.
    const int other = m_run.laneHolding(line.serial, this);
    if (other > 0) {
        finish(false, OutcomeCause::Kind::SameSerial,
               QCoreApplication::translate("ProvisioningStation", "The call box %1 is in lane %2 already.")
                   .arg(line.serial)
                   .arg(other));
        return;
    }
    if (!m_run.takesBox(line.serial)) {
        qInfo().noquote() << "station: not retried, did not fail in this run:" << line.serial;
        m_view.state = StationLane::State::Ignored;
        m_view.step.clear();
        setChanged();
        return;
    }
    // The box has its attempt before anything is written to it.
    if (!recorded([this](StationRecord &record, QString *error) {
            m_attempt = record.beginBox(m_view.line, m_view.position, error);
            // A negative attempt counts as a refused write; later steps need a valid one to be
            // recorded under.
            return m_attempt >= 0;
        }))
        return;
    beginStep(Step::Backup);
    // On false, backUp() or recorded() has already reported why, so there is nothing to add here.
    if (!backUp(reading))
        return;
    Q_EMIT progress(stepName(Step::Backup), 100);

    // Its name: the one it got before, else from the list or the settings
    // file; from a pattern it is taken as the settings step begins.
    QString problem;
    // An empty name without a problem is allowed: takeName() gets the final one from the record.
    const QString name = m_run.names().forBox(line.serial, &problem);
    if (!problem.isEmpty()) {
        finish(false, OutcomeCause::Kind::File, problem);
        return;
    }
    m_view.name = name;
    m_nameBefore = name;

    const StationProfile &profile = m_run.profile();
    // A negative language in the profile means the box keeps its own: with -1 in the profile and 2
    // read from the box, 2 is used. The result is checked before it is narrowed to quint8.
    const int language = profile.language >= 0 ? profile.language : reading.cfg.ucLangId;
    if (language >= Language::kCount) {
        finish(false, OutcomeCause::Kind::Link,
               QCoreApplication::translate("ProvisioningStation", "The call box reports no known language."));
        return;
    }
    m_language = quint8(language);
    setChanged();
    Q_EMIT boxStarted(line.serial, name);
    qInfo().noquote() << "station: lane" << m_view.lane << "provisioning" << line.serial << name;

    m_step = Step::Messages;
    m_messageKind = 0;
    m_messagesDone = 0;
    const QString *converted = m_run.convertedMessages();
    // Counts only the kinds that have a file, as this is the divisor for the progress. With none,
    // nextStep() passes straight on to the settings.
    m_messagesAll = int(std::count_if(converted, converted + MessageKind::kCount,
                                      [](const QString &path) { return !path.isEmpty(); }));
    nextStep();
}

// What the box held, before anything changes it.
bool LaneRunner::backUp(const CfgPayload &reading)
{
    const StationProfile &profile = m_run.profile();
    ProvisionReport::Line &line = m_view.line;
    const QString backup =
        QDir(profile.backupsPath)
            .filePath(QStringLiteral("%1-%2.json")
                          .arg(FileSafeName::of(line.serial, QStringLiteral("unknown")),
                               QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    QString error;
    // The same bytes go to the file and to the record.
    const QByteArray settings = SettingsFile::write(reading.cfg);
    if (!QDir().mkpath(profile.backupsPath) || !AtomicWrite::save(backup, settings, &error, m_run.fileWriter())) {
        finish(false, OutcomeCause::Kind::File,
               QCoreApplication::translate("ProvisioningStation", "The backup %1 could not be written: %2")
                   .arg(backup, error));
        return false;
    }
    line.steps.append(stepName(Step::Backup));
    return recorded([&](StationRecord &record, QString *error) {
        // stepDone() runs only if backupKept() succeeded, so the record can't name the step as
        // done without its backup.
        return record.backupKept(m_attempt, QFileInfo(backup).fileName(), settings, error)
               && record.stepDone(m_attempt, stepName(Step::Backup), error);
    });
}

// On false the box is not settled: the lane stays in Provisioning with no new transfer started,
// and cancel() can still settle it. An empty error means the station has stopped already, so
// recordFailed() isn't emitted again.
bool LaneRunner::recorded(const std::function<bool(StationRecord &, QString *)> &write)
{
    QString error;
    if (m_run.record(write, &error))
        return true;
    qCritical().noquote() << "station: lane" << m_view.lane << "stopped, the record did not take its step:" << error;
    if (!error.isEmpty())
        Q_EMIT recordFailed(error);
    return false;
}

// A step ended: the record has it before the next one begins.
bool LaneRunner::recordStep(Step step)
{
    m_view.line.steps.append(stepName(step));
    return recorded(
        [this, step](StationRecord &record, QString *error) { return record.stepDone(m_attempt, stepName(step), error); });
}

// The box's name is bound to it in the record before its settings go.
bool LaneRunner::takeName()
{
    StationRecord::TakenName taken;
    if (!recorded([&](StationRecord &record, QString *error) {
            taken = record.takeName(m_attempt, m_view.name);
            *error = taken.error;
            return taken.error.isEmpty();
        }))
        return false;
    // Not an error of the record, so the write above counts as taken and it is the box that fails.
    if (taken.takenByOther) {
        finish(false, OutcomeCause::Kind::NameTaken, FailureSentence::translated(FailureSentence::kNameTaken));
        return false;
    }
    // The check is on the name the record gave, which can differ from the one in the view. If it
    // fails, no settings have gone out, and settle() leaves the name off the line.
    const QString nameIssue = StationProfile::nameProblem(taken.name);
    if (!nameIssue.isEmpty()) {
        finish(false, OutcomeCause::Kind::File, nameIssue);
        return false;
    }
    if (taken.name != m_view.name) {
        m_view.name = taken.name;
        setChanged();
    }
    return true;
}

// Called once the box is accepted and again after each successful transfer. On entry m_step is the
// step whose transfer has just ended, so the settings and software cases first record that step
// and then choose what follows.
void LaneRunner::nextStep()
{
    const StationProfile &profile = m_run.profile();
    const QString *converted = m_run.convertedMessages();
    ProvisionReport::Line &line = m_view.line;
    switch (m_step) {
    case Step::Read:
    case Step::Backup:
    case Step::SoftwareSkipped:
        return;
    case Step::Messages:
        // With a file for kind 1 but none for kind 0, the first call skips 0, sends 1 and leaves
        // m_messageKind at 2 for the next call.
        while (m_messageKind < MessageKind::kCount && converted[m_messageKind].isEmpty())
            ++m_messageKind;
        if (m_messageKind < MessageKind::kCount) {
            const int kind = m_messageKind++;
            beginStep(Step::Messages);
            m_session->uploadMessage(m_view.port, converted[kind], m_language, MessageKind::kAll[kind]);
            return;
        }
        // Reached when no kind is left. A profile without messages gets no such step in its line
        // or record.
        if (!line.steps.contains(stepName(Step::Messages)) && profile.hasMessages() && !recordStep(Step::Messages))
            return;
        m_step = Step::Settings;
        if (!takeName())
            return;
        {
            // A copy, because the profile is shared by all lanes and the name belongs to this box
            // alone.
            CallboxCfg settings = profile.settings;
            CallboxRecord::setName(settings, m_view.name);
            beginStep(Step::Settings);
            m_session->deploy(m_view.port, CallboxRecord::forDeploy(settings, m_language));
        }
        return;
    case Step::Settings:
        if (!recordStep(Step::Settings))
            return;
        m_step = Step::Software;
        // Without an image the box is done after its settings; the nested call runs the End case.
        if (profile.imagePath.isEmpty()) {
            m_step = Step::End;
            nextStep();
            return;
        }
        // line.software is the version read at the start. If it equals the profile's, the update
        // is left out and recorded as skipped; a profile with no version given is always updated.
        if (!profile.softwareVersion.isEmpty() && line.software == profile.softwareVersion) {
            if (!recordStep(Step::SoftwareSkipped))
                return;
            m_step = Step::End;
            nextStep();
            return;
        }
        // Last: the update ends with the call box starting again.
        beginStep(Step::Software);
        m_session->updateSoftware(m_view.port, profile.imagePath);
        return;
    case Step::Software:
        if (!recordStep(Step::Software))
            return;
        m_step = Step::End;
        nextStep();
        return;
    case Step::End:
        finish(true, OutcomeCause::Kind::None, QString());
        return;
    }
}

// Closes the report line and the view together but emits nothing, so finish() and cancel() can
// each decide what to tell.
void LaneRunner::settle(bool ok, bool cancelled, OutcomeCause::Kind cause, const QString &message)
{
    ProvisionReport::Line &line = m_view.line;
    line.time = QDateTime::currentDateTime();
    line.ok = ok;
    line.cancelled = cancelled;
    line.cause = ok ? QString() : QString(OutcomeCause::name(cause));
    line.seconds = double(m_clock.elapsed()) / 1000.0;
    line.lane = m_view.lane;
    // A name whose settings frame never went is not the box's: one taken
    // for it in this attempt goes back, and the tile shows what it had.
    line.name = m_settingsWritten || m_settingsSent ? m_view.name : QString();
    // If the name was dropped, the view goes back to the one held before this attempt, which may
    // be empty.
    m_view.name = line.name.isEmpty() ? m_nameBefore : line.name;
    m_view.boxMs = m_clock.elapsed();
    m_view.step.clear();
    m_view.percent = 0;
    m_view.secondsLeft = -1;
    m_view.message = message;
    m_view.state = ok ? StationLane::State::Done
                      : (cancelled ? StationLane::State::Cancelled : StationLane::State::Failed);
    // Kept apart from state, which portGone() turns to Waiting; the result remains until the next
    // start() clears the view.
    m_view.result = m_view.state;
    // Cleared on failure or cancel, so the same box is provisioned again when it returns.
    m_lastOkSerial = ok ? line.serial : QString();
}

void LaneRunner::finish(bool ok, OutcomeCause::Kind cause, const QString &message)
{
    // Settled before the signal, so whoever handles ended() finds the final line and a lane no
    // longer in hand.
    settle(ok, false, cause, message);
    Q_EMIT ended(message);
}
