/*
 * Runs one command-line command from parsed options to an exit code, which the finished() signal
 * hands over from the event loop. start() picks the work by the command's name: listing ports and
 * comparing two files end there, while the rest go through the call box session or the
 * provisioning station and end later in their signals. Commands that need the box's present
 * settings or language read it first, and onRead() then looks at the command again to end the run
 * or begin a second transfer. What the second step needs, such as the chosen port, the loaded
 * settings and the converted message, is kept in members between the two. Failures go through
 * fail(), which reports the cause and turns it into the exit code.
 */
#include "cli/clicommand.h"

#include "config/atomicwrite.h"
#include "config/callboxrecord.h"
#include "config/languageandkind.h"
#include "config/filekind.h"
#include "config/messageaudio.h"
#include "config/settingsfile.h"
#include "engine/failuresentence.h"
#include "engine/outcomecause.h"
#include "engine/profilesummary.h"
#include "jobs/transferjobs.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

namespace {
const QString kNoCallBox = QString::fromLatin1(FailureSentence::kNoCallBox);
const QString kSameOnCallBox = QString::fromLatin1(FailureSentence::kAlreadyHeld);
} // namespace

// The session is built from m_discovery, and C++ initialises members in the order the class
// declares them, so m_discovery has to be declared before m_session. The session is a child of
// this object and is deleted with it.
CliCommand::CliCommand(const CliOptions &options, PortLister ports, QObject *parent)
    : QObject(parent), m_options(options), m_reporter(options.json), m_discovery(std::move(ports)),
      m_session(new CallboxSession(m_discovery, TimeLimits(), this))
{
    connect(m_session, &CallboxSession::progress, this, &CliCommand::onProgress);
    connect(m_session, &CallboxSession::finished, this, &CliCommand::onFinished);
}

// Deleting m_work also removes its temporary folder and the converted message in it, so this
// object has to outlive an upload.
CliCommand::~CliCommand() = default;

QString CliCommand::actionName(Kind kind)
{
    return Action::name(kind);
}

// The first result wins: m_done is set at once, before the queued signal goes out, so a later call
// in the same run can't change the exit code. With this object as the timer's context, no signal
// comes if it is destroyed first.
void CliCommand::finish(ExitCode exitCode)
{
    if (m_done)
        return;
    m_done = true;
    // Told from the event loop, so that the caller's own work ends first.
    QTimer::singleShot(0, this, [this, exitCode] { Q_EMIT finished(int(exitCode)); });
}

// The message is reported before finish() looks at m_done, so a second failure would still be
// told, though the exit code stays that of the first. It does not leave the caller's function:
// callers return right after it.
void CliCommand::fail(const QString &action, OutcomeCause::Kind cause, const QString &message)
{
    m_reporter.failed(action, OutcomeCause::name(cause), message);
    finish(OutcomeCause::exitCode(cause));
}

// Asks whatever is running to stop and lets its own end signal finish the run, so that the
// cancelled work is still reported. Only when neither the station nor the session runs does it
// finish the run itself.
void CliCommand::interrupt(const QString &reason)
{
    if (m_done)
        return;
    if (m_station && m_station->isRunning()) {
        // Set before stop(), so that the station's finished() handler sees it even if the signal
        // comes before stop() returns.
        m_interrupted = true;
        m_station->stop();
        return; // its finished() ends the run
    }
    if (m_session->isRunning()) {
        // The session reports the transfer as cancelled, which ends the run.
        m_session->cancel(reason);
        return;
    }
    finish(ExitCode::Interrupted);
}

