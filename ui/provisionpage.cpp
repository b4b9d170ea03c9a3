#include "ui/provisionpage.h"

#include "config/callboxrecord.h"
#include "engine/failuresentence.h"
#include "engine/profilesummary.h"
#include "ui/filedialogs.h"
#include "ui/style.h"
#include "ui_provisionpage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

namespace {
const char *const kModes[] = {QT_TRANSLATE_NOOP("ConfigureCallbox", "1-Way Help Button"),
                              QT_TRANSLATE_NOOP("ConfigureCallbox", "2-Way Call Box"),
                              QT_TRANSLATE_NOOP("ConfigureCallbox", "Base Station")};
const char *const kLanguages[] = {QT_TRANSLATE_NOOP("ProvisionPage", "English"),
                                  QT_TRANSLATE_NOOP("ProvisionPage", "French"),
                                  QT_TRANSLATE_NOOP("ProvisionPage", "Spanish"),
                                  QT_TRANSLATE_NOOP("ProvisionPage", "Portuguese")};
const char *const kKinds[] = {QT_TRANSLATE_NOOP("ProvisionPage", "Assurance message"),
                              QT_TRANSLATE_NOOP("ProvisionPage", "Radio message"),
                              QT_TRANSLATE_NOOP("ProvisionPage", "Battery message")};
} // namespace

ProvisionPage::ProvisionPage(ProvisioningStation *station, FileDialogs *dialogs, QWidget *parent)
    : QWidget(parent), ui(new Ui::ProvisionPage), m_station(station), m_dialogs(dialogs)
{
    ui->setupUi(this);
    ui->StationBoxesTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->StationProgressBar->hide();
    Style::applyRoles(this);

    connect(ui->ChooseProfileButton, &QPushButton::clicked, this, &ProvisionPage::chooseProfile);
    connect(ui->StartStationButton, &QPushButton::clicked, this, &ProvisionPage::start);
    connect(ui->StopStationButton, &QPushButton::clicked, this, &ProvisionPage::stop);
    connect(ui->RetryFailedButton, &QPushButton::clicked, this, [this] {
        m_station->retryFailed();
        showState(m_station->state());
    });
    connect(m_station, &ProvisioningStation::stateChanged, this, &ProvisionPage::showState);
    connect(m_station, &ProvisioningStation::boxStarted, this,
            [this](int, const QString &serial, const QString &name) { onBoxStarted(serial, name); });
    connect(m_station, &ProvisioningStation::boxFinished, this,
            [this](int, const ProvisionReport::Line &line, const QString &message) { onBoxFinished(line, message); });
    connect(m_station, &ProvisioningStation::progress, this, [this](int, const QString &, int percent) {
        ui->StationProgressBar->setValue(percent);
    });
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
        refuse(FailureSentence::translated(FailureSentence::of(TransferRunner::Kind::ReadCfg, TransferOutcome::Cause::Busy)));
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
    ui->StationBoxesTable->setRowCount(0);
    updateCounts();
    updateButtons();
}

void ProvisionPage::stop()
{
    m_station->stop();
}

void ProvisionPage::showState(ProvisioningStation::State state)
{
    using State = ProvisioningStation::State;
    ui->StationProgressBar->setVisible(state == State::Provisioning);
    switch (state) {
    case State::Idle:
        ui->StationStateLabel->setText(m_profileLoaded ? tr("Press Start to provision call boxes.") : tr("Choose a profile."));
        break;
    case State::Waiting:
        ui->StationStateLabel->setText(tr("Connect the next call box"));
        break;
    case State::Provisioning:
        ui->StationStateLabel->setText(m_station->currentName().isEmpty()
                             ? tr("Reading the call box…")
                             : tr("Provisioning %1 …").arg(m_station->currentName()));
        break;
    case State::Done:
        ui->StationStateLabel->setText(tr("Done: unplug the call box"));
        break;
    case State::Failed:
        ui->StationStateLabel->setText(tr("Failed: %1").arg(m_lastMessage));
        break;
    case State::Ignored:
        ui->StationStateLabel->setText(tr("This call box did not fail in this run: unplug it"));
        break;
    }
    updateButtons();
}

void ProvisionPage::onBoxStarted(const QString &, const QString &)
{
    ui->StationProgressBar->setValue(0);
    showState(m_station->state());
}

void ProvisionPage::onBoxFinished(const ProvisionReport::Line &line, const QString &message)
{
    m_lastMessage = message;
    const int row = ui->StationBoxesTable->rowCount();
    ui->StationBoxesTable->insertRow(row);
    const QStringList cells = {line.time.toString(QStringLiteral("HH:mm:ss")),
                               line.serial,
                               line.software,
                               line.name,
                               line.ok ? tr("ok") : tr("failed"),
                               line.cause,
                               QString::number(line.seconds, 'f', 1),
                               line.steps.join(QLatin1Char(';'))};
    for (int column = 0; column < cells.size(); ++column)
        ui->StationBoxesTable->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    ui->StationBoxesTable->scrollToBottom();
    updateCounts();
    updateSummary(); // the next name
    showState(m_station->state());
}

void ProvisionPage::updateButtons()
{
    const bool running = m_station->isRunning();
    ui->ChooseProfileButton->setEnabled(!running);
    ui->StartStationButton->setEnabled(!running && m_profileLoaded);
    ui->StopStationButton->setEnabled(running);
    ui->RetryFailedButton->setEnabled(running && m_station->failedCount() > 0);
}

void ProvisionPage::updateCounts()
{
    ui->StationCountsLabel->setText(tr("OK: %1 · Failed: %2").arg(m_station->okCount()).arg(m_station->failedCount()));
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
                 .arg(p.language >= 0 ? tr(kLanguages[p.language]) : tr("each call box keeps its own"));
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
