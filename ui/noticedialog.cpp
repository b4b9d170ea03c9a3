/*
 * Runs the confirmation dialogs that come before a deploy, an update or an upload. Each subclass
 * builds its form first and then passes its buttons to the shared base, which wires them and pins
 * the size. What happens on confirmation depends on whether a progress row was passed: without one
 * the dialog closes, with one it stays open until its owner ends it or puts the question back.
 * Extra lines and the table of changes are built at the first call that needs them and refilled
 * after that.
 */
#include "ui/noticedialog.h"

#include "engine/failuresentence.h"
#include "ui/style.h"
#include "ui_configurenotice.h"
#include "ui_messagenotice.h"
#include "ui_updatenotice.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

NoticeDialog::NoticeDialog(QWidget *parent) : QDialog(parent)
{
}

// Needs the form built already, since the buttons come from it. The other methods use the stored
// pointers, so a subclass calls this in its constructor.
void NoticeDialog::initNotice(QPushButton *backButton, QPushButton *confirmButton, QWidget *progressRow)
{
    Style::applyRoles(this);
    setFixedSize(400, 200);

    m_backButton = backButton;
    m_confirmButton = confirmButton;
    m_progressRow = progressRow;
    connect(backButton, &QPushButton::clicked, this, &QDialog::reject);
    if (progressRow) {
        progressRow->hide();
        // The row replaces the buttons before the signal goes out, so a slot that runs at once and
        // calls restart() finds that state and its reset is the last word.
        connect(confirmButton, &QPushButton::clicked, this, [this] {
            m_progressRow->show();
            m_confirmButton->hide();
            m_backButton->hide();
            Q_EMIT confirmClicked();
        });
    } else {
        // The signal goes out before accept(), so directly connected slots run while the dialog is
        // still open.
        connect(confirmButton, &QPushButton::clicked, this, [this] {
            Q_EMIT confirmClicked();
            accept();
        });
    }
}

// The label is made on first use and kept. The form must have a labelNoticeTip in a box layout,
// because the new line is placed by the tip's index there and so lands right under it, even when
// other lines were added below before.
void NoticeDialog::setDetail(const QString &text)
{
    if (!m_detail) {
        auto *tip = findChild<QLabel *>(QStringLiteral("labelNoticeTip"));
        auto *column = qobject_cast<QBoxLayout *>(tip->parentWidget()->layout());
        m_detail = new QLabel(this);
        m_detail->setObjectName(QStringLiteral("labelNoticeDetail"));
        m_detail->setFont(Style::fontForRole(QStringLiteral("label")));
        m_detail->setWordWrap(true);
        // File names are shown as they are, never as markup.
        m_detail->setTextFormat(Qt::PlainText);
        column->insertWidget(column->indexOf(tip) + 1, m_detail);
    }
    m_detail->setText(text);
    m_detail->setVisible(!text.isEmpty());
}

QString NoticeDialog::detail() const
{
    return m_detail ? m_detail->text() : QString();
}

void NoticeDialog::showQuestion()
{
    if (m_progressRow)
        m_progressRow->hide();
    // Unlike the progress row, the buttons are not optional here: initNotice() must have run.
    m_confirmButton->show();
    m_backButton->show();
}

UpdateNotice::UpdateNotice(QWidget *parent) : NoticeDialog(parent), ui(new Ui::UpdateNotice)
{
    ui->setupUi(this);
    initNotice(ui->BackButton, ui->ConfirmButton);
}

// Frees the struct of form pointers; the widgets themselves are children of the dialog and go with
// it.
UpdateNotice::~UpdateNotice()
{
    delete ui;
}

ConfigureNotice::ConfigureNotice(QWidget *parent) : NoticeDialog(parent), ui(new Ui::ConfigureNotice)
{
    ui->setupUi(this);
    initNotice(ui->BackButton, ui->ConfirmButton);
}

ConfigureNotice::~ConfigureNotice()
{
    delete ui;
}

namespace {
// Rows of changes shown at once; more scroll.
constexpr int kChangeRowsShown = 8;
// The widest the dialog grows for long labels and values.
constexpr int kMaxChangesWidth = 860;
} // namespace

