#pragma once

#include <QObject>

class ConfigureCallbox;
class EngineController;
class Home;
class MenuNavigation;
class QTimer;
class TransferOutcomeView;

// What the window does about the call box's presence once it has read one:
// a check every 500 ms while it shows that call box, and the one reaction
// to its unplug. During a transfer the session is told and the transfer's
// own outcome comes first; the unplug box is told once per transfer.
class PresenceReaction : public QObject
{
    Q_OBJECT

public:
    struct Parts {
        EngineController *engine = nullptr; // the owner that says what runs
        QTimer *checkTimer = nullptr;       // the window's own presence timer
        Home *home = nullptr;
        ConfigureCallbox *configure = nullptr;
        TransferOutcomeView *outcomeView = nullptr;
        MenuNavigation *menu = nullptr;
    };

    PresenceReaction(const Parts &parts, QObject *parent);

    // A call box was read: watch it from now on.
    void watch();
    // Someone else looks after the call boxes now (the station): no more checks.
    void pause();
    // One check of the timer. gone() when no call box is listed and nothing
    // runs; nothing while the station looks after the call boxes.
    void check();
    // The unplug box, and Home; `transferCut` when it ended a transfer.
    void react(bool transferCut);
    // A new transfer begins: its unplug is still to be told.
    void newTransfer()
    {
        m_reported = false;
        m_failureTold = false;
    }
    // The transfer's failure has been told: the unplug that most likely
    // caused it, noticed now, adds no second box.
    void failureTold() { m_failureTold = true; }
    bool reported() const { return m_reported; }

Q_SIGNALS:
    void gone();
    // After the unplug box: back to Home.
    void wentHome();

private:
    Parts m_parts;
    bool m_reported = false; // the unplug box was shown during this transfer
    bool m_failureTold = false; // the last transfer's failure was told
};
