#pragma once

#include <QWidget>

namespace Ui {
class Updated;
}

// Shown once a transfer has succeeded: the headline, the instruction to reboot
// the call box and the buttons that lead on.
class Updated : public QWidget
{
    Q_OBJECT

public:
    explicit Updated(QWidget *parent = nullptr);
    ~Updated() override;

    void setUpdatedText(const QString &text);
    void hideProvisionAnotherButton();
    // Puts the translated form texts back, the headline placeholder included.
    void retranslate();

Q_SIGNALS:
    void requestPageSwitch(int index);

private Q_SLOTS:
    void onConfirmButtonClicked();
    void onProvisionAnotherButtonClicked();

private:
    Ui::Updated *ui;
};
