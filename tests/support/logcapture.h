#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects every log message while it lives (from any thread) and restores
// the previous handler when it goes.
class LogCapture
{
public:
    struct Entry {
        QtMsgType type;
        QString text;
    };

    LogCapture();
    ~LogCapture();

    QList<Entry> entries() const;
    QStringList texts(QtMsgType type) const;
    // Number of messages of this type that contain the fragment.
    int count(QtMsgType type, const QString &fragment) const;
    bool contains(QtMsgType type, const QString &fragment) const { return count(type, fragment) > 0; }
    int countAny(const QString &fragment) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    mutable QMutex m_lock;
    QList<Entry> m_entries;
    QtMessageHandler m_previous = nullptr;
};
