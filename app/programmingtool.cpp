#include "app/programmingtool.h"

#include "app/toolssettings.h"
#include "config/callboxrecord.h"
#include "config/configurecallbox.h"
#include "ui/filedialogs.h"
#include "ui/home.h"
#include "ui/provisionpage.h"
#include "ui/snackbar.h"
#include "ui/style.h"
#include "ui/updated.h"
#include "ui/updating.h"
#include "ui_programmingtool.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <cstring>

ProgrammingTool::ProgrammingTool(QWidget *parent) : ProgrammingTool(ToolSeams(), parent) {}

ProgrammingTool::ProgrammingTool(const ToolSeams &seams, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::ProgrammingTool)
{
    ui->setupUi(this);
    Style::applyRoles(this);

    initWindowSize();

    const QString windowIcon = Style::findIcon(QStringLiteral("/icons/icon_Zavrium.24.png"));
    if (!windowIcon.isEmpty())
        setWindowIcon(QIcon(windowIcon));

    initTransfers(seams);
    m_softUpdatedTimer = new QTimer(this);
    m_cfgDeployedTimer = new QTimer(this);
    m_deviceCheckTimer = new QTimer(this);

    FileDialogs *dialogs = seams.dialogs;
    if (!dialogs) {
        m_ownDialogs = std::make_unique<FileDialogs>();
        dialogs = m_ownDialogs.get();
    }
    m_home = new Home(this);
    m_configureCallbox = new ConfigureCallbox(this, dialogs);
    m_provisionPage = new ProvisionPage(PortDiscovery(seams.ports), seams.timeLimits, dialogs, this);
    m_toolsSettings = new ToolsSettings(this);
    m_updatingSoft = new Updating(this);
    m_updatingCfg = new Updating(this);
    m_updatedSoft = new Updated(this);
    m_updatedCfg = new Updated(this);
    // The snack bar takes its own row under the title strip, over nothing.
    m_snackBar = new SnackBar(ui->rightWidget);
    ui->verticalLayout_5->insertWidget(1, m_snackBar, 0, Qt::AlignLeft);

    // Named, so that whoever looks into the window finds each one.
    m_softUpdatedTimer->setObjectName(QStringLiteral("softUpdatedTimer"));
    m_cfgDeployedTimer->setObjectName(QStringLiteral("cfgDeployedTimer"));
    m_deviceCheckTimer->setObjectName(QStringLiteral("deviceCheckTimer"));
    m_updatingSoft->setObjectName(QStringLiteral("updatingSoft"));
    m_updatingCfg->setObjectName(QStringLiteral("updatingCfg"));
    m_updatedSoft->setObjectName(QStringLiteral("updatedSoft"));
    m_updatedCfg->setObjectName(QStringLiteral("updatedCfg"));
    m_snackBar->hide();
    m_updatedSoft->hideProvisionAnotherButton();

    ui->PageWidget->addWidget(m_home);
    ui->PageWidget->addWidget(m_configureCallbox);
    ui->PageWidget->addWidget(m_toolsSettings);
    ui->PageWidget->addWidget(m_updatingSoft);
    ui->PageWidget->addWidget(m_updatingCfg);
    ui->PageWidget->addWidget(m_updatedSoft);
    ui->PageWidget->addWidget(m_updatedCfg);
    ui->PageWidget->addWidget(m_provisionPage);
    connect(m_provisionPage, &ProvisionPage::runningChanged, this, &ProgrammingTool::lockForStation);

    switchPage(0);
    initMenuIcons();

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
    connect(m_configureCallbox, &ConfigureCallbox::settingsFileSaved, this, [this](const QString &filePath) {
        m_snackBar->setSettingsSavedText(shortFileName(filePath));
        m_snackBar->show();
    });
    connect(m_configureCallbox, &ConfigureCallbox::settingsFileLoaded, this, [this](const QString &filePath) {
        m_snackBar->setSettingsLoadedText(shortFileName(filePath));
        m_snackBar->show();
    });
}

ProgrammingTool::~ProgrammingTool()
{
    // A transfer still running stops before anything it reports to is gone.
    delete m_session;
    m_session = nullptr;
    delete ui;
    delete m_softUpdatedTimer;
    delete m_cfgDeployedTimer;
    delete m_deviceCheckTimer;
}

QSize ProgrammingTool::windowSizeForScreen(const QSize &screen)
{
    return QSize(int(screen.width() * 0.6), int(screen.height() * 0.6));
}

