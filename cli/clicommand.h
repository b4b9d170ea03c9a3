#pragma once

#include "cli/clioptions.h"
#include "cli/clireporter.h"
#include "config/callboxcfg.h"
#include "config/cfgpayload.h"
#include "engine/callboxsession.h"
#include "engine/outcomecause.h"
#include "engine/provisioningstation.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// One run of vr520x-cli: checks every input, finds the port, drives the
// engine's session through the command's actions and ends in exactly one
// exit code (finished()). Nothing is sent to the call box before every input
// has been checked.
class CliCommand : public QObject
{
    Q_OBJECT

public:
    enum ExitCode {
        Success = 0,
        LinkFailure = 1,
        UsageError = 2,
        NoCallBox = 3,
        FileRefused = 4,
        PortInUse = 5,
        CallBoxRemoved = 6,
        NoPermission = 7,
        Interrupted = 130,
    };

    CliCommand(const CliOptions &options, PortLister ports, QObject *parent = nullptr);
    ~CliCommand() override;

    // Starts the command; finished() follows, from the event loop.
    void start();
    // A request to stop (Ctrl-C, SIGTERM): the running transfer is cancelled
    // and the run ends as interrupted.
    void interrupt(const QString &reason);

    // The exit code for what a failure comes down to.
    static int exitCodeFor(OutcomeCause::Kind cause);

signals:
    void finished(int exitCode);

private:
    using Kind = CallboxSession::Kind;

    void finish(int exitCode);
    void fail(const QString &action, OutcomeCause::Kind cause, const QString &message);
    // The port to use: --port, or the call box found; empty after a failure was told.
    bool choosePort(const QString &action);
    bool finishedBadly(Kind kind, const TransferOutcome &outcome);

    void listPorts();
    void startRead();
    void onRead(const TransferOutcome &outcome, const CfgPayload &reading);
    void deployOnto(const CfgPayload &reading);
    void uploadInto(quint8 languageId);
    void onProgress(Kind kind, int percent);
    void provision();
    void onBoxFinished(const ProvisionReport::Line &line, const QString &message);

    static QString actionName(Kind kind);

    CliOptions m_options;
    CliReporter m_reporter;
    PortDiscovery m_discovery;
    CallboxSession *m_session = nullptr;
    ProvisioningStation *m_station = nullptr;
    int m_failedBoxes = 0;
    QString m_port;
    bool m_done = false;
    CallboxCfg m_settings{};                // deploy: the settings file's record
    std::unique_ptr<QTemporaryDir> m_work; // upload: where the converted message lives
    QString m_wavPath;
};
