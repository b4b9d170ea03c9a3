#pragma once

#include "engine/labelprinter.h"
#include "engine/stationlane.h"
#include "engine/stationprofile.h"

#include <QHash>
#include <QObject>
#include <QString>

// The station's labels: checked as a run starts, then one made as each box
// ends ok, in the order the boxes end, and made again on request. It knows
// which lane's box has which label and how many of the run's are still
// being made; a label of an earlier run that ends late is only logged.
class StationLabels : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // What makes them; not owned. None: a profile that asks for labels is refused.
    void setPrinter(LabelPrinter *printer) { m_printer = printer; }
    // A new run of `profile`: the labels of the last one are forgotten.
    // The problem that refuses the start ("label.printer: …"), or empty.
    QString beginRun(const StationProfile &profile);
    // Whether boxes of this run get labels.
    bool enabled() const { return m_setup.enabled() && m_printer; }
    // The label of the box in `view` (ended ok) starts; `ofTheRun`: while
    // the station runs, so that its end waits for it and its record notes it.
    void start(const StationLane &view, bool ofTheRun);
    // The view with its box's label.
    StationLane with(StationLane view) const;
    // The run's labels still being made.
    int making() const { return m_making; }

Q_SIGNALS:
    // A label of this run ended, made or not (why in outcome.reason); the
    // count making() no longer holds it.
    void ended(int lane, const QString &serial, const LabelOutcome &outcome, bool ofTheRun);

private:
    void finish(int lane, const QString &serial, const LabelOutcome &outcome, int run, bool ofTheRun);

    struct LaneLabel {
        QString serial;
        StationLane::Label state = StationLane::Label::None;
        QString reason;
        QString cause;
    };
    LabelPrinter *m_printer = nullptr;
    LabelSetup m_setup;
    QString m_softwareVersion; // what an updated box runs
    QHash<int, LaneLabel> m_labels; // by lane: the label of the box that ended ok there
    int m_making = 0;               // of this run
    int m_run = 0;                  // labels of an earlier run are not this run's
};
