#include "ui/home.h"

#include "ui/style.h"
#include "ui/wheelguard.h"
#include "ui_home.h"

#include <QDebug>
#include <QFontMetrics>
#include <QKeySequence>
#include <QStyle>

Home::Home(QWidget *parent) : QWidget(parent), ui(new Ui::Home)
{
    ui->setupUi(this);
    Style::applyRoles(this);
    WheelGuard::install(this);

    ui->ReadConfigureButton->setEnabled(true);
    connect(ui->ReadConfigureButton, &QPushButton::clicked, this, &Home::onReadConfigureButtonClicked);
    connect(ui->RefreshPortButton, &QPushButton::clicked, this, &Home::onRefreshPortButtonClicked);

    const QString refreshIcon = Style::findIcon(QStringLiteral("/icons/icon_Refresh.24.png"));
    if (!refreshIcon.isEmpty()) {
        ui->RefreshPortButton->setIcon(QIcon(refreshIcon));
        ui->RefreshPortButton->setIconSize(QSize(24, 24));
    }
    showRefreshFallbackText();
    setShortcuts();

    setConnected(false);
    setReading(false);
}

void Home::setReading(bool reading)
{
    m_reading = reading;
    ui->ReadConfigureButton->setEnabled(!reading);
    ui->ReadingLabel->setVisible(reading);
    ui->ReadingBar->setVisible(reading);
}

Home::~Home()
{
    delete ui;
}

QString Home::currentPortName() const
{
    return ui->ComPortBox->currentText();
}

bool Home::isAutoPortSelected() const
{
    return ui->ComPortBox->currentIndex() == 0;
}

void Home::setPortList(const QStringList &ports)
{
    ui->ComPortBox->clear();
    ui->ComPortBox->addItem(tr("Auto Select Com"));
    ui->ComPortBox->addItems(ports);
    fitPortList();
}

void Home::fitPortList()
{
    // The style sheet leaves the drop-down arrow out of the width the combo
    // box asks for its contents; the longest entry is measured with room for it.
    const QFontMetrics metrics(ui->ComPortBox->font());
    int widest = 0;
    for (int i = 0; i < ui->ComPortBox->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(ui->ComPortBox->itemText(i)));
    const int arrow = ui->ComPortBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ui->ComPortBox);
    ui->ComPortBox->setMinimumWidth(qMax(200, widest + arrow + 16));
}

void Home::setConnected(bool connected)
{
    m_connected = connected;
    ui->StatusLabel->setText(connected ? tr("Status: Connected") : tr("Status: Not Connected"));
}

void Home::retranslate()
{
    // The form would put its placeholder names back into the port entries;
    // keep the real names and let only the automatic entry change language.
    QStringList ports;
    for (int i = 1; i < ui->ComPortBox->count(); ++i)
        ports.append(ui->ComPortBox->itemText(i));
    ui->retranslateUi(this);
    for (int i = 0; i < ports.size(); ++i)
        ui->ComPortBox->setItemText(i + 1, ports.at(i));
    showRefreshFallbackText();
    setShortcuts();
    setConnected(m_connected);
    fitPortList();
}

void Home::setShortcuts()
{
    // A button's shortcut works only while the button is shown and enabled.
    ui->ReadConfigureButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    ui->RefreshPortButton->setShortcut(QKeySequence::Refresh);
}

void Home::showRefreshFallbackText()
{
    if (ui->RefreshPortButton->icon().isNull())
        ui->RefreshPortButton->setText(tr("Re"));
}

void Home::onRefreshPortButtonClicked()
{
    qDebug() << "Home::onRefreshPortButtonClicked()";
    Q_EMIT requestRefreshPort();
}

void Home::onReadConfigureButtonClicked()
{
    qDebug() << "Home::onReadConfigureButtonClicked()";
    Q_EMIT requestReadCfg();
}
