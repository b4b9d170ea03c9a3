/*
 * Puts a provisioning station on screen: it loads a profile, starts and stops the run, and draws a
 * tile for each lane the station reports. The station holds the state of the run; its signals lead
 * to showState(), showLane() and updateCounts(), which read it again and redraw. The page itself
 * keeps the loaded profile, the tiles by lane number and whether the profile is folded to one
 * line. Folding, resizing and new tiles all end in placeTiles(), which shares the room out again.
 * A profile has to be loaded before a run, the report, the backups or a box's history can be
 * reached.
 */
#include "ui/provisionpage.h"

#include "config/atomicwrite.h"
#include "config/callboxrecord.h"
#include "config/recordfields.h"
#include "engine/failuresentence.h"
#include "engine/profilesummary.h"
#include "engine/recordreading.h"
#include "engine/stationheadline.h"
#include "ui/boxhistorydialog.h"
#include "ui/closequestion.h"
#include "ui/filedialogs.h"
#include "ui/lanetile.h"
#include "ui/style.h"
#include "ui_provisionpage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>

namespace {
// Indexed by the ucMode of the settings, so the order matters. The words belong to the
// ConfigureCallbox context and have to be looked up there, not with this class's tr().
const char *const kModes[] = {QT_TRANSLATE_NOOP("ConfigureCallbox", "1-Way Help Button"),
                              QT_TRANSLATE_NOOP("ConfigureCallbox", "2-Way Call Box"),
                              QT_TRANSLATE_NOOP("ConfigureCallbox", "Base Station")};
// In the order of the profile's messages array; updateSummary() uses one index for both.
const char *const kKinds[] = {QT_TRANSLATE_NOOP("ProvisionPage", "Assurance message"),
                              QT_TRANSLATE_NOOP("ProvisionPage", "Radio message"),
                              QT_TRANSLATE_NOOP("ProvisionPage", "Battery message")};
} // namespace

// The station and the dialogs are borrowed: the page does not delete them. The station must exist
// already, as retranslate() reads its state at the end of this constructor.
ProvisionPage::ProvisionPage(ProvisioningStation *station, FileDialogs *dialogs, QWidget *parent)
    : QWidget(parent), ui(new Ui::ProvisionPage), m_station(station), m_dialogs(dialogs)
{
    ui->setupUi(this);
    Style::applyRoles(this);
    ui->LaneTilesScroll->viewport()->installEventFilter(this);
    ui->ProfileFoldedLabel->installEventFilter(this);
    ui->LaneTilesArea->installEventFilter(this);
    // Wide enough for a whole serial number as a reader scans it.
    QLineEdit *serial = ui->HistorySerialLineEdit;
    const QFontMetrics metrics = serial->fontMetrics();
    serial->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("VR520X2406000123"))
                            + 4 * metrics.averageCharWidth()); // the frame and the clear button too

    connect(ui->ChooseProfileButton, &QPushButton::clicked, this, &ProvisionPage::chooseProfile);
    connect(ui->StartStationButton, &QPushButton::clicked, this, &ProvisionPage::start);
    connect(ui->StopStationButton, &QPushButton::clicked, this, &ProvisionPage::stop);
    connect(ui->RetryFailedButton, &QPushButton::clicked, this, &ProvisionPage::retryFailed);
    connect(ui->OpenReportButton, &QPushButton::clicked, this, &ProvisionPage::openReport);
    connect(ui->OpenBackupsButton, &QPushButton::clicked, this, &ProvisionPage::openBackups);
    connect(ui->ProfileDetailsButton, &QPushButton::toggled, this, &ProvisionPage::foldProfile);
    connect(ui->HistorySerialLineEdit, &QLineEdit::returnPressed, this, &ProvisionPage::showHistory);
    connect(m_station, &ProvisioningStation::stateChanged, this, &ProvisionPage::showState);
    connect(m_station, &ProvisioningStation::laneChanged, this, &ProvisionPage::showLane);
    connect(m_station, &ProvisioningStation::countsChanged, this, &ProvisionPage::updateCounts);
    connect(m_station, &ProvisioningStation::problem, this, [this](const QString &text) {
        QMessageBox::warning(this, tr("Warning"), text, QMessageBox::Ok);
    });
    // Whatever the signal carries is dropped; the state is read from the station when the slot
    // runs.
    connect(m_station, &ProvisioningStation::retryingChanged, this, [this] { showState(m_station->state()); });
    // The end of a run also changes what foldProfile() may show: with the details open, the path
    // and the Choose button come back.
    connect(m_station, &ProvisioningStation::finished, this, [this] {
        showState(m_station->state());
        foldProfile(ui->ProfileDetailsButton->isChecked());
    });
    retranslate();
}

