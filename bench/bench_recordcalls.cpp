// The record's own time per call box: the calls a station makes for one box
// (its attempt, five steps, its name, its end), each committed, timed one
// box after the other on a SQLite file and on a PostgreSQL server of the
// benchmark's own. Prints the median and the 99th percentile per back end.
//
//   bench_recordcalls [boxes]      (default 500)

#include "engine/provisionrecord.h"

#include "pgserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

bool measure(const QString &label, const QString &address, int boxes)
{
    QTextStream out(stdout);
    QString error;
    auto record = ProvisionRecord::open(address, &error);
    if (!record || !record->startStation(&error)) {
        out << label << ": " << error << Qt::endl;
        return false;
    }
    ProvisionRecord::NameRule rule;
    rule.numbered = [](int counter) { return QStringLiteral("Lobby %1").arg(counter + 1, 4, 10, QLatin1Char('0')); };
    rule.prefix = QStringLiteral("Lobby ");
    const QString steps[] = {QStringLiteral("backup"), QStringLiteral("messages"), QStringLiteral("messages"),
                             QStringLiteral("settings"), QStringLiteral("software")};
    std::vector<double> ms;
    for (int i = 0; i < boxes; ++i) {
        QElapsedTimer timer;
        timer.start();
        ProvisionRecord::AttemptStart start;
        start.serial = QStringLiteral("BENCH-%1").arg(i);
        start.lane = 1 + i % 8;
        const qint64 attempt = record->beginAttempt(start, &error);
        bool ok = attempt >= 0;
        for (int s = 0; ok && s < 5; ++s) {
            if (s == 3)
                ok = record->takeName(attempt, rule).ok();
            ok = ok && record->stepDone(attempt, steps[s], &error);
        }
        ProvisionRecord::AttemptEnd end;
        end.result = QStringLiteral("ok");
        ok = ok && record->finishAttempt(attempt, end, &error);
        if (!ok) {
            out << label << ": " << error << Qt::endl;
            return false;
        }
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double p99 = ms[std::min(ms.size() - 1, size_t(ms.size() * 0.99))];
    out << QStringLiteral("%1: %2 boxes, per box median %3 ms, 99th percentile %4 ms")
               .arg(label)
               .arg(boxes)
               .arg(median, 0, 'f', 2)
               .arg(p99, 0, 'f', 2)
        << Qt::endl;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int boxes = qMax(10, app.arguments().value(1, QStringLiteral("500")).toInt());
    // Beside the working folder, on the disk a station's record would be on.
    QTemporaryDir folder(QStringLiteral("bench-record-XXXXXX"));
    bool ok = measure(QStringLiteral("SQLite"), folder.filePath(QStringLiteral("provision.db")), boxes);
    PgServer server;
    const QString problem = server.start();
    if (!problem.isEmpty()) {
        QTextStream(stdout) << "PostgreSQL: " << problem << Qt::endl;
        return 1;
    }
    qputenv("PGPASSFILE", QFile::encodeName(server.passwordFile()));
    ok = server.createDatabase(QStringLiteral("bench")).isEmpty()
         && measure(QStringLiteral("PostgreSQL"), server.uri(QStringLiteral("bench")), boxes) && ok;
    return ok ? 0 : 1;
}
