/*
 * Picks the one sentence that tells what the whole station is at. The checks in text() run in
 * order of weight and the first that holds wins, so a problem hides all the rest and the counts
 * show only once a started run has stopped. Each sentence is marked for translation where it
 * stands and looked up through said().
 */
#include "engine/stationheadline.h"

#include <QCoreApplication>
#include <QStringList>

namespace StationHeadline {

const char *const kContext = "StationHeadline";

namespace {
QString said(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}
} // namespace

QString boxText(const RetryBox &box)
{
    return box.name.isEmpty() ? box.serial : said(QT_TRANSLATE_NOOP("StationHeadline", "%1 (%2)")).arg(box.name, box.serial);
}

QString text(const ProvisioningStation::Situation &situation)
{
    if (!situation.problem.isEmpty())
        return situation.problem;
    if (!situation.started)
        return QString();
    const StationCounts &counts = situation.counts;
    if (!situation.running)
        return said(QT_TRANSLATE_NOOP("StationHeadline", "Stopped: %1 done, %2 OK, %3 failed."))
            .arg(counts.done)
            .arg(counts.ok)
            .arg(counts.failed);
    // Comes before the busy lanes: while boxes are left to retry they are named, joined by commas,
    // even if a lane is at work.
    if (!situation.retrying.isEmpty()) {
        QStringList boxes;
        for (const RetryBox &box : situation.retrying)
            boxes.append(boxText(box));
        return said(QT_TRANSLATE_NOOP("StationHeadline", "Retrying %1: connect them in any lane."))
            .arg(boxes.join(QStringLiteral(", ")));
    }
    if (situation.inHand > 0)
        return said(QT_TRANSLATE_NOOP("StationHeadline", "Running: %1 of %2 lanes busy."))
            .arg(situation.inHand)
            .arg(situation.lanes);
    if (situation.retryDone)
        return said(QT_TRANSLATE_NOOP("StationHeadline",
                                    "No failed call boxes left: waiting for new call boxes."));
    // With 0 lanes the number is left out, so "lanes: 0" is never shown.
    if (situation.lanes > 0)
        return said(QT_TRANSLATE_NOOP("StationHeadline", "Waiting for call boxes (lanes: %1).")).arg(situation.lanes);
    return said(QT_TRANSLATE_NOOP("StationHeadline", "Waiting for call boxes."));
}

} // namespace StationHeadline
