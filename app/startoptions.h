#pragma once

#include <QCoreApplication>
#include <QStringList>

// The command line of the tool. With no options it starts for a real call
// box; --demo starts it against the built-in call box simulator, and every
// --demo-fault makes that simulator misbehave (it implies --demo).
class StartOptions
{
    Q_DECLARE_TR_FUNCTIONS(StartOptions)

public:
    // Reads the application's arguments. --help and --version print their
    // text and end the process, and so does an unknown option (exit code 1),
    // as QCommandLineParser does.
    void process(const QCoreApplication &app);

    bool demo() const { return m_demo; }
    QStringList demoFaults() const { return m_demoFaults; }

private:
    bool m_demo = false;
    QStringList m_demoFaults;
};
