// Starting transfers with the call box and turning each one's outcome into
// what the user sees. The transfer runner does the work; the window prepares
// the inputs and shows the results.
#include "app/programmingtool.h"
#include "app/presencereaction.h"
#include "app/transferoutcomeview.h"
#include "app/transferprogressview.h"
#include "config/configurecallbox.h"
#include "jobs/transferjobs.h"
#include "ui/closequestion.h"
#include "ui/home.h"
#include "ui/provisionpage.h"
#include "ui/snackbar.h"

#include <QCloseEvent>
#include <QDebug>
#include <QTimer>

namespace {
using Kind = TransferRunner::Kind;
using Status = TransferOutcome::Status;
} // namespace

void ProgrammingTool::initTransfers(const ToolSeams &seams)
{
    m_session = new CallboxSession(PortDiscovery(seams.ports), seams.timeLimits, this);
    connect(m_session, &CallboxSession::progress, this,
            [this](TransferRunner::Kind kind, int value) { m_progressView->showProgress(kind, value); });
    connect(m_session, &CallboxSession::readFinished, this, &ProgrammingTool::onReadCfgFinished);
    connect(m_session, &CallboxSession::deployFinished, this, &ProgrammingTool::onUpdateCfgFinished);
    connect(m_session, &CallboxSession::updateFinished, this, &ProgrammingTool::onUpdateSoftFinished);
    connect(m_session, &CallboxSession::uploadFinished, this, &ProgrammingTool::onUploadAudioFinished);
}

void ProgrammingTool::closeEvent(QCloseEvent *event)
{
    if (!CloseQuestion::mayClose(this, m_session, m_provisionPage)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void ProgrammingTool::stopTransfer(const QString &why)
{
    m_session->cancel(why);
    m_provisionPage->stop();
}

void ProgrammingTool::beginTransfer()
{
    m_noPortWarned = false;
    m_presence->newTransfer();
    setSerialPort(m_home->currentPortName());
}

void ProgrammingTool::startReadCfg()
{
    if (m_session->refuseIfBusy(Kind::ReadCfg))
        return;
    m_snackBar->hide();
    m_home->setReading(true);
    beginTransfer();
    m_session->read(m_portName);
}

void ProgrammingTool::startUpdateCfg()
{
    if (m_session->refuseIfBusy(Kind::DeployCfg))
        return;
    updateCfgFromPage();
    beginTransfer();
    m_session->deploy(m_portName, m_cfg);
}

void ProgrammingTool::startUpdateSoft()
{
    if (m_session->refuseIfBusy(Kind::UpdateSoftware))
        return;
    // An image that can't be sent is refused before the port is chosen.
    if (checkSoftwareImage(m_softwarePath).ok())
        beginTransfer();
    m_session->updateSoftware(m_portName, m_softwarePath);
}

void ProgrammingTool::startUploadAudio()
{
    if (m_session->refuseIfBusy(Kind::UploadAudio))
        return;
    m_cfg.ucLangId = m_langID;
    beginTransfer();
    m_session->uploadMessage(m_portName, m_audioPath, quint8(3 * m_cfg.ucLangId + int(m_audioType)));
}

void ProgrammingTool::UploadAudio(QString filePath, E_VR520_MSG_TYPE type)
{
    qInfo() << "开始上传音频: " << filePath << " 类型: " << int(type);
    m_audioPath = filePath;
    m_audioType = type;
    startUploadAudio();
}

bool ProgrammingTool::finishJob(Kind kind, const TransferOutcome &outcome)
{
    // The unplug box is the one thing the user hears of an unplug.
    if (outcome.status == Status::DeviceRemoved && !m_presence->reported())
        m_presence->react(true);
    else if (outcome.status == Status::Failed
             && (outcome.portLost || outcome.cause == TransferOutcome::Cause::Link))
        m_presence->failureTold(); // before its box, which an unplug check may run under
    return m_outcomeView->tell(kind, outcome, m_noPortWarned);
}

void ProgrammingTool::onReadCfgFinished(const TransferOutcome &outcome, const CfgPayload &reading)
{
    m_home->setReading(false);
    if (!finishJob(Kind::ReadCfg, outcome))
        return;
    parseCfgPayload(reading);
    m_configureCallbox->setCfg(m_cfg);
    m_configureCallbox->setDeviceInfo(m_ucVer, m_ucSNID);
    m_menu.setConfigureShown(true);
    switchPage(1);
    m_presence->watch();
}

void ProgrammingTool::onUpdateCfgFinished(const TransferOutcome &outcome)
{
    if (!finishJob(Kind::DeployCfg, outcome)) {
        if (outcome.status == Status::Failed)
            returnAfterFailure(Kind::DeployCfg);
        return;
    }
    m_cfgDeployedTimer->start(3000);
}

void ProgrammingTool::onUpdateSoftFinished(const TransferOutcome &outcome)
{
    if (!finishJob(Kind::UpdateSoftware, outcome)) {
        if (outcome.status == Status::Failed)
            returnAfterFailure(Kind::UpdateSoftware);
        return;
    }
    m_softUpdatedTimer->start(3000);
}

void ProgrammingTool::onUploadAudioFinished(const TransferOutcome &outcome)
{
    if (!m_outcomeView->showUploadOutcome(outcome))
        finishJob(Kind::UploadAudio, outcome);
}

void ProgrammingTool::returnAfterFailure(TransferRunner::Kind kind)
{
    // Back to the configure page with its settings.
    if (m_outcomeView->wayBack(kind))
        switchPage(1);
}
