#pragma once

#include <QWidget>

namespace Ui {
class Updating;
}

// Shown while a transfer runs: a headline, the warning not to unplug the call
// box and the progress. The main window writes the headline and the progress.
class Updating : public QWidget
{
    Q_OBJECT

public:
    explicit Updating(QWidget *parent = nullptr);
    ~Updating() override;

    void setUpdatingText(const QString &text);
    void setProgress(int value); // percent, 0 to 100
    // Puts the translated form texts back, the headline placeholder included.
    void retranslate();

private:
    Ui::Updating *ui;
};