// Receives the end of each session transfer. A deploy passes here twice: first as ReadCfg, which
// onRead() answers by starting the deploy, then as DeployCfg, which ends the run. A failure of
// either one ends the run with the exit code of its cause.
void CliCommand::onFinished(Kind kind, const TransferOutcome &outcome, const CfgPayload &reading)
{
    if (!outcome.ok()) {
        const OutcomeCause::Told told = OutcomeCause::told(kind, outcome);
        // Cancelling is looked at first, since it is reported as an event of its own and not as a
        // failure with a sentence.
        if (outcome.status == TransferOutcome::Status::Cancelled)
            m_reporter.cancelled(actionName(kind));
        else if (told.cause == OutcomeCause::Kind::DeviceRemoved)
            // Without a Home page to go back to, the sentence says what to do.
            m_reporter.failed(actionName(kind), told.causeName,
                              FailureSentence::of(kind, outcome) + QLatin1Char(' ')
                                  + QString::fromLatin1(FailureSentence::kConnectAgain));
        else
            m_reporter.failed(actionName(kind), told.causeName, FailureSentence::of(kind, outcome));
        finish(told.exitCode);
        return;
    }
    switch (kind) {
    // Returns instead of breaking out: onRead() may have just started a second transfer, and
    // finish() below would end the run with Success before that transfer was done.
    case Kind::ReadCfg:
        onRead(reading);
        return;
    case Kind::DeployCfg:
        // These changes were worked out in deployOnto() before the record was sent; by now the
        // call box no longer holds the old values to compare with.
        m_reporter.done(actionName(kind), {{QStringLiteral("changes"), changesJson(m_changes)}});
        m_reporter.say(QStringLiteral("Settings deployed to the call box."));
        break;
    case Kind::UpdateSoftware:
        m_reporter.done(actionName(kind));
        m_reporter.say(QStringLiteral("Software updated; the call box restarts."));
        break;
    case Kind::UploadAudio:
        m_reporter.done(actionName(kind));
        m_reporter.say(QStringLiteral("Message uploaded to the call box."));
        break;
    }
    finish(ExitCode::Success);
}

// On false the failure is already reported and the run is ending, so the caller has only to
// return.
bool CliCommand::inputReadable(const QString &action, const QString &path)
{
    const QString problem = FileKind::inputProblem(path);
    if (problem.isEmpty())
        return true;
    fail(action, OutcomeCause::Kind::File, problem);
    return false;
}

// An empty result means that nothing stands in the way, which includes the cases where no file is
// to be written: no --out, or --out naming standard output.
QString CliCommand::outProblem() const
{
    if (m_options.out.isEmpty() || outToStandardOutput())
        return QString();
    QString problem;
    if (!AtomicWrite::mayReplace(m_options.out, &problem))
        return problem;
    // The folder tested is that of writtenPath(), not of the path as typed. absolutePath()
    // resolves a relative path against the current directory, so a bare file name is checked
    // against that directory.
    const QFileInfo folder(QFileInfo(FileKind::writtenPath(m_options.out)).absolutePath());
    if (!folder.isDir())
        return QStringLiteral("The folder %1 does not exist.").arg(folder.filePath());
    if (!folder.isWritable())
        return QStringLiteral("The folder %1 can't be written to.").arg(folder.filePath());
    return QString();
}

// Sets m_port, which the transfers use from here on; the second transfer of a deploy or an upload
// goes to the same port as the read before it. On false the failure is already reported.
bool CliCommand::choosePort(const QString &action)
{
    m_port = m_options.port.isEmpty() ? m_session->discovery().callBoxPort() : m_options.port;
    if (m_port.isEmpty()) {
        fail(action, OutcomeCause::Kind::NoDevice, kNoCallBox);
        return false;
    }
    // A call box found by its identifiers may have just been plugged in, and
    // be refused or probed for a while; a port named by the user is not waited for.
    if (m_options.port.isEmpty()) {
        // The age of the port in milliseconds: with 300 the session is told that the port appeared
        // 300 ms ago. A negative value gives no age, and the session is then told nothing.
        const qint64 ago = PortDiscovery::msSinceAppeared(m_port);
        if (ago >= 0)
            m_session->portAppeared(m_port, ago);
    }
    return true;
}

