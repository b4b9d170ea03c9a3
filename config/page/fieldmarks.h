#pragma once

#include "config/recorddiff.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>

class QLabel;

// Small marks beside the labels of the configure page: a field whose value
// differs from what the call box holds carries one, with the call box's
// value as its tool tip.
class FieldMarks
{
    Q_DECLARE_TR_FUNCTIONS(FieldMarks)

public:
    // Puts a hidden mark right beside `label`, in the label's own layout.
    void add(RecordDiff::Field field, QLabel *label);
    // Shows the marks of the fields that changed, hides every other one.
    void show(const QList<RecordDiff::Change> &changes);
    void clear() { show({}); }
    // The fields whose mark is shown, in the order they were added.
    QList<RecordDiff::Field> shown() const;

private:
    QList<QPair<RecordDiff::Field, QLabel *>> m_marks;
};
