#pragma once

#include "cli/clijob.h"
#include "engine/portevents.h"
#include "engine/provisioningstation.h"

#include <QHash>
#include <QJsonObject>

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

    // Labels: an ok box's event waits for its label, which it tells.
    void connectLabels();
    void tellBox(int lane, const ProvisionReport::Line &line, const QString &message, QJsonObject label);
    void onLabelFinished(int lane, const QString &serial, const LabelOutcome &outcome);
    // Every box event still waiting for its label, told as not made.
    void tellHeldBoxes();
    // With --dry-run: one sample label as a PDF file; false once a failure was told.
    bool writeSampleLabel(const StationProfile &profile, QJsonObject *done);

    std::unique_ptr<PortEvents> m_events;
    ProvisioningStation *m_station = nullptr;
    QString m_reportPath;
    int m_failedBoxes = 0;         // failed lines
    int m_endedBoxes = 0;          // ok and failed lines
    bool m_interrupted = false;    // stopped by a signal
    bool m_stationProblem = false; // the report could not be written
    QHash<int, QString> m_laneSteps; // each lane's step, for plain lines
    LabelPrinter *m_labelPrinter = nullptr;
    bool m_labelsOn = false;
    QHash<QString, QJsonObject> m_heldBoxes; // by serial: box events waiting for their labels
};
