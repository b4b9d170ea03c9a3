#pragma once

#include "config/callboxcfg.h"
#include "config/msgtype.h"

#include <QByteArray>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTranslator>

#include <atomic>
#include <functional>
#include <memory>

namespace Ui {
class ProgrammingTool;
}

class Home;
class ConfigureCallbox;
class ToolsSettings;
class Updating;
class Updated;
class SnackBar;
class QTimer;
class QThread;
struct JobIo;
struct JobSink;

// The one main window: the left menu, the title strip and the page stack. It
// owns every page, the configuration records and the timers, and wires the
// pages to the transfer jobs.
class ProgrammingTool : public QMainWindow
{
    Q_OBJECT

public:
    explicit ProgrammingTool(QWidget *parent = nullptr);
    ~ProgrammingTool() override;

    // 60% of the screen, each side truncated toward zero.
    static QSize windowSizeForScreen(const QSize &screen);

    void switchPage(int index);

    // The limit of every serial wait of the transfer jobs (default 5 s).
    static void setSerialTimeoutMs(int ms);
    static int serialTimeoutMs();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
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

    // Job flow: the configure page's page requests and the two result timers.
    void onPageSwitchRequested(int index);
    void onSoftUpdatedTimeout();
    void onCfgDeployedTimeout();

private:
    friend class ProgrammingToolTest;

    void initWindowSize();
    void initMenuIcons();
    void setTitleIcon(const QString &file);
    void showStackPage(int index);

    // Port discovery and presence
    void refreshPort();

    // Language
    bool loadLanguage(QString code);
    void retranslateAll();

    // Configuration record
    static CallboxCfg initDefaultCfg();
    void parseCfgPayload();
    void updateCfgFromPage();

    // Transfer jobs
    void startUpdateSoft();
    void startReadCfg();
    void startUpdateCfg();
    void startUploadAudio();
    void onReadCfgFinished(bool ok, const QString &error);
    void onUpdateCfgFinished(bool ok, const QString &error);
    void onUpdateSoftFinished(bool ok, const QString &error);
    void onUploadAudioFinished(bool ok, const QString &error);
    bool claimJob(const char *name);
    void runJob(std::function<void(const JobIo &)> body);
    JobSink makeSink(void (ProgrammingTool::*finished)(bool, const QString &),
                     void (ProgrammingTool::*progress)(int));
    bool finishJob(bool ok, const QString &error, const char *failureSentence);
    void waitForJob();
    void showSoftProgress(int value);
    void showCfgProgress(int value);
    void showUploadProgress(int value);
    void appendRxBytes(const QByteArray &bytes);
    QString serialNumberText() const;

    Ui::ProgrammingTool *ui = nullptr;
    QTranslator m_translator;
    Home *m_home = nullptr;
    ConfigureCallbox *m_configureCallbox = nullptr;
    ToolsSettings *m_toolsSettings = nullptr;
    Updating *m_updatingSoft = nullptr;
    Updating *m_updatingCfg = nullptr;
    Updated *m_updatedSoft = nullptr;
    Updated *m_updatedCfg = nullptr;
    SnackBar *m_snackBar = nullptr;
    QString m_autoPortName;
    QString m_portName;
    QByteArray m_rxBuffer;
    CallboxCfg m_cfg{};
    CallboxCfg m_defaultCfg{};
    quint8 m_langID = 0;
    char m_ucVer[kVersionSize] = {};
    char m_ucSNID[kSerialNumberSize] = {};
    QTimer *m_softUpdatedTimer = nullptr;
    QTimer *m_cfgDeployedTimer = nullptr;
    QTimer *m_deviceCheckTimer = nullptr;
    QString m_softwarePath;
    QString m_audioPath;
    E_VR520_MSG_TYPE m_audioType = ASSURANCE_MSG;

    // The one transfer that may run at a time.
    bool m_jobRunning = false;
    bool m_noPortWarned = false; // this job's port choice was already reported
    QPointer<QThread> m_jobThread;
    std::shared_ptr<std::atomic_bool> m_jobCancelled;
};
