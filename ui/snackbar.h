#pragma once
// Placeholder until the snack bar is built.
#include <QWidget>

class SnackBar : public QWidget
{
    Q_OBJECT
public:
    explicit SnackBar(QWidget *parent = nullptr) : QWidget(parent) { setFixedSize(500, 32); }
    void setSoftwareUpdatedText() {}
    void setSettingsDeployedText() {}
};
