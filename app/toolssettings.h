#pragma once

#include <QWidget>

namespace Ui {
class ToolsSettings;
}

// The settings page: the interface language, applied with "Save Settings".
class ToolsSettings : public QWidget
{
    Q_OBJECT
public:
    explicit ToolsSettings(QWidget *parent = nullptr);
    ~ToolsSettings() override;

    void retranslate();

Q_SIGNALS:
    void languageSettingSaved(uchar langID);

private:
    Ui::ToolsSettings *ui;
};
