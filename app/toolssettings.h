#pragma once
// Placeholder until the settings page is built.
#include <QWidget>

class ToolsSettings : public QWidget
{
    Q_OBJECT
public:
    explicit ToolsSettings(QWidget *parent = nullptr) : QWidget(parent) {}
    void retranslate() {}
signals:
    void languageSettingSaved(uchar langID);
};