// Can be called again: the widgets are built once, while texts, rows and size are worked out anew
// from the list given.
void ConfigureNotice::setChanges(const QList<RecordDiff::Change> &all)
{
    // The rows come from the filtered list, but the flag line below needs the full one, as the
    // flag is not among the rows.
    const QList<RecordDiff::Change> changes = RecordDiff::settings(all);
    if (!m_changesLine) {
        auto *content = qobject_cast<QBoxLayout *>(ui->labelNoticeTip->parentWidget()->layout());
        m_changesLine = new QLabel(this);
        m_changesLine->setObjectName(QStringLiteral("labelChanges"));
        m_changesLine->setFont(Style::fontForRole(QStringLiteral("label")));
        m_changesLine->setWordWrap(true);
        m_changesLine->setTextFormat(Qt::PlainText);
        m_changes = new QTableWidget(0, 3, this);
        m_changes->setObjectName(QStringLiteral("tableChanges"));
        m_changes->setFont(Style::fontForRole(QStringLiteral("small")));
        m_changes->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_changes->setSelectionMode(QAbstractItemView::NoSelection);
        m_changes->setFocusPolicy(Qt::NoFocus);
        m_changes->setWordWrap(false);
        m_changes->setTextElideMode(Qt::ElideNone);
        m_changes->verticalHeader()->hide();
        m_changes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_changes->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_changes->horizontalHeader()->setStretchLastSection(true);
        m_changes->horizontalHeader()->setFont(Style::fontForRole(QStringLiteral("small")));
        // Under the tip and the detail line, above the buttons.
        const int spacer = content->count() - 2;
        // The index counts from the end, so a detail line added earlier does not matter. With 6
        // items in the layout it is 4: the new widgets take 4, 5 and 6, the spacing 7, and the
        // last two items stay at the bottom.
        content->insertWidget(spacer, m_changesLine);
        content->insertWidget(spacer + 1, m_changes);
        m_flagLine = new QLabel(this);
        m_flagLine->setObjectName(QStringLiteral("labelFlag"));
        m_flagLine->setFont(Style::fontForRole(QStringLiteral("small")));
        m_flagLine->setWordWrap(true);
        m_flagLine->setTextFormat(Qt::PlainText);
        m_flagLine->setContentsMargins(0, 6, 0, 0); // off the table above it
        content->insertWidget(spacer + 2, m_flagLine);
        content->insertSpacing(spacer + 3, 8);
    }
    // Set at each call, so the headings follow the language in use.
    m_changes->setHorizontalHeaderLabels({tr("Setting"), tr("On the call box"), tr("After deploying")});
    m_changes->setRowCount(int(changes.size()));
    for (int row = 0; row < changes.size(); ++row) {
        const RecordDiff::Change &change = changes.at(row);
        const QString cells[] = {change.label, change.before, change.after};
        for (int column = 0; column < 3; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setToolTip(cells[column]);
            // The table owns the item and deletes the one it replaces, so refilling does not pile
            // items up.
            m_changes->setItem(row, column, item);
        }
    }
    m_changes->resizeColumnsToContents();
    m_changes->resizeRowsToContents();
    m_changesLine->setText(changes.isEmpty() ? FailureSentence::translated(FailureSentence::kAlreadyHeld)
                                             : tr("Settings that will change: %1").arg(changes.size()));
    m_changes->setVisible(!changes.isEmpty());
    m_flagLine->setText(RecordDiff::flagLine(all));
    m_flagLine->setVisible(!m_flagLine->text().isEmpty());

    // Wide enough for every column, and tall enough for the rows shown.
    int height = 200;
    int width = 400;
    if (!changes.isEmpty()) {
        int columns = 0;
        // Column widths of 100, 150 and 200 give 486 with the 12 pixels added to each; scroll bar,
        // frame and margins come on top before the clamp.
        for (int c = 0; c < 3; ++c)
            columns += m_changes->columnWidth(c) + 12;
        const int scrollBar = m_changes->verticalScrollBar()->sizeHint().width();
        const int frame = 2 * m_changes->frameWidth();
        const QMargins margins = layout()->contentsMargins();
        width = std::clamp(columns + scrollBar + frame + margins.left() + margins.right(), 400, kMaxChangesWidth);
        const int rows = std::min(int(changes.size()), kChangeRowsShown);
        int rowsHeight = 0;
        // Rows past the limit add no height and are reached by scrolling: 20 changes give a table
        // eight rows high.
        for (int row = 0; row < rows; ++row)
            rowsHeight += m_changes->rowHeight(row);
        m_changes->setFixedHeight(m_changes->horizontalHeader()->sizeHint().height() + rowsHeight + frame);
    }
    // The dialog's own fixed size gives way to its contents.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The wrapped lines get taller as the dialog gets narrower, so the width has to be settled
    // before the height is asked for.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                      : layout()->totalMinimumSize().height();
    height = std::max(height, needed);
    setFixedSize(width, height);
}

MessageNotice::MessageNotice(QWidget *parent) : NoticeDialog(parent), ui(new Ui::MessageNotice)
{
    ui->setupUi(this);
    initNotice(ui->BackButton, ui->ConfirmButton, ui->widgetProgressBar);
}

MessageNotice::~MessageNotice()
{
    delete ui;
}

void MessageNotice::updateProgress(int value)
{
    ui->progressBar->setValue(value);
}

// Ends the dialog as accepted, which the confirm button does not do here because this form has a
// progress row.
void MessageNotice::quitAfterComplete()
{
    accept();
}

// The bar goes back to 0 while still on show, so a retry does not start from the failed upload's
// value.
void MessageNotice::restart()
{
    ui->progressBar->setValue(0);
    showQuestion();
}
