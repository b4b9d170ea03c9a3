// Starting transfer jobs on worker threads and receiving their progress and
// outcomes on the GUI thread.
#include "app/programmingtool.h"
#include "config/configurecallbox.h"
#include "jobs/transferjobs.h"
#include "protocol/seriallink.h"
#include "ui/home.h"
#include "ui/updating.h"
#include "ui_programmingtool.h"

#include <QCloseEvent>
#include <QDebug>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <cstring>

namespace {
// Started once a software update has claimed the job and read when it succeeds; one timer is
// enough because claimJob() lets one job run at a time.
QElapsedTimer s_updateElapsed;
// Copied into JobIo when a job starts, so a change reaches only later jobs.
int s_serialTimeoutMs = kDefaultReadTimeoutMs;

// These sentences are only marked for translation here; finishJob() looks them up through tr()
// when it shows them.
const char *const kReadFailed =
    QT_TRANSLATE_NOOP("ProgrammingTool", "Reading the call box configuration failed. Check the USB-C connection and try again.");
const char *const kDeployFailed =
    QT_TRANSLATE_NOOP("ProgrammingTool", "Deploying the settings failed. Check the USB-C connection and try again.");
const char *const kUpdateFailed =
    QT_TRANSLATE_NOOP("ProgrammingTool", "The software update failed. Check the USB-C connection and try again.");

// Queues the functor for the window's own thread, so a worker never touches a widget. Calls posted
// from one worker run in the order they were posted, which the configuration read depends on:
// bytes, then parsing, then the outcome.
template <typename F>
void postTo(ProgrammingTool *window, F functor)
{
    QMetaObject::invokeMethod(window, std::move(functor), Qt::QueuedConnection);
}
} // namespace

QString updateElapsedText(qint64 elapsedMs)
{
    // Both divisions drop the remainder: 125500 ms gives 125 seconds, so 2 minutes and 125 - 120 =
    // 5 seconds.
    const qint64 seconds = elapsedMs / 1000;
    const qint64 minutes = seconds / 60;
    return QStringLiteral("耗时 %1 分 %2 秒").arg(minutes).arg(seconds - 60 * minutes);
}

void ProgrammingTool::setSerialTimeoutMs(int ms)
{
    s_serialTimeoutMs = ms;
}

int ProgrammingTool::serialTimeoutMs()
{
    return s_serialTimeoutMs;
}

// Takes the single job slot, or logs and returns false. A caller that gets true must start a job
// whose outcome reaches finishJob(), since that is where the slot is given back.
bool ProgrammingTool::claimJob(const char *name)
{
    if (m_jobRunning) {
        qWarning() << "a transfer is already running, ignored:" << name;
        return false;
    }
    m_jobRunning = true;
    // Cleared for each job, so a warning shown during an earlier one cannot silence this one's
    // failure message.
    m_noPortWarned = false;
    return true;
}

// The sink's functions are called on the worker and hold the window pointer and the member
// pointers by value, so they stay usable after the start function has returned.
JobSink ProgrammingTool::makeSink(void (ProgrammingTool::*finished)(bool, const QString &),
                                  void (ProgrammingTool::*progress)(int))
{
    ProgrammingTool *w = this;
    JobSink sink;
    sink.progress = [w, progress](int value) { postTo(w, [w, progress, value] { (w->*progress)(value); }); };
    sink.data = [w](const QByteArray &bytes) { postTo(w, [w, bytes] { w->appendRxBytes(bytes); }); };
    sink.endOfData = [w] { postTo(w, [w] { w->parseCfgPayload(); }); };
    sink.finished = [w, finished](bool ok, const QString &error) {
        postTo(w, [w, finished, ok, error] { (w->*finished)(ok, error); });
    };
    return sink;
}

