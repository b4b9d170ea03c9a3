// Three station processes of eight lanes each on one record, once on a
// SQLite file and once on a PostgreSQL server of the benchmark's own, 240
// call box simulators between them, paced as 115200 baud serial lines. Beside
// them, in the same run, a fourth station of eight lanes keeps only the CSV
// report, as the station did before the record. Prints per back end:
// - names given twice and boxes without exactly one attempt row (goal 0);
// - the record's own time per box (every call the station made to its
//   record for that box), median and 99th percentile (goal: 5 ms and 50 ms
//   at most), and beside it the time the report took to be written anew
//   from the record after each box;
// - one record station's boxes per hour against the CSV station's (goal:
//   a ratio of 0.99 at least).
//
// Each station is this program again, with --station.
#include "config/callboxrecord.h"
#include "config/settingsfile.h"
#include "engine/csv.h"
#include "engine/databaserecord.h"
#include "engine/provisioningstation.h"
#include "engine/provisionrecord.h"
#include "engine/provisionreport.h"

#include "boxfeeder.h"
#include "pgserver.h"
#include "tonewav.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
// The table prints kBoxes as it stands and measure() divides it by kStations, so it must divide
// evenly: 240 / 3 gives 80 boxes per record station. The CSV station gets another 80 that are not
// part of the 240.
constexpr int kStations = 3;
constexpr int kLanes = 8;
constexpr int kBoxes = 240;
constexpr int kLineRate = 115200;

// Replaces whatever the file held. A short write counts as failure just as a file that cannot be
// opened does.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The profile's record with the time of every call counted to its box.
class TimedRecord : public StationRecord
{
public:
    TimedRecord(const StationProfile &profile, const FileWriter &writer) : m_record(profile, writer) {}

    bool open(QString *problem) override { return m_record.open(problem); }
    void release() override { m_record.release(); }
    void noteLabel(const QString &serial, const LabelOutcome &outcome) override { m_record.noteLabel(serial, outcome); }
    QString where() const override { return m_record.where(); }
    QString boundName(const QString &serial) const override { return m_record.boundName(serial); }
    bool nameTakenByOther(const QString &name, const QString &serial) const override
    {
        return m_record.nameTakenByOther(name, serial);
    }
    // The attempt's number is known only once the call returns, so timed() cannot be used here:
    // the time is taken first and then booked under the new number.
    Attempt beginBox(const ProvisionReport::Line &line, const QString &position, QString *error) override
    {
        QElapsedTimer clock;
        clock.start();
        const Attempt attempt = m_record.beginBox(line, position, error);
        m_ns[attempt] += clock.nsecsElapsed();
        return attempt;
    }
    bool stepDone(Attempt attempt, const QString &step, QString *error) override
    {
        return timed(attempt, [&] { return m_record.stepDone(attempt, step, error); });
    }
    bool backupKept(Attempt attempt, const QString &file, const QByteArray &settings, QString *error) override
    {
        return timed(attempt, [&] { return m_record.backupKept(attempt, file, settings, error); });
    }
    // timed() expects a call that returns bool, so the name leaves the lambda through the captured
    // variable and the returned true means nothing.
    TakenName takeName(Attempt attempt, const QString &listed) override
    {
        TakenName taken;
        timed(attempt, [&] {
            taken = m_record.takeName(attempt, listed);
            return true;
        });
        return taken;
    }
    // Ends the box: the last timed call is added, then the box's sum is moved out of the hash, so
    // m_ns holds only boxes still in hand. A sum of 4,200,000 ns is kept as 4.2 ms.
    bool append(Attempt attempt, const ProvisionReport::Line &line, const QString &position, QString *error) override
    {
        const bool kept = timed(attempt, [&] { return m_record.finishBox(attempt, line, position, error); });
        m_perBox.push_back(double(m_ns.take(attempt)) / 1e6);
        QElapsedTimer clock;
        clock.start();
        // Timed apart from the record's calls, since it has its own columns in the table. When
        // finishBox failed no report is written, and the entry is close to zero.
        const bool written = kept && m_record.writeReport(error);
        m_reportMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        return written;
    }
    // The record's calls for each box; the report written from the record after each box.
    const std::vector<double> &perBoxMs() const { return m_perBox; }
    const std::vector<double> &reportMs() const { return m_reportMs; }

private:
    // Runs the call and adds its time to the attempt's sum; a first use starts from zero, as QHash
    // creates the missing value. The call's own result is passed on unchanged.
    template <typename Call>
    bool timed(Attempt attempt, Call call)
    {
        QElapsedTimer clock;
        clock.start();
        const bool done = call();
        m_ns[attempt] += clock.nsecsElapsed();
        return done;
    }

