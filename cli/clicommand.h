#pragma once

#include "cli/clioptions.h"
#include "cli/clireporter.h"
#include "engine/callboxsession.h"
#include "engine/portdiscovery.h"

#include <QObject>

class CliJob;

// One run of vr520x-cli: the command of the command line, made by its row
// of the command table, run over the engine's session until it ends in
// exactly one exit code (finished()). Nothing is sent to the call box before
// every input has been checked.
class CliCommand : public QObject
{
    Q_OBJECT

public:
    CliCommand(const CliOptions &options, PortLister ports, QObject *parent = nullptr);
    ~CliCommand() override;

    // Starts the command; finished() follows, from the event loop.
    void start();
    // A request to stop (Ctrl-C, SIGTERM): the running transfer is cancelled
    // and the run ends as interrupted.
    void interrupt(const QString &reason);

Q_SIGNALS:
    void finished(int exitCode);

private:
    CliOptions m_options;
    CliReporter m_reporter;
    PortDiscovery m_discovery;
    CallboxSession *m_session = nullptr;
    CliJob *m_job = nullptr;
};
