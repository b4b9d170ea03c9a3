// The station over its record, with stations in processes of their own (this
// program, started with --station), so that a station can die as a station
// does: killed at any step, at a full disk, or with its database server
// gone. Each station process serves its own call box simulators on
// pseudo-terminals, one lane per socket, and tells on standard output what
// happens: "at SERIAL STEP" as a box's step begins, "box SERIAL RESULT CAUSE
// NAME" as it ends, "problem TEXT" when the station stops for its record.
#include "config/callboxrecord.h"
#include "config/settingsfile.h"
#include "engine/csv.h"
#include "engine/provisioningstation.h"
#include "engine/provisionrecord.h"
#include "boxfeeder.h"
#include "imagebytes.h"
#include "pgserver.h"
#include "protocol/frame.h"
#include "sim/callboxsim.h"
#include "tonewav.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <signal.h>
#include <sys/resource.h>

#include <memory>
#include <vector>

namespace {
constexpr int kRunMs = 180000;

// --- a station in a process of its own ------------------------------------------

// --station PROFILE RECORD LANES ROOM FAULT SERIAL...: provisions the boxes
// SERIAL..., `LANES` at once, each box's socket taking the next box once the
// last one went. FAULT (or "-") is the first box's, as callbox-sim takes it.
// ROOM > 0: the disk holds only that many bytes more of any file from the
// start. Exits 0 once every box ended, 4 when the station stopped for its record.
int runStation(const QStringList &args)
{
    signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead
    QTextStream out(stdout);
    const QString record = args.value(1);
    const int lanes = args.value(2).toInt();
    const qint64 room = args.value(3).toLongLong();
    const QString fault = args.value(4);
    const QStringList serials = args.mid(5);
    StationProfile::Result loaded = StationProfile::load(args.value(0));
    if (!loaded.ok()) {
        out << "problem " << loaded.problem << Qt::endl;
        return 1;
    }
    loaded.profile.recordAddress = record;

    BoxFeeder boxes(serials, lanes);
    if (!boxes.started())
        return 1;
    for (int box = 0; box < serials.size(); ++box)
        out << "port " << boxes.sim(box).portName() << Qt::endl;
    if (fault != QLatin1String("-")) {
        CallboxSim::Fault first;
        if (!CallboxSim::parseFault(fault, &first))
            return 1;
        boxes.sim(0).addFault(first);
    }

    TimeLimits limits;
    limits.idleTimeoutMs = 500;
    limits.frameDeadlineMs = 1500;
    ProvisioningStation station(boxes.discovery(), limits);
    station.setPollInterval(20);
    station.setLanes(lanes);
    bool stopped = false;
    QHash<QString, QString> steps; // socket -> the step told last
    QObject::connect(&station, &ProvisioningStation::laneChanged, [&](const StationLane &lane) {
        if (lane.state == StationLane::State::Provisioning && !lane.step.isEmpty()
            && steps.value(lane.position) != lane.serial + lane.step) {
            steps.insert(lane.position, lane.serial + lane.step);
            out << "at " << (lane.serial.isEmpty() ? QStringLiteral("?") : lane.serial) << ' ' << lane.step << Qt::endl;
        }
    });
    QObject::connect(&station, &ProvisioningStation::problem, [&](const QString &text) {
        stopped = true;
        out << "problem " << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) << Qt::endl;
    });
    QObject::connect(&station, &ProvisioningStation::finished, [&] { QCoreApplication::exit(stopped ? 4 : 0); });
    QString problem;
    if (!station.start(loaded.profile, &problem)) {
        out << "problem " << problem << Qt::endl;
        return 1;
    }
    if (room > 0) {
        qint64 largest = 0;
        for (const QString &file : {record, record + QStringLiteral("-wal"), loaded.profile.reportPath})
            largest = qMax(largest, QFileInfo(file).size());
        const rlimit size = {rlim_t(largest + room), rlim_t(largest + room)};
        setrlimit(RLIMIT_FSIZE, &size);
    }
    boxes.feed(
        station,
        [&out](const ProvisionReport::Line &line) {
            out << "box " << line.serial << ' ' << line.result() << ' '
                << (line.cause.isEmpty() ? QStringLiteral("-") : line.cause) << ' ' << line.name << Qt::endl;
        },
        [&station] { station.stop(); });
    return QCoreApplication::exec();
}

