// What the window does between a page's request and the outcome page.
#include "app/programmingtool.h"
#include "config/configurecallbox.h"
#include "ui/snackbar.h"
#include "ui/style.h"
#include "ui/updated.h"
#include "ui/updating.h"
#include "ui_programmingtool.h"

#include <QTimer>

QString ProgrammingTool::serialNumberText() const
{
    return QString::fromLatin1(m_ucSNID, kSerialNumberSize);
}

void ProgrammingTool::onPageSwitchRequested(int index)
{
    showStackPage(index);
    if (index == 3) {
        setTitleIcon(QStringLiteral("/icons/icon_Update.32.png"));
        m_updatingSoft->setUpdatingText(tr("Updating") + QStringLiteral(" VR520X - ") + serialNumberText()
                                        + tr(" with latest software"));
        ui->PathLabel->setText(tr("Home / Updating Software"));
        ui->TitleLabel->setText(tr("Updating Software"));
        startUpdateSoft();
    } else if (index == 4) {
        m_updatingCfg->setUpdatingText(tr("Deploying") + QStringLiteral(" VR520X - ") + serialNumberText()
                                       + tr(" configuration and settings"));
        startUpdateCfg();
    }
}

void ProgrammingTool::onSoftwareSelected(QString filePath)
{
    m_softwarePath = filePath;
}

void ProgrammingTool::onSoftUpdatedTimeout()
{
    showStackPage(5);
    m_snackBar->setSoftwareUpdatedText();
    m_snackBar->show();
    m_softUpdatedTimer->stop();
    m_updatedSoft->setUpdatedText(QStringLiteral("VR520X - ") + serialNumberText() + tr(" is updated with latest software"));
    m_updatingSoft->setProgress(0);
}

void ProgrammingTool::onCfgDeployedTimeout()
{
    showStackPage(6);
    setTitleIcon(QStringLiteral("/icons/icon_Deployment.32.png"));
    ui->PathLabel->setText(tr("Home / Configure Call Box / Deployment"));
    ui->TitleLabel->setText(tr("Deployment"));
    m_snackBar->setSettingsDeployedText();
    m_snackBar->show();
    m_cfgDeployedTimer->stop();
    m_updatedCfg->setUpdatedText(QStringLiteral("VR520X - ") + serialNumberText() + tr(" deployment successful"));
    m_updatingCfg->setProgress(0);
}
