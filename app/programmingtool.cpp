/*
 * Runs the main window: it builds the pages, starts transfers with the call box when they ask for
 * one, and turns the results into what the user sees. A start function takes its inputs from
 * members, lets setSerialPort() pick the port and hands both to the engine. The result comes back
 * later through the handler connected in initTransfers(), and finishJob() settles what an unplug
 * or a failure means before the outcome is told. m_cfg is the shared record: a read, the defaults
 * or the page's settings fill it, and a deploy sends it.
 */
#include "app/programmingtool.h"

#include "app/enginecontroller.h"
#include "app/portchoice.h"
#include "app/presencereaction.h"
#include "app/toolssettings.h"
#include "app/transferoutcomeview.h"
#include "app/transferprogressview.h"
#include "app/windowpages.h"
#include "app/windowsize.h"
#include "config/callboxrecord.h"
#include "config/page/configurecallbox.h"
#include "engine/callboxsession.h"
#include "ui/filedialogs.h"
#include "ui/home.h"
#include "ui/provisionpage.h"
#include "ui/snackbar.h"
#include "ui/style.h"
#include "ui/updated.h"
#include "ui/updating.h"
#include "ui_programmingtool.h"

#include <QCloseEvent>
#include <QDebug>
#include <QTimer>

#include <cstring>

namespace {
using Kind = Action::Kind;
using Status = TransferOutcome::Status;
} // namespace

ProgrammingTool::ProgrammingTool(QWidget *parent) : ProgrammingTool(ToolSeams(), parent) {}

// m_rxBuffer is taken from the engine's session, so m_engine has to be initialised before it. The
// order in the body matters too: the views need the pages, the presence reaction needs the views,
// and the first switchPage() needs the Home page, the snack bar and the engine.
ProgrammingTool::ProgrammingTool(const ToolSeams &seams, QWidget *parent)
    : QMainWindow(parent), ui(new Ui::ProgrammingTool), m_engine(new EngineController(seams, this)),
      m_rxBuffer(m_engine->session()->rxBuffer())
{
    ui->setupUi(this);
    Style::applyRoles(this);

    initWindowSize();

    const QString windowIcon = Style::findIcon(QStringLiteral("/icons/icon_Zavrium.24.png"));
    if (!windowIcon.isEmpty())
        setWindowIcon(QIcon(windowIcon));

    m_softUpdatedTimer = new QTimer(this);
    m_cfgDeployedTimer = new QTimer(this);
    m_deviceCheckTimer = new QTimer(this);
    // Named, so that whoever looks into the window finds each one.
    m_softUpdatedTimer->setObjectName(QStringLiteral("softUpdatedTimer"));
    m_cfgDeployedTimer->setObjectName(QStringLiteral("cfgDeployedTimer"));
    m_deviceCheckTimer->setObjectName(QStringLiteral("deviceCheckTimer"));
    // The handlers connected here use views that are built further down. That works because no
    // transfer starts before the constructor is done.
    initTransfers();

    FileDialogs *dialogs = seams.dialogs;
    // A dialogs object from the seams stays the caller's and has to outlive its use by the pages;
    // the fallback is owned by the window.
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

    // The engine part is left null because watchPresence() fills it in itself. The reaction
    // becomes a child of the engine and is deleted with it.
    m_presence = m_engine->watchPresence({nullptr, m_deviceCheckTimer, m_home, m_configureCallbox, m_outcomeView.get(), &m_menu});
    connect(m_presence, &PresenceReaction::gone, this, &ProgrammingTool::onTargetDeviceRemoved);
    // react() ends with this signal, so an unplug also lists the ports anew, as any switch to page
    // 0 does.
    connect(m_presence, &PresenceReaction::wentHome, this, [this] { switchPage(0); });

    connect(m_engine, &EngineController::stationRunningChanged, this, &ProgrammingTool::lockForStation);
    // The station does not start while a transfer of the window's runs.
    m_provisionPage->setTransferCheck([this] { return m_engine->transferRunning(); });

    switchPage(0);
    initMenuIcons();

    // Until a call box is read the record is all zeros; the factory defaults are kept apart in
    // m_defaultCfg and copied only on request.
    std::memset(&m_cfg, 0, sizeof m_cfg);
    m_langID = 0;
    m_defaultCfg = CallboxRecord::factoryDefault();

    // The configure page's requests go to the handler that also starts transfers for pages 3 and
    // 4. The outcome pages use switchPage(), which takes 0 to 2 only.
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
    // report to is gone.
    delete m_engine;
    m_engine = nullptr;
    delete ui;
    // The timers are children of the window as well. Deleting them here takes them off its child
    // list, so they are not deleted twice.
    delete m_softUpdatedTimer;
    delete m_cfgDeployedTimer;
    delete m_deviceCheckTimer;
}

