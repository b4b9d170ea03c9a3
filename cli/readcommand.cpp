#include "cli/readcommand.h"

#include "config/atomicwrite.h"
#include "config/settingsfile.h"

#include <cstdio>

void ReadCommand::start()
{
    // Checked before the call box is read: a read that can't be kept is not started.
    const QString problem = outProblem();
    if (!problem.isEmpty()) {
        fail(QStringLiteral("read"), OutcomeCause::Kind::File,
             QStringLiteral("The settings file could not be saved. %1").arg(problem));
        return;
    }
    startRead();
}

void ReadCommand::onRead(const CfgPayload &reading)
{
    const QByteArray settings = SettingsFile::write(reading.cfg);
    if (!m_options.out.isEmpty() && !outToStandardOutput()) {
        QString error;
        if (!AtomicWrite::save(m_options.out, settings, &error)) {
            fail(QStringLiteral("read"), OutcomeCause::Kind::File,
                 QStringLiteral("The settings file could not be saved. %1").arg(error));
            return;
        }
    }
    m_reporter.done(QStringLiteral("read"), readFields(reading, settings));
    const QString problem = SettingsFile::problemOf(reading.cfg);
    if (!problem.isEmpty())
        m_reporter.say(QStringLiteral("note: this call box holds settings the configure page would not take: %1")
                           .arg(problem),
                       true);
    // Standard output is the settings file when no --out (or --out -) was given.
    const bool toStandardOutput = m_options.out.isEmpty() || outToStandardOutput();
    const bool toError = toStandardOutput;
    m_reporter.say(QStringLiteral("Serial number: %1").arg(reading.serialText()), toError);
    m_reporter.say(QStringLiteral("Software version: %1").arg(reading.versionText()), toError);
    if (toStandardOutput && !m_options.json) {
        std::fwrite(settings.constData(), 1, size_t(settings.size()), stdout);
        std::fflush(stdout);
    }
    finish(ExitCode::Success);
}
