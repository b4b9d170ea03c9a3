#include "cli/clicommand.h"

#include "config/atomicwrite.h"
#include "config/callboxrecord.h"
#include "config/messageaudio.h"
#include "config/settingsfile.h"
#include "engine/failuresentence.h"
#include "engine/outcomecause.h"
#include "jobs/transferjobs.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <cstdio>

namespace {
const QString kNoCallBox = QStringLiteral("No call box found. Connect it with the USB-C cable and try again.");
const QString kUnplugged = QStringLiteral("USB-C has been unplugged.");
} // namespace

CliCommand::CliCommand(const CliOptions &options, PortLister ports, QObject *parent)
    : QObject(parent), m_options(options), m_reporter(options.json), m_discovery(std::move(ports)),
      m_session(new CallboxSession(m_discovery, TimeLimits(), this))
{
    connect(m_session, &CallboxSession::progress, this, &CliCommand::onProgress);
    connect(m_session, &CallboxSession::readFinished, this, &CliCommand::onRead);
    connect(m_session, &CallboxSession::deployFinished, this, [this](const TransferOutcome &outcome) {
        if (finishedBadly(Kind::DeployCfg, outcome))
            return;
        m_reporter.done(actionName(Kind::DeployCfg));
        m_reporter.say(QStringLiteral("Settings deployed to the call box."));
        finish(Success);
    });
    connect(m_session, &CallboxSession::updateFinished, this, [this](const TransferOutcome &outcome) {
        if (finishedBadly(Kind::UpdateSoftware, outcome))
            return;
        m_reporter.done(actionName(Kind::UpdateSoftware));
        m_reporter.say(QStringLiteral("Software updated; the call box restarts."));
        finish(Success);
    });
    connect(m_session, &CallboxSession::uploadFinished, this, [this](const TransferOutcome &outcome) {
        if (finishedBadly(Kind::UploadAudio, outcome))
            return;
        m_reporter.done(actionName(Kind::UploadAudio));
        m_reporter.say(QStringLiteral("Message uploaded to the call box."));
        finish(Success);
    });
}

CliCommand::~CliCommand() = default;

QString CliCommand::actionName(Kind kind)
{
    switch (kind) {
    case Kind::ReadCfg:
        return QStringLiteral("read");
    case Kind::DeployCfg:
        return QStringLiteral("deploy");
    case Kind::UpdateSoftware:
        return QStringLiteral("update");
    case Kind::UploadAudio:
        return QStringLiteral("upload");
    }
    return QString();
}

int CliCommand::exitCodeFor(OutcomeCause::Kind cause)
{
    using Cause = OutcomeCause::Kind;
    switch (cause) {
    case Cause::None:
        return Success;
    case Cause::Link:
        break;
    case Cause::Usage:
        return UsageError;
    case Cause::NoDevice:
        return NoCallBox;
    case Cause::File:
        return FileRefused;
    case Cause::PortBusy:
        return PortInUse;
    case Cause::Permission:
        return NoPermission;
    case Cause::DeviceRemoved:
        return CallBoxRemoved;
    }
    return LinkFailure;
}

void CliCommand::finish(int exitCode)
{
    if (m_done)
        return;
    m_done = true;
    // Told from the event loop, so that the caller's own work ends first.
    QTimer::singleShot(0, this, [this, exitCode] { emit finished(exitCode); });
}

void CliCommand::fail(const QString &action, OutcomeCause::Kind cause, const QString &message)
{
    m_reporter.failed(action, OutcomeCause::name(cause), message);
    finish(exitCodeFor(cause));
}

void CliCommand::interrupt(const QString &reason)
{
    if (m_done)
        return;
    if (m_station && m_station->isRunning()) {
        m_station->stop();
        return; // its finished() ends the run
    }
    if (m_session->isRunning()) {
        // The session reports the transfer as cancelled, which ends the run.
        m_session->cancel(reason);
        return;
    }
    finish(Interrupted);
}

