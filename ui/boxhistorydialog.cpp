/*
 * Builds a dialog once and refills it for each call box looked up. The constructor makes a name
 * line, a table of attempts and a backups line; showHistory fills them from a
 * ProvisionRecord::History, while showProblem empties the last two and puts the reason in the name
 * line. Both set the title and the visibility of the table and the backups line, so either may
 * follow the other in any order without leaving rows of the previous box behind.
 */
#include "ui/boxhistorydialog.h"

#include "engine/outcomecause.h"
#include "engine/recordreading.h"
#include "ui/style.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The headings are only marked for translation here; retranslateHeader looks them up at run time.
// The context must stay "BoxHistoryDialog", the one tr() uses in that class. Their order is that
// of the cells in showHistory.
const char *const kColumns[] = {QT_TRANSLATE_NOOP("BoxHistoryDialog", "Time"),
                                QT_TRANSLATE_NOOP("BoxHistoryDialog", "Station"),
                                QT_TRANSLATE_NOOP("BoxHistoryDialog", "Lane"),
                                QT_TRANSLATE_NOOP("BoxHistoryDialog", "Result"),
                                QT_TRANSLATE_NOOP("BoxHistoryDialog", "Cause"),
                                QT_TRANSLATE_NOOP("BoxHistoryDialog", "Steps"),
                                QT_TRANSLATE_NOOP("BoxHistoryDialog", "Software")};
constexpr int kColumnCount = int(sizeof kColumns / sizeof kColumns[0]);

QString timeText(const QDateTime &time)
{
    // An invalid time gives an empty cell; a valid one is turned into local time and written in
    // the default locale's short format.
    return time.isValid() ? QLocale().toString(time.toLocalTime(), QLocale::ShortFormat) : QString();
}
} // namespace

BoxHistoryDialog::BoxHistoryDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BoxHistoryDialog"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setProperty("fontRole", QStringLiteral("body"));
    auto *layout = new QVBoxLayout(this);
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("BoxHistoryNameLabel"));
    m_name->setProperty("fontRole", QStringLiteral("headline"));
    // Names and serials come from the record, so plain text keeps a name such as "<b>Gate</b>"
    // from being drawn as markup.
    m_name->setTextFormat(Qt::PlainText);
    m_name->setWordWrap(true);
    m_name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_name);
    m_attempts = new QTableWidget(0, kColumnCount, this);
    m_attempts->setObjectName(QStringLiteral("BoxHistoryTable"));
    m_attempts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_attempts->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_attempts->verticalHeader()->hide();
    m_attempts->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_attempts, 1);
    m_backups = new QLabel(this);
    m_backups->setObjectName(QStringLiteral("BoxHistoryBackupsLabel"));
    m_backups->setTextFormat(Qt::PlainText);
    m_backups->setWordWrap(true);
    m_backups->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_backups);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    // A Close button has the reject role, so clicking it emits rejected and not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    Style::applyRoles(this);
    retranslateHeader();
    resize(720, 320);
}

void BoxHistoryDialog::retranslateHeader()
{
    QStringList labels;
    for (const char *column : kColumns)
        labels.append(tr(column));
    m_attempts->setHorizontalHeaderLabels(labels);
}

QString BoxHistoryDialog::resultText(const QString &result)
{
    if (result == QLatin1String("ok"))
        return tr("OK");
    if (result == QLatin1String("failed"))
        return tr("Failed");
    if (result == QLatin1String("cancelled"))
        return tr("Cancelled");
    // Compared with the record's own constant, so the two can't drift apart.
    if (result == ProvisionRecord::kInProgress)
        return tr("In progress");
    // A result not known here is shown as the record wrote it, so the cell does not hide it.
    return result;
}

void BoxHistoryDialog::showHistory(const ProvisionRecord::History &history)
{
    setWindowTitle(tr("History of %1").arg(history.serial));
    retranslateHeader();
    // A box counts as known if the record gives any trace of it: a first sighting, an attempt or a
    // backup. One with backups alone is therefore not reported as missing.
    const bool known = history.firstSeen.isValid() || !history.attempts.isEmpty() || !history.backups.isEmpty();
    if (!known)
        m_name->setText(tr("The record has no call box %1.").arg(history.serial));
    else if (history.name.isEmpty())
        m_name->setText(tr("%1: no name bound to it").arg(history.serial));
    else
        m_name->setText(QStringLiteral("%1: %2").arg(history.serial, history.name));
    m_attempts->setRowCount(int(history.attempts.size()));
    int row = 0;
    for (const ProvisionRecord::Attempt &a : history.attempts) {
        // One text per column, in the order of kColumns. More texts than columns would not
        // compile, but fewer would leave the last cells empty without a warning. A lane of 0 or
        // less is shown as blank.
        const QString cells[kColumnCount] = {timeText(a.time),
                                             a.station,
                                             a.lane > 0 ? QString::number(a.lane) : QString(),
                                             resultText(a.result),
                                             QString(OutcomeCause::name(a.cause)),
                                             a.steps.join(QStringLiteral(", ")),
                                             RecordReading::software(a, QStringLiteral("→"))};
        for (int column = 0; column < kColumnCount; ++column)
            m_attempts->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
    m_attempts->resizeColumnsToContents();
    m_attempts->setVisible(!history.attempts.isEmpty());
    QStringList backups;
    for (const ProvisionRecord::Backup &b : history.backups)
        backups.append(QStringLiteral("%1  %2").arg(timeText(b.time), b.file));
    // A box without backups says so, but an unknown box leaves the line empty, and it is then
    // hidden below.
    m_backups->setText(backups.isEmpty() ? (known ? tr("No backup.") : QString())
                                         : tr("Backups, newest first:") + QLatin1Char('\n') + backups.join(QLatin1Char('\n')));
    m_backups->setVisible(!m_backups->text().isEmpty());
}

void BoxHistoryDialog::showProblem(const QString &serial, const QString &problem)
{
    setWindowTitle(tr("History of %1").arg(serial));
    m_name->setText(tr("The record can't be read.") + QLatin1Char('\n') + problem);
    // The rows go as well as the table, so attempts() does not report those of the box shown
    // before.
    m_attempts->setRowCount(0);
    m_attempts->hide();
    m_backups->clear();
    m_backups->hide();
}