QSize ProgrammingTool::windowSizeForScreen(const QSize &screen)
{
    return WindowSize::forScreen(screen);
}

void ProgrammingTool::initWindowSize()
{
    WindowSize::fitToPrimaryScreen(this);
}

void ProgrammingTool::initMenuIcons()
{
    m_menu.initButtons();
}

void ProgrammingTool::switchPage(int index)
{
    // Only the pages whose Title value equals their place on the stack pass, which the cast below
    // depends on. Index 3 would turn into Title::Provision, though stack page 3 is the software
    // update.
    if (index < 0 || index > 2)
        return;

    // Home shows a fresh port list, and the port behind the automatic entry is found again with
    // it.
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
    // This page's place on the stack is looked up, not fixed, so it cannot go through
    // switchPage().
    m_menu.showMenuPage(MenuNavigation::Title::Provision, ui->PageWidget->indexOf(m_provisionPage));
}

void ProgrammingTool::lockForStation(bool running)
{
    m_menu.lock(running);
}

void ProgrammingTool::pageWidgetReize()
{
    // Only the page showing sets the room: another page would scroll in it.
    if (ui->PageWidget->currentWidget() == m_configureCallbox)
        ui->PageWidget->setMinimumSize(m_configureCallbox->minimumSizeHint());
}

// Starting transfers with the call box and turning each one's outcome into
// what the user sees. The transfer runner does the work; the window prepares
// the inputs and shows the results.

void ProgrammingTool::initTransfers()
{
    connect(m_engine, &EngineController::progress, this,
            [this](Action::Kind kind, int value) { m_progressView->showProgress(kind, value); });
    // A request refused while the station runs arrives here too, as a failed result with cause
    // Busy. The start functions therefore handle no errors themselves.
    connect(m_engine, &EngineController::finished, this,
            [this](Kind kind, const TransferOutcome &outcome, const CfgPayload &reading) {
                switch (kind) {
                case Kind::ReadCfg:
                    onReadCfgFinished(outcome, reading);
                    return;
                case Kind::DeployCfg:
                    onUpdateCfgFinished(outcome);
                    return;
                case Kind::UpdateSoftware:
                    onUpdateSoftFinished(outcome);
                    return;
                case Kind::UploadAudio:
                    onUploadAudioFinished(outcome);
                    return;
                }
            });
}

