#include "ui/provisionpage.h"

#include "config/atomicwrite.h"
#include "config/callboxrecord.h"
#include "config/recordfields.h"
#include "engine/failuresentence.h"
#include "engine/profilesummary.h"
#include "engine/recordreading.h"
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
#include <QUrl>

namespace {
const char *const kModes[] = {QT_TRANSLATE_NOOP("ConfigureCallbox", "1-Way Help Button"),
                              QT_TRANSLATE_NOOP("ConfigureCallbox", "2-Way Call Box"),
                              QT_TRANSLATE_NOOP("ConfigureCallbox", "Base Station")};
const char *const kKinds[] = {QT_TRANSLATE_NOOP("ProvisionPage", "Assurance message"),
                              QT_TRANSLATE_NOOP("ProvisionPage", "Radio message"),
                              QT_TRANSLATE_NOOP("ProvisionPage", "Battery message")};
} // namespace

ProvisionPage::ProvisionPage(ProvisioningStation *station, FileDialogs *dialogs, QWidget *parent)
    : QWidget(parent), ui(new Ui::ProvisionPage), m_station(station), m_dialogs(dialogs)
{
    ui->setupUi(this);
    Style::applyRoles(this);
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
    connect(ui->HistorySerialLineEdit, &QLineEdit::returnPressed, this, &ProvisionPage::showHistory);
    connect(m_station, &ProvisioningStation::stateChanged, this, &ProvisionPage::showState);
    connect(m_station, &ProvisioningStation::laneChanged, this, &ProvisionPage::showLane);
    connect(m_station, &ProvisioningStation::countsChanged, this, &ProvisionPage::updateCounts);
    connect(m_station, &ProvisioningStation::problem, this, [this](const QString &text) {
        QMessageBox::warning(this, tr("Warning"), text, QMessageBox::Ok);
    });
    connect(m_station, &ProvisioningStation::finished, this, &ProvisionPage::updateButtons);
    retranslate();
}

ProvisionPage::~ProvisionPage()
{
    delete ui;
}

void ProvisionPage::setTransferCheck(std::function<bool()> transferRunning)
{
    m_transferRunning = std::move(transferRunning);
}

bool ProvisionPage::isRunning() const
{
    return m_station->isRunning();
}

void ProvisionPage::retranslate()
{
    ui->retranslateUi(this);
    updateSummary();
    updateCounts();
    showState(m_station->state());
    updateButtons();
    for (LaneTile *tile : qAsConst(m_tiles))
        tile->retranslate();
    Style::widenButtonsToText(this);
}

QString ProvisionPage::loadProfile(const QString &path)
{
    const StationProfile::Result result = StationProfile::load(path);
    if (!result.ok())
        return result.problem;
    m_profile = result.profile;
    m_profileLoaded = true;
    m_folder = QFileInfo(path).absolutePath();
    ui->ProfilePathLineEdit->setText(QFileInfo(path).absoluteFilePath());
    updateSummary();
    showState(m_station->state());
    return QString();
}

void ProvisionPage::chooseProfile()
{
    const QString path = m_dialogs->openFile(this, tr("Choose Profile"), m_folder, tr("Provisioning profile (*.json)"));
    if (path.isEmpty())
        return;
    const QString problem = loadProfile(path);
    if (problem.isEmpty())
        return;
    qWarning().noquote() << "profile refused:" << path << problem;
    refuse(tr("This profile can't be used.") + QLatin1Char('\n') + problem);
}

void ProvisionPage::refuse(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, tr("Warning"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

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
    if (!m_station->isRunning()) {
        refuse(tr("This profile can't be used.") + QLatin1Char('\n') + problem);
        return;
    }
    // A new run: its own lanes, totals and retry.
    qDeleteAll(m_tiles);
    m_tiles.clear();
    m_retrying = false;
    m_retryDone = false;
    m_retryLeft.clear();
    const QList<StationLane> lanes = m_station->lanes();
    for (const StationLane &lane : lanes)
        showLane(lane);
    updateCounts();
    showState(m_station->state());
}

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
    // The boxes to retry are those failed so far; each done one is off the list.
    const QStringList failed = m_station->failedSerials();
    m_retryLeft = QSet<QString>(failed.cbegin(), failed.cend());
    m_station->retryFailed();
    m_retrying = true;
    m_retryDone = false;
    showState(m_station->state());
}