ProvisionPage::~ProvisionPage()
{
    delete ui;
}

// An empty function means no check: start() tests for that before calling it.
void ProvisionPage::setTransferCheck(std::function<bool()> transferRunning)
{
    m_transferRunning = std::move(transferRunning);
}

bool ProvisionPage::isRunning() const
{
    return m_station->isRunning();
}

// The form's own texts come first, since they would overwrite those set from the state, such as
// Show Profile or Hide Profile. Buttons are widened last, when their final texts are in place.
void ProvisionPage::retranslate()
{
    ui->retranslateUi(this);
    updateSummary();
    foldProfile(ui->ProfileDetailsButton->isChecked());
    updateCounts();
    showState(m_station->state());
    updateButtons();
    for (LaneTile *tile : qAsConst(m_tiles))
        tile->retranslate();
    Style::widenButtonsToText(this);
}

// Returns an empty string on success. On failure it returns the problem and leaves the profile
// loaded before, with its display, untouched.
QString ProvisionPage::loadProfile(const QString &path)
{
    const StationProfile::Result result = StationProfile::load(path);
    if (!result.ok())
        return result.problem;
    m_profile = result.profile;
    m_profileLoaded = true;
    // The remembered name belongs to the previous profile's pattern and would otherwise be shown
    // as the next one of this profile.
    m_nextSeen.clear();
    m_folder = QFileInfo(path).absolutePath();
    ui->ProfilePathLineEdit->setText(QFileInfo(path).absoluteFilePath());
    updateSummary();
    foldProfile(ui->ProfileDetailsButton->isChecked());
    showState(m_station->state());
    return QString();
}

void ProvisionPage::chooseProfile()
{
    // An empty path means that nothing was chosen, and the current profile stays.
    const QString path = m_dialogs->openFile(this, tr("Choose Profile"), m_folder, tr("Provisioning profile (*.json)"));
    if (path.isEmpty())
        return;
    const QString problem = loadProfile(path);
    if (problem.isEmpty()) {
        m_folded = false; // a new profile is shown whole
        // loadProfile() has already folded by the old flag, so the layout is done again now that
        // the flag is cleared.
        foldProfile(false);
        return;
    }
    qWarning().noquote() << "profile refused:" << path << problem;
    refuse(tr("This profile can't be used.") + QLatin1Char('\n') + problem);
}