void ProgrammingTool::closeEvent(QCloseEvent *event)
{
    // mayClose() asks only when something runs. When it returns true after asking, the transfer
    // and the station have already been told to stop.
    if (!m_engine->mayClose(this)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// Stops without a question, the station included; for callers that cannot wait for an answer, such
// as a stop signal.
void ProgrammingTool::stopTransfer(const QString &why)
{
    m_engine->stop(why);
}

// Runs after every start attempt. A refused one must change nothing here, because the flags still
// belong to the transfer that is running.
void ProgrammingTool::transferStarted(bool started)
{
    if (!started)
        return; // refused: its one result tells why
    // The flags are set before the warning box: it runs its own event loop, in which this
    // transfer's result can already arrive and read them.
    m_presence->newTransfer();
    m_noPortWarned = m_noPortChosen;
    if (m_noPortWarned)
        PortChoice::warnNoPort(this);
}

void ProgrammingTool::startReadCfg()
{
    m_snackBar->hide();
    // Cleared in onReadCfgFinished(), which a refused read reaches as well.
    m_home->setReading(true);
    setSerialPort(m_home->currentPortName());
    transferStarted(m_engine->read(m_portName));
}

void ProgrammingTool::startUpdateCfg()
{
    // Has to come first, since m_cfg is what gets sent. After a success the same m_cfg is passed
    // on as the content of the call box.
    updateCfgFromPage();
    setSerialPort(m_home->currentPortName());
    transferStarted(m_engine->deploy(m_portName, m_cfg));
}

void ProgrammingTool::startUpdateSoft()
{
    setSerialPort(m_home->currentPortName());
    transferStarted(m_engine->updateSoftware(m_portName, m_softwarePath));
}

void ProgrammingTool::startUploadAudio()
{
    setSerialPort(m_home->currentPortName());
    // The language id saved last also chooses the language the message is uploaded for.
    transferStarted(m_engine->uploadMessage(m_portName, m_audioPath, m_langID, m_audioType));
}

void ProgrammingTool::UploadAudio(QString filePath, E_VR520_MSG_TYPE type)
{
    qInfo() << "开始上传音频: " << filePath << " 类型: " << int(type);
    m_audioPath = filePath;
    m_audioType = type;
    startUploadAudio();
}

// Returns what the outcome view reports; the callers go on as after a success only when it is
// true. An unplug during a transfer ends it as DeviceRemoved, and react(true) runs unless the
// unplug was already reported. After a link failure, failureTold() is noted instead: when the next
// check finds the box gone, react(false) only logs it and still goes Home.
bool ProgrammingTool::finishJob(Kind kind, const TransferOutcome &outcome)
{
    // The unplug box is the one thing the user hears of an unplug.
    if (outcome.status == Status::DeviceRemoved && !m_presence->reported())
        m_presence->react(true);
    else if (outcome.status == Status::Failed
             && (outcome.portLost || outcome.cause == TransferOutcome::Cause::Link
                 || outcome.cause == TransferOutcome::Cause::Refused))
        m_presence->failureTold(); // before its box, which an unplug check may run under
    return m_outcomeView->tell(kind, outcome, m_noPortWarned);
}

void ProgrammingTool::onReadCfgFinished(const TransferOutcome &outcome, const CfgPayload &reading)
{
    // Done before the outcome is looked at, so a failed read releases the Home page too.
    m_home->setReading(false);
    if (!finishJob(Kind::ReadCfg, outcome))
        return;
    // Fills m_cfg, m_ucVer and m_ucSNID, which the next lines pass on. The reading is empty unless
    // the read succeeded, so this must stay behind the check above.
    parseCfgPayload(reading);
    m_configureCallbox->setCfg(m_cfg);
    // Right after a read, the settings on the page and those known to be in the call box are the
    // same.
    m_configureCallbox->setBoxCfg(m_cfg);
    m_configureCallbox->setDeviceInfo(m_ucVer, m_ucSNID);
    m_menu.setConfigureShown(true);
    switchPage(1);
    m_presence->watch();
}

void ProgrammingTool::onUpdateCfgFinished(const TransferOutcome &outcome)
{
    if (!finishJob(Kind::DeployCfg, outcome)) {
        // Only a plain failure leads back to the configure page. After an unplug the presence
        // reaction has already gone Home.
        if (outcome.status == Status::Failed)
            returnAfterFailure(Kind::DeployCfg);
        return;
    }
    // The call box holds what was deployed.
    m_configureCallbox->setBoxCfg(m_cfg);
    m_cfgDeployedTimer->start(3000);
}

void ProgrammingTool::onUpdateSoftFinished(const TransferOutcome &outcome)
{
    if (!finishJob(Kind::UpdateSoftware, outcome)) {
        if (outcome.status == Status::Failed)
            returnAfterFailure(Kind::UpdateSoftware);
        return;
    }
    // The success page follows 3 seconds later. The timer repeats, so its handler stops it.
    m_softUpdatedTimer->start(3000);
}

void ProgrammingTool::onUploadAudioFinished(const TransferOutcome &outcome)
{
    // The upload view gets the outcome first; finishJob() handles only what it turns down.
    if (!m_outcomeView->showUploadOutcome(outcome))
        finishJob(Kind::UploadAudio, outcome);
}

void ProgrammingTool::returnAfterFailure(Action::Kind kind)
{
    // Back to the configure page with its settings.
    if (m_outcomeView->wayBack(kind))
        switchPage(1);
}

// What the window does between a page's request and the outcome page.

QString ProgrammingTool::serialNumberText() const
{
    // The size is passed because the serial number is copied as raw bytes, with no terminator
    // added.
    return DeviceText::of(m_ucSNID, kSerialNumberSize);
}

void ProgrammingTool::onPageSwitchRequested(int index)
{
    // The page is shown before the transfer starts, since starting may open the box about a
    // missing port. Indexes other than 3 and 4 only change the page.
    m_menu.showStackPage(index);
    if (index == 3) {
        m_progressView->showStarting(Kind::UpdateSoftware, serialNumberText());
        startUpdateSoft();
    } else if (index == 4) {
        m_progressView->showStarting(Kind::DeployCfg, serialNumberText());
        startUpdateCfg();
    }
}

void ProgrammingTool::onSoftwareSelected(QString filePath)
{
    m_softwarePath = filePath;
}

void ProgrammingTool::onSoftUpdatedTimeout()
{
    m_softUpdatedTimer->stop();
    m_outcomeView->showSucceeded(Kind::UpdateSoftware, serialNumberText());
}

void ProgrammingTool::onCfgDeployedTimeout()
{
    m_cfgDeployedTimer->stop();
    m_outcomeView->showSucceeded(Kind::DeployCfg, serialNumberText());
}

// The configuration records held by the main window.

void ProgrammingTool::setDefaultCfg()
{
    // Changes the record and the page only. The call box keeps its settings until a deploy, so
    // setBoxCfg() is not called.
    m_cfg = m_defaultCfg;
    m_configureCallbox->setCfg(m_cfg);
}

void ProgrammingTool::parseCfgPayload(const CfgPayload &reading)
{
    m_cfg = reading.cfg;
    std::memcpy(m_ucVer, reading.version, kVersionSize);
    std::memcpy(m_ucSNID, reading.serialNumber, kSerialNumberSize);
}

void ProgrammingTool::updateCfgFromPage()
{
    m_cfg = CallboxRecord::forDeploy(m_configureCallbox->getCfg(), m_langID);
}

// Switching the interface language.

void ProgrammingTool::onLanguageChanged(uchar id)
{
    // Set before the catalogue is loaded, because retranslateAll() names the message language from
    // it. Deploys and uploads use the new id even if the load fails.
    m_langID = id;
    m_configureCallbox->setDeployLanguage(id);
    loadLanguage(LanguageSwitch::codeFor(id));
}

bool ProgrammingTool::loadLanguage(QString code)
{
    // On failure the texts already on screen are left alone.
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
    // Measured after all texts are set, since their lengths differ by language; showing the
    // current page again then renews its minimum size.
    WindowPages::fitToTexts(ui->PageWidget);
    m_menu.showStackPage(ui->PageWidget->currentIndex());
}

// Port discovery and call box presence, as the window shows them; the
// presence reaction does the work.

void ProgrammingTool::refreshPort()
{
    // Remembered until the next refresh; setSerialPort() does not enumerate again. Empty when no
    // call box is listed.
    m_autoPortName = PortChoice::refresh(m_engine->session()->discovery(), m_home);
}

void ProgrammingTool::setSerialPort(QString portName)
{
    // With the automatic entry chosen and no call box found, m_noPortChosen becomes true and
    // m_portName keeps the entry's text. The transfer is still attempted, and transferStarted()
    // warns once it has begun.
    m_portName = PortChoice::resolve(m_home, portName, m_autoPortName, &m_noPortChosen);
    // A call box just plugged in may be refused or probed for a while.
    if (m_home->isAutoPortSelected() && !m_portName.isEmpty()) {
        const qint64 ago = PortDiscovery::msSinceAppeared(m_portName);
        // A negative value means there is no time to pass on; 0 counts as just appeared.
        if (ago >= 0)
            m_engine->session()->portAppeared(m_portName, ago);
    }
}

void ProgrammingTool::checkTargetDevice()
{
    m_presence->check();
}

void ProgrammingTool::onTargetDeviceRemoved()
{
    // check() emits gone() only while no transfer runs, so a check leads to react(false). A
    // transfer cut by an unplug comes through finishJob() with true.
    m_presence->react(m_engine->transferRunning());
}