    DatabaseRecord m_record;
    // Nanoseconds spent so far on the boxes in hand, from beginBox to append.
    QHash<Attempt, qint64> m_ns;
    // Milliseconds, one entry per append() and in the same order as m_reportMs.
    std::vector<double> m_perBox;
    std::vector<double> m_reportMs;
};

// The station as it was before the record: one CSV line appended as each
// box ends, the names the report's lines bind, the lowest free number.
class CsvOnlyRecord : public StationRecord
{
public:
    CsvOnlyRecord(const StationProfile &profile, const FileWriter &writer)
        : m_profile(profile), m_report(profile.reportPath, writer)
    {
    }
    bool open(QString *problem) override { return m_report.open(problem); }
    void release() override {}
    void noteLabel(const QString &, const LabelOutcome &) override {}
    QString where() const override { return m_report.path(); }
    QString boundName(const QString &serial) const override { return m_report.boundName(serial); }
    bool nameTakenByOther(const QString &name, const QString &serial) const override
    {
        return m_report.nameTakenByOther(name, serial);
    }
    // Attempts are numbered 1, 2, 3 and so on in memory only. The serial is kept because
    // takeName() is given just the number but must know whose box is asking.
    Attempt beginBox(const ProvisionReport::Line &line, const QString &, QString *) override
    {
        m_serials.insert(++m_attempts, line.serial);
        return m_attempts;
    }
    // A CSV report has nowhere to keep steps or backups, so both calls report success and the
    // station goes on.
    bool stepDone(Attempt, const QString &, QString *) override { return true; }
    bool backupKept(Attempt, const QString &, const QByteArray &, QString *) override { return true; }
    // A listed name is taken as it is and the loop never runs. Otherwise the counter climbs from 0
    // to the first free name: with the names for 0 and 1 taken, the box gets the one for 2.
    TakenName takeName(Attempt attempt, const QString &listed) override
    {
        TakenName taken;
        taken.name = listed;
        const QString serial = m_serials.value(attempt);
        for (int counter = 0; taken.name.isEmpty(); ++counter) {
            const QString name = m_profile.patternName(counter);
            // The report knows a name only once its box has ended. Without the look at m_held, two
            // lanes working at the same time would be given the same number.
            if (!m_report.nameTakenByOther(name, serial) && !m_held.values().contains(name))
                taken.name = name;
        }
        m_held.insert(attempt, taken.name);
        return taken;
    }
    bool append(Attempt attempt, const ProvisionReport::Line &line, const QString &, QString *error) override
    {
        // From here on the name is kept by the box's line in the report, no longer by m_held.
        m_held.remove(attempt);
        m_serials.remove(attempt);
        return m_report.append(line, error);
    }

private:
    StationProfile m_profile;
    ProvisionReport m_report;
    Attempt m_attempts = 0;
    QHash<Attempt, QString> m_serials;
    QHash<Attempt, QString> m_held; // the names of the boxes in hand
};

