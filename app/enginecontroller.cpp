#include "app/enginecontroller.h"

#include "engine/labelprinter.h"
#include "engine/portevents.h"
#include "engine/provisioningstation.h"
#include "jobs/joblink.h"
#include "ui/closequestion.h"

#include <QDebug>
#include <QTimer>

EngineController::EngineController(const ToolSeams &seams, QObject *parent)
    : QObject(parent), m_session(new CallboxSession(PortDiscovery(seams.ports), seams.timeLimits, this)),
      m_station(new ProvisioningStation(PortDiscovery(seams.ports), seams.timeLimits, this))
{
    connectSession();
    m_portEvents = seams.portEvents;
    m_station->setEvents(seams.portEvents);
    m_station->setLabelPrinter(seams.labelPrinter ? seams.labelPrinter
                                                  : new ProcessLabelPrinter(ProcessLabelPrinter::defaultProgram(),
                                                                            FileWriter(), this));
    connect(m_station, &ProvisioningStation::stateChanged, this, [this](ProvisioningStation::State state) {
        const bool running = state != ProvisioningStation::State::Idle;
        if (running == m_stationRunning)
            return;
        m_stationRunning = running;
        Q_EMIT stationRunningChanged(running);
    });
}

EngineController::~EngineController()
{
    // Whoever listened may be half gone: the station and a transfer stop unreported.
    delete m_station;
    m_station = nullptr;
    delete m_session;
    m_session = nullptr;
}

// Every result of the session reaches the window through here.
void EngineController::connectSession()
{
    connect(m_session, &CallboxSession::progress, this, &EngineController::progress);
    connect(m_session, &CallboxSession::finished, this, &EngineController::finished);
}

PresenceReaction *EngineController::watchPresence(PresenceReaction::Parts parts)
{
    parts.engine = this;
    m_presence = new PresenceReaction(parts, this);
    // The call boxes come and go under the station: the window's own
    // presence check and the last box read are no longer about them.
    connect(this, &EngineController::stationRunningChanged, m_presence, [this](bool running) {
        if (running)
            m_presence->pause();
    });
    // Where the system tells of a port removed, the watched box is looked
    // for at once; the timer stays for a system that tells nothing.
    if (m_portEvents) {
        QTimer *timer = parts.checkTimer;
        connect(m_portEvents, &PortEvents::portRemoved, m_presence, [this, timer] {
            if (timer->isActive())
                m_presence->check();
        });
    }
    return m_presence;
}

bool EngineController::isRunning() const
{
    return transferRunning() || stationRunning();
}

bool EngineController::transferRunning() const
{
    return m_session->isRunning();
}

bool EngineController::stationRunning() const
{
    return m_station->isRunning();
}

bool EngineController::refusedForStation(Action::Kind kind)
{
    if (!m_station->isRunning())
        return false;
    // The station's transfer goes on; the refusal is told later, as the
    // session tells its own.
    qWarning() << "the station is running, ignored:" << kind;
    const TransferOutcome busy = TransferOutcome::failure(JobText::kBusy, TransferOutcome::Cause::Busy);
    QMetaObject::invokeMethod(
        this, [this, kind, busy] { Q_EMIT finished(kind, busy, CfgPayload()); }, Qt::QueuedConnection);
    return true;
}

bool EngineController::read(const QString &portName)
{
    return !refusedForStation(Action::Kind::ReadCfg) && m_session->read(portName);
}

bool EngineController::deploy(const QString &portName, const CallboxCfg &record)
{
    return !refusedForStation(Action::Kind::DeployCfg) && m_session->deploy(portName, record);
}

bool EngineController::updateSoftware(const QString &portName, const QString &imagePath)
{
    return !refusedForStation(Action::Kind::UpdateSoftware) && m_session->updateSoftware(portName, imagePath);
}

bool EngineController::uploadMessage(const QString &portName, const QString &wavPath, quint8 language,
                                     E_VR520_MSG_TYPE kind)
{
    return !refusedForStation(Action::Kind::UploadAudio) && m_session->uploadMessage(portName, wavPath, language, kind);
}

bool EngineController::mayClose(QWidget *window)
{
    if (!isRunning())
        return true;
    // A transfer of the window's can leave the call box half updated; the
    // station names the boxes it has in hand, or only waits.
    const bool stopping = transferRunning()
                          ? CloseQuestion::stopAndClose(window)
                          : CloseQuestion::stopStationAndClose(window, CloseQuestion::boxesInHand(*m_station));
    if (!stopping)
        return false;
    stop();
    return true;
}

void EngineController::stop(const QString &why)
{
    m_session->cancel(why);
    m_station->stop();
}
