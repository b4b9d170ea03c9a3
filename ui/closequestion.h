#pragma once

#include <QCoreApplication>
#include <QString>

class ProvisioningStation;
class QWidget;

// The questions the window asks before it stops what runs: closing while a
// transfer or the station runs (stop it and close, or keep it running), and
// Stop while the station has a call box in hand.
class CloseQuestion
{
    Q_DECLARE_TR_FUNCTIONS(CloseQuestion)

public:
    // A transfer of the window's runs. True when the user chose "Stop and
    // Close"; "Keep Running", Escape and closing the box all keep the window
    // open.
    static bool stopAndClose(QWidget *parent);
    // The station runs: with `boxesInHand` (see boxesInHand()) the question
    // names them, else the station only waits and nothing is half-written.
    static bool stopStationAndClose(QWidget *parent, const QString &boxesInHand);
    // Stop while the station has `boxesInHand`: true when the user chose "Stop".
    static bool stopStation(QWidget *parent, const QString &boxesInHand);

    // The call boxes the station has in hand, each with its step, one a
    // line, in the interface language; empty when none.
    static QString boxesInHand(const ProvisioningStation &station);
};
