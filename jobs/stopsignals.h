#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// Turns the operating system's requests to stop (SIGTERM, SIGINT: Ctrl+C on
// a console, SIGHUP: the terminal or remote session closed) into a signal on the thread that made the object, with the
// request's name, so that the owner stops what runs and ends the process
// cleanly. The handlers only set a flag, which a timer reads; nothing else
// happens inside a handler. Other requests to stop (the end of the desktop
// session) come in through request().
//
// One at a time: the handlers that were there before come back when the
// object goes.
class StopSignals : public QObject
{
    Q_OBJECT

public:
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

    // "SIGTERM" for SIGTERM and so on; the number for any other.
    static QString nameOf(int signal);

public Q_SLOTS:
    // Asks for a stop for another reason, told as `name`.
    void request(const QString &name);

Q_SIGNALS:
    // Once, for the first request; later ones are ignored.
    void stopRequested(const QString &name);

private:
    void poll();

    QTimer m_timer;
    bool m_told = false;
    void (*m_previousTerm)(int) = nullptr;
    void (*m_previousInt)(int) = nullptr;
    void (*m_previousHup)(int) = nullptr; // where the system has SIGHUP
};
