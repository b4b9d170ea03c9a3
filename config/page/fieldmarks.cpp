/*
 * Keeps one dot label per registered field and switches the dots to match a list of changes. add()
 * builds the dots and appends them to m_marks, so it has to run for a field before show() can mark
 * it. shown() reads the state back from the widgets, so no second copy of it can go stale.
 */
#include "config/page/fieldmarks.h"

#include "ui/style.h"

#include <QBoxLayout>
#include <QLabel>
#include <QWidget>

#include <utility>

void FieldMarks::add(RecordDiff::Field field, QLabel *label)
{
    QWidget *holder = label->parentWidget();
    auto *column = qobject_cast<QBoxLayout *>(holder->layout());
    // Taken while the label is still in the column, because the new row goes in at this same
    // index; -1 (no box layout, or the label is not directly in it) leaves the layout as it is.
    const int at = column ? column->indexOf(label) : -1;
    auto *mark = new QLabel(QStringLiteral("\u25CF"), holder);
    mark->setObjectName(QStringLiteral("ChangeMark_") + RecordDiff::key(field));
    mark->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(Style::kAccent)));
    mark->setFont(Style::fontForRole(QStringLiteral("small")));
    mark->hide();
    if (at >= 0) {
        // The label and its mark share a row where the label stood.
        column->removeWidget(label);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        row->addWidget(label);
        row->addWidget(mark);
        row->addStretch(1);
        column->insertLayout(at, row);
    }
    m_marks.append({field, mark});
}

void FieldMarks::show(const QList<RecordDiff::Change> &changes)
{
    for (const auto &entry : std::as_const(m_marks)) {
        QString before;
        bool changed = false;
        // The search runs to the end, so if a field were listed twice the last value would win.
        for (const RecordDiff::Change &change : changes) {
            if (change.field == entry.first) {
                changed = true;
                before = change.before;
            }
        }
        QLabel *mark = entry.second;
        mark->setVisible(changed);
        mark->setToolTip(changed ? tr("Differs from the call box, which holds: %1").arg(before) : QString());
        mark->setAccessibleName(changed ? tr("Differs from the call box") : QString());
    }
}

QList<RecordDiff::Field> FieldMarks::shown() const
{
    QList<RecordDiff::Field> fields;
    for (const auto &entry : m_marks) {
        // isHidden() asks about the mark itself; isVisible() would also be false while the page
        // around it is off screen.
        if (!entry.second->isHidden())
            fields.append(entry.first);
    }
    return fields;
}
