/*
 * Routes a running transfer's headline and progress to the widget that belongs to its job kind.
 * showStarting() sets the texts, showProgress() passes each value on unchanged, and reset() clears
 * the bar once the job has ended. None of them brings a page to the front.
 */
#include "app/transferprogressview.h"

#include "app/menunavigation.h"
#include "config/page/configurecallbox.h"
#include "ui/updating.h"

namespace {
using Kind = Action::Kind;
}

TransferProgressView::TransferProgressView(MenuNavigation *menu, Updating *updatingSoft, Updating *updatingCfg,
                                           ConfigureCallbox *configure)
    : m_menu(menu), m_updatingSoft(updatingSoft), m_updatingCfg(updatingCfg), m_configure(configure)
{
}

void TransferProgressView::showStarting(Kind kind, const QString &serialNumber)
{
    switch (kind) {
    case Kind::UpdateSoftware:
        m_menu->showTitle(MenuNavigation::Title::UpdatingSoftware);
        // The sentence is joined from pieces, so the translation of the last one must keep its
        // leading space: serial number 123 gives "Updating VR520X - 123 with latest software".
        m_updatingSoft->setUpdatingText(tr("Updating") + QStringLiteral(" VR520X - ") + serialNumber
                                        + tr(" with latest software"));
        break;
    case Kind::DeployCfg:
        m_updatingCfg->setUpdatingText(tr("Deploying") + QStringLiteral(" VR520X - ") + serialNumber
                                       + tr(" configuration and settings"));
        break;
    case Kind::ReadCfg:
    case Kind::UploadAudio:
        break; // these have no progress page
    }
}

void TransferProgressView::showProgress(Kind kind, int value)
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
        m_configure->setUploadProgress(value);
        break;
    }
}

void TransferProgressView::reset(Kind kind)
{
    // An upload's progress is not cleared here, as it belongs to the configure page's dialog.
    if (kind == Kind::DeployCfg)
        m_updatingCfg->setProgress(0);
    else if (kind == Kind::UpdateSoftware)
        m_updatingSoft->setProgress(0);
}
