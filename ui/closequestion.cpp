/*
 * Puts the stop-or-continue questions through one shared message box and builds the list of call
 * boxes they name. boxesInHand() turns the station's lanes into text, which a caller passes on to
 * the station's two questions. The answer is true only for the stop button.
 */
#include "ui/closequestion.h"

#include "engine/provisioningstation.h"
#include "ui/lanetile.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

bool ask(QWidget *parent, const QString &text, const QString &stopText, const QString &keepText)
{
    QMessageBox box(QMessageBox::Warning, CloseQuestion::tr("Warning"), text, QMessageBox::NoButton, parent);
    // Names and serials are shown as they are, never read as markup, and the line breaks between
    // boxes stay.
    box.setTextFormat(Qt::PlainText);
    QPushButton *stop = box.addButton(stopText, QMessageBox::DestructiveRole);
    QPushButton *keep = box.addButton(keepText, QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    // Escape and closing the window count as a click on `keep`, so neither can stop anything.
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == stop;
}

} // namespace

bool CloseQuestion::stopAndClose(QWidget *parent)
{
    return ask(parent,
               tr("A transfer to the call box is running. Closing now stops it and can leave the call box "
                  "without working software."),
               tr("Stop and Close"), tr("Keep Running"));
}

bool CloseQuestion::stopStationAndClose(QWidget *parent, const QString &boxesInHand)
{
    const QString text = boxesInHand.isEmpty()
                             ? tr("The station is waiting for call boxes. Closing stops the station.")
                             : tr("The station is provisioning:\n%1\nClosing now stops it in the middle: the report "
                                  "marks it cancelled and it must be provisioned again.")
                                   .arg(boxesInHand);
    return ask(parent, text, tr("Stop and Close"), tr("Keep Running"));
}

// Unlike stopStationAndClose(), this has no wording for an empty list.
bool CloseQuestion::stopStation(QWidget *parent, const QString &boxesInHand)
{
    return ask(parent,
               tr("The station is provisioning:\n%1\nStopping now leaves it half done: the report marks it "
                  "cancelled and it must be provisioned again.")
                   .arg(boxesInHand),
               tr("Stop"), tr("Keep Running"));
}

QString CloseQuestion::boxesInHand(const ProvisioningStation &station)
{
    QStringList boxes;
    const QList<StationLane> lanes = station.lanes();
    for (const StationLane &lane : lanes) {
        if (lane.state != StationLane::State::Provisioning)
            continue;
        // Name "Gate" with serial "123" gives "Gate (123)"; without a name the serial stands
        // alone, and without both the lane's position is used.
        QString box = lane.name.isEmpty() ? lane.serial : QStringLiteral("%1 (%2)").arg(lane.name, lane.serial);
        if (box.isEmpty())
            box = lane.position;
        // Both values go in with one arg() call, so a "%2" inside a name is not taken for a
        // placeholder.
        boxes << (lane.step.isEmpty() ? box : tr("%1, step: %2").arg(box, LaneTile::stepText(lane.step)));
    }
    // The station's own words when no lane says more.
    if (boxes.isEmpty() && station.boxInHand())
        boxes << station.boxInHandText();
    return boxes.join(QLatin1Char('\n'));
}
