#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Watches QApplication::activeModalWidget() from a repeating timer and hands
// every modal widget that appears to an action (by default: remember its
// title and text and press its default/OK button or close it).
class ModalCloser : public QObject
{
    Q_OBJECT
public:
    using Action = std::function<void(QWidget *modal)>;

    explicit ModalCloser(Action action = Action(), int intervalMs = 10);

    // Texts of the message boxes seen so far, as "title|text".
    QStringList seen() const { return m_seen; }
    int count() const { return m_seen.size(); }
    void clear() { m_seen.clear(); }

    // Default action: accept a QMessageBox through its first button, or close().
    static void acceptModal(QWidget *modal);

private:
    void poll();

    Action m_action;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    QStringList m_seen;
};