// --station PROFILE RECORD PREFIX BOXES (RECORD "csv": the report alone).
// Prints "BOXES OK WALL-SECONDS", then the record's time per box in ms.
int runStation(const QStringList &args)
{
    // Standard output carries the figures that readRun() parses and standard error goes straight
    // to the user's terminal, so only critical and fatal messages are let through.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    StationProfile::Result loaded = StationProfile::load(args.value(0));
    if (!loaded.ok()) {
        std::fprintf(stderr, "profile: %s\n", qPrintable(loaded.problem));
        return 1;
    }
    // A record station replaces the profile's record address, so all of them meet on the one
    // given. The CSV station shares the same profile file and therefore needs another report path,
    // or its lines would land in the record stations' report.
    const bool csvOnly = args.value(1) == QLatin1String("csv");
    if (!csvOnly)
        loaded.profile.recordAddress = args.value(1);
    else
        loaded.profile.reportPath += QStringLiteral(".csv-only.csv");
    // Prefix "S0-" and i = 7 give "S0-0007". measure() builds the same strings to look the boxes
    // up in the record, so both formats must change together.
    QStringList serials;
    for (int i = 0; i < args.value(3).toInt(); ++i)
        serials.append(QStringLiteral("%1%2").arg(args.value(2)).arg(i, 4, 10, QLatin1Char('0')));
    BoxFeeder boxes(serials, kLanes, kLineRate);
    if (!boxes.started()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    ProvisioningStation station(boxes.discovery());
    station.setLanes(kLanes);
    // A socket is looked at often: the box's own time, not the wait for the next look, makes the rate.
    station.setPollInterval(50);
    // The station owns the record; this pointer is only for reading the times at the end, so the
    // record must still exist then. It stays null in a CSV run.
    TimedRecord *timed = nullptr;
    // Set before start(), so that the station makes its record here and not by its own default.
    station.setRecordFactory([&](const StationProfile &profile, const FileWriter &writer) -> std::unique_ptr<StationRecord> {
        if (csvOnly)
            return std::make_unique<CsvOnlyRecord>(profile, writer);
        auto record = std::make_unique<TimedRecord>(profile, writer);
        timed = record.get();
        return record;
    });
    // A problem does not end the run at once: the figures are still printed, and the exit code 4
    // then makes readRun() reject them.
    bool stopped = false;
    QObject::connect(&station, &ProvisioningStation::problem, [&](const QString &text) {
        stopped = true;
        std::fprintf(stderr, "station: %s\n", qPrintable(text));
    });
    QString problem;
    if (!station.start(loaded.profile, &problem)) {
        std::fprintf(stderr, "station: %s\n", qPrintable(problem));
        return 1;
    }
    int ended = 0;
    int ok = 0;
    // Started after the station is up, so opening the record does not count against the rate.
    QElapsedTimer wall;
    wall.start();
    double wallS = 0;
    boxes.feed(
        station,
        [&](const ProvisionReport::Line &line) {
            ++ended;
            ok += line.ok ? 1 : 0;
        },
        [&] {
            // Read before stop(), which keeps the time of shutting down out of the rate.
            wallS = double(wall.elapsed()) / 1000.0;
            station.stop();
        });
    // Connected before exec(), as quit() has no effect while no event loop runs.
    QObject::connect(&station, &ProvisioningStation::finished, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    QTextStream out(stdout);
    out << ended << ' ' << ok << ' ' << wallS << '\n';
    // Three lines in all: the head, such as "80 80 41.5", the record's times and the report's
    // times. A CSV run prints only the head, which readRun() takes as empty lists.
    if (timed) {
        for (const double ms : timed->perBoxMs())
            out << ms << ' ';
        out << '\n';
        for (const double ms : timed->reportMs())
            out << ms << ' ';
    }
    out << Qt::endl;
    return stopped ? 4 : 0;
}

// Takes the nearest rank, without interpolation: for 240 values and p = 0.99, 0.99 * 239 + 0.5 =
// 237.11, so index 237, the third largest. The list is passed by value because it is sorted here;
// an empty one gives 0.
double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5)));
}

struct Run {
    int boxes = 0;
    int ok = 0;
    double wallS = 0;
    std::vector<double> ms;
    std::vector<double> reportMs;
    // Counts only boxes that ended well: 80 of them in 40 seconds make 7200 an hour. Without a
    // measured time the rate is 0, not a division by zero.
    double perHour() const { return wallS > 0 ? double(ok) * 3600.0 / wallS : 0; }
};

