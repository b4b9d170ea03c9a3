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
    void setSettingsSavedText(const QString &fileName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_pushButtonExit_clicked();

private:
    // 500 px wide where the window leaves room for it; narrower, down to the
    // check mark and the close button, where it would reach past the window.
    void fitIntoParent();

    Ui::SnackBar *ui;
};