// Checks files before it looks for a port, so a bad input is refused without a call box being
// touched. The branches take args.at(0) and args.at(1) without looking at the size, so the number
// of arguments has to fit the command before this is called.
void CliCommand::start()
{
    const QString &command = m_options.command;
    if (command == QLatin1String("ports")) {
        listPorts();
        return;
    }
    if (command == QLatin1String("read")) {
        // Checked before the call box is read: a read that can't be kept is not started.
        const QString problem = outProblem();
        if (!problem.isEmpty()) {
            fail(QStringLiteral("read"), OutcomeCause::Kind::File,
                 QStringLiteral("The settings file could not be saved. %1").arg(problem));
            return;
        }
        startRead();
        return;
    }
    // Two files are compared without a call box. This has to stand before the next branch, which
    // also takes "diff" and would compare the first file with a call box, passing over the second.
    if (command == QLatin1String("diff") && m_options.args.size() == 2) {
        diffFiles();
        return;
    }
    if (command == QLatin1String("deploy") || command == QLatin1String("diff")) {
        if (!inputReadable(command, m_options.args.at(0)))
            return;
        const SettingsFile::Result file = SettingsFile::load(m_options.args.at(0));
        if (!file.ok()) {
            fail(command, OutcomeCause::Kind::File,
                 QStringLiteral("This file is not a valid call box settings file. %1").arg(file.problem));
            return;
        }
        // As on the configure page: nothing is deployed without a name.
        const QString unnamed = SettingsFile::deployProblem(file.cfg);
        if (!unnamed.isEmpty()) {
            fail(QStringLiteral("deploy"), OutcomeCause::Kind::File,
                 QStringLiteral("This file is not a valid call box settings file. %1").arg(unnamed));
            return;
        }
        // Kept in a member because the read ends after start() has returned; deployRecord() takes
        // the settings from here once the reading is in.
        m_settings = file.cfg;
        startRead();
        return;
    }
    if (command == QLatin1String("update")) {
        const QString image = m_options.args.at(0);
        if (!inputReadable(QStringLiteral("update"), image))
            return;
        // The image is checked before a port is chosen, so an unusable one is reported as such
        // even when no call box is connected.
        const TransferOutcome check = checkSoftwareImage(image);
        if (!check.ok()) {
            const OutcomeCause::Told told = OutcomeCause::told(Kind::UpdateSoftware, check);
            fail(actionName(Kind::UpdateSoftware), told.cause, QString::fromLatin1(told.sentence));
            return;
        }
        if (!choosePort(QStringLiteral("update")))
            return;
        m_reporter.start(QStringLiteral("update"), m_port);
        m_session->updateSoftware(m_port, image);
        return;
    }
    if (command == QLatin1String("upload")) {
        // Converted before the port opens: audio that won't do sends nothing.
        if (!inputReadable(QStringLiteral("upload"), m_options.args.at(1)))
            return;
        // A member and not a local: the upload runs after start() returns, and a local folder
        // would be deleted, with the converted message, before the session had sent it.
        m_work = std::make_unique<QTemporaryDir>();
        m_wavPath = m_work->filePath(QStringLiteral("message.wav"));
        // A temporary folder that could not be made skips the conversion and is reported as
        // Unreadable, the same as audio that can't be read.
        const MessageAudio::Problem problem =
            m_work->isValid() ? MessageAudio::convert(m_options.args.at(1), m_wavPath) : MessageAudio::Problem::Unreadable;
        if (problem != MessageAudio::Problem::None) {
            fail(QStringLiteral("upload"), OutcomeCause::Kind::File,
                 QString::fromLatin1(MessageAudio::problemText(problem)));
            return;
        }
        // Zero is a language too; only a negative number means that none was given. With a
        // language given the call box is not read first.
        if (m_options.language >= 0) {
            if (choosePort(QStringLiteral("upload")))
                uploadInto(quint8(m_options.language));
            return;
        }
        startRead(); // the slot follows the call box's own language
        return;
    }
    if (command == QLatin1String("provision")) {
        provision();
        return;
    }
    fail(m_options.command, OutcomeCause::Kind::Usage, QStringLiteral("unknown command \"%1\"").arg(command));
}

