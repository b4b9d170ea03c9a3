#pragma once

#include "cli/clioptions.h"
#include "cli/clireporter.h"
#include "config/cfgpayload.h"
#include "engine/callboxsession.h"
#include "engine/outcomecause.h"
#include "engine/portdiscovery.h"

#include <QJsonObject>
#include <QObject>

#include <memory>

class ProvisionRecord;

// What every command runs with: its command line, what it tells, the ports
// and the engine's session. Owned by the CliCommand that runs the command.
struct CliJobContext {
    const CliOptions &options;
    CliReporter &reporter;
    const PortDiscovery &discovery;
    CallboxSession &session;
};

// One command of vr520x-cli as it runs, from start() to exactly one
// finished(). Each command is a subclass, made by its row of the command
// table; this base holds what they share: the port chosen, the checks of an
// input file, the read that most of them begin with, and the report of a
// transfer that went wrong.
class CliJob : public QObject
{
    Q_OBJECT

public:
    using Kind = Action::Kind;

    CliJob(const CliJobContext &context, QObject *parent);

    // Checks the command's inputs and starts it; finished() follows, from the event loop.
    virtual void start() = 0;
    // A request to stop (Ctrl-C, SIGTERM): the running transfer is cancelled
    // and the run ends as interrupted.
    virtual void interrupt(const QString &reason);
    bool done() const { return m_done; }

Q_SIGNALS:
    void finished(int exitCode);

protected:
    // The read started by startRead() ended well.
    virtual void onRead(const CfgPayload &reading);
    // A deploy, update or upload ended well: its done event and its line.
    virtual void onTransferred(Kind kind);

    // Ends the run with `exitCode`; only the first call counts.
    void finish(ExitCode exitCode);
    void fail(const QString &action, OutcomeCause::Kind cause, const QString &message);
    // The port to use: --port, or the call box found; false after a failure was told.
    bool choosePort(const QString &action);
    const QString &port() const { return m_port; }
    // The command's input file, refused as missing or not a regular file
    // before anything opens it; true when it may be read.
    bool inputReadable(const QString &action, const QString &path);
    // Why nothing can be written to --out FILE; empty when it can, and when
    // there is no --out or it is standard output (--out -).
    QString outProblem() const;
    bool outToStandardOutput() const { return m_options.out == QLatin1String("-"); }
    // The record to read: --record, else the default file in the current
    // folder; a file that is not there is not made. Null after a failure was told.
    std::unique_ptr<ProvisionRecord> openRecord(const QString &action);
    // Reads the call box; onRead() follows.
    void startRead();
    // The done event of a read: serial, version and the settings file.
    void tellRead(const CfgPayload &reading);
    static QJsonObject readFields(const CfgPayload &reading, const QByteArray &settings);

    const CliOptions &m_options;
    CliReporter &m_reporter;
    const PortDiscovery &m_discovery;
    CallboxSession &m_session;

private:
    void onFinished(Kind kind, const TransferOutcome &outcome, const CfgPayload &reading);

    QString m_port;
    bool m_done = false;
};

// The row of the command table that makes a command of class T.
template <class T>
CliJob *makeCliJob(const CliJobContext &context, QObject *parent)
{
    return new T(context, parent);
}
