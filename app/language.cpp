// Switching the interface language.
#include "app/programmingtool.h"
#include "app/toolssettings.h"
#include "config/configurecallbox.h"
#include "ui/home.h"
#include "ui/provisionpage.h"
#include "ui/snackbar.h"
#include "ui/style.h"
#include "ui/updated.h"
#include "ui/updating.h"
#include "ui_programmingtool.h"

void ProgrammingTool::onLanguageChanged(uchar id)
{
    m_cfg.ucLangId = id;
    m_langID = id;
    loadLanguage(LanguageSwitch::codeFor(id));
}

bool ProgrammingTool::loadLanguage(QString code)
{
    if (!m_language.install(code, this))
        return false;
    retranslateAll();
    return true;
}

void ProgrammingTool::retranslateAll()
{
    ui->retranslateUi(this);
    // Setting the form texts clears the title icon; the settings page is current.
    m_menu.showTitle(MenuNavigation::Title::Settings);
    m_home->retranslate();
    m_configureCallbox->retranslate();
    m_configureCallbox->setMessageLanguage(LanguageSwitch::languageName(m_langID));
    m_snackBar->retranslate();
    m_configureCallbox->setDeviceInfo(m_ucVer, m_ucSNID);
    m_toolsSettings->retranslate();
    m_provisionPage->retranslate();
    m_updatingSoft->retranslate();
    m_updatingCfg->retranslate();
    m_updatedSoft->retranslate();
    m_updatedCfg->retranslate();
    for (int i = 0; i < ui->PageWidget->count(); ++i) {
        Style::widenButtonsToText(ui->PageWidget->widget(i));
        Style::relayout(ui->PageWidget->widget(i));
    }
    m_menu.showStackPage(ui->PageWidget->currentIndex());
}