void ProvisionPage::openReport()
{
    QString path = m_profile.reportPath;
    const QString record = m_profile.recordAddress;
    if (ProvisionRecord::isServerAddress(record) || QFileInfo::exists(record)) {
        // A fresh export of the record, in a file of its own: the report a
        // station writes is left to it, and an export open in a spreadsheet
        // is not replaced under it.
        QString error;
        QByteArray csv;
        std::unique_ptr<ProvisionRecord> opened = RecordReading::open(record, &error);
        path = QDir(QDir::tempPath())
                   .filePath(QStringLiteral("vr520x-report-%1.csv")
                                 .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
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

void ProvisionPage::showHistory()
{
    const QString serial = ui->HistorySerialLineEdit->text().trimmed();
    if (serial.isEmpty() || !m_profileLoaded)
        return;
    if (!m_history)
        m_history = new BoxHistoryDialog(this);
    QString error;
    ProvisionRecord::History history;
    std::unique_ptr<ProvisionRecord> record = RecordReading::open(m_profile.recordAddress, &error);
    if (record && record->history(serial, &history, &error))
        m_history->showHistory(history);
    else
        m_history->showProblem(serial, error);
    m_history->show();
    m_history->raise();
    // The next scan replaces this serial.
    ui->HistorySerialLineEdit->selectAll();
}

void ProvisionPage::openBackups()
{
    const QString path = m_profile.backupsPath;
    if (!QFileInfo(path).isDir()) {
        refuse(tr("There are no backups yet: %1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!m_dialogs->openWithDesktop(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
        refuse(tr("No program of the desktop could open %1.").arg(QDir::toNativeSeparators(path)));
}

void ProvisionPage::showLane(const StationLane &lane)
{
    LaneTile *tile = m_tiles.value(lane.lane);
    if (!tile) {
        tile = new LaneTile(ui->LaneTilesArea);
        tile->setObjectName(QStringLiteral("LaneTile%1").arg(lane.lane));
        connect(tile, &LaneTile::printLabelRequested, m_station, &ProvisioningStation::printLabel);
        m_tiles.insert(lane.lane, tile);
        m_columns = 0; // placed again
        placeTiles();
    }
    tile->setLane(lane);
    updateTotals(); // the pace changes as time goes
    if (m_retrying && lane.state == StationLane::State::Done && m_retryLeft.remove(lane.serial)
        && m_retryLeft.isEmpty()) {
        // The last failed box is done: the station takes new boxes again by itself.
        m_retrying = false;
        m_retryDone = true;
    }
    showState(m_station->state());
}

void ProvisionPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeTiles();
}

void ProvisionPage::placeTiles()
{
    auto *grid = static_cast<QGridLayout *>(ui->LaneTilesArea->layout());
    const QMargins margins = layout()->contentsMargins();
    const int width = contentsRect().width() - margins.left() - margins.right();
    const int narrowest = m_tiles.isEmpty() ? 1 : m_tiles.first()->minimumWidth();
    const int spacing = grid->horizontalSpacing();
    const int columns = qBound(1, (width + spacing) / (narrowest + spacing), kMostColumns);
    if (columns == m_columns && grid->count() == m_tiles.size())
        return;
    m_columns = columns;
    for (LaneTile *tile : qAsConst(m_tiles))
        grid->removeWidget(tile);
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnStretch(c, 0);
    int i = 0;
    for (LaneTile *tile : qAsConst(m_tiles)) {
        grid->addWidget(tile, i / columns, i % columns);
        tile->show();
        ++i;
    }
    for (int c = 0; c < columns; ++c)
        grid->setColumnStretch(c, 1);
}

void ProvisionPage::showState(ProvisioningStation::State state)
{
    using State = ProvisioningStation::State;
    QString text;
    switch (state) {
    case State::Idle:
        text = m_profileLoaded ? tr("Press Start to provision call boxes.") : tr("Choose a profile.");
        break;
    case State::Waiting:
    case State::Done:
    case State::Failed:
    case State::Ignored:
    case State::Cancelled:
        text = QCoreApplication::translate(StationLane::kWordsContext,
                                           StationLane::words(state, StationLane::Telling::Headline));
        break;
    case State::Provisioning: {
        QStringList names;
        int inHand = 0;
        for (LaneTile *tile : qAsConst(m_tiles)) {
            if (tile->lane().state != StationLane::State::Provisioning)
                continue;
            ++inHand;
            if (!tile->lane().name.isEmpty())
                names << tile->lane().name;
        }
        if (inHand > 1)
            text = tr("Provisioning %1 call boxes…").arg(inHand);
        else if (names.isEmpty())
            text = tr("Reading the call box…");
        else
            text = tr("Provisioning %1 …").arg(names.first());
        break;
    }
    }
    if (state != State::Idle && m_retrying)
        text = tr("Retrying the failed call boxes: %1 left. Connect them one by one.").arg(m_retryLeft.size());
    else if (state != State::Idle && m_retryDone && state != State::Provisioning)
        text = tr("No failed call boxes left: the station takes new call boxes again.");
    ui->StationStateLabel->setText(text);
    updateButtons();
}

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

void ProvisionPage::updateCounts()
{
    updateSummary(); // the next name
    updateTotals();
}

void ProvisionPage::updateTotals()
{
    ui->DoneCountLabel->setText(tr("%1 done").arg(m_station->doneCount()));
    ui->StationCountsLabel->setText(tr("OK: %1 · Failed: %2 · %3 call boxes an hour")
                                        .arg(m_station->doneCount())
                                        .arg(m_station->failedCount())
                                        .arg(QLocale().toString(m_station->boxesPerHour(), 'f', 0)));
}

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
    for (int i = 0; i < lines.size(); i += 2) {
        html += QStringLiteral("<tr>");
        for (int j = i; j < i + 2 && j < lines.size(); ++j)
            html += QStringLiteral("<td>%1:&nbsp;</td><td><b>%2</b>&nbsp;&nbsp;&nbsp;&nbsp;</td>")
                        .arg(lines.at(j).label.toHtmlEscaped(), lines.at(j).value.toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    ui->ProfileSettingsLabel->setText(html);
    ui->ProfileSettingsLabel->show();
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
    lines << tr("Settings: %1, %2")
                 .arg(QFileInfo(p.settingsPath).fileName(),
                      mode <= 2 ? QCoreApplication::translate("ConfigureCallbox", kModes[mode]) : QString::number(mode));
    QString next;
    switch (p.naming) {
    case StationProfile::Naming::Pattern:
        next = m_station->isRunning() ? m_station->nextName() : p.patternName(0);
        break;
    case StationProfile::Naming::FromSettings:
        next = CallboxRecord::name(p.settings);
        break;
    case StationProfile::Naming::List:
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
}
