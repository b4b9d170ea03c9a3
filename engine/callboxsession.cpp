/*
 * Runs one call box action at a time through a transfer runner and turns the runner's signals into
 * a single typed result. Each action hands over a job whose inputs are captured by value. During a
 * read, bytes gather in the buffer, onCfgComplete() parses them, and onFinished() then uses the
 * parsed flag to decide whether the read really succeeded. onFinished() also settles the final
 * status before logging it and emitting finished().
 */
#include "engine/callboxsession.h"

#include "config/languageandkind.h"
#include "jobs/joblink.h"
#include "jobs/transferjobs.h"

#include <QDebug>

CallboxSession::CallboxSession(PortDiscovery discovery, TimeLimits limits, QObject *parent)
    : QObject(parent), m_discovery(std::move(discovery)), m_runner(new TransferRunner(this))
{
    // Queued connections to finished() copy its arguments, which needs the payload type
    // registered.
    qRegisterMetaType<CfgPayload>();
    m_runner->setTimeLimits(limits);
    m_runner->setPresenceCheck([this] { return m_discovery.callBoxPresent(); });
    connect(m_runner, &TransferRunner::progress, this, &CallboxSession::progress);
    connect(m_runner, &TransferRunner::cfgBytes, this, [this](const QByteArray &bytes) { m_rxBuffer.append(bytes); });
    connect(m_runner, &TransferRunner::cfgComplete, this, &CallboxSession::onCfgComplete);
    connect(m_runner, &TransferRunner::finished, this, &CallboxSession::onFinished);
}

// As a child the runner would be deleted anyway, but only in ~QObject, after m_discovery and
// m_rxBuffer, which its callbacks use, are destroyed.
CallboxSession::~CallboxSession()
{
    // Whoever listened may be half gone: the runner stops without a word.
    delete m_runner;
    m_runner = nullptr;
}

bool CallboxSession::isRunning() const
{
    return m_runner->isRunning();
}

Action::Kind CallboxSession::runningKind() const
{
    return m_runner->kind();
}

const TimeLimits &CallboxSession::timeLimits() const
{
    return m_runner->timeLimits();
}

bool CallboxSession::read(const QString &portName)
{
    if (!m_runner->start(Action::Kind::ReadCfg, portName,
                         [](const JobIo &io, const JobSink &sink) { readCfgJob(io, sink); }))
        return false;
    // Reached only when the read has started: a refused read must leave the state of the action
    // still running untouched.
    m_boxRead = false;
    // The job's first bytes are posted and can't arrive before this returns.
    m_rxBuffer.clear();
    m_reading = CfgPayload();
    m_parsed = false;
    return true;
}

bool CallboxSession::deploy(const QString &portName, const CallboxCfg &record)
{
    // The record travels as its memory image, sizeof record bytes long. The job holds this copy,
    // so the caller may change or drop its record at once.
    const QByteArray bytes(reinterpret_cast<const char *>(&record), int(sizeof record));
    return m_runner->start(Action::Kind::DeployCfg, portName,
                    [bytes](const JobIo &io, const JobSink &sink) { updateCfgJob(io, bytes, sink); });
}

bool CallboxSession::updateSoftware(const QString &portName, const QString &imagePath)
{
    const TransferOutcome image = checkSoftwareImage(imagePath);
    if (!image.ok()) {
        m_runner->refuse(Action::Kind::UpdateSoftware, image);
        return false;
    }
    if (!m_runner->start(Action::Kind::UpdateSoftware, portName,
                         [imagePath](const JobIo &io, const JobSink &sink) { updateSoftJob(io, imagePath, sink); }))
        return false;
    // Started only after the runner accepted the action, so a refused second update doesn't reset
    // the clock of the one running.
    m_updateElapsed.start();
    return true;
}

bool CallboxSession::uploadMessage(const QString &portName, const QString &wavPath, quint8 language,
                                   E_VR520_MSG_TYPE kind)
{
    const quint8 slot = messageSlot(language, kind);
    return m_runner->start(Action::Kind::UploadAudio, portName,
                    [wavPath, slot](const JobIo &io, const JobSink &sink) { uploadAudioJob(io, wavPath, slot, sink); });
}

