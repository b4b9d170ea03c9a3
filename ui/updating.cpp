#include "ui/updating.h"

#include "ui/style.h"
#include "ui_updating.h"

Updating::Updating(QWidget *parent) : QWidget(parent), ui(new Ui::Updating)
{
    ui->setupUi(this);
    Style::applyRoles(this);
}

Updating::~Updating()
{
    delete ui;
}

void Updating::setUpdatingText(const QString &text)
{
    ui->UpdatingLabel->setText(text);
}

void Updating::setProgress(int value)
{
    ui->UpdatingProgressBar->setValue(value);
}

void Updating::retranslate()
{
    ui->retranslateUi(this);
}
