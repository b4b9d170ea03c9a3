#pragma once

#include "config/recorddiff.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTableWidget;

namespace Ui {
class UpdateNotice;
class ConfigureNotice;
class MessageNotice;
}

// The layout and behaviour that the three "Important Notice" dialogs share:
// a title, a tip, "Go Back" and "I understand", fixed at 400 x 200. Each dialog
// builds its own form and hands its buttons to initNotice().
class NoticeDialog : public QDialog
{
    Q_OBJECT

public:
    // A line under the tip that names what the dialog is about, such as the
    // file and its size; empty hides it.
    void setDetail(const QString &text);
    QString detail() const;

Q_SIGNALS:
    void confirmClicked();

protected:
    explicit NoticeDialog(QWidget *parent);

    // "Go Back" rejects. Without a progress row "I understand" emits
    // confirmClicked() and accepts; with one it swaps the buttons for the row,
    // emits confirmClicked() and keeps the dialog open.
    void initNotice(QPushButton *backButton, QPushButton *confirmButton, QWidget *progressRow = nullptr);
    // Back to the question: buttons shown, the progress row hidden.
    void showQuestion();

private:
    QPushButton *m_backButton = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QWidget *m_progressRow = nullptr;
    QLabel *m_detail = nullptr;
};

// Asked before a software update, once the image file was chosen.
class UpdateNotice : public NoticeDialog
{
    Q_OBJECT

public:
    explicit UpdateNotice(QWidget *parent = nullptr);
    ~UpdateNotice() override;

private:
    Ui::UpdateNotice *ui;
};

// Asked before the settings are deployed.
class ConfigureNotice : public NoticeDialog
{
    Q_OBJECT

public:
    explicit ConfigureNotice(QWidget *parent = nullptr);
    ~ConfigureNotice() override;

    // What the deploy will change, against what the call box held at its
    // last read: one row per field, the call box's value beside the new one,
    // or a line saying the call box holds these settings already. The
    // factory settings flag is no row: where it changes, a line under the
    // rows says what that means for the call box. The dialog grows to show
    // them; a long list scrolls.
    void setChanges(const QList<RecordDiff::Change> &changes);

private:
    Ui::ConfigureNotice *ui;
    QLabel *m_changesLine = nullptr;
    QTableWidget *m_changes = nullptr;
    QLabel *m_flagLine = nullptr;
};

// Asked before an audio message is uploaded; after confirmation it shows the
// upload progress and is closed by quitAfterComplete() once the upload
// succeeded, or set back by restart() when it failed.
class MessageNotice : public NoticeDialog
{
    Q_OBJECT

public:
    explicit MessageNotice(QWidget *parent = nullptr);
    ~MessageNotice() override;

public Q_SLOTS:
    void updateProgress(int value);
    void quitAfterComplete();
    // After a failed upload: the question again, so the user can retry or go back.
    void restart();

private:
    Ui::MessageNotice *ui;
};
