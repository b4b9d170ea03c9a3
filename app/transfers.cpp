// Starting transfers with the call box and turning each one's outcome into
// what the user sees. The transfer runner does the work; the window prepares
// the inputs and shows the results.
#include "app/programmingtool.h"
#include "config/configurecallbox.h"
#include "jobs/transferjobs.h"
#include "jobs/transferrunner.h"
#include "ui/home.h"
#include "ui/snackbar.h"
#include "ui/updating.h"
#include "ui_programmingtool.h"

#include <QCloseEvent>
#include <QDebug>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {
QElapsedTimer s_updateElapsed;

using Kind = TransferRunner::Kind;
using Cause = TransferOutcome::Cause;
using Status = TransferOutcome::Status;

const char *const kReadFailed =
    QT_TRANSLATE_NOOP("ProgrammingTool", "Reading the call box configuration failed. Check the USB-C connection and try again.");
const char *const kDeployFailed =
    QT_TRANSLATE_NOOP("ProgrammingTool", "Deploying the settings failed. Check the USB-C connection and try again.");
const char *const kUpdateFailed =
    QT_TRANSLATE_NOOP("ProgrammingTool", "The software update failed. Check the USB-C connection and try again.");
const char *const kUploadFailed =
    QT_TRANSLATE_NOOP("ProgrammingTool", "Uploading the message failed. Check the USB-C connection and try again.");
const char *const kSoftwareFileFailed =
    QT_TRANSLATE_NOOP("ProgrammingTool", "The software file could not be opened. Choose another file and try again.");
const char *const kSoftwareTooLarge = QT_TRANSLATE_NOOP("ProgrammingTool", "The software file is too large for the call box.");
const char *const kPortBusy = QT_TRANSLATE_NOOP(
    "ProgrammingTool", "The call box port is in use by another program. Close that program and try again.");
const char *const kTransferBusy = QT_TRANSLATE_NOOP(
    "ProgrammingTool", "Another transfer to the call box is still running. Wait until it ends and try again.");

// The sentence of the failure box: what the user can do about this cause.
const char *failureSentence(const TransferOutcome &outcome, const char *linkSentence)
{
    switch (outcome.cause) {
    case Cause::PortBusy:
        return kPortBusy;
    case Cause::Busy:
        return kTransferBusy;
    case Cause::File:
        return linkSentence == kUpdateFailed ? kSoftwareFileFailed : linkSentence;
    case Cause::FileTooLarge:
        return kSoftwareTooLarge;
    case Cause::None:
    case Cause::Link:
        break;
    }
    return linkSentence;
}
} // namespace

void ProgrammingTool::initTransfers()
{
    m_runner = new TransferRunner(this);
    m_runner->setPresenceCheck([this] { return callBoxConnected(); });
    connect(m_runner, &TransferRunner::progress, this, &ProgrammingTool::onTransferProgress);
    connect(m_runner, &TransferRunner::cfgBytes, this, &ProgrammingTool::appendRxBytes);
    connect(m_runner, &TransferRunner::cfgComplete, this, &ProgrammingTool::parseCfgPayload);
    connect(m_runner, &TransferRunner::finished, this, &ProgrammingTool::onTransferFinished);
}

void ProgrammingTool::closeEvent(QCloseEvent *event)
{
    if (m_runner->isRunning()) {
        QMessageBox box(QMessageBox::Warning, tr("Warning"),
                        tr("A transfer to the call box is running. Closing now stops it and can leave the call box "
                           "without working software."),
                        QMessageBox::NoButton, this);
        QPushButton *stop = box.addButton(tr("Stop and Close"), QMessageBox::DestructiveRole);
        QPushButton *keep = box.addButton(tr("Keep Running"), QMessageBox::RejectRole);
        box.setDefaultButton(keep);
        box.setEscapeButton(keep);
        box.exec();
        if (box.clickedButton() != stop) {
            event->ignore();
            return;
        }
        m_runner->cancel();
    }
    QMainWindow::closeEvent(event);
}

void ProgrammingTool::beginTransfer()
{
    m_noPortWarned = false;
    m_removalReported = false;
    setSerialPort(m_home->currentPortName());
}

void ProgrammingTool::startReadCfg()
{
    if (m_runner->refuseIfBusy(Kind::ReadCfg))
        return;
    m_rxBuffer.clear();
    m_cfgParsed = false;
    m_snackBar->hide();
    m_home->setReading(true);
    beginTransfer();
    m_runner->start(Kind::ReadCfg, m_portName, [](const JobIo &io, const JobSink &sink) { readCfgJob(io, sink); });
}

void ProgrammingTool::startUpdateCfg()
{
    if (m_runner->refuseIfBusy(Kind::DeployCfg))
        return;
    updateCfgFromPage();
    beginTransfer();
    const QByteArray record(reinterpret_cast<const char *>(&m_cfg), sizeof m_cfg);
    m_runner->start(Kind::DeployCfg, m_portName,
                    [record](const JobIo &io, const JobSink &sink) { updateCfgJob(io, record, sink); });
}

void ProgrammingTool::startUpdateSoft()
{
    if (m_runner->refuseIfBusy(Kind::UpdateSoftware))
        return;
    const TransferOutcome image = checkSoftwareImage(m_softwarePath);
    if (!image.ok()) {
        m_runner->refuse(Kind::UpdateSoftware, image);
        return;
    }
    s_updateElapsed.start();
    beginTransfer();
    const QString path = m_softwarePath;
    m_runner->start(Kind::UpdateSoftware, m_portName,
                    [path](const JobIo &io, const JobSink &sink) { updateSoftJob(io, path, sink); });
}

