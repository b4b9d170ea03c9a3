#pragma once

#include <QObject>
#include <QString>

#include <memory>

// Tells the moment a serial port appears or goes, where the system sends
// device events (Linux with udev running): whoever lists the ports looks
// again at once instead of polling for it. Where there is no such source
// (no udev running, as in a container; other systems) system() gives none
// and the caller polls. Tests hand in a plain PortEvents and emit its
// signals themselves.
class PortEvents : public QObject
{
    Q_OBJECT

public:
    explicit PortEvents(QObject *parent = nullptr);
    ~PortEvents() override;

    // The system's device events, or nullptr where it has none.
    static std::unique_ptr<PortEvents> system();

Q_SIGNALS:
    // A serial port's device node ("/dev/ttyACM0") was made or removed.
    void portAdded(const QString &portName);
    void portRemoved(const QString &portName);
};
