#pragma once

#include "engine/provisioningstation.h"

#include <QMap>
#include <QSet>
#include <QWidget>

#include <functional>

namespace Ui {
class ProvisionPage;
}

class BoxHistoryDialog;
class FileDialogs;
class LaneTile;

// "Provision Many": choose a profile, see what it will do, then Start, and
// the station provisions box after box with no click, one box per lane.
// Once started the profile folds to one line, so that the headline (what
// the station as a whole does), Stop and Retry Failed, the run's totals and
// the tiles stay in view; the tiles sit in as many columns as the page's
// width holds, scroll only upwards and downwards, and grow with the window.
// The report (a fresh export of the record) and the backups folder open
// with the desktop's own programs. A serial typed or scanned into the
// History field, then Return, shows what the record holds of that call box.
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
    // Stop: while a box is in hand the user is asked first; false when the
    // station keeps running.
    bool stop();
    void retranslate();
    // Loads a profile as Choose Profile does; the problem, or empty.
    QString loadProfile(const QString &path);
    ProvisioningStation *station() const { return m_station; }
    // The tile of each lane shown, by lane number.
    QList<LaneTile *> tiles() const { return m_tiles.values(); }
    // How many tiles a row holds at the page's width now.
    int tileColumns() const { return m_columns; }
    // The history of the last serial looked up; null before the first.
    BoxHistoryDialog *historyDialog() const { return m_history; }

    // The most tiles a row holds, and the narrowest a tile gets.
    static constexpr int kMostColumns = 4;
    // A tile at least this large shows its type as the style gives it; a
    // larger one scales it up.
    static constexpr int kEasyTileWidth = 190;
    static constexpr int kEasyTileHeight = 150;

public Q_SLOTS:
    // Draws this copy of a lane on its tile (made the first time the lane is seen).
    void showLane(const StationLane &lane);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseProfile();
    void start();
    void showState(ProvisioningStation::State state);
    void updateButtons();
    void updateSummary();
    // Every setting the profile writes, and the first names it gives.
    void updateSettingsList();
    void updateCounts();
    // The totals alone: done, ok, failed, boxes an hour.
    void updateTotals();
    void retryFailed();
    // Shows the profile whole, or (while the station runs, `open` false) as one line.
    void foldProfile(bool open);
    void openReport();
    // The history of the serial in the History field, from the profile's record.
    void showHistory();
    void openBackups();
    // Puts the tiles in rows of as many as the width holds.
    void placeTiles();
    void placeTilesNow();
    // The folded profile's line, cut with "…" to the room it has.
    void fitFoldedLine();

    void refuse(const QString &text);

    Ui::ProvisionPage *ui = nullptr;
    ProvisioningStation *m_station = nullptr;
    FileDialogs *m_dialogs = nullptr;
    std::function<bool()> m_transferRunning;
    StationProfile m_profile;
    bool m_profileLoaded = false;
    QString m_nextSeen; // the next name the last run told
    QString m_folder; // where the last profile came from

    bool m_placing = false;
    bool m_folded = false; // the profile shown as one line (from Start on)
    QMap<int, LaneTile *> m_tiles;
    int m_columns = 0;
    BoxHistoryDialog *m_history = nullptr;
};
