#include "cli/exportcommand.h"

#include "config/atomicwrite.h"
#include "engine/csv.h"
#include "engine/provisionrecord.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

void ExportCommand::start()
{
    const QString action = QStringLiteral("export");
    const QString problem = outProblem();
    if (!problem.isEmpty()) {
        fail(action, OutcomeCause::Kind::File, QStringLiteral("The report could not be saved. %1").arg(problem));
        return;
    }
    std::unique_ptr<ProvisionRecord> record = openRecord(action);
    if (!record)
        return;
    QByteArray csv;
    QString error;
    if (!record->exportCsv(m_options.since, &csv, &error)) {
        fail(action, OutcomeCause::Kind::File, error);
        return;
    }
    const int lines = int(Csv::read(QString::fromUtf8(csv)).records.size()) - 1; // the header left out
    if (m_options.out.isEmpty() || outToStandardOutput()) {
#ifdef Q_OS_WIN
        _setmode(_fileno(stdout), _O_BINARY); // the CRLF as it is
#endif
        if (std::fwrite(csv.constData(), 1, size_t(csv.size()), stdout) != size_t(csv.size()) || std::fflush(stdout) != 0) {
            fail(action, OutcomeCause::Kind::File, QStringLiteral("The report could not be written to standard output."));
            return;
        }
    } else if (!AtomicWrite::save(m_options.out, csv, &error)) {
        fail(action, OutcomeCause::Kind::File, QStringLiteral("The report could not be saved. %1").arg(error));
        return;
    }
    m_reporter.done(action, {{QStringLiteral("attempts"), lines},
                             {QStringLiteral("out"), m_options.out.isEmpty() ? QStringLiteral("-") : m_options.out}});
    if (!m_options.out.isEmpty() && !outToStandardOutput())
        m_reporter.say(QStringLiteral("%1 attempts written to %2").arg(lines).arg(m_options.out), true);
    finish(ExitCode::Success);
}
