/*
 * Turns its two buttons into requestPageSwitch() signals and leaves the switching to whoever is
 * connected; since retranslate() overwrites the headline, setUpdatedText() must follow it.
 */
#include "ui/updated.h"

#include "ui/style.h"
#include "ui_updated.h"

Updated::Updated(QWidget *parent) : QWidget(parent), ui(new Ui::Updated)
{
    ui->setupUi(this);
    Style::applyRoles(this);
    connect(ui->ConfirmButton, &QPushButton::clicked, this, &Updated::onConfirmButtonClicked);
    connect(ui->ProvisionAnotherButton, &QPushButton::clicked, this, &Updated::onProvisionAnotherButtonClicked);
}

Updated::~Updated()
{
    delete ui;
}

void Updated::setUpdatedText(const QString &text)
{
    ui->UpdatedLabel->setText(text);
}

// Nothing in this class shows the button again, so it stays hidden for later transfers too.
void Updated::hideProvisionAnotherButton()
{
    ui->ProvisionAnotherButton->hide();
}

void Updated::retranslate()
{
    ui->retranslateUi(this);
}

void Updated::onConfirmButtonClicked()
{
    Q_EMIT requestPageSwitch(1); // the configure page
}

void Updated::onProvisionAnotherButtonClicked()
{
    Q_EMIT requestPageSwitch(0); // Home, to start with another call box
}
