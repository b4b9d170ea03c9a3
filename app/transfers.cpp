// Starting transfers with the call box and turning each one's outcome into
// what the user sees. The transfer runner does the work; the window prepares
// the inputs and shows the results.
#include "app/programmingtool.h"
#include "app/enginecontroller.h"
#include "app/presencereaction.h"
#include "app/transferoutcomeview.h"
#include "app/transferprogressview.h"
#include "config/page/configurecallbox.h"
#include "jobs/transferjobs.h"
#include "ui/home.h"
#include "ui/snackbar.h"

#include <QCloseEvent>
#include <QDebug>
#include <QTimer>

namespace {
using Kind = TransferRunner::Kind;
using Status = TransferOutcome::Status;
} // namespace

// Has to run before a transfer starts or the window closes, since those methods use m_engine
// without a null check. With `this` as context, both connections end with the window.
void ProgrammingTool::initTransfers(const ToolSeams &seams)
{
    m_engine = new EngineController(seams, this);
    connect(m_engine, &EngineController::progress, this,
            [this](TransferRunner::Kind kind, int value) { m_progressView->showProgress(kind, value); });
    connect(m_engine, &EngineController::finished, this,
            [this](Kind kind, const TransferOutcome &outcome, const CfgPayload &reading) {
                // Every finished job passes through here to the handler of its kind. `reading` is
                // handed on for ReadCfg alone.
                switch (kind) {
                case Kind::ReadCfg:
                    onReadCfgFinished(outcome, reading);
                    return;
                case Kind::DeployCfg:
                    onUpdateCfgFinished(outcome);
                    return;
                case Kind::UpdateSoftware:
                    onUpdateSoftFinished(outcome);
                    return;
                case Kind::UploadAudio:
                    onUploadAudioFinished(outcome);
                    return;
                }
            });
}

void ProgrammingTool::closeEvent(QCloseEvent *event)
{
    // A false answer keeps the window open: the ignored event cancels the close.
    if (!m_engine->mayClose(this)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void ProgrammingTool::stopTransfer(const QString &why)
{
    m_engine->stop(why);
}

// Call this after the busy check and before m_portName is read. The warning flag is cleared before
// the port is chosen, because a flag left from an earlier transfer would make tell() swallow this
// one's PortOpen failure.
void ProgrammingTool::beginTransfer()
{
    m_noPortWarned = false;
    m_presence->newTransfer();
    setSerialPort(m_home->currentPortName());
}

void ProgrammingTool::startReadCfg()
{
    // Refused before anything is touched, so the running job keeps its port, its warning flag and
    // its page state.
    if (m_engine->refuseIfBusy(Kind::ReadCfg))
        return;
    m_snackBar->hide();
    m_home->setReading(true);
    beginTransfer();
    m_engine->read(m_portName);
}

void ProgrammingTool::startUpdateCfg()
{
    if (m_engine->refuseIfBusy(Kind::DeployCfg))
        return;
    // The page is gathered into m_cfg after the busy check: a deploy that succeeds hands m_cfg to
    // setBoxCfg(), so changing it during a run would record settings that were not sent.
    updateCfgFromPage();
    beginTransfer();
    m_engine->deploy(m_portName, m_cfg);
}

void ProgrammingTool::startUpdateSoft()
{
    if (m_engine->refuseIfBusy(Kind::UpdateSoftware))
        return;
    // An image that can't be sent is refused before the port is chosen.
    if (checkSoftwareImage(m_softwarePath).ok())
        beginTransfer();
    // Called even when the image check failed; m_portName is then still the one from before.
    m_engine->updateSoftware(m_portName, m_softwarePath);
}

void ProgrammingTool::startUploadAudio()
{
    if (m_engine->refuseIfBusy(Kind::UploadAudio))
        return;
    m_cfg.ucLangId = m_langID;
    beginTransfer();
    m_engine->uploadMessage(m_portName, m_audioPath, m_cfg.ucLangId, m_audioType);
}

void ProgrammingTool::UploadAudio(QString filePath, E_VR520_MSG_TYPE type)
{
    qInfo() << "开始上传音频: " << filePath << " 类型: " << int(type);
    m_audioPath = filePath;
    m_audioType = type;
    startUploadAudio();
}

// Returns true for a success alone. A removal not yet reported goes to react(true), and tell()
// then adds no box. A failure by Link or with the port lost is noted first and then gets its box.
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
    // Comes before the outcome is looked at, so the reading state ends after a failure or a cancel
    // too.
    m_home->setReading(false);
    if (!finishJob(Kind::ReadCfg, outcome))
        return;
    // Parsing comes first because the page is filled from m_cfg, and both setters get the same
    // settings.
    parseCfgPayload(reading);
    m_configureCallbox->setCfg(m_cfg);
    m_configureCallbox->setBoxCfg(m_cfg);
    m_configureCallbox->setDeviceInfo(m_ucVer, m_ucSNID);
    m_menu.setConfigureShown(true);
    switchPage(1);
    m_presence->watch();
}

void ProgrammingTool::onUpdateCfgFinished(const TransferOutcome &outcome)
{
    if (!finishJob(Kind::DeployCfg, outcome)) {
        // After a cancel or an unplug wayBack() isn't called. After a failure the page changes
        // once the box is closed, as finishJob() waits for it.
        if (outcome.status == Status::Failed)
            returnAfterFailure(Kind::DeployCfg);
        return;
    }
    // The call box holds what was deployed.
    m_configureCallbox->setBoxCfg(m_cfg);
    // start() doesn't block: the timer fires 3 seconds later, and starting it again begins the
    // wait anew.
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
    // The dialog is dealt with first, since finishJob() may hold this call in a box. A success is
    // complete here and never reaches finishJob().
    if (!m_outcomeView->showUploadOutcome(outcome))
        finishJob(Kind::UploadAudio, outcome);
}

void ProgrammingTool::returnAfterFailure(TransferRunner::Kind kind)
{
    // Back to the configure page with its settings.
    if (m_outcomeView->wayBack(kind))
        switchPage(1);
}
