#include "app/programmingtool.h"

#include "app/enginecontroller.h"
#include "app/presencereaction.h"
#include "app/toolssettings.h"
#include "app/transferoutcomeview.h"
#include "app/transferprogressview.h"
#include "app/windowpages.h"
#include "app/windowsize.h"
#include "config/callboxrecord.h"
#include "config/page/configurecallbox.h"
#include "ui/filedialogs.h"
#include "ui/home.h"
#include "ui/provisionpage.h"
#include "ui/snackbar.h"
#include "ui/style.h"
#include "ui/updated.h"
#include "ui/updating.h"
#include "ui_programmingtool.h"

#include <QDebug>
#include <QTimer>

#include <cstring>

ProgrammingTool::ProgrammingTool(QWidget *parent) : ProgrammingTool(ToolSeams(), parent) {}

ProgrammingTool::ProgrammingTool(const ToolSeams &seams, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::ProgrammingTool)
{
    ui->setupUi(this);
    Style::applyRoles(this);

    WindowSize::fitToPrimaryScreen(this);

    const QString windowIcon = Style::findIcon(QStringLiteral("/icons/icon_Zavrium.24.png"));
    if (!windowIcon.isEmpty())
        setWindowIcon(QIcon(windowIcon));

    initTransfers(seams);
    m_softUpdatedTimer = m_engine->softUpdatedTimer();
    m_cfgDeployedTimer = m_engine->cfgDeployedTimer();
    m_deviceCheckTimer = m_engine->deviceCheckTimer();

    FileDialogs *dialogs = seams.dialogs;
    if (!dialogs) {
        m_ownDialogs = std::make_unique<FileDialogs>();
        dialogs = m_ownDialogs.get();
    }
    m_pages = WindowPages::build(this, ui, m_engine->station(), dialogs);
    m_home = m_pages.home;
    m_configureCallbox = m_pages.configure;
    m_provisionPage = m_pages.provision;
    m_toolsSettings = m_pages.toolsSettings;
    m_updatingSoft = m_pages.updatingSoft;
    m_updatingCfg = m_pages.updatingCfg;
    m_updatedSoft = m_pages.updatedSoft;
    m_updatedCfg = m_pages.updatedCfg;
    m_snackBar = m_pages.snackBar;
    m_progressView = std::make_unique<TransferProgressView>(&m_menu, m_updatingSoft, m_updatingCfg, m_configureCallbox);
    m_outcomeView = std::make_unique<TransferOutcomeView>(this, &m_menu, m_progressView.get(), m_snackBar,
                                                          m_updatedSoft, m_updatedCfg, m_configureCallbox);

    m_presence = m_engine->watchPresence({nullptr, nullptr, m_home, m_configureCallbox, m_outcomeView.get(), &m_menu});
    connect(m_presence, &PresenceReaction::gone, this, &ProgrammingTool::onTargetDeviceRemoved);
    connect(m_presence, &PresenceReaction::wentHome, this, [this] { switchPage(0); });

    connect(m_engine, &EngineController::stationRunningChanged, this, &ProgrammingTool::lockForStation);
    // The station does not start while a transfer of the window's runs.
    m_provisionPage->setTransferCheck([this] { return m_engine->transferRunning(); });

    switchPage(0);
    m_menu.initButtons();

    std::memset(&m_cfg, 0, sizeof m_cfg);
    m_langID = 0;
    m_defaultCfg = CallboxRecord::factoryDefault();

    connect(m_configureCallbox, &ConfigureCallbox::requestPageSwitch, this, &ProgrammingTool::onPageSwitchRequested);
    connect(m_updatedSoft, &Updated::requestPageSwitch, this, &ProgrammingTool::switchPage);
    connect(m_updatedCfg, &Updated::requestPageSwitch, this, &ProgrammingTool::switchPage);
    connect(m_softUpdatedTimer, &QTimer::timeout, this, &ProgrammingTool::onSoftUpdatedTimeout);
    connect(m_cfgDeployedTimer, &QTimer::timeout, this, &ProgrammingTool::onCfgDeployedTimeout);
    connect(m_configureCallbox, &ConfigureCallbox::requestSoftware, this, &ProgrammingTool::onSoftwareSelected);
    connect(m_home, &Home::requestReadCfg, this, &ProgrammingTool::startReadCfg);
    connect(m_home, &Home::requestRefreshPort, this, &ProgrammingTool::refreshPort);
    connect(m_configureCallbox, &ConfigureCallbox::requestSetDefault, this, &ProgrammingTool::setDefaultCfg);
    connect(m_configureCallbox, &ConfigureCallbox::requestUploadAudio, this, &ProgrammingTool::UploadAudio);
    connect(m_toolsSettings, &ToolsSettings::languageSettingSaved, this, &ProgrammingTool::onLanguageChanged);
    connect(m_deviceCheckTimer, &QTimer::timeout, this, &ProgrammingTool::checkTargetDevice);
    connect(m_configureCallbox, &ConfigureCallbox::cfgContentsChanged, this, &ProgrammingTool::pageWidgetReize);
    connect(m_configureCallbox, &ConfigureCallbox::settingsFileSaved, m_snackBar, &SnackBar::showSettingsSaved);
    connect(m_configureCallbox, &ConfigureCallbox::settingsFileLoaded, m_snackBar, &SnackBar::showSettingsLoaded);
}

ProgrammingTool::~ProgrammingTool()
{
    // A transfer still running, and the station, stop before anything they
    // report to is gone; the timers go with their owner.
    delete m_engine;
    m_engine = nullptr;
    m_softUpdatedTimer = m_cfgDeployedTimer = m_deviceCheckTimer = nullptr;
    delete ui;
}


QSize ProgrammingTool::windowSizeForScreen(const QSize &screen)
{
    return WindowSize::forScreen(screen);
}

void ProgrammingTool::switchPage(int index)
{
    if (index < 0 || index > 2)
        return;

    if (index == 0)
        refreshPort();
    // What the snack bar told belongs to the page it was told on.
    m_snackBar->hide();
    m_menu.showMenuPage(MenuNavigation::Title(index), index);
}

void ProgrammingTool::on_pushButtonHome_clicked()
{
    qDebug() << "ProgrammingTool::on_pushButtonHome_clicked()";
    switchPage(0);
}

void ProgrammingTool::on_pushButtonConfigure_clicked()
{
    qDebug() << "ProgrammingTool::on_pushButtonConfigure_clicked()";
    switchPage(1);
}

void ProgrammingTool::on_pushButtonSettings_clicked()
{
    qDebug() << "ProgrammingTool::on_pushButtonSettings_clicked()";
    switchPage(2);
}

void ProgrammingTool::on_pushButtonProvision_clicked()
{
    m_snackBar->hide();
    m_menu.showMenuPage(MenuNavigation::Title::Provision, ui->PageWidget->indexOf(m_provisionPage));
}

void ProgrammingTool::lockForStation(bool running)
{
    m_menu.lock(running);
}

void ProgrammingTool::pageWidgetReize()
{
    ui->PageWidget->setMinimumSize(m_configureCallbox->minimumSizeHint());
}
