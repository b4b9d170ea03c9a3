#pragma once

#include "app/presencereaction.h"
#include "app/toolseams.h"
#include "config/cfgpayload.h"
#include "config/msgtype.h"
#include "engine/callboxsession.h"

#include <QObject>
#include <QPointer>
#include <QString>

class ProvisioningStation;
class QWidget;

// The one owner of the engine in the window: the session that reads,
// deploys, updates and uploads for the window's pages, the provisioning
// station of "Provision Many" and the reaction to the call box's presence.
// Whoever needs to know whether anything runs (closing, the presence check,
// the menu lock) asks here. Its one rule: the session and the station never
// both drive a port, so while one of them runs the other does not start.
// A request that meets a running transfer of the session's is the session's
// runner's to refuse.
class EngineController : public QObject
{
    Q_OBJECT

public:

    EngineController(const ToolSeams &seams, QObject *parent);
    ~EngineController() override; // a transfer still running stops, unreported

    CallboxSession *session() const { return m_session; }
    ProvisioningStation *station() const { return m_station; }
    PresenceReaction *presence() const { return m_presence; }
    // Builds the presence reaction over the window's parts, once they exist;
    // it checks through this owner and the window's presence timer.
    PresenceReaction *watchPresence(PresenceReaction::Parts parts);

    // Anything at all: a transfer of the window's or the station.
    bool isRunning() const;
    // A transfer that the window started.
    bool transferRunning() const;
    bool stationRunning() const;

    // The window's transfers, each true when it started. While the station
    // runs, each is refused with a failed result of cause Busy, told later as
    // any result is; otherwise the session takes or refuses it.
    bool read(const QString &portName);
    bool deploy(const QString &portName, const CallboxCfg &record);
    bool updateSoftware(const QString &portName, const QString &imagePath);
    bool uploadMessage(const QString &portName, const QString &wavPath, quint8 language, E_VR520_MSG_TYPE kind);

    // Closing: true when nothing runs, or when the user chose "Stop and
    // Close" in the one question asked; everything is stopped then.
    bool mayClose(QWidget *window);
    // Stops whatever runs at once, without asking; a transfer is logged as
    // cancelled with `why`.
    void stop(const QString &why = QString());

Q_SIGNALS:
    // The window's transfers: progress, and each one's one result.
    void progress(Action::Kind kind, int percent);
    // The reading is empty unless a read succeeded.
    void finished(Action::Kind kind, const TransferOutcome &outcome, const CfgPayload &reading);
    // The station started or stopped: the rest of the window is locked while it runs.
    void stationRunningChanged(bool running);

private:
    void connectSession();
    // True, and the request refused, while the station drives the call box ports.
    bool refusedForStation(Action::Kind kind);

    CallboxSession *m_session = nullptr;
    ProvisioningStation *m_station = nullptr;
    PresenceReaction *m_presence = nullptr;
    QPointer<PortEvents> m_portEvents; // the system's, or none
    bool m_stationRunning = false; // as last told by stationRunningChanged()
};