// Loads the profile, then either describes it (a dry run) or starts the station and returns; the
// run goes on in the station's signals, and its finished() handler chooses the exit code.
void CliCommand::provision()
{
    const QString action = QStringLiteral("provision");
    if (!inputReadable(action, m_options.args.at(0)))
        return;
    const StationProfile::Result profile = StationProfile::load(m_options.args.at(0));
    if (!profile.ok()) {
        fail(action, OutcomeCause::Kind::File, QStringLiteral("The profile can't be used: %1").arg(profile.problem));
        return;
    }
    if (m_options.dryRun) {
        describeProfile(profile.profile);
        return;
    }
    // Made only here, so for other commands and for a dry run m_station stays unset, which
    // interrupt() tests. The signals are connected before start(), so that none sent during the
    // start is missed.
    m_station = new ProvisioningStation(m_discovery, TimeLimits(), this);
    m_station->setLanes(m_options.lanes);
    connect(m_station, &ProvisioningStation::stateChanged, this, [this](ProvisioningStation::State state) {
        // There is no default case, so a compiler that checks switches over enums can point out a
        // state added later.
        switch (state) {
        case ProvisioningStation::State::Waiting:
            m_reporter.event({{QStringLiteral("event"), QStringLiteral("waiting")}});
            if (!m_reporter.redraws()) // the lane lines say it on a terminal
                m_reporter.say(QStringLiteral("Connect the next call box."), true);
            return;
        case ProvisioningStation::State::Idle:
        case ProvisioningStation::State::Provisioning:
        case ProvisioningStation::State::Done:
        case ProvisioningStation::State::Failed:
        case ProvisioningStation::State::Ignored:
            return;
        }
    });
    connect(m_station, &ProvisioningStation::laneChanged, this, &CliCommand::onLaneChanged);
    connect(m_station, &ProvisioningStation::boxStarted, this, [this](int lane, const QString &serial, const QString &name) {
        if (!m_reporter.redraws())
            m_reporter.say(QStringLiteral("lane %1: provisioning %2…").arg(lane).arg(name.isEmpty() ? serial : QStringLiteral("%1 (%2)").arg(name, serial)), true);
    });
    connect(m_station, &ProvisioningStation::progress, this, [this](int lane, const QString &step, int percent) {
        m_reporter.event({{QStringLiteral("event"), QStringLiteral("progress")},
                          {QStringLiteral("action"), step},
                          {QStringLiteral("lane"), lane},
                          {QStringLiteral("step"), step},
                          {QStringLiteral("percent"), percent}});
    });
    connect(m_station, &ProvisioningStation::boxFinished, this, &CliCommand::onBoxFinished);
    connect(m_station, &ProvisioningStation::retryingChanged, this, [this](bool retrying, int left) {
        m_reporter.event({{QStringLiteral("event"), QStringLiteral("retry")},
                          {QStringLiteral("retrying"), retrying},
                          {QStringLiteral("left"), left}});
        if (!retrying)
            m_reporter.say(QStringLiteral("No failed call box left: back to new call boxes."), true);
    });
    // A problem is reported at once but does not end the run here. The finished() handler sees the
    // flag and chooses FileRefused ahead of the box counts, even if no box failed.
    connect(m_station, &ProvisioningStation::problem, this, [this](const QString &text) {
        m_stationProblem = true;
        m_reporter.event({{QStringLiteral("event"), QStringLiteral("problem")},
                          {QStringLiteral("cause"), OutcomeCause::name(OutcomeCause::Kind::File)},
                          {QStringLiteral("message"), text}});
        m_reporter.error(text);
    });
    // endLanes() comes before the test of m_done, so the lane display is closed even when the exit
    // code is already settled.
    connect(m_station, &ProvisioningStation::finished, this, [this] {
        m_reporter.endLanes();
        if (m_done)
            return;
        if (m_stationProblem) {
            finish(ExitCode::FileRefused);
            return;
        }
        // With a count of 3, two ended boxes give Interrupted, since 2 < 3; three ended boxes with
        // one failed give LinkFailure, and three good ones Success. A negative count sets no
        // number to reach, so such a run ends as Interrupted however many boxes were done.
        const bool interrupted = m_interrupted || m_options.count < 0 || m_endedBoxes < m_options.count;
        finish(interrupted ? ExitCode::Interrupted
                           : (m_failedBoxes > 0 ? ExitCode::LinkFailure : ExitCode::Success));
    });
    QString problem;
    if (!m_station->start(profile.profile, &problem, m_options.count)) {
        fail(action, OutcomeCause::Kind::File, QStringLiteral("The profile can't be used: %1").arg(problem));
        return;
    }
}

