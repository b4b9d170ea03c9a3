#include "ui/home.h"

#include "ui/style.h"
#include "ui_home.h"

#include <QDebug>

Home::Home(QWidget *parent) : QWidget(parent), ui(new Ui::Home)
{
    ui->setupUi(this);
    Style::applyRoles(this);

    ui->ReadConfigureButton->setEnabled(true);
    connect(ui->ReadConfigureButton, &QPushButton::clicked, this, &Home::onReadConfigureButtonClicked);
    connect(ui->RefreshPortButton, &QPushButton::clicked, this, &Home::onRefreshPortButtonClicked);

    const QString refreshIcon = Style::findIcon(QStringLiteral("/icons/icon_Refresh.24.png"));
    if (!refreshIcon.isEmpty()) {
        ui->RefreshPortButton->setIcon(QIcon(refreshIcon));
        ui->RefreshPortButton->setIconSize(QSize(24, 24));
    }
    showRefreshFallbackText();

    setConnected(false);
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
    setConnected(m_connected);
}

void Home::showRefreshFallbackText()
{
    if (ui->RefreshPortButton->icon().isNull())
        ui->RefreshPortButton->setText(tr("Re"));
}

void Home::onRefreshPortButtonClicked()
{
    qDebug() << "Home::onRefreshPortButtonClicked()";
    emit requestRefreshPort();
}

void Home::onReadConfigureButtonClicked()
{
    qDebug() << "Home::onReadConfigureButtonClicked()";
    emit requestReadCfg();
}