// Blocks until the user closes it. Plain text keeps paths and error messages from being read as
// markup.
void ProvisionPage::refuse(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, tr("Warning"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Goes from checks to reload to station start, and touches the tiles of the last run only once the
// new run is going; a refused start leaves them on the page.
void ProvisionPage::start()
{
    if (!m_profileLoaded || m_station->isRunning())
        return;
    // One transfer drives the call box ports at a time: the window's goes on.
    if (m_transferRunning && m_transferRunning()) {
        qWarning() << "a transfer is running, the station does not start";
        refuse(FailureSentence::translated(FailureSentence::of(Action::Kind::ReadCfg, TransferOutcome::Cause::Busy)));
        return;
    }
    // The files may have changed since the profile was chosen: checked again.
    QString problem = loadProfile(m_profile.path);
    if (problem.isEmpty())
        m_station->start(m_profile, &problem); // leaves the problem when it can't start
    // Covers both failures, a profile that no longer loads and a station that would not start, as
    // each leaves its reason in the same string.
    if (!m_station->isRunning()) {
        refuse(tr("This profile can't be used.") + QLatin1Char('\n') + problem);
        return;
    }
    // A new run: its own lanes and totals; the tiles take the page.
    qDeleteAll(m_tiles);
    // The map still holds the deleted pointers, and showLane() would take them for existing tiles.
    m_tiles.clear();
    // Set before the lanes are shown, so showLane() finds the page folded and does not fold it
    // again for the first tile.
    m_folded = true;
    ui->ProfileDetailsButton->setChecked(false);
    // Called directly because toggled() is not emitted when the button was unchecked already.
    foldProfile(false);
    const QList<StationLane> lanes = m_station->lanes();
    for (const StationLane &lane : lanes)
        showLane(lane);
    updateCounts();
    showState(m_station->state());
}

// Returns true when no run is left, also when there was none, and false when the user chose to let
// it go on. Without a box in hand it stops unasked.
bool ProvisionPage::stop()
{
    if (!m_station->isRunning())
        return true;
    // A box in hand is left half-written: asked first, naming it and its step.
    if (m_station->boxInHand() && !CloseQuestion::stopStation(this, CloseQuestion::boxesInHand(*m_station)))
        return false;
    m_station->stop();
    return true;
}

void ProvisionPage::retryFailed()
{
    m_station->retryFailed();
    showState(m_station->state());
}

// Two things decide: m_folded says that a run has taken the room, and open that the user wants the
// details all the same. With both true during a run, the summary shows but the path and the Choose
// button stay hidden. This method changes neither flag.
void ProvisionPage::foldProfile(bool open)
{
    // From Start on the profile is one line, until it is opened or another
    // is chosen: the tiles need the room, while the run lasts and after.
    const bool running = m_station->isRunning();
    const bool folded = m_folded && !open;
    ui->ProvisionIntroLabel->setVisible(!m_folded);
    ui->ProfilePathLineEdit->setVisible(!running && !folded);
    ui->ChooseProfileButton->setVisible(!running && !folded);
    ui->ProfileSummaryLabel->setVisible(!folded && m_profileLoaded);
    ui->ProfileSettingsLabel->setVisible(!folded && m_profileLoaded);
    ui->ProfileOpenRow->setVisible(!folded);
    // These two follow m_folded alone, so the button remains when the details are open and can
    // close them again.
    ui->ProfileFoldedLabel->setVisible(m_folded);
    ui->ProfileDetailsButton->setVisible(m_folded);
    ui->ProfileDetailsButton->setText(open ? tr("Hide Profile") : tr("Show Profile"));
    // The History field goes with the profile: Show Profile brings it back
    // during a run, while the tiles keep the room.
    ui->HistoryLabel->setVisible(!folded);
    ui->HistorySerialLineEdit->setVisible(!folded);
    // Rows shown or hidden above change the height left for the tiles.
    placeTiles();
}

void ProvisionPage::openReport()
{
    QString path = m_profile.reportPath;
    const QString record = m_profile.recordAddress;
    // A server address can't be looked up as a file, so it is tested first. With neither a server
    // nor a record file, the report at the profile's path is used if it exists.
    if (ProvisionRecord::isServerAddress(record) || QFileInfo::exists(record)) {
        // A fresh export of the record, in a file of its own: the report a
        // station writes is left to it, and an export open in a spreadsheet
        // is not replaced under it.
        QString error;
        QByteArray csv;
        std::unique_ptr<ProvisionRecord> opened = RecordReading::open(record, &error);
        // The time down to milliseconds is in the name, so exports made one after the other get
        // different files.
        path = QDir(QDir::tempPath())
                   .filePath(QStringLiteral("vr520x-report-%1.csv")
                                 .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
        // Stops at the first step that fails, so the error shown is the one of that step.
        if (!opened || !opened->exportCsv(QDateTime(), &csv, &error) || !AtomicWrite::save(path, csv, &error)) {
            qWarning().noquote() << "report not exported:" << error;
            refuse(tr("The report could not be made from the record.") + QLatin1Char('\n') + error);
            return;
        }
    } else if (!QFileInfo::exists(path)) {
        refuse(tr("There is no report yet: %1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!m_dialogs->openWithDesktop(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
        refuse(tr("No program of the desktop could open %1.").arg(QDir::toNativeSeparators(path)));
}

// Runs on Return in the serial field. An empty serial, or one entered with no profile loaded, does
// nothing.
void ProvisionPage::showHistory()
{
    const QString serial = ui->HistorySerialLineEdit->text().trimmed();
    if (serial.isEmpty() || !m_profileLoaded)
        return;
    // One dialog serves every lookup: it is made at the first and then filled again.
    if (!m_history)
        m_history = new BoxHistoryDialog(this);
    QString error;
    ProvisionRecord::History history;
    std::unique_ptr<ProvisionRecord> record = RecordReading::open(m_profile.recordAddress, &error);
    // A record that does not open and a lookup that fails end in the same place, with the reason
    // in error.
    if (record && record->history(serial, &history, &error))
        m_history->showHistory(history);
    else
        m_history->showProblem(serial, error);
    m_history->show();
    // The dialog may still be open from the last lookup, behind the page.
    m_history->raise();
    // The next scan replaces this serial.
    ui->HistorySerialLineEdit->selectAll();
}

void ProvisionPage::openBackups()
{
    const QString path = m_profile.backupsPath;
    // A plain file at that path counts as no backups too.
    if (!QFileInfo(path).isDir()) {
        refuse(tr("There are no backups yet: %1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!m_dialogs->openWithDesktop(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
        refuse(tr("No program of the desktop could open %1.").arg(QDir::toNativeSeparators(path)));
}

// Called for each change the station reports and for each lane at the start of a run. A lane
// number not seen before gets a tile, kept for its later changes until the next run starts.
void ProvisionPage::showLane(const StationLane &lane)
{
    LaneTile *tile = m_tiles.value(lane.lane);
    if (!tile) {
        tile = new LaneTile(ui->LaneTilesArea);
        tile->setObjectName(QStringLiteral("LaneTile%1").arg(lane.lane));
        connect(tile, &LaneTile::printLabelRequested, m_station, &ProvisioningStation::printLabel);
        m_tiles.insert(lane.lane, tile);
        // placeTilesNow() works out at least one column, so 0 can't match and the grid is built
        // again.
        m_columns = 0; // placed again
        if (!m_folded) {
            // Tiles come with a run: they take the room of the profile.
            m_folded = true;
            foldProfile(ui->ProfileDetailsButton->isChecked());
        }
        placeTiles();
    }
    tile->setLane(lane);
    // Only the totals: updateCounts() would also rebuild the profile summary at every change of a
    // lane.
    updateTotals(); // the pace changes as time goes
    showState(m_station->state());
}

void ProvisionPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeTiles();
    fitFoldedLine();
}

// The tooltip holds the whole line and the label a cut copy. Cutting from the tooltip each time
// lets the text grow back when the label gets wider.
void ProvisionPage::fitFoldedLine()
{
    QLabel *line = ui->ProfileFoldedLabel;
    line->setText(line->fontMetrics().elidedText(line->toolTip(), Qt::ElideRight, line->contentsRect().width()));
}

// Reacts to the events but does not consume them; the watched widgets still get them.
bool ProvisionPage::eventFilter(QObject *watched, QEvent *event)
{
    // The room for the tiles changes with the page and with the profile folding.
    if (watched == ui->LaneTilesScroll->viewport() && event->type() == QEvent::Resize)
        placeTiles();
    // A tile asks for another height (a longer name, larger type): the room is set again.
    if (watched == ui->LaneTilesArea && event->type() == QEvent::LayoutRequest)
        placeTiles();
    if (watched == ui->ProfileFoldedLabel && event->type() == QEvent::Resize)
        fitFoldedLine();
    return QWidget::eventFilter(watched, event);
}

void ProvisionPage::placeTiles()
{
    if (m_placing)
        return; // the scroll area's own resize, from the room set below
    m_placing = true;
    placeTilesNow();
    m_placing = false;
}

// Works in three steps: how many columns fit, the type scale for the size a tile then gets, and
// the least height of the scroll area. The last comes after the scale because a tile's minimum
// height is measured with its new type.
void ProvisionPage::placeTilesNow()
{
    auto *grid = static_cast<QGridLayout *>(ui->LaneTilesArea->layout());
    QScrollArea *scroll = ui->LaneTilesScroll;
    // The width left beside a vertical scroll bar, so that it never scrolls sideways.
    const int width = scroll->viewport()->width() - scroll->verticalScrollBar()->sizeHint().width();
    // The first tile's minimum width stands for all of them. With no tiles, 1 keeps the sum below
    // valid.
    const int narrowest = m_tiles.isEmpty() ? 1 : m_tiles.first()->minimumWidth();
    const int spacing = grid->horizontalSpacing();
    // Each tile takes its width and one gap, and the last gap is not needed, hence the spacing
    // added to the width. At 1000 wide with tiles of 300 and gaps of 10, 1010 / 310 gives 3
    // columns, if kMostColumns allows them.
    const int columns = qBound(1, (width + spacing) / (narrowest + spacing), kMostColumns);
    // The count differs when tiles were added or deleted while the number of columns stayed the
    // same.
    if (columns != m_columns || grid->count() != m_tiles.size()) {
        m_columns = columns;
        for (LaneTile *tile : qAsConst(m_tiles))
            grid->removeWidget(tile);
        // The grid does not shrink its column count. Going from 3 columns to 2, the third would
        // keep its stretch and hold a share of the width with nothing in it.
        for (int c = 0; c < grid->columnCount(); ++c)
            grid->setColumnStretch(c, 0);
        for (int r = 0; r < grid->rowCount(); ++r)
            grid->setRowStretch(r, 0);
        int i = 0;
        for (LaneTile *tile : qAsConst(m_tiles)) {
            // Filled row by row: with 3 columns, the fifth tile (i = 4) goes to row 1, column 1.
            grid->addWidget(tile, i / columns, i % columns);
            tile->show();
            ++i;
        }
        for (int c = 0; c < columns; ++c)
            grid->setColumnStretch(c, 1);
        for (int r = 0; r * columns < m_tiles.size(); ++r)
            grid->setRowStretch(r, 1);
    }
    // Up to two rows fill the room; their type grows with it.
    if (m_tiles.isEmpty())
        return;
    // Rounds up: 7 tiles in 3 columns make 3 rows. At least two are reckoned with, so a single row
    // of tiles is scaled for half the height.
    const int rows = qMax(2, (int(m_tiles.size()) + columns - 1) / columns);
    const int tileWidth = (width - (columns - 1) * spacing) / columns;
    const int tileHeight = (scroll->viewport()->height() - (rows - 1) * grid->verticalSpacing()) / rows;
    // The tighter direction decides: room for 1.5 times the width but 1.2 times the height gives
    // 1.2.
    const double scale = qMin(double(tileWidth) / kEasyTileWidth, double(tileHeight) / kEasyTileHeight);
    for (LaneTile *tile : qAsConst(m_tiles))
        tile->setTypeScale(scale);
    // Two rows always have their room; more scroll within the tiles.
    const int allRows = (int(m_tiles.size()) + columns - 1) / columns;
    int tallest = 0;
    for (LaneTile *tile : qAsConst(m_tiles))
        tallest = qMax(tallest, tile->minimumSizeHint().height());
    const int shownRows = qMin(2, allRows);
    // For 3 rows with a tallest tile of 200 and gaps of 10, this asks for 2 * 200 + 10 = 410, and
    // the third row is reached by scrolling.
    scroll->setMinimumHeight(shownRows * tallest + qMax(0, shownRows - 1) * grid->verticalSpacing());
}

// The station's headline comes first. The hints about what to do next stand in only when it is
// empty and the station is idle.
void ProvisionPage::showState(ProvisioningStation::State state)
{
    QString text = StationHeadline::text(m_station->situation());
    if (text.isEmpty() && state == ProvisioningStation::State::Idle)
        text = m_profileLoaded ? tr("Press Start to provision call boxes.") : tr("Choose a profile.");
    ui->StationStateLabel->setText(text);
    updateButtons();
}

// Works from the station and the loaded flag alone, so it can be called at any time and in any
// order.
void ProvisionPage::updateButtons()
{
    const bool running = m_station->isRunning();
    ui->ChooseProfileButton->setEnabled(!running);
    ui->StartStationButton->setEnabled(!running && m_profileLoaded);
    ui->StopStationButton->setEnabled(running);
    ui->RetryFailedButton->setEnabled(running && m_station->failedCount() > 0);
    ui->OpenReportButton->setEnabled(m_profileLoaded);
    ui->OpenBackupsButton->setEnabled(m_profileLoaded);
    ui->HistorySerialLineEdit->setEnabled(m_profileLoaded);
}

// The summary is included because the next name moves on as boxes are counted.
void ProvisionPage::updateCounts()
{
    updateSummary(); // the next name
    updateTotals();
}

void ProvisionPage::updateTotals()
{
    const StationCounts counts = m_station->counts();
    ui->DoneCountLabel->setText(tr("%1 done").arg(counts.done));
    // The rate is rounded to a whole number and written in the default locale's style.
    ui->StationCountsLabel->setText(tr("OK: %1 · Failed: %2 · Failed attempts: %3 · %4 call boxes an hour")
                                        .arg(counts.ok)
                                        .arg(counts.failed)
                                        .arg(counts.failedAttempts)
                                        .arg(QLocale().toString(counts.perHour, 'f', 0)));
}

// Builds rich text, so each label and value is escaped: a name with < or & shows as typed.
void ProvisionPage::updateSettingsList()
{
    if (!m_profileLoaded) {
        ui->ProfileSettingsLabel->clear();
        ui->ProfileSettingsLabel->hide();
        return;
    }
    // Two settings a row: label and value, label and value.
    const QList<ProfileSummary::Line> lines = ProfileSummary::lines(m_profile);
    QString html = QStringLiteral("<p><b>%1</b></p><table cellspacing=\"0\" cellpadding=\"2\">")
                       .arg(tr("Every call box gets:").toHtmlEscaped());
    // Steps by two; with 5 settings the third row holds just the last one.
    for (int i = 0; i < lines.size(); i += 2) {
        html += QStringLiteral("<tr>");
        for (int j = i; j < i + 2 && j < lines.size(); ++j)
            html += QStringLiteral("<td>%1:&nbsp;</td><td><b>%2</b>&nbsp;&nbsp;&nbsp;&nbsp;</td>")
                        .arg(lines.at(j).label.toHtmlEscaped(), lines.at(j).value.toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    ui->ProfileSettingsLabel->setText(html);
    // The same condition as in foldProfile(), needed here because this also runs on count changes
    // during a run and must not open a folded profile.
    ui->ProfileSettingsLabel->setVisible(!m_folded || ui->ProfileDetailsButton->isChecked());
}

void ProvisionPage::updateSummary()
{
    updateSettingsList();
    if (!m_profileLoaded) {
        ui->ProfileSummaryLabel->clear();
        return;
    }
    const StationProfile &p = m_profile;
    QStringList lines;
    const int mode = p.settings.ucMode;
    // Modes 0 to 2 have a name, so 1 reads "2-Way Call Box"; a higher one is shown as its number.
    lines << tr("Settings: %1, %2")
                 .arg(QFileInfo(p.settingsPath).fileName(),
                      mode <= 2 ? QCoreApplication::translate("ConfigureCallbox", kModes[mode]) : QString::number(mode));
    QString next;
    switch (p.naming) {
    case StationProfile::Naming::Pattern:
        // Once a run has ended, the name it would have given next: the first
        // one of the pattern has gone to a box by then.
        if (m_station->isRunning())
            m_nextSeen = m_station->nextName();
        // Nothing remembered yet means no name has been seen from a run of this profile, and the
        // pattern's first name is shown.
        next = m_nextSeen.isEmpty() ? p.patternName(0) : m_nextSeen;
        break;
    case StationProfile::Naming::FromSettings:
        next = CallboxRecord::name(p.settings);
        break;
    case StationProfile::Naming::List:
        // Names in a list go by serial number, so the next one is not known before the box is; the
        // file and its number of entries are shown instead.
        next = tr("from %1 (call boxes listed: %2)").arg(QFileInfo(p.namesPath).fileName()).arg(p.namesBySerial.size());
        break;
    }
    lines << tr("Name of the next call box: %1").arg(next);
    lines << tr("Language: %1")
                 .arg(p.language >= 0 ? RecordFields::languageName(p.language) : tr("each call box keeps its own"));
    QStringList messages;
    for (int kind = 0; kind < 3; ++kind) {
        if (!p.messages[kind].isEmpty())
            messages << tr(kKinds[kind]) + QStringLiteral(": ") + QFileInfo(p.messages[kind]).fileName();
    }
    lines << tr("Messages: %1").arg(messages.isEmpty() ? tr("none") : messages.join(QStringLiteral(", ")));
    if (p.imagePath.isEmpty())
        lines << tr("Software: not updated");
    else if (p.softwareVersion.isEmpty())
        lines << tr("Software: %1").arg(QFileInfo(p.imagePath).fileName());
    else
        lines << tr("Software: %1 (call boxes at %2 are skipped)").arg(QFileInfo(p.imagePath).fileName(), p.softwareVersion);
    lines << tr("Report: %1").arg(p.reportPath);
    ui->ProfileSummaryLabel->setText(lines.join(QLatin1Char('\n')));
    // The full line goes into the tooltip first, as fitFoldedLine() cuts the visible text from it.
    ui->ProfileFoldedLabel->setToolTip(tr("Profile %1 · next name: %2").arg(QFileInfo(p.path).fileName(), next));
    fitFoldedLine();
}
