// Switching the interface language.
#include "app/programmingtool.h"
#include "app/toolssettings.h"
#include "config/configurecallbox.h"
#include "ui/apppaths.h"
#include "ui/home.h"
#include "ui/provisionpage.h"
#include "ui/snackbar.h"
#include "ui/style.h"
#include "ui/updated.h"
#include "ui/updating.h"
#include "ui_programmingtool.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLayout>
#include <QLibraryInfo>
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
    loadQtTranslations(code);
    retranslateAll();
    return true;
}

void ProgrammingTool::loadQtTranslations(const QString &code)
{
    QCoreApplication::removeTranslator(&m_qtTranslator);
    if (code == QLatin1String("en"))
        return; // Qt's own texts are English
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    // Beside the executable first, where an installer puts them, then Qt's own.
    const QString file = QStringLiteral("qtbase_") + code;
    if (m_qtTranslator.load(file, AppPaths::baseDir() + QLatin1String("/translations"))
        || m_qtTranslator.load(file, folder))
        QCoreApplication::installTranslator(&m_qtTranslator);
    else
        qWarning() << "Qt's own translations not found:" << file;
}

QString ProgrammingTool::languageName() const
{
    switch (m_langID) {
    case 1:
        return tr("French");
    case 2:
        return tr("Spanish");
    case 3:
        return tr("Portuguese");
    default:
        break;
    }
    return tr("English");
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
    m_configureCallbox->setMessageLanguage(languageName());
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
        relayout(ui->PageWidget->widget(i));
    }
    showStackPage(ui->PageWidget->currentIndex());
}
