#pragma once

#include "cli/clijob.h"
#include "engine/portevents.h"
#include "engine/provisioningstation.h"

#include <QHash>

#include <memory>

// provision PROFILE: the station, box after box as the profile says, until
// --count boxes are done or until interrupted; with --dry-run the profile
// checked and what it writes told, no call box waited for.
class ProvisionCommand : public CliJob
{
public:
    using CliJob::CliJob;
    ~ProvisionCommand() override;
    void start() override;
    void interrupt(const QString &reason) override;

private:
    void describeProfile(const StationProfile &profile);
    void onBoxFinished(int lane, const ProvisionReport::Line &line, const QString &message);
    void onLaneChanged(const StationLane &lane);
    // The run's closing word: the summary event, and a line for people.
    void summarize();
    // A lane's line on a terminal: where it is and what it does.
    static QString laneText(const StationLane &lane);

    std::unique_ptr<PortEvents> m_events;
    ProvisioningStation *m_station = nullptr;
    QString m_reportPath;
    int m_failedBoxes = 0;         // failed lines
    int m_endedBoxes = 0;          // ok and failed lines
    bool m_interrupted = false;    // stopped by a signal
    bool m_stationProblem = false; // the report could not be written
    QHash<int, QString> m_laneSteps; // each lane's step, for plain lines
};
