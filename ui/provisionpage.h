#pragma once

#include "engine/portdiscovery.h"
#include "engine/provisioningstation.h"
#include "jobs/timelimits.h"

#include <QWidget>

class FileDialogs;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

// "Provision Many": choose a profile, see what it will do, then Start, and
// the station provisions box after box with no click. A large line tells
// what the station waits for or does; the table lists this run's boxes as
// the report has them.
class ProvisionPage : public QWidget
{
    Q_OBJECT

public:
    ProvisionPage(PortDiscovery discovery, TimeLimits limits, FileDialogs *dialogs, QWidget *parent = nullptr);

    bool isRunning() const;
    // Stops the station at once (the window closes): a transfer that runs
    // is cancelled, logged with `why`.
    void stop();
    void retranslate();
    // Loads a profile as Choose Profile does; the problem, or empty.
    QString loadProfile(const QString &path);
    ProvisioningStation *station() const { return m_station; }

signals:
    // The station started or stopped: the rest of the window is locked while it runs.
    void runningChanged(bool running);

private:
    void chooseProfile();
    void start();
    void showState(ProvisioningStation::State state);
    void onBoxStarted(const QString &serial, const QString &name);
    void onBoxFinished(const ProvisionReport::Line &line, const QString &message);
    void updateButtons();
    void updateSummary();
    // Every setting the profile writes, and the first names it gives.
    void updateSettingsList();
    void updateCounts();

    ProvisioningStation *m_station = nullptr;
    FileDialogs *m_dialogs = nullptr;
    StationProfile m_profile;
    bool m_profileLoaded = false;
    QString m_folder; // where the last profile came from

    QLabel *m_intro = nullptr;
    QLineEdit *m_path = nullptr;
    QPushButton *m_choose = nullptr;
    QLabel *m_summary = nullptr;
    QLabel *m_settingsList = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_retry = nullptr;
    QLabel *m_state = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_counts = nullptr;
    QTableWidget *m_table = nullptr;
    QString m_lastMessage;
};
