// Switching the interface language.
#include "app/programmingtool.h"
#include "app/toolssettings.h"
#include "config/configurecallbox.h"
#include "ui/apppaths.h"
#include "ui/home.h"
#include "ui/style.h"
#include "ui/updated.h"
#include "ui/updating.h"
#include "ui_programmingtool.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLayout>
#include <QMessageBox>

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
    // The working folder first; a shortcut may start the tool in another
    // folder, so then the same name beside the executable.
    if (!m_translator.load(file) && !m_translator.load(file, AppPaths::baseDir())) {
        qCritical() << "Load language failed:" << file;
        QMessageBox::warning(this, tr("Warning"),
                             tr("The language files were not found. The interface stays in its current language."),
                             QMessageBox::Ok);
        return false;
    }
    QCoreApplication::installTranslator(&m_translator);
    retranslateAll();
    return true;
}

namespace {
// A hidden page does not lay itself out again until it is shown, so after new
// texts it would still report the size hints of the old ones, and the page
// area is sized from those when the page is switched to. Activating every
// layout, innermost first, brings the hints up to date.
void relayout(QWidget *page)
{
    const QList<QLayout *> layouts = page->findChildren<QLayout *>();
    for (auto it = layouts.crbegin(); it != layouts.crend(); ++it)
        (*it)->activate();
}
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
    for (int i = 0; i < ui->PageWidget->count(); ++i) {
        Style::widenButtonsToText(ui->PageWidget->widget(i));
        relayout(ui->PageWidget->widget(i));
    }
    showStackPage(ui->PageWidget->currentIndex());
}
