#pragma once

#include <QCoreApplication>
#include <QStringList>

class QCommandLineParser;

// The command line of the tool. With no options it starts for a real call
// box; --demo starts it against the built-in call box simulator, and every
// --demo-fault makes that simulator misbehave (it implies --demo).
class StartOptions
{
    Q_DECLARE_TR_FUNCTIONS(StartOptions)

public:
    // Answers --help and --version from main()'s arguments before the GUI
    // application exists, so that they need no display: true when one was
    // answered and the process is to end with exit code 0.
    static bool answerBeforeGui(int &argc, char **argv);

    // Reads the application's arguments, Qt's own options already taken out.
    // An unknown option prints its error and ends the process (exit code 1),
    // as QCommandLineParser does.
    void process(const QCoreApplication &app);

    bool demo() const { return m_demo; }
    QStringList demoFaults() const { return m_demoFaults; }
    // Milliseconds after the event loop starts at which the tool quits by
    // itself (--quit-after, hidden: for the start-up benchmark); -1 for never.
    int quitAfter() const { return m_quitAfter; }

private:
    static void describe(QCommandLineParser &parser);

    bool m_demo = false;
    QStringList m_demoFaults;
    int m_quitAfter = -1;
};
