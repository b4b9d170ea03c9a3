/*
 * Polls for the active modal widget, notes its text and hands it to the action or to
 * acceptModal(). A modal dialog's own event loop keeps the timer firing, so a test blocked in
 * exec() still gets its dialog answered.
 */
#include "modalcloser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>

ModalCloser::ModalCloser(Action action, int intervalMs) : m_action(std::move(action))
{
    connect(&m_timer, &QTimer::timeout, this, &ModalCloser::poll);
    m_timer.start(intervalMs);
}

void ModalCloser::acceptModal(QWidget *modal)
{
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        const QList<QAbstractButton *> buttons = box->buttons();
        if (!buttons.isEmpty()) {
            buttons.first()->click();
            return;
        }
    }
    // A message box without buttons also ends up here, being a QDialog.
    if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        dialog->reject();
        return;
    }
    modal->close();
}

void ModalCloser::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // Noted before the action runs, since that may close or delete the widget.
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        m_seen.append(box->windowTitle() + QLatin1Char('|') + box->text());
    else
        m_seen.append(modal->metaObject()->className() + QStringLiteral("|") + modal->windowTitle());
    if (m_action)
        m_action(modal);
    else
        acceptModal(modal);
}
