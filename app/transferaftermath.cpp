// What the window shows once a transfer has ended badly or been cut short.
#include "app/programmingtool.h"
#include "config/configurecallbox.h"
#include "ui/home.h"
#include "ui/updating.h"
#include "ui_programmingtool.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

namespace {
using Kind = TransferRunner::Kind;
}

QString ProgrammingTool::unplugText(bool transferCut, TransferRunner::Kind kind)
{
    const QString unplugged = tr("USB-C has been unplugged.");
    if (!transferCut)
        return unplugged;
    QString unfinished;
    switch (kind) {
    case Kind::ReadCfg:
        unfinished = tr("Connect the call box and read it again.");
        break;
    case Kind::DeployCfg:
        unfinished = tr("The settings were not deployed. Connect the call box and deploy them again.");
        break;
    case Kind::UpdateSoftware:
        unfinished = tr("The software update did not finish. Connect the call box and start the update again.");
        break;
    case Kind::UploadAudio:
        unfinished = tr("The message was not uploaded. Connect the call box and upload it again.");
        break;
    }
    return unplugged + QLatin1Char('\n') + unfinished;
}

void ProgrammingTool::reportUnplug(bool transferCut)
{
    // Told once: no further check runs, and a transfer that is running ends
    // as "device removed" without a box of its own.
    const Kind kind = m_session->runningKind();
    m_deviceCheckTimer->stop();
    m_removalReported = true;
    m_session->deviceRemoved();
    m_home->setConnected(false);
    m_home->setReading(false);
    m_configureCallbox->quitMsgDialog(); // an upload dialog can do nothing more
    QMessageBox::warning(this, tr("Warning"), unplugText(transferCut, kind), QMessageBox::Ok);
    ui->pushButtonConfigure->hide();
    switchPage(0);
}

void ProgrammingTool::returnAfterFailure(TransferRunner::Kind kind)
{
    switch (kind) {
    case Kind::DeployCfg:
        m_updatingCfg->setProgress(0);
        break;
    case Kind::UpdateSoftware:
        m_updatingSoft->setProgress(0);
        break;
    case Kind::ReadCfg:
    case Kind::UploadAudio:
        return; // these run from a page that stays
    }
    switchPage(1);
}

QString ProgrammingTool::shortFileName(const QString &filePath)
{
    // A long name is shortened in the middle, where the end still shows.
    QString name = QFileInfo(filePath).fileName();
    if (name.size() > 40)
        name = name.left(19) + QChar(0x2026) + name.right(20);
    return name;
}
