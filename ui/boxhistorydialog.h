#pragma once

#include "engine/provisionrecord.h"

#include <QDialog>

class QLabel;
class QTableWidget;

// What the record holds of one call box, beside the Provision Many page: the
// name bound to it, every attempt newest first and its backups. It opens
// without taking the focus, so that the next serial scanned still goes to
// the page's History field, and each lookup redraws it.
class BoxHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BoxHistoryDialog(QWidget *parent);

    // The box's history as the record gave it.
    void showHistory(const ProvisionRecord::History &history);
    // The record could not say: `problem` under a line naming the serial.
    void showProblem(const QString &serial, const QString &problem);

    // The name line, the table of attempts (Time, Station, Lane, Result,
    // Cause, Steps, Software) and the backups line.
    QLabel *nameLabel() const { return m_name; }
    QTableWidget *attempts() const { return m_attempts; }
    QLabel *backupsLabel() const { return m_backups; }

    // A result of the record in the window's words.
    static QString resultText(const QString &result);

private:
    void retranslateHeader();

    QLabel *m_name = nullptr;
    QTableWidget *m_attempts = nullptr;
    QLabel *m_backups = nullptr;
};
