/*
 * Turns the end of a transfer into what the user sees, chosen by job kind and outcome status.
 * tell() and tellUnplug() raise modal boxes, showSucceeded() brings up an outcome page, and
 * wayBack() resets the progress but leaves the page change to its caller. An upload's end goes
 * through showUploadOutcome(), which works on the upload dialog and raises no box itself. The
 * object keeps just unowned pointers, used without a null check, so what they point to must
 * outlive it.
 */
#include "app/transferoutcomeview.h"

#include "app/menunavigation.h"
#include "app/transferprogressview.h"
#include "config/page/configurecallbox.h"
#include "engine/failuresentence.h"
#include "engine/outcomecause.h"
#include "ui/snackbar.h"
#include "ui/updated.h"

#include <QMessageBox>

namespace {
using Kind = Action::Kind;
using Status = TransferOutcome::Status;
}

TransferOutcomeView::TransferOutcomeView(QWidget *window, MenuNavigation *menu, TransferProgressView *progress,
                                         SnackBar *snackBar, Updated *updatedSoft, Updated *updatedCfg,
                                         ConfigureCallbox *configure)
    : m_window(window), m_menu(menu), m_progress(progress), m_snackBar(snackBar), m_updatedSoft(updatedSoft),
      m_updatedCfg(updatedCfg), m_configure(configure)
{
}

bool TransferOutcomeView::tell(Kind kind, const TransferOutcome &outcome, bool noPortWarned)
{
    switch (outcome.status) {
    case Status::Succeeded:
        return true;
    case Status::Cancelled:
        return false; // the runner logged it; the user asked for it
    case Status::DeviceRemoved:
        return false; // the unplug box is the one thing the user hears of it
    case Status::Failed:
        break;
    }
    // When "Auto Select Com" found no call box the person was already told.
    if (noPortWarned && outcome.cause == TransferOutcome::Cause::PortOpen)
        return false;
    // noPortWarned silences a single cause: with it set, a failure whose cause is not PortOpen
    // still gets its box.
    tellFailure(kind, outcome);
    return false;
}

// The kind matters only when a transfer was cut. With transferCut false the result is the unplug
// sentence alone; with true and DeployCfg it is two lines, that sentence and then "The settings
// were not deployed. ...".
QString TransferOutcomeView::unplugText(bool transferCut, Kind kind)
{
    const QString unplugged = FailureSentence::translated(FailureSentence::kUnplugged);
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

void TransferOutcomeView::tellUnplug(bool transferCut, Kind kind)
{
    // The call returns only once the box is dismissed, yet timers and signals are still served
    // meanwhile. State that must not be acted on twice has to be settled before calling this.
    QMessageBox::warning(m_window, tr("Warning"), unplugText(transferCut, kind), QMessageBox::Ok);
}

void TransferOutcomeView::tellFailure(Kind kind, const TransferOutcome &outcome)
{
    QMessageBox::warning(m_window, tr("Warning"), FailureSentence::translated(kind, outcome), QMessageBox::Ok);
}

bool TransferOutcomeView::wayBack(Kind kind)
{
    switch (kind) {
    case Kind::DeployCfg:
    case Kind::UpdateSoftware:
        m_progress->reset(kind);
        return true;
    case Kind::ReadCfg:
    case Kind::UploadAudio:
        break;
    }
    return false;
}

void TransferOutcomeView::showSucceeded(Kind kind, const QString &serialNumber)
{
    if (kind == Kind::UpdateSoftware) {
        // Stack indexes count from 0 in the order the pages were built: 5 is software updated and
        // 6, below, is deployed. A page inserted before them shifts both.
        m_menu->showStackPage(5);
        m_snackBar->setSoftwareUpdatedText();
        m_snackBar->show();
        m_updatedSoft->setUpdatedText(QStringLiteral("VR520X - ") + serialNumber
                                      + tr(" is updated with latest software"));
    } else if (kind == Kind::DeployCfg) {
        m_menu->showStackPage(6);
        // A software update got its title from showStarting(), which sets none for a deploy, so
        // the deploy's title is set here.
        m_menu->showTitle(MenuNavigation::Title::Deployment);
        m_snackBar->setSettingsDeployedText();
        m_snackBar->show();
        m_updatedCfg->setUpdatedText(QStringLiteral("VR520X - ") + serialNumber + tr(" deployment successful"));
    }
    // Runs for every kind, but changes nothing after a read or an upload.
    m_progress->reset(kind);
}

bool TransferOutcomeView::showUploadOutcome(const TransferOutcome &outcome)
{
    if (outcome.ok()) {
        m_configure->quitMsgDialog();
        m_snackBar->setMessageUploadedText();
        m_snackBar->show();
        return true;
    }
    // The dialog goes back to its question, so the user can retry or go
    // back; the reason comes above it. An unplug closes it: the unplug box
    // is all there is to say.
    if (outcome.status == Status::DeviceRemoved)
        m_configure->quitMsgDialog();
    else
        m_configure->resetMsgDialog();
    return false;
}