// Waits up to 30 minutes for the station to end, then reads the lines that runStation() printed.
// Missing lines and the blank after the last number come out as empty pieces and are skipped.
bool readRun(QProcess &process, Run *run)
{
    if (!process.waitForFinished(1800000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    const QList<QByteArray> head = lines.value(0).split(' ');
    run->boxes = head.value(0).toInt();
    run->ok = head.value(1).toInt();
    run->wallS = head.value(2).toDouble();
    for (const QByteArray &ms : lines.value(1).split(' ')) {
        if (!ms.isEmpty())
            run->ms.push_back(ms.toDouble());
    }
    for (const QByteArray &ms : lines.value(2).split(' ')) {
        if (!ms.isEmpty())
            run->reportMs.push_back(ms.toDouble());
    }
    return true;
}

// One back end: prints its line of the table. False when a station failed.
bool measure(const QString &label, const QString &record, const QString &folder)
{
    // A report of its own: one there when a record is first made is taken into it.
    const QString profile = QDir(folder).filePath(label + QStringLiteral(".json"));
    // The label goes into the JSON unescaped and also names the profile and report files, so it
    // must hold no quotes or slashes. The other files named here are those main() wrote to the
    // same folder.
    if (!writeFile(profile, QByteArrayLiteral("{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                                              "\"language\":\"en\",\"names\":{\"pattern\":\"Bench {n}\",\"digits\":3},"
                                              "\"messages\":{\"assurance\":\"help.wav\"},"
                                              "\"software\":{\"image\":\"sw.bin\"},\"report\":\"")
                                + label.toUtf8() + QByteArrayLiteral(".csv\"}"))) {
        std::fprintf(stderr, "could not write the profile\n");
        return false;
    }
    std::vector<std::unique_ptr<QProcess>> stations;
    const int perStation = kBoxes / kStations;
    // One turn more than kStations: the last process is the CSV station. All are started before
    // the first is waited for, so they load the machine together.
    for (int i = 0; i <= kStations; ++i) {
        const bool csv = i == kStations;
        stations.push_back(std::make_unique<QProcess>());
        stations.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The CSV station's serials begin with "CS-" or "CP-" after the label's first letter, the
        // record stations' with "S0-" to "S2-", so no serial is used twice within a back end.
        stations.back()->start(QCoreApplication::applicationFilePath(),
                               {QStringLiteral("--station"), profile, csv ? QStringLiteral("csv") : record,
                                csv ? QStringLiteral("C%1-").arg(label.left(1)) : QStringLiteral("S%1-").arg(i),
                                QString::number(perStation)});
    }
    std::vector<Run> runs(stations.size());
    // Waiting in turn is enough, as the processes run on meanwhile. Leaving early destroys the
    // QProcess objects, which kills the stations still running.
    for (size_t i = 0; i < stations.size(); ++i) {
        if (!readRun(*stations[i], &runs[i])) {
            std::fprintf(stderr, "%s: station %d failed\n", qPrintable(label), int(i + 1));
            return false;
        }
    }
    QString error;
    // The goals are checked on what the record holds once the stations have ended, not on what
    // they reported.
    auto opened = ProvisionRecord::open(record, &error);
    QByteArray csv;
    if (!opened || !opened->exportCsv(QDateTime(), &csv, &error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(label), qPrintable(error));
        return false;
    }
    QHash<QString, int> rowsOf;
    QHash<QString, int> holders;
    const Csv::Result rows = Csv::read(QString::fromUtf8(csv));
    // Starts at 1 to pass over the header row. Field 1 is the serial and field 3 the name; a row
    // without a name holds none and is not counted in holders.
    for (int i = 1; i < rows.records.size(); ++i) {
        const QStringList &fields = rows.records.at(i).fields;
        ++rowsOf[fields.value(1)];
        if (!fields.value(3).isEmpty())
            ++holders[fields.value(3)];
    }
    // Counts names, not boxes: a name held by three rows adds one.
    int twice = 0;
    for (const int n : qAsConst(holders))
        twice += n > 1 ? 1 : 0;
    // Goes through the serials that were fed, not the rows found, so a box with no row at all is
    // counted as well as one with two.
    int notOne = 0;
    for (int s = 0; s < kStations; ++s) {
        for (int i = 0; i < perStation; ++i)
            notOne += rowsOf.value(QStringLiteral("S%1-%2").arg(s).arg(i, 4, 10, QLatin1Char('0'))) == 1 ? 0 : 1;
    }
    std::vector<double> ms;
    std::vector<double> reportMs;
    double recordRate = 0;
    int ok = 0;
    for (int i = 0; i < kStations; ++i) {
        ms.insert(ms.end(), runs[size_t(i)].ms.begin(), runs[size_t(i)].ms.end());
        reportMs.insert(reportMs.end(), runs[size_t(i)].reportMs.begin(), runs[size_t(i)].reportMs.end());
        // Adds up to the mean rate of one record station, which is what compares with the single
        // CSV station: 7200, 7500 and 7800 give 7500.
        recordRate += runs[size_t(i)].perHour() / kStations;
        ok += runs[size_t(i)].ok;
    }
    const double csvRate = runs.back().perHour();
    // The columns must stay in step with the heading that main() prints. A missed goal shows only
    // in the figures; the result is false only when something could not be run or read.
    std::printf("%-10s  %5d  %5d  %11d  %13d  %9.2f  %6.2f  %9.2f  %6.2f  %12.0f  %9.0f  %5.3f\n", qPrintable(label),
                kBoxes, ok, twice, notOne, percentile(ms, 0.5), percentile(ms, 0.99), percentile(reportMs, 0.5),
                percentile(reportMs, 0.99), recordRate, csvRate, csvRate > 0 ? recordRate / csvRate : 0.0);
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Must come before any set-up: the child processes enter here too and would otherwise each
    // start a server and stations of their own.
    if (args.value(1) == QLatin1String("--station"))
        return runStation(args.mid(2));

    // Holds the profiles, reports and the SQLite record, and is removed when main() returns, so it
    // has to outlive both measurements.
    QTemporaryDir dir;
    CallboxCfg settings = CallboxRecord::factoryDefault();
    // 16 KiB of a fixed pattern: the bytes begin 7, 38, 69, and i = 9 wraps from 286 to 30. As 31
    // is odd, all 256 values occur before the pattern repeats.
    QByteArray image(16 * 1024, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 31 + 7) & 0xFF);
    if (!dir.isValid() || !writeFile(dir.filePath(QStringLiteral("fleet.json")), SettingsFile::write(settings))
        || !writeFile(dir.filePath(QStringLiteral("help.wav")), toneWav(11025, 1000))
        || !writeFile(dir.filePath(QStringLiteral("sw.bin")), image)) {
        std::fprintf(stderr, "could not write the profile\n");
        return 1;
    }
    PgServer server;
    // start() and createDatabase() return the problem as text; an empty string means success.
    const QString started = server.start();
    if (!started.isEmpty()) {
        std::fprintf(stderr, "PostgreSQL: %s\n", qPrintable(started));
        return 1;
    }
    // libpq reads the password from the file named here. It is set in this process before any
    // station starts, because the stations inherit the environment.
    qputenv("PGPASSFILE", QFile::encodeName(server.passwordFile()));
    const QString created = server.createDatabase(QStringLiteral("bench"));
    if (!created.isEmpty()) {
        std::fprintf(stderr, "PostgreSQL: %s\n", qPrintable(created));
        return 1;
    }
    std::printf("%d stations x %d lanes on one record, and one CSV-only station of %d lanes beside them\n", kStations,
                kLanes, kLanes);
    std::printf("                                                     record's calls     report written\n");
    std::printf("record      boxes     ok  names twice  not 1 attempt  median ms  p99 ms  median ms  p99 ms  record box/h  CSV box/h  ratio\n");
    // The back ends run one after the other, so neither slows the other down. Both results are
    // stored first, so PostgreSQL is still measured when SQLite fails.
    const bool sqlite = measure(QStringLiteral("SQLite"), dir.filePath(QStringLiteral("provision.db")), dir.path());
    const bool postgres = measure(QStringLiteral("PostgreSQL"), server.uri(QStringLiteral("bench")), dir.path());
    std::printf("goals: 0 names twice, 0 boxes without one attempt, median <= 5 ms, p99 <= 50 ms, ratio >= 0.99\n");
    server.stop();
    return sqlite && postgres ? 0 : 1;
}