// Shows a lane in one of two ways: on a display that redraws, as a line rewritten in place with
// each change; otherwise as plain lines, and only when a new step begins.
void CliCommand::onLaneChanged(const StationLane &lane)
{
    if (!m_reporter.redraws()) {
        // One plain line as each step begins; the rest has lines of its own.
        if (!lane.step.isEmpty() && lane.step != m_laneSteps.value(lane.lane) && lane.step != QLatin1String("read"))
            m_reporter.say(QStringLiteral("lane %1: %2…").arg(lane.lane).arg(lane.step), true);
        m_laneSteps.insert(lane.lane, lane.step);
        return;
    }
    QString text = QStringLiteral("lane %1 %2: ").arg(lane.lane, 2).arg(lane.position);
    // Empty when neither a name nor a serial number is known yet; the provisioning line then shows
    // the step alone.
    const QString box = lane.name.isEmpty() ? lane.serial : QStringLiteral("%1 (%2)").arg(lane.name, lane.serial);
    switch (lane.state) {
    case StationLane::State::Waiting:
        text += QStringLiteral("connect a call box");
        break;
    case StationLane::State::Provisioning:
        text += box.isEmpty() ? lane.step : QStringLiteral("%1 %2").arg(box, lane.step);
        text += QStringLiteral(" %1%").arg(lane.percent, 3);
        // A negative number means no estimate, and the time is left out. Otherwise 125 seconds
        // become 2:05: 125 / 60 is 2, and the remainder 5 is padded with a zero to two digits.
        if (lane.secondsLeft >= 0)
            text += QStringLiteral(", about %1:%2 left").arg(lane.secondsLeft / 60).arg(lane.secondsLeft % 60, 2, 10, QLatin1Char('0'));
        break;
    case StationLane::State::Done:
        text += QStringLiteral("done: %1, unplug it").arg(box);
        break;
    case StationLane::State::Failed:
        text += QStringLiteral("failed: %1: %2").arg(box, lane.message);
        break;
    case StationLane::State::Ignored:
        text += QStringLiteral("%1 did not fail in this run: unplug it").arg(box);
        break;
    case StationLane::State::Cancelled:
        text += QStringLiteral("cancelled: %1").arg(box);
        break;
    }
    m_reporter.laneLine(lane.lane, text);
}