void CallboxSession::portAppeared(const QString &portName, qint64 agoMs, bool waitForQuiet)
{
    // The box that appeared may be another one, so an earlier read no longer proves that a port
    // which fails to open was pulled out.
    m_boxRead = false;
    const TimeLimits &limits = m_runner->timeLimits();
    // The grace is what remains of the settle time: with a limit of 3000 ms, a port that appeared
    // 1200 ms ago gets 1800 ms, and one that appeared 5000 ms ago gets 0, which is already
    // expired. The clamp also matters because QDeadlineTimer takes -1 as "never expires".
    m_runner->setPortGrace(portName, QDeadlineTimer(qMax(qint64(0), qint64(limits.portSettleMs) - agoMs)),
                           waitForQuiet ? limits.quietBeforeReadMs : 0);
}

void CallboxSession::cancel(const QString &why)
{
    m_runner->cancel(why);
}

void CallboxSession::deviceRemoved()
{
    m_runner->deviceRemoved();
}

void CallboxSession::onCfgComplete()
{
    const std::optional<CfgPayload> payload = splitCfgPayload(m_rxBuffer);
    if (!payload) {
        qWarning() << "Wrong buffer size:" << m_rxBuffer.size();
        // The action isn't ended here: onFinished() turns its success into a failure when it finds
        // this flag false. The unparsed bytes stay in rxBuffer() until the next read starts.
        m_parsed = false;
        return;
    }
    if (payload->withName)
        qDebug() << "receive cfg data with call Box name!";
    else
        qDebug() << "receive cfg data without call Box name!";
    m_reading = *payload;
    m_rxBuffer.clear();
    m_parsed = true;
}

void CallboxSession::logOutcome(const TransferOutcome &outcome)
{
    // A cancel was logged by the runner; the rest is told here, once.
    if (outcome.status == TransferOutcome::Status::Failed
        || (outcome.status == TransferOutcome::Status::DeviceRemoved && !outcome.text.isEmpty()))
        qCritical().noquote() << outcome.text;
}

void CallboxSession::onFinished(Action::Kind kind, const TransferOutcome &result)
{
    // A copy, because the status may be corrected below. That comes before the switch, so that the
    // log and the emitted result agree.
    TransferOutcome outcome = result;
    // The port a box was read on can't be opened for a later action, and no
    // call box is listed: it was pulled out between the two, as a link that
    // breaks with no box listed is.
    if (m_boxRead && outcome.status == TransferOutcome::Status::Failed
        && outcome.cause == TransferOutcome::Cause::PortOpen && !m_discovery.callBoxPresent())
        outcome.status = TransferOutcome::Status::DeviceRemoved;
    switch (kind) {
    case Action::Kind::ReadCfg:
        // All announced bytes came, but not in a form the record can be read from.
        if (outcome.ok() && !m_parsed)
            outcome = TransferOutcome::failure(JobText::kCfgSizeWrong, TransferOutcome::Cause::Link);
        logOutcome(outcome);
        // Set before the signal goes out, since a directly connected slot may start the next
        // action. Only reads change this flag here; a deploy, update or upload leaves it as it
        // was.
        m_boxRead = outcome.ok();
        if (outcome.ok()) {
            qInfo() << "end read cfg success";
            qDebug() << "m_ucVer:" << DeviceText::of(m_reading.version, kVersionSize);
            qDebug() << "m_ucSNID:" << m_reading.serialText();
        }
        // The conditional yields a temporary copy, so a slot that starts another read, which
        // resets m_reading, still holds its own reading.
        Q_EMIT finished(kind, outcome, outcome.ok() ? m_reading : CfgPayload());
        return;
    case Action::Kind::DeployCfg:
        logOutcome(outcome);
        if (outcome.ok())
            qInfo() << "end update cfg success";
        Q_EMIT finished(kind, outcome, CfgPayload());
        return;
    case Action::Kind::UpdateSoftware:
        logOutcome(outcome);
        if (outcome.ok()) {
            qInfo() << "end update software success";
            qInfo().noquote() << updateElapsedText(m_updateElapsed.elapsed());
        }
        Q_EMIT finished(kind, outcome, CfgPayload());
        return;
    case Action::Kind::UploadAudio:
        logOutcome(outcome);
        if (outcome.ok())
            qInfo() << "end upload audio success";
        Q_EMIT finished(kind, outcome, CfgPayload());
        return;
    }
}