// A station process, and what it told so far.
class StationProcess
{
public:
    void start(const QStringList &args)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--station")} + args);
    }
    QProcess &process() { return m_process; }
    // Kills the station as a power loss would, and takes away the port locks
    // it may leave: killed between making a lock file and writing its
    // process number in, it leaves one that holds the port for half a minute,
    // and the next process to get that pseudo-terminal's number (in this
    // test or any other run beside it) would find the port busy.
    bool kill()
    {
        const qint64 pid = m_process.processId();
        m_process.kill();
        if (!m_process.waitForFinished(kRunMs))
            return false;
        for (const QString &line : lines()) {
            if (!line.startsWith(QLatin1String("port /dev/")))
                continue;
            // Where Qt Serial Port keeps its locks, and how it names them.
            const QString name = QStringLiteral("LCK..") + line.mid(10).replace(QLatin1Char('/'), QLatin1Char('_'));
            for (const char *folder : {"/var/lock", "/run/lock", "/tmp", "/var/tmp"}) {
                QFile lock(QLatin1String(folder) + QLatin1Char('/') + name);
                if (!lock.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray owner = lock.readLine().trimmed();
                lock.close();
                if (owner.isEmpty() || owner.toLongLong() == pid)
                    lock.remove();
            }
        }
        return true;
    }
    // Every whole line told so far.
    QStringList lines()
    {
        m_told += QString::fromUtf8(m_process.readAllStandardOutput());
        QStringList all = m_told.split(QLatin1Char('\n'));
        all.removeLast(); // the line not ended yet
        return all;
    }
    // Waits for a line that starts with `start`; the line, empty when none came.
    QString waitFor(const QString &start, int ms = kRunMs)
    {
        QString found;
        (void)QTest::qWaitFor(
            [&] {
                m_process.waitForReadyRead(10);
                for (const QString &line : lines()) {
                    if (line.startsWith(start)) {
                        found = line;
                        return true;
                    }
                }
                return m_process.state() == QProcess::NotRunning && !m_process.bytesAvailable();
            },
            ms);
        return found;
    }
    bool finish(int ms = kRunMs)
    {
        // Finished already (while its lines were waited for) counts too.
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(ms))
            return false;
        return m_process.exitStatus() == QProcess::NormalExit;
    }
    // The "box" lines: serial -> {result, cause, name}.
    QHash<QString, QStringList> boxes()
    {
        QHash<QString, QStringList> boxes;
        for (const QString &line : lines()) {
            if (!line.startsWith(QLatin1String("box ")))
                continue;
            const QStringList words = line.split(QLatin1Char(' '));
            boxes.insert(words.value(1), {words.value(2), words.value(3), words.mid(4).join(QLatin1Char(' '))});
        }
        return boxes;
    }

private:
    QProcess m_process;
    QString m_told;
};

QStringList serialsFrom(const QString &prefix, int count)
{
    QStringList serials;
    for (int i = 0; i < count; ++i)
        serials.append(QStringLiteral("%1%2").arg(prefix).arg(i, 4, 10, QLatin1Char('0')));
    return serials;
}

} // namespace

class StationRecordTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    PgServer m_pg;
    int m_databases = 0;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    bool writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }

    // The profile: settings, a pattern, and with `full` a message and a software image.
    QString profile(bool full)
    {
        QByteArray json = "{\"format\":\"vr520x-profile\",\"version\":1,\"settings\":\"fleet.json\","
                          "\"names\":{\"pattern\":\"Lobby {n}\",\"start\":1,\"digits\":2}";
        if (full)
            json += ",\"messages\":{\"assurance\":\"help.wav\"},\"software\":{\"image\":\"sw.bin\",\"version\":\"vr9.9.99\"}";
        json += '}';
        writeFile(QStringLiteral("profile.json"), json);
        return path(QStringLiteral("profile.json"));
    }

    QString newDatabase()
    {
        const QString name = QStringLiteral("stations%1").arg(++m_databases);
        const QString problem = m_pg.createDatabase(name);
        if (!problem.isEmpty())
            qWarning("%s", qPrintable(problem));
        return m_pg.uri(name);
    }

    static std::unique_ptr<ProvisionRecord> openRecord(const QString &address)
    {
        QString error;
        auto record = ProvisionRecord::open(address, &error);
        if (!record)
            qWarning("%s", qPrintable(error));
        return record;
    }

    // The record's export: serial -> its rows' fields.
    static QHash<QString, QList<QStringList>> exportedRows(ProvisionRecord &record)
    {
        QByteArray csv;
        QString error;
        QHash<QString, QList<QStringList>> rows;
        if (!record.exportCsv(QDateTime(), &csv, &error)) {
            qWarning("%s", qPrintable(error));
            return rows;
        }
        const Csv::Result read = Csv::read(QString::fromUtf8(csv));
        for (int i = 1; i < read.records.size(); ++i)
            rows[read.records.at(i).fields.value(1)].append(read.records.at(i).fields);
        return rows;
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString problem = m_pg.start();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        qputenv("PGPASSFILE", QFile::encodeName(m_pg.passwordFile()));
    }

    void cleanupTestCase() { QCOMPARE(m_pg.stop(), QString()); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        CallboxCfg cfg = CallboxRecord::factoryDefault();
        CallboxRecord::setName(cfg, QStringLiteral("Fleet"));
        QVERIFY(writeFile(QStringLiteral("fleet.json"), SettingsFile::write(cfg)));
        QVERIFY(writeFile(QStringLiteral("help.wav"), toneWav(11025, 800, 330)));
        QVERIFY(writeFile(QStringLiteral("sw.bin"), imageOf(3000)));
    }

    void cleanup() { m_dir.reset(); }

    // Killed in the middle of a box, at each step: the next station on the
    // record shows that box cancelled, station-lost, with the steps it had;
    // a name whose settings may have gone stays bound, and the next box gets
    // the next name. Killed in its read, the box had nothing written to it
    // and has no attempt.
    void killedAtEveryStep_data()
    {
        QTest::addColumn<QString>("step");  // the step the station is in when killed
        QTest::addColumn<QString>("fault"); // what holds the box there
        QTest::addColumn<QString>("steps"); // the attempt's steps done; "-": no attempt
        QTest::addColumn<QString>("bound"); // the name the box keeps
        QTest::newRow("read") << "read" << "c0:0:dribble:40" << "-" << "";
        QTest::newRow("messages, after the backup") << "messages" << "ce:0:dribble:30" << "backup" << "";
        QTest::newRow("settings, stored, no reply") << "settings" << "ca:1:lost" << "backup;messages" << "Lobby 01";
        QTest::newRow("software") << "software" << "c6:0:dribble:20" << "backup;messages;settings" << "Lobby 01";
    }
    void killedAtEveryStep()
    {
        QFETCH(QString, step);
        QFETCH(QString, fault);
        QFETCH(QString, steps);
        QFETCH(QString, bound);
        const QString record = path(QStringLiteral("provision.db"));
        const QString profilePath = profile(true);
        StationProcess killed;
        killed.start({profilePath, record, QStringLiteral("1"), QStringLiteral("0"), fault, QStringLiteral("SN-KILLED")});
        // In the read the serial is not known yet.
        const QString at = killed.waitFor(QStringLiteral("at %1 %2").arg(step == QLatin1String("read") ? QStringLiteral("?") : QStringLiteral("SN-KILLED"), step));
        QVERIFY2(!at.isEmpty(), qPrintable(killed.lines().join(QLatin1Char('\n'))));
        QVERIFY(killed.kill());

        StationProcess next;
        next.start({profilePath, record, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-"), QStringLiteral("SN-AFTER")});
        QVERIFY(next.finish());
        QCOMPARE(next.process().exitCode(), 0);
        const QStringList after = next.boxes().value(QStringLiteral("SN-AFTER"));
        QCOMPARE(after.value(0), QStringLiteral("ok"));
        QCOMPARE(after.value(2), bound.isEmpty() ? QStringLiteral("Lobby 01") : QStringLiteral("Lobby 02"));

        auto opened = openRecord(record);
        QVERIFY(opened);
        ProvisionRecord::History history;
        QString error;
        QVERIFY2(opened->history(QStringLiteral("SN-KILLED"), &history, &error), qPrintable(error));
        QCOMPARE(history.name, bound);
        if (steps == QLatin1String("-")) {
            QVERIFY(history.attempts.isEmpty());
            return;
        }
        QCOMPARE(history.attempts.size(), 1);
        const ProvisionRecord::Attempt &lost = history.attempts.first();
        QCOMPARE(lost.result, QStringLiteral("cancelled"));
        QCOMPARE(lost.cause, OutcomeCause::Kind::StationLost);
        QCOMPARE(lost.steps.join(QLatin1Char(';')), steps);
        QCOMPARE(history.backups.size(), 1);
        // The report the next station wrote has the lost box too.
        QFile report(path(QStringLiteral("provision-report.csv")));
        QVERIFY(report.open(QIODevice::ReadOnly));
        QVERIFY(report.readAll().contains(",SN-KILLED,"));
    }

    // Two station processes of eight lanes each on one record, a hundred
    // boxes between them: no name is given twice, and every box has exactly
    // one attempt, ended ok.
    void twoStationsOneRecord_data()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("SQLite") << false;
        QTest::newRow("PostgreSQL") << true;
    }
    void twoStationsOneRecord()
    {
        QFETCH(bool, server);
        const QString record = server ? newDatabase() : path(QStringLiteral("provision.db"));
        const QString profilePath = profile(false);
        const QStringList a = serialsFrom(QStringLiteral("SN-A"), 50);
        const QStringList b = serialsFrom(QStringLiteral("SN-B"), 50);
        StationProcess first, second;
        first.start(QStringList{profilePath, record, QStringLiteral("8"), QStringLiteral("0"), QStringLiteral("-")} + a);
        second.start(QStringList{profilePath, record, QStringLiteral("8"), QStringLiteral("0"), QStringLiteral("-")} + b);
        QVERIFY(first.finish());
        QVERIFY(second.finish());
        QCOMPARE(first.process().exitCode(), 0);
        QCOMPARE(second.process().exitCode(), 0);

        auto opened = openRecord(record);
        QVERIFY(opened);
        const QHash<QString, QList<QStringList>> rows = exportedRows(*opened);
        QCOMPARE(rows.size(), 100);
        QSet<QString> names;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            QVERIFY2(it.value().size() == 1, qPrintable(it.key()));
            QCOMPARE(it.value().first().value(4), QStringLiteral("ok"));
            names.insert(it.value().first().value(3));
        }
        QCOMPARE(names.size(), 100);
        for (int n = 1; n <= 100; ++n)
            QVERIFY2(names.contains(QStringLiteral("Lobby %1").arg(n, 2, 10, QLatin1Char('0'))), qPrintable(QString::number(n)));
    }

    // The disk under a SQLite record fills up: the station stops and says
    // why, the record stays whole, and every box the station told of is in
    // it as it was told; the boxes in hand show as lost.
    void fullDiskUnderTheRecord()
    {
        const QString record = path(QStringLiteral("provision.db"));
        StationProcess station;
        station.start(QStringList{profile(false), record, QStringLiteral("4"), QStringLiteral("65536"), QStringLiteral("-")}
                      + serialsFrom(QStringLiteral("SN-F"), 200));
        QVERIFY(station.finish());
        QCOMPARE(station.process().exitCode(), 4);
        const QString problem = station.waitFor(QStringLiteral("problem "));
        QVERIFY2(problem.contains(QLatin1String("The record ") + record) && problem.endsWith(QLatin1String("The station stopped.")),
                 qPrintable(problem));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(record);
            QVERIFY(db.open());
            QSqlQuery check(db);
            QVERIFY(check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next());
            QCOMPARE(check.value(0).toString(), QStringLiteral("ok"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        auto opened = openRecord(record);
        QVERIFY(opened);
        const QHash<QString, QList<QStringList>> rows = exportedRows(*opened);
        const QHash<QString, QStringList> told = station.boxes();
        QVERIFY(!told.isEmpty());
        for (auto it = told.cbegin(); it != told.cend(); ++it) {
            // A box whose attempt the record refused had nothing written to it.
            if (rows.value(it.key()).isEmpty() && it.value().value(0) == QLatin1String("cancelled"))
                continue;
            QVERIFY2(rows.value(it.key()).size() == 1, qPrintable(it.key()));
            const QStringList &row = rows.value(it.key()).first();
            // A box told as ended is in the record as ended; one in hand when
            // the record refused is lost, not finished.
            if (row.value(4) == QLatin1String("cancelled") && row.value(5) == QLatin1String("station-lost"))
                continue;
            QCOMPARE(row.value(4), it.value().value(0));
            QCOMPARE(row.value(3), it.value().value(2));
        }
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            QCOMPARE(it.value().size(), 1);
    }

    // The PostgreSQL server stops in the middle of a box: the station stops
    // and says so, with the server's own words; after a restart the box it
    // had in hand shows as lost.
    void serverStoppedMidRun()
    {
        const QString record = newDatabase();
        StationProcess station;
        station.start({profile(true), record, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("ce:0:dribble:30"),
                       QStringLiteral("SN-SERVER")});
        QVERIFY(!station.waitFor(QStringLiteral("at SN-SERVER messages")).isEmpty());
        QCOMPARE(m_pg.stop(), QString());
        const QString problem = station.waitFor(QStringLiteral("problem "));
        const bool finished = station.finish();
        QCOMPARE(m_pg.restart(), QString());
        QVERIFY(finished);
        QCOMPARE(station.process().exitCode(), 4);
        QVERIFY2(problem.contains(QLatin1String("user station")) && problem.contains(m_pg.socketFolder())
                     && problem.endsWith(QLatin1String("The station stopped.")),
                 qPrintable(problem));
        // Stopped with the box in hand: cancelled there, and the record keeps it in progress.
        QCOMPARE(station.boxes().value(QStringLiteral("SN-SERVER")).value(0), QStringLiteral("cancelled"));
        auto opened = openRecord(record);
        QVERIFY(opened);
        ProvisionRecord::History history;
        QString error;
        QVERIFY2(opened->history(QStringLiteral("SN-SERVER"), &history, &error), qPrintable(error));
        QCOMPARE(history.attempts.size(), 1);
        QCOMPARE(history.attempts.first().result, QStringLiteral("cancelled"));
        QCOMPARE(history.attempts.first().cause, OutcomeCause::Kind::StationLost);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.value(1) == QLatin1String("--station"))
        return runStation(arguments.mid(2));
    StationRecordTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stationrecord.moc"
