#pragma once

#include "engine/timeleftestimate.h"

#include <QElapsedTimer>
#include <QWidget>

namespace Ui {
class Updating;
}

class QTimer;

// Shown while a transfer runs: a headline, the warning not to unplug the call
// box, the progress and, once it can be told, about how long is left. The
// main window writes the headline and the progress.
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

    // "About 1 min 20 s left": whole seconds under a minute, then to ten seconds.
    static QString timeLeftText(qint64 ms);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void refreshTimeLeft();
    void stopTimeLeft();

    Ui::Updating *ui;
    TimeLeftEstimate m_estimate;
    QElapsedTimer m_clock;
    QTimer *m_timeLeftTimer = nullptr; // the label changes at most this often
};