// The event is sent in both display modes; the sentences below are only for output that does not
// redraw.
void CliCommand::onBoxFinished(int lane, const ProvisionReport::Line &line, const QString &message)
{
    // A cancelled box counts neither as ended nor as failed. With a count of 3, two finished boxes
    // and a cancelled one leave m_endedBoxes at 2, so the run ends as Interrupted.
    if (!line.cancelled) {
        ++m_endedBoxes;
        if (!line.ok)
            ++m_failedBoxes;
    }
    m_reporter.event({{QStringLiteral("event"), QStringLiteral("box")},
                      {QStringLiteral("lane"), lane},
                      {QStringLiteral("serial"), line.serial},
                      {QStringLiteral("name"), line.name},
                      {QStringLiteral("result"), line.result()},
                      {QStringLiteral("cause"), line.cause},
                      {QStringLiteral("message"), message},
                      {QStringLiteral("seconds"), line.seconds}});
    if (m_reporter.redraws())
        return; // the lane's line says it
    if (line.ok)
        m_reporter.say(QStringLiteral("lane %1: done: %2 (%3). Unplug the call box.").arg(lane).arg(line.name, line.serial), true);
    else if (line.cancelled)
        m_reporter.say(QStringLiteral("lane %1: cancelled: %2 (%3): %4").arg(lane).arg(line.name, line.serial, message), true);
    else
        m_reporter.say(QStringLiteral("lane %1: failed: %2 (%3): %4").arg(lane).arg(line.name, line.serial, message), true);
}

// Lists only the ports that are call boxes. Finding none is a failure with the cause NoDevice, not
// an empty list with Success, so a script can tell the two apart by the exit code.
void CliCommand::listPorts()
{
    const QList<SerialPortEntry> ports = m_session->discovery().ports();
    int found = 0;
    for (const SerialPortEntry &port : ports) {
        if (!port.isCallBox())
            continue;
        ++found;
        m_reporter.event({{QStringLiteral("event"), QStringLiteral("port")}, {QStringLiteral("port"), port.portName}});
        m_reporter.say(port.portName);
    }
    if (found == 0) {
        fail(QStringLiteral("ports"), OutcomeCause::Kind::NoDevice, kNoCallBox);
        return;
    }
    finish(ExitCode::Success);
}

// The first step of read and deploy, of diff against a call box, and of upload without --language.
// Its events are named "read" whatever the command, and so is the failure when no call box is
// found. The result comes back through onFinished() to onRead().
void CliCommand::startRead()
{
    if (!choosePort(QStringLiteral("read")))
        return;
    m_reporter.start(QStringLiteral("read"), m_port);
    m_session->read(m_port);
}

// The reading does not say why it was made, so the command is looked at again here. A read, a diff
// and a dry run end in this method; a deploy and an upload go on to a second transfer on the same
// port.
void CliCommand::onRead(const CfgPayload &reading)
{
    // The same bytes serve the saved file, standard output and, parsed back, the "settings" object
    // of the event, so the three can't differ.
    const QByteArray settings = SettingsFile::write(reading.cfg);
    QJsonObject extra;
    extra.insert(QStringLiteral("serial"), reading.serialText());
    extra.insert(QStringLiteral("version"), reading.versionText());
    extra.insert(QStringLiteral("settings"), QJsonDocument::fromJson(settings).object());
    const QString &command = m_options.command;
    if (command == QLatin1String("read")) {
        if (!m_options.out.isEmpty() && !outToStandardOutput()) {
            QString error;
            // Saving can still fail though outProblem() found nothing, since the folder may have
            // changed during the read. It comes before done(), so that a read whose file was not
            // saved is never reported as done.
            if (!AtomicWrite::save(m_options.out, settings, &error)) {
                fail(QStringLiteral("read"), OutcomeCause::Kind::File,
                     QStringLiteral("The settings file could not be saved. %1").arg(error));
                return;
            }
        }
        m_reporter.done(QStringLiteral("read"), extra);
        // Settings outside the configure page's rules only bring a note: the file is written all
        // the same and the run ends with Success.
        const QString problem = SettingsFile::problemOf(reading.cfg);
        if (!problem.isEmpty())
            m_reporter.say(QStringLiteral("note: this call box holds settings the configure page would not take: %1")
                               .arg(problem),
                           true);
        // Standard output is the settings file when no --out (or --out -) was given.
        const bool toStandardOutput = m_options.out.isEmpty() || outToStandardOutput();
        // When standard output carries the settings file, the serial number and version go to the
        // error stream; otherwise they would end up inside a redirected file.
        const bool toError = toStandardOutput;
        m_reporter.say(QStringLiteral("Serial number: %1").arg(reading.serialText()), toError);
        m_reporter.say(QStringLiteral("Software version: %1").arg(reading.versionText()), toError);
        // With --json the settings are already in the event reported above, so the bare file is
        // not written after it.
        if (toStandardOutput && !m_options.json) {
            std::fwrite(settings.constData(), 1, size_t(settings.size()), stdout);
            std::fflush(stdout);
        }
        finish(ExitCode::Success);
        return;
    }
    // For the other commands this reports the read alone and does not end the run; the event of
    // the command itself follows.
    m_reporter.done(QStringLiteral("read"), extra);
    if (command == QLatin1String("diff")) {
        // The reading is compared with the record a deploy would send, not with the file as it
        // stands, so the diff shows what a deploy would change.
        tellChanges(QStringLiteral("diff"), RecordDiff::compare(reading.cfg, deployRecord(reading)), kSameOnCallBox);
        return;
    }
    if (command == QLatin1String("deploy") && m_options.dryRun) {
        tellChanges(QStringLiteral("deploy"), RecordDiff::compare(reading.cfg, deployRecord(reading)), kSameOnCallBox,
                    {{QStringLiteral("dryRun"), true}});
        m_reporter.say(QStringLiteral("Dry run: the call box was only read; nothing was sent to it."));
        return;
    }
    if (command == QLatin1String("deploy")) {
        deployOnto(reading);
        return;
    }
    // Known languages are numbered from 0 to kCount - 1. Beyond that there is no language to
    // upload into, and the run ends before anything is sent.
    if (reading.cfg.ucLangId >= Language::kCount) {
        fail(QStringLiteral("upload"), OutcomeCause::Kind::Usage,
             QStringLiteral("The call box reports no known language. Give one with --language."));
        return;
    }
    uploadInto(reading.cfg.ucLangId);
}

