#include "ui/updating.h"

#include "ui/style.h"
#include "ui_updating.h"

#include <QHideEvent>
#include <QTimer>

namespace {
constexpr int kTimeLeftRefreshMs = 500;
// No packet for this long and the estimate means nothing: the link has
// stalled or the transfer has ended without reaching 100.
constexpr qint64 kStalledMs = 3000;
} // namespace

Updating::Updating(QWidget *parent) : QWidget(parent), ui(new Ui::Updating)
{
    ui->setupUi(this);
    Style::applyRoles(this);

    // The label keeps its room while hidden, so nothing moves when it shows.
    QSizePolicy policy = ui->TimeLeftLabel->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    ui->TimeLeftLabel->setSizePolicy(policy);
    ui->TimeLeftLabel->hide();

    m_clock.start();
    m_timeLeftTimer = new QTimer(this);
    m_timeLeftTimer->setInterval(kTimeLeftRefreshMs);
    connect(m_timeLeftTimer, &QTimer::timeout, this, &Updating::refreshTimeLeft);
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

    // Called once per packet: only the report is taken here; the label
    // follows on the timer.
    const qint64 now = m_clock.elapsed();
    m_estimate.addProgress(value, now);
    if (value >= 100) {
        stopTimeLeft();
        return;
    }
    if (!m_timeLeftTimer->isActive())
        m_timeLeftTimer->start();
    // The first estimate shows at once; the timer then counts from it.
    if (ui->TimeLeftLabel->isHidden() && m_estimate.remainingMs(now) >= 0) {
        refreshTimeLeft();
        m_timeLeftTimer->start();
    }
}

void Updating::retranslate()
{
    ui->retranslateUi(this);
    if (!ui->TimeLeftLabel->isHidden())
        refreshTimeLeft();
}

QString Updating::timeLeftText(qint64 ms)
{
    qint64 seconds = (ms + 500) / 1000;
    if (seconds < 60)
        return tr("About %1 s left").arg(std::max<qint64>(seconds, 1));
    seconds = (seconds + 5) / 10 * 10;
    if (seconds % 60 == 0)
        return tr("About %1 min left").arg(seconds / 60);
    return tr("About %1 min %2 s left").arg(seconds / 60).arg(seconds % 60);
}

void Updating::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Leaving the page ends the estimate; a minimised window does not.
    if (!event->spontaneous()) {
        stopTimeLeft();
        m_estimate.reset();
    }
}

void Updating::refreshTimeLeft()
{
    const qint64 now = m_clock.elapsed();
    if (m_estimate.lastReportMs() < 0 || now - m_estimate.lastReportMs() > kStalledMs) {
        stopTimeLeft();
        return;
    }
    const qint64 left = m_estimate.remainingMs(now);
    if (left < 0) {
        ui->TimeLeftLabel->hide();
        return;
    }
    ui->TimeLeftLabel->setText(timeLeftText(left));
    ui->TimeLeftLabel->show();
}

void Updating::stopTimeLeft()
{
    m_timeLeftTimer->stop();
    ui->TimeLeftLabel->hide();
}
