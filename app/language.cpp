// Switching the interface language.
#include "app/programmingtool.h"
#include "config/page/configurecallbox.h"
#include "ui_programmingtool.h"

void ProgrammingTool::onLanguageChanged(uchar id)
{
    // The id is stored before the catalogue is loaded, so it stays chosen even when loading fails;
    // updateCfgFromPage() and retranslateAll() read it from m_langID.
    m_cfg.ucLangId = id;
    m_langID = id;
    m_configureCallbox->setDeployLanguage(id);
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
    m_pages.retranslate();
    m_configureCallbox->setMessageLanguage(LanguageSwitch::languageName(m_langID));
    m_configureCallbox->setDeviceInfo(m_ucVer, m_ucSNID);
    WindowPages::fitToTexts(ui->PageWidget);
    // Showing the current page again takes its minimum size anew, as the new texts may need more
    // room.
    m_menu.showStackPage(ui->PageWidget->currentIndex());
}
