#include "ui/provisionpage.h"

#include "config/callboxrecord.h"
#include "engine/profilesummary.h"
#include "ui/filedialogs.h"
#include "ui/style.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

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

ProvisionPage::ProvisionPage(PortDiscovery discovery, TimeLimits limits, FileDialogs *dialogs, QWidget *parent)
    : QWidget(parent), m_station(new ProvisioningStation(std::move(discovery), limits, this)), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("ProvisionPage"));
    auto *layout = new QVBoxLayout(this);

    m_intro = new QLabel(this);
    m_intro->setWordWrap(true);
    m_intro->setProperty("fontRole", QStringLiteral("body"));
    layout->addWidget(m_intro);

    auto *profileRow = new QHBoxLayout;
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("ProfilePathLineEdit"));
    m_path->setReadOnly(true);
    m_path->setProperty("styleRole", QStringLiteral("inputLine"));
    m_choose = new QPushButton(this);
    m_choose->setObjectName(QStringLiteral("ChooseProfileButton"));
    m_choose->setProperty("styleRole", QStringLiteral("secondary"));
    profileRow->addWidget(m_path, 1);
    profileRow->addWidget(m_choose);
    layout->addLayout(profileRow);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("ProfileSummaryLabel"));
    m_summary->setWordWrap(true);
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setProperty("fontRole", QStringLiteral("body"));
    layout->addWidget(m_summary);
    m_settingsList = new QLabel(this);
    m_settingsList->setObjectName(QStringLiteral("ProfileSettingsLabel"));
    m_settingsList->setWordWrap(true);
    m_settingsList->setTextFormat(Qt::RichText);
    m_settingsList->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_settingsList->setProperty("fontRole", QStringLiteral("body"));
    layout->addWidget(m_settingsList);

    auto *buttons = new QHBoxLayout;
    m_start = new QPushButton(this);
    m_start->setObjectName(QStringLiteral("StartStationButton"));
    m_start->setProperty("styleRole", QStringLiteral("primary"));
    m_stop = new QPushButton(this);
    m_stop->setObjectName(QStringLiteral("StopStationButton"));
    m_stop->setProperty("styleRole", QStringLiteral("secondary"));
    m_retry = new QPushButton(this);
    m_retry->setObjectName(QStringLiteral("RetryFailedButton"));
    m_retry->setProperty("styleRole", QStringLiteral("secondary"));
    buttons->addWidget(m_start);
    buttons->addWidget(m_stop);
    buttons->addWidget(m_retry);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("StationStateLabel"));
    m_state->setWordWrap(true);
    m_state->setTextFormat(Qt::PlainText);
    m_state->setProperty("fontRole", QStringLiteral("title"));
    layout->addWidget(m_state);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("StationProgressBar"));
    m_progress->setRange(0, 100);
    m_progress->hide();
    layout->addWidget(m_progress);
    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("StationCountsLabel"));
    m_counts->setProperty("fontRole", QStringLiteral("label"));
    layout->addWidget(m_counts);

    m_table = new QTableWidget(0, 8, this);
    m_table->setObjectName(QStringLiteral("StationBoxesTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setMinimumHeight(120);
    layout->addWidget(m_table, 1);

    Style::applyRoles(this);

    connect(m_choose, &QPushButton::clicked, this, &ProvisionPage::chooseProfile);
    connect(m_start, &QPushButton::clicked, this, &ProvisionPage::start);
    connect(m_stop, &QPushButton::clicked, this, &ProvisionPage::stop);
    connect(m_retry, &QPushButton::clicked, this, [this] {
        m_station->retryFailed();
        showState(m_station->state());
    });
    connect(m_station, &ProvisioningStation::stateChanged, this, &ProvisionPage::showState);
    connect(m_station, &ProvisioningStation::boxStarted, this, &ProvisionPage::onBoxStarted);
    connect(m_station, &ProvisioningStation::boxFinished, this, &ProvisionPage::onBoxFinished);
    connect(m_station, &ProvisioningStation::progress, this, [this](const QString &, int percent) {
        m_progress->setValue(percent);
    });
    connect(m_station, &ProvisioningStation::problem, this, [this](const QString &text) {
        QMessageBox::warning(this, tr("Warning"), text, QMessageBox::Ok);
    });
    connect(m_station, &ProvisioningStation::finished, this, [this] {
        updateButtons();
        emit runningChanged(false);
    });
    retranslate();
}

bool ProvisionPage::isRunning() const
{
    return m_station->isRunning();
}

void ProvisionPage::retranslate()
{
    m_intro->setText(tr("Provision call box after call box from one profile: choose the profile, press Start, then "
                        "connect each call box in turn."));
    m_choose->setText(tr("Choose Profile"));
    m_start->setText(tr("Start"));
    m_stop->setText(tr("Stop"));
    m_retry->setText(tr("Retry Failed"));
    m_path->setPlaceholderText(tr("No profile chosen"));
    m_table->setHorizontalHeaderLabels({tr("Time"), tr("Serial Number"), tr("Software"), tr("Name"), tr("Result"),
                                        tr("Cause"), tr("Seconds"), tr("Steps")});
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
    m_path->setText(QFileInfo(path).absoluteFilePath());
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
    QMessageBox box(QMessageBox::Warning, tr("Warning"), tr("This profile can't be used.") + QLatin1Char('\n') + problem,
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ProvisionPage::start()
{
    if (!m_profileLoaded || m_station->isRunning())
        return;
    // The files may have changed since the profile was chosen: checked again.
    QString problem = loadProfile(m_profile.path);
    if (problem.isEmpty())
        m_station->start(m_profile, &problem); // leaves the problem when it can't start
    if (!m_station->isRunning()) {
        QMessageBox box(QMessageBox::Warning, tr("Warning"),
                        tr("This profile can't be used.") + QLatin1Char('\n') + problem, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    m_table->setRowCount(0);
    updateCounts();
    updateButtons();
    emit runningChanged(true);
}

void ProvisionPage::stop()
{
    m_station->stop();
}

void ProvisionPage::showState(ProvisioningStation::State state)
{
    using State = ProvisioningStation::State;
    m_progress->setVisible(state == State::Provisioning);
    switch (state) {
    case State::Idle:
        m_state->setText(m_profileLoaded ? tr("Press Start to provision call boxes.") : tr("Choose a profile."));
        break;
    case State::Waiting:
        m_state->setText(tr("Connect the next call box"));
        break;
    case State::Provisioning:
        m_state->setText(m_station->currentName().isEmpty()
                             ? tr("Reading the call box…")
                             : tr("Provisioning %1 …").arg(m_station->currentName()));
        break;
    case State::Done:
        m_state->setText(tr("Done: unplug the call box"));
        break;
    case State::Failed:
        m_state->setText(tr("Failed: %1").arg(m_lastMessage));
        break;
    case State::Ignored:
        m_state->setText(tr("This call box did not fail in this run: unplug it"));
        break;
    }
    updateButtons();
}

void ProvisionPage::onBoxStarted(const QString &, const QString &)
{
    m_progress->setValue(0);
    showState(m_station->state());
}

void ProvisionPage::onBoxFinished(const ProvisionReport::Line &line, const QString &message)
{
    m_lastMessage = message;
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    const QStringList cells = {line.time.toString(QStringLiteral("HH:mm:ss")),
                               line.serial,
                               line.software,
                               line.name,
                               line.ok ? tr("ok") : tr("failed"),
                               line.cause,
                               QString::number(line.seconds, 'f', 1),
                               line.steps.join(QLatin1Char(';'))};
    for (int column = 0; column < cells.size(); ++column)
        m_table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    m_table->scrollToBottom();
    updateCounts();
    updateSummary(); // the next name
    showState(m_station->state());
}

void ProvisionPage::updateButtons()
{
    const bool running = m_station->isRunning();
    m_choose->setEnabled(!running);
    m_start->setEnabled(!running && m_profileLoaded);
    m_stop->setEnabled(running);
    m_retry->setEnabled(running && m_station->failedCount() > 0);
}

void ProvisionPage::updateCounts()
{
    m_counts->setText(tr("OK: %1 · Failed: %2").arg(m_station->okCount()).arg(m_station->failedCount()));
}

void ProvisionPage::updateSettingsList()
{
    if (!m_profileLoaded) {
        m_settingsList->clear();
        m_settingsList->hide();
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
    m_settingsList->setText(html);
    m_settingsList->show();
}

void ProvisionPage::updateSummary()
{
    updateSettingsList();
    if (!m_profileLoaded) {
        m_summary->clear();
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
    m_summary->setText(lines.join(QLatin1Char('\n')));
}
