#pragma once

#include "app/languageswitch.h"
#include "app/menunavigation.h"
#include "app/toolseams.h"
#include "app/windowpages.h"
#include "config/cfgpayload.h"
#include "config/msgtype.h"
#include "engine/callboxsession.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>
#include <QTranslator>

#include <memory>

namespace Ui {
class ProgrammingTool;
}

class EngineController;
class Home;
class ConfigureCallbox;
class ToolsSettings;
class Updating;
class Updated;
class SnackBar;
class ProvisionPage;
class PresenceReaction;
class FileDialogs;
class QTimer;
class TransferOutcomeView;
class TransferProgressView;

// The one main window: the left menu, the title strip and the page stack. It
// owns every page, the configuration records and the three timers, and wires
// the pages to the transfer jobs. It coordinates; the work is done by the
// parts it holds: the engine, the station and the presence reaction by its
// EngineController, the menu by MenuNavigation, the language by
// LanguageSwitch, the window's size by WindowSize.
class ProgrammingTool : public QMainWindow
{
    Q_OBJECT

public:
    explicit ProgrammingTool(QWidget *parent = nullptr);
    explicit ProgrammingTool(const ToolSeams &seams, QWidget *parent = nullptr);
    ~ProgrammingTool() override;

    // 60% of the screen, each side truncated toward zero.
    static QSize windowSizeForScreen(const QSize &screen);

    void switchPage(int index);
    void initWindowSize();
    void initMenuIcons();
    // Stops a running transfer as "Stop and Close" does, without asking:
    // the process is about to end for `why` (a signal's name).
    void stopTransfer(const QString &why);

protected:
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void setSerialPort(QString portName);
    void onSoftwareSelected(QString filePath);
    void onLanguageChanged(uchar id);
    void setDefaultCfg();
    void UploadAudio(QString filePath, E_VR520_MSG_TYPE type);
    void checkTargetDevice();
    void onTargetDeviceRemoved();
    void pageWidgetReize();
    void on_pushButtonHome_clicked();
    void on_pushButtonConfigure_clicked();
    void on_pushButtonSettings_clicked();
    void on_pushButtonProvision_clicked();

    // Job flow: the configure page's page requests and the two result timers.
    void onPageSwitchRequested(int index);
    void onSoftUpdatedTimeout();
    void onCfgDeployedTimeout();

private:
    // Port discovery and presence
    void refreshPort();

    // Language
    bool loadLanguage(QString code);
    void retranslateAll();

    // Configuration record
    void parseCfgPayload(const CfgPayload &reading);
    void updateCfgFromPage();

    // Transfer jobs
    void initTransfers();
    // After a request's port was chosen: whether the engine took it.
    void transferStarted(bool started);
    void startUpdateSoft();
    void startReadCfg();
    void startUpdateCfg();
    void startUploadAudio();
    void onReadCfgFinished(const TransferOutcome &outcome, const CfgPayload &reading);
    void onUpdateCfgFinished(const TransferOutcome &outcome);
    void onUpdateSoftFinished(const TransferOutcome &outcome);
    void onUploadAudioFinished(const TransferOutcome &outcome);
    // Shows a failure as the one box it deserves; true on success.
    bool finishJob(Action::Kind kind, const TransferOutcome &outcome);
    // A failed deploy or update: back to the configure page.
    void returnAfterFailure(Action::Kind kind);
    QString serialNumberText() const;
    // While the station provisions call boxes, the rest of the window is locked.
    void lockForStation(bool running);

    Ui::ProgrammingTool *ui = nullptr;
    MenuNavigation m_menu{ui};
    LanguageSwitch m_language;
    QTranslator &m_translator = m_language.translator();
    // Every transfer with the call box, and the station, belong to it.
    EngineController *m_engine = nullptr;
    Home *m_home = nullptr;
    ConfigureCallbox *m_configureCallbox = nullptr;
    ToolsSettings *m_toolsSettings = nullptr;
    Updating *m_updatingSoft = nullptr;
    Updating *m_updatingCfg = nullptr;
    Updated *m_updatedSoft = nullptr;
    Updated *m_updatedCfg = nullptr;
    SnackBar *m_snackBar = nullptr;
    ProvisionPage *m_provisionPage = nullptr;
    WindowPages m_pages;
    std::unique_ptr<FileDialogs> m_ownDialogs; // when none were handed in
    std::unique_ptr<TransferProgressView> m_progressView;
    std::unique_ptr<TransferOutcomeView> m_outcomeView;
    QString m_autoPortName;
    QString m_portName;
    // The bytes of a read as they come in; the session collects them.
    const QByteArray &m_rxBuffer;
    CallboxCfg m_cfg{};
    CallboxCfg m_defaultCfg{};
    // The interface language, held here alone: it goes into a deployed
    // record and chooses the slots of an uploaded message.
    quint8 m_langID = 0;
    char m_ucVer[kVersionSize] = {};
    char m_ucSNID[kSerialNumberSize] = {};
    QTimer *m_softUpdatedTimer = nullptr;
    QTimer *m_cfgDeployedTimer = nullptr;
    QTimer *m_deviceCheckTimer = nullptr;
    QString m_softwarePath;
    QString m_audioPath;
    E_VR520_MSG_TYPE m_audioType = ASSURANCE_MSG;

    bool m_noPortChosen = false; // the last request's port choice found no call box
    bool m_noPortWarned = false; // the running transfer's missing port was already told
    PresenceReaction *m_presence = nullptr; // the check and the unplug reaction
};
