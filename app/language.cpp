// Switching the interface language.
#include "app/programmingtool.h"
#include "app/toolssettings.h"
#include "config/configurecallbox.h"
#include "ui/home.h"
#include "ui/updated.h"
#include "ui/updating.h"
#include "ui_programmingtool.h"

#include <QCoreApplication>
#include <QDebug>

void ProgrammingTool::onLanguageChanged(uchar id)
{
    m_cfg.ucLangId = id;
    m_langID = id;
    const char *code = "pt";
    switch (id) {
    case 0:
        code = "en";
        break;
    case 1:
        code = "fr";
        break;
    case 2:
        code = "es";
        break;
    default:
        break;
    }
    loadLanguage(QString::fromLatin1(code));
}

bool ProgrammingTool::loadLanguage(QString code)
{
    QCoreApplication::removeTranslator(&m_translator);
    const QString file = QStringLiteral("translations/i18n_%1.qm").arg(code);
    if (!m_translator.load(file)) {
        qCritical() << "Load language failed:" << file;
        return false;
    }
    QCoreApplication::installTranslator(&m_translator);
    retranslateAll();
    return true;
}

void ProgrammingTool::retranslateAll()
{
    ui->retranslateUi(this);
    ui->PathLabel->setText(tr("Programming Tools Settings"));
    ui->TitleLabel->setText(tr("Programming Tools Settings"));
    // Setting the form texts clears the title icon; the settings page is current.
    setTitleIcon(QStringLiteral("/icons/icon_Settings.32.png"));
    m_home->retranslate();
    m_configureCallbox->retranslate();
    m_configureCallbox->setDeviceInfo(m_ucVer, m_ucSNID);
    m_toolsSettings->retranslate();
    m_updatingSoft->retranslate();
    m_updatingCfg->retranslate();
    m_updatedSoft->retranslate();
    m_updatedCfg->retranslate();
}