void ProgrammingTool::runJob(std::function<void(const JobIo &)> body)
{
    // A new flag for each job: a cancel meant for an earlier job cannot stop this one, and shared
    // ownership keeps the flag alive as long as the worker holds its JobIo.
    m_jobCancelled = std::make_shared<std::atomic_bool>(false);
    JobIo io;
    io.portName = m_portName;
    io.readTimeoutMs = s_serialTimeoutMs;
    io.cancelled = m_jobCancelled;
    QThread *thread = QThread::create([io, body] { body(io); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    m_jobThread = thread;
    thread->start();
}

void ProgrammingTool::waitForJob()
{
    if (!m_jobThread)
        return;
    if (m_jobCancelled)
        m_jobCancelled->store(true);
    // A cancelled job stops before its next frame; the frame in flight ends
    // within the serial time limit.
    m_jobThread->wait();
}

void ProgrammingTool::closeEvent(QCloseEvent *event)
{
    // The worker's sink holds a plain pointer to the window, so the worker must have ended before
    // closing goes on.
    waitForJob();
    QMainWindow::closeEvent(event);
}

void ProgrammingTool::startReadCfg()
{
    if (!claimJob("read cfg"))
        return;
    // Emptied before the worker starts, because appendRxBytes() only appends and old bytes would
    // end up in front of the new payload.
    m_rxBuffer.clear();
    setSerialPort(m_home->currentPortName());
    const JobSink sink = makeSink(&ProgrammingTool::onReadCfgFinished, &ProgrammingTool::showCfgProgress);
    runJob([sink](const JobIo &io) { readCfgJob(io, sink); });
}

void ProgrammingTool::startUpdateCfg()
{
    if (!claimJob("update cfg"))
        return;
    updateCfgFromPage();
    setSerialPort(m_home->currentPortName());
    // A deep copy of the record's bytes in memory layout, so later edits to m_cfg do not alter
    // what the running job sends.
    const QByteArray record(reinterpret_cast<const char *>(&m_cfg), sizeof m_cfg);
    const JobSink sink = makeSink(&ProgrammingTool::onUpdateCfgFinished, &ProgrammingTool::showCfgProgress);
    runJob([sink, record](const JobIo &io) { updateCfgJob(io, record, sink); });
}

void ProgrammingTool::startUpdateSoft()
{
    if (!claimJob("update software"))
        return;
    // Started after the claim, so a refused second request does not restart the time of the
    // running update.
    s_updateElapsed.start();
    setSerialPort(m_home->currentPortName());
    const QString path = m_softwarePath;
    const JobSink sink = makeSink(&ProgrammingTool::onUpdateSoftFinished, &ProgrammingTool::showSoftProgress);
    runJob([sink, path](const JobIo &io) { updateSoftJob(io, path, sink); });
}

void ProgrammingTool::startUploadAudio()
{
    if (!claimJob("upload audio"))
        return;
    m_cfg.ucLangId = m_langID;
    setSerialPort(m_home->currentPortName());
    const QString path = m_audioPath;
    // Slots go by language in groups of three: language 2 with type 1 gives 3 * 2 + 1 = 7.
    const quint8 slot = quint8(3 * m_cfg.ucLangId + int(m_audioType));
    const JobSink sink = makeSink(&ProgrammingTool::onUploadAudioFinished, &ProgrammingTool::showUploadProgress);
    runJob([sink, path, slot](const JobIo &io) { uploadAudioJob(io, path, slot, sink); });
}

void ProgrammingTool::UploadAudio(QString filePath, E_VR520_MSG_TYPE type)
{
    qInfo() << "开始上传音频: " << filePath << " 类型: " << int(type);
    // Stored even if the claim is then refused; a job already running keeps its own copies of path
    // and slot.
    m_audioPath = filePath;
    m_audioType = type;
    startUploadAudio();
}

void ProgrammingTool::showSoftProgress(int value)
{
    m_updatingSoft->setProgress(value);
}

void ProgrammingTool::showCfgProgress(int value)
{
    m_updatingCfg->setProgress(value);
}

void ProgrammingTool::showUploadProgress(int value)
{
    m_configureCallbox->setUploadProgress(value);
}

void ProgrammingTool::appendRxBytes(const QByteArray &bytes)
{
    m_rxBuffer.append(bytes);
}

// Common end of every job: frees the slot on success and failure alike and returns `ok`, so a
// handler goes on only after success. A failure is always logged; a null sentence means no message
// box.
bool ProgrammingTool::finishJob(bool ok, const QString &error, const char *failureSentence)
{
    m_jobRunning = false;
    if (ok)
        return true;
    qCritical().noquote() << error;
    // When "Auto Select Com" found no call box the person was already told.
    const bool alreadyReported = m_noPortWarned && error == JobText::kPortOpenFailed;
    if (failureSentence && !alreadyReported)
        QMessageBox::warning(this, tr("Warning"), tr(failureSentence), QMessageBox::Ok);
    return false;
}

// Takes exactly `size` bytes, so a fixed-width field needs no terminating zero.
static QString trimmedLatin1(const char *bytes, int size)
{
    return QString::fromLatin1(bytes, size).trimmed();
}

// Shows what parseCfgPayload() left in the members; that call has already run if the job reported
// the end of its data before its outcome.
void ProgrammingTool::onReadCfgFinished(bool ok, const QString &error)
{
    if (!finishJob(ok, error, kReadFailed))
        return;
    qInfo() << "end read cfg success";
    m_configureCallbox->setCfg(m_cfg);
    m_configureCallbox->setDeviceInfo(m_ucVer, m_ucSNID);
    qDebug() << "m_ucVer:" << trimmedLatin1(m_ucVer, kVersionSize);
    qDebug() << "m_ucSNID:" << trimmedLatin1(m_ucSNID, kSerialNumberSize);
    ui->pushButtonConfigure->show();
    switchPage(1);
    m_deviceCheckTimer->stop();
    // Counted anew from this read, so the next timeout is a full 500 ms away.
    m_deviceCheckTimer->start(500);
    m_home->setConnected(true);
}

void ProgrammingTool::onUpdateCfgFinished(bool ok, const QString &error)
{
    if (!finishJob(ok, error, kDeployFailed))
        return;
    qInfo() << "end update cfg success";
    m_cfgDeployedTimer->start(3000);
}

void ProgrammingTool::onUpdateSoftFinished(bool ok, const QString &error)
{
    if (!finishJob(ok, error, kUpdateFailed))
        return;
    m_softUpdatedTimer->start(3000);
    // Runs from the claim to the handling of the outcome here, so it includes choosing the port
    // and the wait in the event queue.
    const qint64 elapsed = s_updateElapsed.elapsed();
    qInfo() << "end update software success";
    qInfo().noquote() << updateElapsedText(elapsed);
}

void ProgrammingTool::onUploadAudioFinished(bool ok, const QString &error)
{
    // A failed upload leaves the upload dialog open where it stopped.
    if (!finishJob(ok, error, nullptr))
        return;
    qInfo() << "end upload audio success";
    m_configureCallbox->quitMsgDialog();
}