void ProgrammingTool::startUploadAudio()
{
    if (m_runner->refuseIfBusy(Kind::UploadAudio))
        return;
    m_cfg.ucLangId = m_langID;
    beginTransfer();
    const QString path = m_audioPath;
    const quint8 slot = quint8(3 * m_cfg.ucLangId + int(m_audioType));
    m_runner->start(Kind::UploadAudio, m_portName,
                    [path, slot](const JobIo &io, const JobSink &sink) { uploadAudioJob(io, path, slot, sink); });
}

void ProgrammingTool::UploadAudio(QString filePath, E_VR520_MSG_TYPE type)
{
    qInfo() << "开始上传音频: " << filePath << " 类型: " << int(type);
    m_audioPath = filePath;
    m_audioType = type;
    startUploadAudio();
}

void ProgrammingTool::onTransferProgress(TransferRunner::Kind kind, int value)
{
    switch (kind) {
    case Kind::ReadCfg:
        break;
    case Kind::DeployCfg:
        m_updatingCfg->setProgress(value);
        break;
    case Kind::UpdateSoftware:
        m_updatingSoft->setProgress(value);
        break;
    case Kind::UploadAudio:
        m_configureCallbox->setUploadProgress(value);
        break;
    }
}

void ProgrammingTool::appendRxBytes(const QByteArray &bytes)
{
    m_rxBuffer.append(bytes);
}

void ProgrammingTool::onTransferFinished(TransferRunner::Kind kind, const TransferOutcome &outcome)
{
    switch (kind) {
    case Kind::ReadCfg:
        onReadCfgFinished(outcome);
        break;
    case Kind::DeployCfg:
        onUpdateCfgFinished(outcome);
        break;
    case Kind::UpdateSoftware:
        onUpdateSoftFinished(outcome);
        break;
    case Kind::UploadAudio:
        onUploadAudioFinished(outcome);
        break;
    }
}

bool ProgrammingTool::finishJob(const TransferOutcome &outcome, const char *linkSentence)
{
    switch (outcome.status) {
    case Status::Succeeded:
        return true;
    case Status::Cancelled:
        return false; // the runner logged it; the user asked for it
    case Status::DeviceRemoved:
        if (!outcome.text.isEmpty())
            qCritical().noquote() << outcome.text;
        // The unplug box is the one thing the user hears of it.
        if (!m_removalReported)
            reportUnplug(true);
        return false;
    case Status::Failed:
        break;
    }
    qCritical().noquote() << outcome.text;
    // When "Auto Select Com" found no call box the person was already told.
    if (m_noPortWarned && outcome.text == JobText::kPortOpenFailed)
        return false;
    QMessageBox::warning(this, tr("Warning"), tr(failureSentence(outcome, linkSentence)), QMessageBox::Ok);
    return false;
}

static QString trimmedLatin1(const char *bytes, int size)
{
    return QString::fromLatin1(bytes, size).trimmed();
}

void ProgrammingTool::onReadCfgFinished(const TransferOutcome &result)
{
    TransferOutcome outcome = result;
    // All announced bytes came, but not in a form the record can be read from.
    if (outcome.ok() && !m_cfgParsed)
        outcome = TransferOutcome::failure(JobText::kCfgSizeWrong, Cause::Link);
    m_home->setReading(false);
    if (!finishJob(outcome, kReadFailed))
        return;
    qInfo() << "end read cfg success";
    m_configureCallbox->setCfg(m_cfg);
    m_configureCallbox->setDeviceInfo(m_ucVer, m_ucSNID);
    qDebug() << "m_ucVer:" << trimmedLatin1(m_ucVer, kVersionSize);
    qDebug() << "m_ucSNID:" << trimmedLatin1(m_ucSNID, kSerialNumberSize);
    ui->pushButtonConfigure->show();
    switchPage(1);
    m_deviceCheckTimer->stop();
    m_deviceCheckTimer->start(500);
    m_home->setConnected(true);
}

void ProgrammingTool::onUpdateCfgFinished(const TransferOutcome &outcome)
{
    if (!finishJob(outcome, kDeployFailed)) {
        if (outcome.status == Status::Failed)
            returnAfterFailure(Kind::DeployCfg);
        return;
    }
    qInfo() << "end update cfg success";
    m_cfgDeployedTimer->start(3000);
}

void ProgrammingTool::onUpdateSoftFinished(const TransferOutcome &outcome)
{
    if (!finishJob(outcome, kUpdateFailed)) {
        if (outcome.status == Status::Failed)
            returnAfterFailure(Kind::UpdateSoftware);
        return;
    }
    m_softUpdatedTimer->start(3000);
    const qint64 elapsed = s_updateElapsed.elapsed();
    qInfo() << "end update software success";
    qInfo().noquote() << updateElapsedText(elapsed);
}

void ProgrammingTool::onUploadAudioFinished(const TransferOutcome &outcome)
{
    if (outcome.ok()) {
        qInfo() << "end upload audio success";
        m_configureCallbox->quitMsgDialog();
        m_snackBar->setMessageUploadedText();
        m_snackBar->show();
        return;
    }
    // The dialog goes back to its question, so the user can retry or go
    // back; the reason comes above it.
    m_configureCallbox->resetMsgDialog();
    finishJob(outcome, kUploadFailed);
}
