/*
 * Carries what the command jobs share: checking input and output paths, choosing the port, opening
 * the record, starting a read and turning the session's result into a report and one exit code.
 * Control comes back through the session's finished signal into onFinished(), which ends a failed
 * transfer itself, hands a read to onRead() and reports other transfers through onTransferred().
 * Each of these ends goes through finish(), where the first exit code wins.
 */
#include "cli/clijob.h"

#include "config/filekind.h"
#include "config/settingsfile.h"
#include "config/atomicwrite.h"
#include "engine/failuresentence.h"
#include "engine/recordreading.h"
#include "engine/stationprofile.h"
#include "jobs/actionkind.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTimer>

CliJob::CliJob(const CliJobContext &context, QObject *parent)
    : QObject(parent), m_options(context.options), m_reporter(context.reporter), m_discovery(context.discovery),
      m_session(context.session)
{
    connect(&m_session, &CallboxSession::progress, this,
            [this](Kind kind, int percent) { m_reporter.progress(Action::name(kind), percent); });
    connect(&m_session, &CallboxSession::finished, this, &CliJob::onFinished);
}

void CliJob::interrupt(const QString &reason)
{
    if (m_session.isRunning()) {
        // The session reports the transfer as cancelled, which ends the run.
        m_session.cancel(reason);
        // Going on to finish() here would end the run as interrupted while the session is still
        // cancelling.
        return;
    }
    finish(ExitCode::Interrupted);
}

// Has to end the run itself, because onFinished() returns right after it; for onTransferred(),
// onFinished() does the finishing.
void CliJob::onRead(const CfgPayload &)
{
    finish(ExitCode::Success);
}

void CliJob::onTransferred(Kind kind)
{
    m_reporter.done(Action::name(kind));
}

void CliJob::finish(ExitCode exitCode)
{
    if (m_done)
        return;
    // Set before the signal is queued, so a second finish() in the meantime can't emit another
    // exit code.
    m_done = true;
    // Told from the event loop, so that the caller's own work ends first.
    QTimer::singleShot(0, this, [this, exitCode] { Q_EMIT finished(int(exitCode)); });
}

// Doesn't stop the caller, which has to return by itself afterwards.
void CliJob::fail(const QString &action, OutcomeCause::Kind cause, const QString &message)
{
    m_reporter.failed(action, OutcomeCause::name(cause), message);
    finish(OutcomeCause::exitCode(cause));
}

// Has to succeed before a transfer starts, as it fills m_port; after false, fail() has already
// ended the run.
bool CliJob::choosePort(const QString &action)
{
    m_port = m_options.port.isEmpty() ? m_session.discovery().callBoxPort() : m_options.port;
    if (m_port.isEmpty()) {
        fail(action, OutcomeCause::Kind::NoDevice, QString::fromLatin1(FailureSentence::kNoCallBox));
        return false;
    }
    // A call box found by its identifiers may have just been plugged in, and
    // be refused or probed for a while; a port named by the user is not waited for.
    if (m_options.port.isEmpty()) {
        const qint64 ago = PortDiscovery::msSinceAppeared(m_port);
        if (ago >= 0)
            m_session.portAppeared(m_port, ago);
    }
    return true;
}

bool CliJob::inputReadable(const QString &action, const QString &path)
{
    const QString problem = FileKind::inputProblem(path);
    if (problem.isEmpty())
        return true;
    fail(action, OutcomeCause::Kind::File, problem);
    return false;
}

// Only returns the sentence; telling it and ending the run is left to the caller.
QString CliJob::outProblem() const
{
    if (m_options.out.isEmpty() || outToStandardOutput())
        return QString();
    QString problem;
    if (!AtomicWrite::mayReplace(m_options.out, &problem))
        return problem;
    const QFileInfo folder(QFileInfo(FileKind::writtenPath(m_options.out)).absolutePath());
    // Tested before isWritable(), which is false for a missing folder too and would give the wrong
    // sentence.
    if (!folder.isDir())
        return QStringLiteral("The folder %1 does not exist.").arg(folder.filePath());
    if (!folder.isWritable())
        return QStringLiteral("The folder %1 can't be written to.").arg(folder.filePath());
    return QString();
}

// Null after a failure that is already told. Without --record the default name is resolved against
// the current folder, and only then does the error get the hint about --record.
std::unique_ptr<ProvisionRecord> CliJob::openRecord(const QString &action)
{
    const bool named = !m_options.record.isEmpty();
    const QString address = named ? m_options.record : QFileInfo(StationProfile::kDefaultRecord).absoluteFilePath();
    QString error;
    std::unique_ptr<ProvisionRecord> record = RecordReading::open(address, &error);
    if (!record)
        fail(action, OutcomeCause::Kind::File,
             named ? error
                   : QStringLiteral("%1 Name the record with --record FILE or --record postgresql://USER@HOST/DATABASE.")
                         .arg(error));
    return record;
}

void CliJob::startRead()
{
    if (!choosePort(QStringLiteral("read")))
        return;
    m_reporter.start(QStringLiteral("read"), m_port);
    m_session.read(m_port);
}

QJsonObject CliJob::readFields(const CfgPayload &reading, const QByteArray &settings)
{
    QJsonObject fields;
    fields.insert(QStringLiteral("serial"), reading.serialText());
    fields.insert(QStringLiteral("version"), reading.versionText());
    // Parsed again so that the settings are nested as an object, not as a string; bytes that are
    // no JSON object would give an empty one.
    fields.insert(QStringLiteral("settings"), QJsonDocument::fromJson(settings).object());
    return fields;
}

// Reports only; the caller still has to finish().
void CliJob::tellRead(const CfgPayload &reading)
{
    m_reporter.done(QStringLiteral("read"), readFields(reading, SettingsFile::write(reading.cfg)));
}

void CliJob::onFinished(Kind kind, const TransferOutcome &outcome, const CfgPayload &reading)
{
    if (!outcome.ok()) {
        const OutcomeCause::Told told = OutcomeCause::told(kind, outcome);
        if (outcome.status == TransferOutcome::Status::Cancelled)
            m_reporter.cancelled(Action::name(kind));
        else if (told.cause == OutcomeCause::Kind::DeviceRemoved)
            // Without a Home page to go back to, the sentence says what to do.
            m_reporter.failed(Action::name(kind), told.causeName,
                              FailureSentence::of(kind, outcome) + QLatin1Char(' ')
                                  + QString::fromLatin1(FailureSentence::kConnectAgain));
        else
            m_reporter.failed(Action::name(kind), told.causeName, FailureSentence::of(kind, outcome));
        // Shared by the three branches above, so a cancelled transfer takes its exit code from
        // OutcomeCause as well.
        finish(told.exitCode);
        return;
    }
    if (kind == Kind::ReadCfg) {
        onRead(reading);
        return;
    }
    onTransferred(kind);
    finish(ExitCode::Success);
}
