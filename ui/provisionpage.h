#pragma once

#include "engine/provisioningstation.h"

#include <QWidget>

#include <functional>

namespace Ui {
class ProvisionPage;
}

class FileDialogs;

// "Provision Many": choose a profile, see what it will do, then Start, and
// the station provisions box after box with no click. A large line tells
// what the station waits for or does; the table lists this run's boxes as
// the report has them.
class ProvisionPage : public QWidget
{
    Q_OBJECT

public:
    // Shows and drives `station`, which its owner keeps.
    ProvisionPage(ProvisioningStation *station, FileDialogs *dialogs, QWidget *parent = nullptr);
    ~ProvisionPage() override;

    // Whether a transfer of the window's runs: the station does not start then.
    void setTransferCheck(std::function<bool()> transferRunning);

    bool isRunning() const;
    // Stops the station at once (the window closes): a transfer that runs
    // is cancelled, logged with `why`.
    void stop();
    void retranslate();
    // Loads a profile as Choose Profile does; the problem, or empty.
    QString loadProfile(const QString &path);
    ProvisioningStation *station() const { return m_station; }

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

    void refuse(const QString &text);

    Ui::ProvisionPage *ui = nullptr;
    ProvisioningStation *m_station = nullptr;
    FileDialogs *m_dialogs = nullptr;
    std::function<bool()> m_transferRunning;
    StationProfile m_profile;
    bool m_profileLoaded = false;
    QString m_folder; // where the last profile came from

    QString m_lastMessage;
};