// Builds the record from the loaded file and a language: the one given, where 0 counts as given,
// or else the one the call box reports. The diff, the dry run and the deploy share it, so a dry
// run shows the record that a deploy would send.
CallboxCfg CliCommand::deployRecord(const CfgPayload &reading) const
{
    const quint8 language = m_options.language >= 0 ? quint8(m_options.language) : reading.cfg.ucLangId;
    return CallboxRecord::forDeploy(m_settings, language);
}

void CliCommand::deployOnto(const CfgPayload &reading)
{
    const CallboxCfg record = deployRecord(reading);
    // Compared now, while the old settings are at hand, and kept until onFinished() reports them
    // once the deploy has succeeded.
    m_changes = RecordDiff::compare(reading.cfg, record);
    m_reporter.start(QStringLiteral("deploy"), m_port);
    m_session->deploy(m_port, record);
}

// Keeps the order of the list. No changes give an empty array, so the "changes" field is there in
// that case too.
QJsonArray CliCommand::changesJson(const QList<RecordDiff::Change> &changes)
{
    QJsonArray array;
    for (const RecordDiff::Change &change : changes) {
        array.append(QJsonObject{{QStringLiteral("field"), RecordDiff::key(change.field)},
                                 {QStringLiteral("label"), change.label},
                                 {QStringLiteral("before"), change.before},
                                 {QStringLiteral("after"), change.after}});
    }
    return array;
}

// Reports a comparison and ends the run, for both kinds of diff and for the dry run of a deploy. A
// "changes" field in extra would be replaced by the list.
void CliCommand::tellChanges(const QString &action, const QList<RecordDiff::Change> &changes,
                             const QString &sameText, const QJsonObject &extra)
{
    QJsonObject fields = extra;
    fields.insert(QStringLiteral("changes"), changesJson(changes));
    m_reporter.done(action, fields);
    // The flag is no setting: it is said in words, where it changes.
    const QList<RecordDiff::Change> settings = RecordDiff::settings(changes);
    if (settings.isEmpty())
        m_reporter.say(sameText);
    for (const RecordDiff::Change &change : settings)
        m_reporter.say(RecordDiff::lines({change}));
    const QString flag = RecordDiff::flagLine(changes);
    if (!flag.isEmpty())
        m_reporter.say(flag);
    // Tests the whole list, not just the settings: a change of the flag alone also ends with
    // SettingsDiffer. A dry run of a deploy that would change something therefore does not end
    // with Success.
    finish(changes.isEmpty() ? ExitCode::Success : ExitCode::SettingsDiffer);
}