bool CliCommand::finishedBadly(Kind kind, const TransferOutcome &outcome)
{
    using Status = TransferOutcome::Status;
    switch (outcome.status) {
    case Status::Succeeded:
        return false;
    case Status::Cancelled:
        m_reporter.cancelled(actionName(kind));
        finish(Interrupted);
        return true;
    case Status::DeviceRemoved:
        fail(actionName(kind), OutcomeCause::Kind::DeviceRemoved, kUnplugged);
        return true;
    case Status::Failed:
        break;
    }
    fail(actionName(kind), OutcomeCause::of(outcome), FailureSentence::of(kind, outcome));
    return true;
}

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
        const qint64 ago = PortDiscovery::msSinceAppeared(m_port);
        if (ago >= 0)
            m_session->portAppeared(m_port, ago);
    }
    return true;
}

void CliCommand::start()
{
    const QString &command = m_options.command;
    if (command == QLatin1String("ports")) {
        listPorts();
        return;
    }
    if (command == QLatin1String("read")) {
        startRead();
        return;
    }
    if (command == QLatin1String("deploy")) {
        const SettingsFile::Result file = SettingsFile::load(m_options.args.at(0));
        if (!file.ok()) {
            fail(QStringLiteral("deploy"), OutcomeCause::Kind::File,
                 QStringLiteral("This file is not a valid call box settings file. %1").arg(file.problem));
            return;
        }
        m_settings = file.cfg;
        startRead();
        return;
    }
    if (command == QLatin1String("update")) {
        const QString image = m_options.args.at(0);
        const TransferOutcome check = checkSoftwareImage(image);
        if (!check.ok()) {
            fail(QStringLiteral("update"), OutcomeCause::of(check),
                 QString::fromLatin1(FailureSentence::of(Kind::UpdateSoftware, check.cause)));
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
        m_work = std::make_unique<QTemporaryDir>();
        m_wavPath = m_work->filePath(QStringLiteral("message.wav"));
        const MessageAudio::Problem problem =
            m_work->isValid() ? MessageAudio::convert(m_options.args.at(1), m_wavPath) : MessageAudio::Problem::Unreadable;
        if (problem != MessageAudio::Problem::None) {
            fail(QStringLiteral("upload"), OutcomeCause::Kind::File,
                 QString::fromLatin1(MessageAudio::problemText(problem)));
            return;
        }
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

void CliCommand::provision()
{
    const QString action = QStringLiteral("provision");
    const StationProfile::Result profile = StationProfile::load(m_options.args.at(0));
    if (!profile.ok()) {
        fail(action, OutcomeCause::Kind::File, QStringLiteral("The profile can't be used: %1").arg(profile.problem));
        return;
    }
    m_station = new ProvisioningStation(m_discovery, TimeLimits(), this);
    connect(m_station, &ProvisioningStation::stateChanged, this, [this](ProvisioningStation::State state) {
        switch (state) {
        case ProvisioningStation::State::Waiting:
            m_reporter.event({{QStringLiteral("event"), QStringLiteral("waiting")}});
            m_reporter.say(QStringLiteral("Connect the next call box."), true);
            return;
        case ProvisioningStation::State::Ignored:
            m_reporter.say(QStringLiteral("This call box did not fail in this run: unplug it."), true);
            return;
        case ProvisioningStation::State::Idle:
        case ProvisioningStation::State::Provisioning:
        case ProvisioningStation::State::Done:
        case ProvisioningStation::State::Failed:
            return;
        }
    });
    connect(m_station, &ProvisioningStation::boxStarted, this, [this](const QString &serial, const QString &name) {
        m_reporter.say(QStringLiteral("Provisioning %1 (%2)…").arg(name, serial), true);
    });
    connect(m_station, &ProvisioningStation::progress, this,
            [this](const QString &step, int percent) { m_reporter.progress(step, percent); });
    connect(m_station, &ProvisioningStation::boxFinished, this, &CliCommand::onBoxFinished);
    connect(m_station, &ProvisioningStation::problem, this, [this](const QString &text) { m_reporter.error(text); });
    connect(m_station, &ProvisioningStation::finished, this, [this] {
        if (m_done)
            return;
        const bool interrupted = m_options.count < 0 || m_station->okCount() + m_failedBoxes < m_options.count;
        finish(interrupted ? Interrupted : (m_failedBoxes > 0 ? LinkFailure : Success));
    });
    QString problem;
    if (!m_station->start(profile.profile, &problem, m_options.count)) {
        fail(action, OutcomeCause::Kind::File, QStringLiteral("The profile can't be used: %1").arg(problem));
        return;
    }
}

void CliCommand::onBoxFinished(const ProvisionReport::Line &line, const QString &message)
{
    if (!line.ok)
        ++m_failedBoxes;
    m_reporter.event({{QStringLiteral("event"), QStringLiteral("box")},
                      {QStringLiteral("serial"), line.serial},
                      {QStringLiteral("name"), line.name},
                      {QStringLiteral("result"), line.ok ? QStringLiteral("ok") : QStringLiteral("failed")},
                      {QStringLiteral("cause"), line.cause},
                      {QStringLiteral("seconds"), line.seconds}});
    if (line.ok)
        m_reporter.say(QStringLiteral("Done: %1 (%2). Unplug the call box.").arg(line.name, line.serial), true);
    else
        m_reporter.say(QStringLiteral("Failed: %1 (%2): %3").arg(line.name, line.serial, message), true);
}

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
    finish(Success);
}

void CliCommand::startRead()
{
    if (!choosePort(QStringLiteral("read")))
        return;
    m_reporter.start(QStringLiteral("read"), m_port);
    m_session->read(m_port);
}

void CliCommand::onRead(const TransferOutcome &outcome, const CfgPayload &reading)
{
    if (finishedBadly(Kind::ReadCfg, outcome))
        return;
    const QByteArray settings = SettingsFile::write(reading.cfg);
    QJsonObject extra;
    extra.insert(QStringLiteral("serial"), reading.serialText());
    extra.insert(QStringLiteral("version"), reading.versionText());
    extra.insert(QStringLiteral("settings"), QJsonDocument::fromJson(settings).object());
    const QString &command = m_options.command;
    if (command == QLatin1String("read")) {
        if (!m_options.out.isEmpty()) {
            QString error;
            if (!AtomicWrite::save(m_options.out, settings, &error)) {
                fail(QStringLiteral("read"), OutcomeCause::Kind::File,
                     QStringLiteral("The settings file could not be saved. %1").arg(error));
                return;
            }
        }
        m_reporter.done(QStringLiteral("read"), extra);
        const QString problem = SettingsFile::problemOf(reading.cfg);
        if (!problem.isEmpty())
            m_reporter.say(QStringLiteral("note: this call box holds settings the configure page would not take: %1")
                               .arg(problem),
                           true);
        // Standard output is the settings file when no --out was given.
        const bool toError = m_options.out.isEmpty();
        m_reporter.say(QStringLiteral("Serial number: %1").arg(reading.serialText()), toError);
        m_reporter.say(QStringLiteral("Software version: %1").arg(reading.versionText()), toError);
        if (m_options.out.isEmpty() && !m_options.json) {
            std::fwrite(settings.constData(), 1, size_t(settings.size()), stdout);
            std::fflush(stdout);
        }
        finish(Success);
        return;
    }
    m_reporter.done(QStringLiteral("read"), extra);
    if (command == QLatin1String("deploy")) {
        deployOnto(reading);
        return;
    }
    if (reading.cfg.ucLangId > 3) {
        fail(QStringLiteral("upload"), OutcomeCause::Kind::Usage,
             QStringLiteral("The call box reports no known language. Give one with --language."));
        return;
    }
    uploadInto(reading.cfg.ucLangId);
}

void CliCommand::deployOnto(const CfgPayload &reading)
{
    const quint8 language = m_options.language >= 0 ? quint8(m_options.language) : reading.cfg.ucLangId;
    m_reporter.start(QStringLiteral("deploy"), m_port);
    m_session->deploy(m_port, CallboxRecord::forDeploy(m_settings, language));
}

void CliCommand::uploadInto(quint8 languageId)
{
    const int kind = CliOptions::messageKind(m_options.args.at(0));
    m_reporter.start(QStringLiteral("upload"), m_port);
    m_session->uploadMessage(m_port, m_wavPath, quint8(3 * languageId + kind));
}

void CliCommand::onProgress(Kind kind, int percent)
{
    m_reporter.progress(actionName(kind), percent);
}
