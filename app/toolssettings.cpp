/*
 * Offers the interface language and, on save, emits the selected entry's index as the language id,
 * so the entries' order has to match the ids.
 */
#include "app/toolssettings.h"

#include "ui/style.h"
#include "ui/wheelguard.h"
#include "ui_toolssettings.h"

ToolsSettings::ToolsSettings(QWidget *parent) : QWidget(parent), ui(new Ui::ToolsSettings)
{
    ui->setupUi(this);
    Style::applyRoles(this);
    WheelGuard::install(this);
    connect(ui->SaveSettingButton, &QPushButton::clicked, this,
            [this] { Q_EMIT languageSettingSaved(uchar(ui->LngBox->currentIndex())); });
}

ToolsSettings::~ToolsSettings()
{
    delete ui;
}

void ToolsSettings::retranslate()
{
    // Kept across retranslateUi(), which rewrites the form's texts, so an unsaved selection
    // survives.
    const int current = ui->LngBox->currentIndex();
    ui->retranslateUi(this);
    ui->LngBox->setCurrentIndex(current);
}