// Needs no port. The first file is the "before" side and the second the "after"; the first one
// that doesn't load ends the run, and its path is in the message.
void CliCommand::diffFiles()
{
    const QString action = QStringLiteral("diff");
    SettingsFile::Result files[2];
    for (int i = 0; i < 2; ++i) {
        files[i] = SettingsFile::load(m_options.args.at(i));
        if (!files[i].ok()) {
            fail(action, OutcomeCause::Kind::File,
                 QStringLiteral("%1 is not a valid call box settings file. %2").arg(m_options.args.at(i), files[i].problem));
            return;
        }
    }
    tellChanges(action, RecordDiff::compare(files[0].cfg, files[1].cfg),
                QStringLiteral("The two files hold the same settings."));
}

// Checks and shows a profile without making a station. The converted messages are only a test: the
// temporary folder is a local, so they are deleted on return.
void CliCommand::describeProfile(const StationProfile &profile)
{
    const QString action = QStringLiteral("provision");
    // The messages are converted as the station would convert them.
    QTemporaryDir work;
    for (const E_VR520_MSG_TYPE kind : MessageKind::kAll) {
        if (profile.messages[kind].isEmpty())
            continue;
        const QString kindName = MessageKind::name(kind);
        const MessageAudio::Problem problem =
            work.isValid() ? MessageAudio::convert(profile.messages[kind], work.filePath(kindName + QLatin1String(".wav")))
                           : MessageAudio::Problem::Unreadable;
        if (problem != MessageAudio::Problem::None) {
            fail(action, OutcomeCause::Kind::File,
                 QStringLiteral("The profile can't be used: messages.%1: %2 %3")
                     .arg(kindName, profile.messages[kind], QString::fromLatin1(MessageAudio::problemText(problem))));
            return;
        }
    }
    QJsonArray settings;
    // One list feeds both the event and the printed lines, so the two tell the same.
    const QList<ProfileSummary::Line> lines = ProfileSummary::lines(profile);
    for (const ProfileSummary::Line &line : lines)
        settings.append(QJsonObject{{QStringLiteral("label"), line.label}, {QStringLiteral("value"), line.value}});
    m_reporter.done(action, {{QStringLiteral("dryRun"), true},
                             {QStringLiteral("settings"), settings},
                             {QStringLiteral("names"), QJsonArray::fromStringList(ProfileSummary::firstNames(profile))}});
    for (const ProfileSummary::Line &line : lines)
        m_reporter.say(line.label + QStringLiteral(": ") + line.value);
    m_reporter.say(QStringLiteral("Dry run: the profile was checked; no call box was waited for."));
    finish(ExitCode::Success);
}

// Both m_port and m_wavPath have to be set by now: start() converts the message first, and
// choosePort() has run either there or in startRead().
void CliCommand::uploadInto(quint8 languageId)
{
    // The options were checked: the kind is a known one.
    const E_VR520_MSG_TYPE kind = MessageKind::parse(m_options.args.at(0)).value_or(ASSURANCE_MSG);
    m_reporter.start(QStringLiteral("upload"), m_port);
    m_session->uploadMessage(m_port, m_wavPath, languageId, kind);
}

// Progress goes under the name of the running transfer, not of the command, so a deploy shows that
// of its read first and then its own.
void CliCommand::onProgress(Kind kind, int percent)
{
    m_reporter.progress(actionName(kind), percent);
}
