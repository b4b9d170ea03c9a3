#pragma once

#include <QWidget>

namespace Ui {
class SnackBar;
}

// The strip that the main window lays over its content after a successful
// transfer: a check mark, the reboot reminder and a close button.
class SnackBar : public QWidget
{
    Q_OBJECT

public:
    explicit SnackBar(QWidget *parent = nullptr);
    ~SnackBar() override;

    void setSoftwareUpdatedText();
    void setSettingsDeployedText();

private slots:
    void on_pushButtonExit_clicked();

private:
    Ui::SnackBar *ui;
};
