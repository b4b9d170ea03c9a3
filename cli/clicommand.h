#pragma once

#include "cli/clioptions.h"
#include "cli/clireporter.h"
#include "config/callboxcfg.h"
#include "config/cfgpayload.h"
#include "config/recorddiff.h"
#include "engine/callboxsession.h"
#include "engine/outcomecause.h"
#include "engine/provisioningstation.h"

#include <QJsonArray>
#include <QHash>
#include <QJsonObject>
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
    using Kind = Action::Kind;

    void finish(ExitCode exitCode);
    void fail(const QString &action, OutcomeCause::Kind cause, const QString &message);
    // The port to use: --port, or the call box found; empty after a failure was told.
    bool choosePort(const QString &action);
    void onFinished(Kind kind, const TransferOutcome &outcome, const CfgPayload &reading);
    // The command's input file, refused as missing or not a regular file
    // before anything opens it; true when it may be read.
    bool inputReadable(const QString &action, const QString &path);
    // Why the settings file can't be written to --out; empty when it can.
    QString outProblem() const;
    bool outToStandardOutput() const { return m_options.out == QLatin1String("-"); }

    void listPorts();
    void startRead();
    void onRead(const CfgPayload &reading);
    void deployOnto(const CfgPayload &reading);
    // The record a deploy of the settings file sends to the call box read.
    CallboxCfg deployRecord(const CfgPayload &reading) const;
    // diff of two files: no call box.
    void diffFiles();
    // Lists the changes and ends: 0 when there are none, SettingsDiffer when there are.
    void tellChanges(const QString &action, const QList<RecordDiff::Change> &changes, const QString &sameText,
                     const QJsonObject &extra = QJsonObject());
    static QJsonArray changesJson(const QList<RecordDiff::Change> &changes);
    // provision --dry-run: the profile checked and what it writes, no call box.
    void describeProfile(const StationProfile &profile);
    void uploadInto(quint8 languageId);
    void onProgress(Kind kind, int percent);
    void provision();
    void onBoxFinished(int lane, const ProvisionReport::Line &line, const QString &message);
    void onLaneChanged(const StationLane &lane);

    static QString actionName(Kind kind);

    CliOptions m_options;
    CliReporter m_reporter;
    PortDiscovery m_discovery;
    CallboxSession *m_session = nullptr;
    ProvisioningStation *m_station = nullptr;
    int m_failedBoxes = 0;       // failed lines
    int m_endedBoxes = 0;        // ok and failed lines
    bool m_interrupted = false;  // stopped by a signal
    bool m_stationProblem = false; // the report could not be written
    QHash<int, QString> m_laneSteps; // each lane's step, for plain lines
    QString m_port;
    bool m_done = false;
    CallboxCfg m_settings{};                // deploy, diff: the settings file's record
    QList<RecordDiff::Change> m_changes;    // deploy: what it changes
    std::unique_ptr<QTemporaryDir> m_work; // upload: where the converted message lives
    QString m_wavPath;
};