void ProgrammingTool::initWindowSize()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QSize full = screen ? screen->geometry().size() : QSize(1016, 717);
    const double width = full.width() * 0.6;
    const double height = full.height() * 0.6;
    resize(windowSizeForScreen(full));
    qDebug() << "Resize Window Size to 60% of Screen Full Size ...";
    qDebug() << "Window Logical Size:" << width << "x" << height;
    qDebug() << "Window Physical Size:" << width * ratio << "x" << height * ratio;
}

void ProgrammingTool::initMenuIcons()
{
    struct MenuIcon {
        QPushButton *button;
        const char *file;
    };
    const MenuIcon icons[] = {
        {ui->pushButtonHome, "/icons/icon_Home.24.png"},
        {ui->pushButtonConfigure, "/icons/icon_Configure.24.png"},
        {ui->pushButtonSettings, "/icons/icon_Settings.24.png"},
        {ui->pushButtonProvision, "/icons/icon_Refresh.24.png"},
    };
    for (const MenuIcon &icon : icons) {
        const QString path = Style::findIcon(QString::fromLatin1(icon.file));
        if (!path.isEmpty()) {
            icon.button->setIcon(QIcon(path));
            icon.button->setIconSize(QSize(24, 24));
        }
    }
    for (QPushButton *button :
         {ui->pushButtonHome, ui->pushButtonConfigure, ui->pushButtonSettings, ui->pushButtonProvision}) {
        button->setCheckable(true);
        button->setChecked(false);
    }
    ui->pushButtonConfigure->hide();
    ui->pushButtonHome->setChecked(true);
}

void ProgrammingTool::setTitleIcon(const QString &file)
{
    const QString path = Style::findIcon(file);
    if (!path.isEmpty())
        ui->IconLabel->setPixmap(QPixmap(path));
}

void ProgrammingTool::showStackPage(int index)
{
    QWidget *page = ui->PageWidget->widget(index);
    if (!page)
        return;
    ui->PageWidget->setCurrentWidget(page);
    ui->PageWidget->setMinimumSize(page->minimumSizeHint());
}

void ProgrammingTool::switchPage(int index)
{
    struct MenuPage {
        const char *icon;
        const char *path;
        const char *title;
    };
    static const MenuPage pages[] = {
        {"/icons/icon_Home.32.png", QT_TR_NOOP("Home"), QT_TR_NOOP("Home")},
        {"/icons/icon_Configure.32.png", QT_TR_NOOP("Home / Configure Call Box"), QT_TR_NOOP("Configure Call Box")},
        {"/icons/icon_Settings.32.png", QT_TR_NOOP("Programming Tools Settings"), QT_TR_NOOP("Programming Tools Settings")},
    };
    if (index < 0 || index > 2)
        return;

    if (index == 0)
        refreshPort();
    // What the snack bar told belongs to the page it was told on.
    m_snackBar->hide();
    ui->pushButtonHome->setChecked(index == 0);
    ui->pushButtonConfigure->setChecked(index == 1);
    ui->pushButtonSettings->setChecked(index == 2);
    ui->pushButtonProvision->setChecked(false);
    setTitleIcon(QString::fromLatin1(pages[index].icon));
    ui->PathLabel->setText(tr(pages[index].path));
    ui->TitleLabel->setText(tr(pages[index].title));
    showStackPage(index);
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
    for (QPushButton *button : {ui->pushButtonHome, ui->pushButtonConfigure, ui->pushButtonSettings})
        button->setChecked(false);
    ui->pushButtonProvision->setChecked(true);
    setTitleIcon(QStringLiteral("/icons/icon_Deployment.32.png"));
    ui->PathLabel->setText(tr("Provision Many"));
    ui->TitleLabel->setText(tr("Provision Many"));
    showStackPage(ui->PageWidget->indexOf(m_provisionPage));
}

void ProgrammingTool::lockForStation(bool running)
{
    for (QPushButton *button : {ui->pushButtonHome, ui->pushButtonConfigure, ui->pushButtonSettings})
        button->setEnabled(!running);
    if (running) {
        // The call boxes come and go under the station: the window's own
        // presence check and the last box read are no longer about them.
        m_deviceCheckTimer->stop();
        ui->pushButtonConfigure->hide();
        m_home->setConnected(false);
    }
}

void ProgrammingTool::pageWidgetReize()
{
    ui->PageWidget->setMinimumSize(m_configureCallbox->minimumSizeHint());
}
