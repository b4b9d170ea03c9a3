/*
 * Has a label made for each box it is given and keeps the outcome by lane. beginRun() empties that
 * state, raises the run number and checks the printer; start() hands the label to the printer with
 * a callback that leads to finish(). There the run number sets results of an earlier run aside.
 * with() copies a lane's label state into the view.
 */
#include "engine/stationlabels.h"

#include "engine/lanerunner.h"

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QPointer>

QString StationLabels::beginRun(const StationProfile &profile)
{
    m_labels.clear();
    m_making = 0;
    // Callbacks still under way carry the old number, so finish() leaves the emptied state and
    // count alone when they come in.
    ++m_run;
    m_setup = profile.label;
    m_softwareVersion = profile.softwareVersion;
    if (!profile.label.enabled())
        return QString();
    if (!m_printer)
        return QCoreApplication::translate("ProvisioningStation", "label: labels can't be made here");
    const LabelOutcome outcome = m_printer->check(profile.label);
    if (outcome.ok())
        return QString();
    qWarning().noquote() << "station: labels can't be made:" << outcome.reason;
    // The cause decides which key of the profile the message names: the printer, the folder for
    // labels, or the label as a whole.
    switch (outcome.failure) {
    case LabelOutcome::Failure::UnknownPrinter:
    case LabelOutcome::Failure::PrinterRefused:
        return QStringLiteral("label.printer: %1").arg(outcome.reason);
    case LabelOutcome::Failure::DiskFull:
    case LabelOutcome::Failure::NotWritten:
        return QStringLiteral("label.labels: %1").arg(outcome.reason);
    case LabelOutcome::Failure::None:
    case LabelOutcome::Failure::ProgramMissing:
    case LabelOutcome::Failure::ProgramFailed:
        break;
    }
    return QStringLiteral("label: %1").arg(outcome.reason);
}

void StationLabels::start(const StationLane &view, bool ofTheRun)
{
    if (!enabled())
        return;
    // The software the box runs now: the profile's once it was updated.
    const ProvisionReport::Line &line = view.line;
    // With a profile version of vr2.1.08, a box whose steps include the software step gets
    // vr2.1.08 on its label; if the profile names no version, the one in the report line stands.
    const bool updated = line.steps.contains(LaneRunner::stepName(LaneRunner::Step::Software));
    const QString software = updated && !m_softwareVersion.isEmpty() ? m_softwareVersion : line.software;
    const LabelContent content{view.serial, view.name, software, QDate::currentDate()};
    // Entry and count are set before print() is called, so that finish() finds them even if the
    // outcome comes at once.
    m_labels.insert(view.lane, {view.serial, StationLane::Label::Printing, QString(), QString()});
    if (ofTheRun)
        ++m_making;
    qInfo().noquote() << "station: lane" << view.lane << "label of" << view.serial << view.name;
    // The outcome may come after this object is gone; the pointer is null then and the outcome is
    // dropped.
    const QPointer<StationLabels> labels(this);
    const int lane = view.lane;
    const int run = m_run;
    m_printer->print(m_setup, content, [labels, lane, serial = view.serial, run, ofTheRun](const LabelOutcome &outcome) {
        if (labels)
            labels->finish(lane, serial, outcome, run, ofTheRun);
    });
}

void StationLabels::finish(int lane, const QString &serial, const LabelOutcome &outcome, int run, bool ofTheRun)
{
    if (run != m_run) {
        qInfo().noquote() << "station: label of" << serial << "from an earlier run:" << LabelOutcome::causeName(outcome.failure);
        return;
    }
    auto label = m_labels.find(lane);
    // The lane may hold another box's label by now. Its entry is left alone then, but the count
    // and the signal still follow.
    if (label != m_labels.end() && label->serial == serial) {
        label->state = outcome.ok() ? StationLane::Label::Ok : StationLane::Label::Failed;
        label->reason = outcome.ok() ? QString() : outcome.reason;
        label->cause = outcome.ok() ? QString() : LabelOutcome::causeName(outcome.failure);
    }
    if (ofTheRun)
        --m_making;
    Q_EMIT ended(lane, serial, outcome, ofTheRun);
}

StationLane StationLabels::with(StationLane view) const
{
    const auto label = m_labels.constFind(view.lane);
    // The serial must match as well, or the next box done in this lane would show the label of the
    // one before.
    if (label != m_labels.constEnd() && view.shown() == StationLane::State::Done && view.serial == label->serial) {
        view.label = label->state;
        view.labelReason = label->reason;
        view.labelCause = label->cause;
    }
    return view;
}
