// vr520x-cli history and export, the program itself, over a record made
// through the engine as stations make it: a SQLite file, and a PostgreSQL
// server the test starts for itself. The cases run against both.
#include "engine/csv.h"
#include "engine/provisionrecord.h"
#include "engine/provisionreport.h"

#include "pgserver.h"
#include "twostationrecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// What one run of the program left behind. exitCode stays -1 when the program did not start, did
// not finish in time or crashed, so a comparison with any real exit code fails.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    QList<QJsonObject> events; // standard output as JSON Lines
};

// The program is looked for beside the test binary. applicationDirPath() needs a live
// QCoreApplication, which the main macro at the end provides.
QString program()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vr520x-cli");
}

// Runs the command line in `folder`, times read as UTC where they give none.
Run cli(const QStringList &arguments, const QString &folder = QString())
{
    QProcess process;
    // Starts from this process's own environment, so the PGPASSFILE set in initTestCase reaches
    // the program too.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program(), arguments);
    Run run;
    // False both when the program never started and when it is still running after a minute.
    // Either way the caller gets the untouched Run: exit code -1, no output, no events.
    if (!process.waitForFinished(60000)) {
        process.kill();
        // Reaps the killed process, so that the QProcess is not destroyed while its child still
        // runs.
        process.waitForFinished(2000);
        return run;
    }
    // exitCode() means nothing after a crash, so a crash is turned into -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    // Lines that are no JSON object are skipped: plain text, and the empty piece that split()
    // yields after the last newline. A plain run therefore normally has no events, and
    // events.size() counts objects, not lines.
    for (const QByteArray &line : run.out.split('\n')) {
        const QJsonDocument document = QJsonDocument::fromJson(line);
        if (document.isObject())
            run.events.append(document.object());
    }
    return run;
}

// Picks the objects whose "event" member equals the given name and keeps the order they were
// printed in, which the newest-first checks rely on.
QList<QJsonObject> eventsOf(const Run &run, const QString &event)
{
    QList<QJsonObject> found;
    for (const QJsonObject &object : run.events) {
        if (object.value(QStringLiteral("event")).toString() == event)
            found.append(object);
    }
    return found;
}

// The serials of an export's attempts, in its order; the header checked.
QStringList serialsOf(const QByteArray &csv)
{
    // Reads with the engine's own CSV reader, so quoted fields are split by the same rules the
    // engine uses. Record 0 is the header and the attempts follow from 1.
    const Csv::Result read = Csv::read(QString::fromUtf8(csv));
    QStringList serials;
    for (int i = 0; i < read.records.size(); ++i) {
        if (i == 0) {
            // A wrong header gives a list that equals no expected one, so the caller's comparison
            // fails and shows the reason in its message.
            if (read.records.at(0).fields.join(QLatin1Char(',')) != ProvisionRecord::kExportHeader)
                return {QStringLiteral("(no header)")};
            continue;
        }
        // Field 0 is the time and field 1 the serial. value() gives an empty string where a record
        // is too short, instead of asserting.
        serials.append(read.records.at(i).fields.value(1));
    }
    return serials;
}

} // namespace

// Each case asks freshRecord() for an address, fills the record through the engine, then runs the
// program on that address and compares exit code, output and files. The server, the temporary
// folder and the counter are shared by all cases, so cases stay apart by the numbered names alone.
class CliRecordTest : public QObject
{
    Q_OBJECT

    PgServer m_pg;
    // Holds the SQLite records, the reports and the output folders; it is removed with everything
    // in it when the test object goes.
    QTemporaryDir m_files;
    // Goes up for every record or report name handed out, across both backends and all cases, and
    // is never reset, so no name comes twice.
    int m_made = 0;

    // A record of its own for one case.
    QString freshRecord(bool postgres)
    {
        // Counted before use, so numbers start at 1. The first data row of the first case gets
        // record-1.db and its PostgreSQL row then gets cli_2.
        ++m_made;
        if (!postgres)
            return m_files.filePath(QStringLiteral("record-%1.db").arg(m_made));
        const QString database = QStringLiteral("cli_%1").arg(m_made);
        const QString problem = m_pg.createDatabase(database);
        // A failure is only printed here: QVERIFY returns without a value and so cannot stand in a
        // function that returns a string.
        if (!problem.isEmpty())
            qWarning("%s", qPrintable(problem));
        return m_pg.uri(database);
    }

    // The two rows shared by the cases that run unchanged on both backends. It is not among the
    // private slots, so QTest does not take it for a case.
    static void backends()
    {
        QTest::addColumn<bool>("postgres");
        QTest::newRow("sqlite") << false;
        QTest::newRow("postgresql") << true;
    }

private Q_SLOTS:
    // QTest calls this once before the first case; if a check here fails, no case is run.
    void initTestCase()
    {
        QVERIFY2(QFileInfo(program()).isExecutable(), "build the vr520x-cli target");
        QVERIFY(m_files.isValid());
        const QString problem = m_pg.start();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // The command line and this test find the password where libpq looks.
        qputenv("PGPASSFILE", QFile::encodeName(m_pg.passwordFile()));
    }

    // stop() reports trouble as text, so an empty string is the good result.
    void cleanupTestCase() { QCOMPARE(m_pg.stop(), QString()); }

    // QTest calls the function with the _data suffix first and then runs the case once for each
    // row it added.
    void historyOfTwoStations_data() { backends(); }
    // Every attempt newest first with its station and lane, the name bound
    // by the first, and both backups; the other box left out.
    void historyOfTwoStations()
    {
        QFETCH(bool, postgres);
        const QString address = freshRecord(postgres);
        QString error;
        QVERIFY2(TwoStationRecord::make(address, &error), qPrintable(error));

        const Run plain = cli({QStringLiteral("history"), QStringLiteral("SN-H"), QStringLiteral("--record"), address});
        QVERIFY2(plain.exitCode == 0, plain.err.constData());
        const QStringList lines = QString::fromUtf8(plain.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), QStringLiteral("SN-H: Lobby 01"));
        // indexOf() gives -1 when the heading is missing and 0 is the line with the name, so the
        // check below asks for more than 0. All later lines are found relative to this one.
        const int header = lines.indexOf(QStringLiteral("Attempts, newest first:"));
        QVERIFY2(header > 0, plain.out.constData());
        // simplified() folds the padding between columns into single blanks, so the words and
        // their order are checked but not the column widths.
        const QStringList columns = lines.value(header + 1).simplified().split(QLatin1Char(' '));
        QCOMPARE(columns, QStringList({QStringLiteral("time"), QStringLiteral("station"), QStringLiteral("lane"),
                                       QStringLiteral("result"), QStringLiteral("cause"), QStringLiteral("steps"),
                                       QStringLiteral("software")}));
        const QStringList newest = lines.value(header + 2).simplified().split(QLatin1Char(' '));
        const QStringList oldest = lines.value(header + 3).simplified().split(QLatin1Char(' '));
        // mid(1) drops the time, which is not a fixed value. This attempt has no steps, shown as a
        // dash, and one software version, as it ended without a second one.
        QCOMPARE(newest.mid(1), QStringList({TwoStationRecord::station("bench-b"), QStringLiteral("5"), QStringLiteral("failed"),
                                             QStringLiteral("device-removed"), QStringLiteral("-"),
                                             QStringLiteral("vr2.1.07")}));
        // The change of software is one column in the table but splits into three words here: the
        // version before, the arrow and the version after.
        QCOMPARE(oldest.mid(1), QStringList({TwoStationRecord::station("bench-a"), QStringLiteral("3"), QStringLiteral("ok"),
                                             QStringLiteral("-"), QStringLiteral("backup;settings"),
                                             QStringLiteral("vr2.1.07"), QStringLiteral("->"), QStringLiteral("vr2.1.08")}));
        QVERIFY(QDateTime::fromString(oldest.at(0), Qt::ISODate).isValid());
        QCOMPARE(lines.value(header + 4), QStringLiteral("Backups, newest first:"));
        QVERIFY(lines.value(header + 5).endsWith(QLatin1String("SN-H-2.json")));
        QVERIFY(lines.value(header + 6).endsWith(QLatin1String("SN-H-1.json")));
        // The heading, the column names, two attempts, the second heading and two backups make
        // seven lines, so nothing may follow the last backup.
        QCOMPARE(lines.size(), header + 7);
        // SN-O is the other call box in the same record; its attempts must not show up under SN-H.
        QVERIFY(!plain.out.contains("SN-O"));

        const Run json = cli({QStringLiteral("--json"), QStringLiteral("history"), QStringLiteral("SN-H"),
                              QStringLiteral("--record"), address});
        QCOMPARE(json.exitCode, 0);
        const QList<QJsonObject> boxes = eventsOf(json, QStringLiteral("callbox"));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).value(QStringLiteral("name")).toString(), QStringLiteral("Lobby 01"));
        const QList<QJsonObject> attempts = eventsOf(json, QStringLiteral("attempt"));
        QCOMPARE(attempts.size(), 2);
        QCOMPARE(attempts.at(0).value(QStringLiteral("station")).toString(), TwoStationRecord::station("bench-b"));
        QCOMPARE(attempts.at(0).value(QStringLiteral("lane")).toInt(), 5);
        QCOMPARE(attempts.at(0).value(QStringLiteral("cause")).toString(), QStringLiteral("device-removed"));
        QCOMPARE(attempts.at(0).value(QStringLiteral("name")).toString(), QString()); // its attempt named nothing
        QCOMPARE(attempts.at(1).value(QStringLiteral("result")).toString(), QStringLiteral("ok"));
        QCOMPARE(attempts.at(1).value(QStringLiteral("steps")).toArray(),
                 QJsonArray({QStringLiteral("backup"), QStringLiteral("settings")}));
        QCOMPARE(attempts.at(1).value(QStringLiteral("softwareAfter")).toString(), QStringLiteral("vr2.1.08"));
        QCOMPARE(attempts.at(1).value(QStringLiteral("name")).toString(), QStringLiteral("Lobby 01"));
        const QList<QJsonObject> backups = eventsOf(json, QStringLiteral("backup"));
        QCOMPARE(backups.size(), 2);
        // Index 0 is the newest backup. With no file to read, the key is left out rather than sent
        // as null or as an empty object.
        QVERIFY(!backups.at(0).contains(QStringLiteral("settings"))); // no settings file
        QCOMPARE(backups.at(1).value(QStringLiteral("settings")).toObject(), QJsonObject({{QStringLiteral("first"), 1}}));
        QCOMPARE(json.events.last().value(QStringLiteral("event")).toString(), QStringLiteral("done"));
        QCOMPARE(json.events.last().value(QStringLiteral("result")).toString(), QStringLiteral("ok"));
        // One callbox, two attempts, two backups and the closing done event make six, so an extra
        // event of any kind fails the case.
        QCOMPARE(json.events.size(), 1 + 2 + 2 + 1);
    }

    void unknownOrMissing_data()
    {
        QTest::addColumn<bool>("postgres");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("record"); // empty: the case's record
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("said");
        for (const bool postgres : {false, true}) {
            const char *backend = postgres ? "postgresql" : "sqlite";
            QTest::addRow("%s: a serial never seen", backend)
                << postgres << "SN-NONE" << QString() << 3 << "no-device" << "knows no call box SN-NONE";
            // Lobby 01 does stand in the record, but as a name. The row shows that history looks
            // up serials and does not fall back to names.
            QTest::addRow("%s: a serial of another box's name", backend)
                << postgres << "Lobby 01" << QString() << 3 << "no-device" << "knows no call box Lobby 01";
        }
        QTest::addRow("sqlite: no record there") << false << "SN-H" << "missing.db" << 4 << "file" << "There is no record at";
        // Joined to the temporary folder, the dot is that folder itself: a path that exists but
        // cannot be a SQLite file. Both path rows are SQLite ones, since a PostgreSQL address is
        // no path.
        QTest::addRow("sqlite: a folder") << false << "SN-H" << "." << 4 << "file" << "is no record";
    }
    // A serial the record does not know exits 3, a record that is not there
    // 4; neither makes a record.
    void unknownOrMissing()
    {
        QFETCH(bool, postgres);
        QFETCH(QString, serial);
        QFETCH(QString, record);
        QFETCH(int, exitCode);
        QFETCH(QString, cause);
        QFETCH(QString, said);
        QString address = freshRecord(postgres);
        QString error;
        QVERIFY2(TwoStationRecord::make(address, &error), qPrintable(error));
        // The case's own record is made in any event; a row that names a path then points the
        // program away from it.
        if (!record.isEmpty())
            address = m_files.filePath(record);
        const Run plain = cli({QStringLiteral("history"), serial, QStringLiteral("--record"), address});
        QCOMPARE(plain.exitCode, exitCode);
        QVERIFY2(plain.err.contains(said.toUtf8()), plain.err.constData());
        // In plain mode the error goes to standard error alone, while with --json it is the single
        // event on standard output, checked below.
        QVERIFY(plain.out.isEmpty());
        const Run json = cli({QStringLiteral("--json"), QStringLiteral("history"), serial, QStringLiteral("--record"), address});
        QCOMPARE(json.exitCode, exitCode);
        QCOMPARE(json.events.size(), 1);
        QCOMPARE(json.events.at(0).value(QStringLiteral("cause")).toString(), cause);
        // Looked at after both runs, so neither the plain nor the JSON one may have created the
        // file.
        if (record == QLatin1String("missing.db"))
            QVERIFY(!QFile::exists(address));
    }

    // Without --record, provision.db in the current folder; never made there.
    void defaultRecordIsInTheCurrentFolder()
    {
        // The default file name is fixed, so this case needs a folder of its own instead of a
        // numbered name in the shared one.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const Run none = cli({QStringLiteral("history"), QStringLiteral("SN-H")}, folder.path());
        QCOMPARE(none.exitCode, 4);
        QVERIFY2(none.err.contains("--record"), none.err.constData());
        // The failed run must not leave an empty database behind, or the next run would find a
        // record that knows nothing.
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("provision.db"))));
        QString error;
        QVERIFY2(TwoStationRecord::make(folder.filePath(QStringLiteral("provision.db")), &error), qPrintable(error));
        const Run found = cli({QStringLiteral("history"), QStringLiteral("SN-H")}, folder.path());
        QVERIFY2(found.exitCode == 0, found.err.constData());
        QVERIFY(found.out.startsWith("SN-H: Lobby 01\n"));
    }

    void exportMatchesTheRecord_data() { backends(); }
    // The same bytes as the record's export, to standard output and to a
    // file replaced whole; a target that is no file is refused and left.
    void exportMatchesTheRecord()
    {
        QFETCH(bool, postgres);
        const QString address = freshRecord(postgres);
        QString error;
        QVERIFY2(TwoStationRecord::make(address, &error), qPrintable(error));
        QByteArray expected;
        {
            // The block ends the engine's hold on the record before the program opens the same
            // address. A null QDateTime sets no lower bound, so all three attempts are exported.
            auto record = ProvisionRecord::open(address, &error);
            QVERIFY2(record && record->exportCsv(QDateTime(), &expected, &error), qPrintable(error));
        }
        // The export runs oldest first, the reverse of history: the SN-H attempt of bench-a comes
        // first and the one of bench-b last.
        QCOMPARE(serialsOf(expected), QStringList({QStringLiteral("SN-H"), QStringLiteral("SN-O"), QStringLiteral("SN-H")}));
        const QList<Csv::Record> records = Csv::read(QString::fromUtf8(expected)).records;
        // Fields 3 to 8: after time, serial and software come the name, the result, an empty
        // cause, 12.5, the steps and lane 3.
        QCOMPARE(records.at(1).fields.mid(3, 6),
                 QStringList({QStringLiteral("Lobby 01"), QStringLiteral("ok"), QString(), QStringLiteral("12.5"),
                              QStringLiteral("backup;settings"), QStringLiteral("3")}));
        // The station is the last field of an export line; the old report lines in since() end
        // with the lane and have none.
        QCOMPARE(records.at(3).fields.last(), TwoStationRecord::station("bench-b"));

        const Run toOutput = cli({QStringLiteral("export"), QStringLiteral("--record"), address});
        QVERIFY2(toOutput.exitCode == 0, toOutput.err.constData());
        // Compared byte for byte, so a message or progress line mixed into standard output would
        // fail here.
        QCOMPARE(toOutput.out, expected);
        const Run dash = cli({QStringLiteral("export"), QStringLiteral("--record"), address, QStringLiteral("--out"),
                              QStringLiteral("-")});
        QCOMPARE(dash.out, expected);

        // A folder inside the shared one, with the X's replaced by a unique ending. Being empty at
        // first, it lets the listing below show whatever the export leaves.
        QTemporaryDir folder(m_files.filePath(QStringLiteral("out-XXXXXX")));
        QVERIFY(folder.isValid());
        const QString out = folder.filePath(QStringLiteral("export.csv"));
        QFile old(out);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4096, 'x')); // longer than the export: nothing of it may stay
        // Closing writes out the buffer, so the old content is really on disk before the program
        // replaces it.
        old.close();
        const Run toFile = cli({QStringLiteral("--json"), QStringLiteral("export"), QStringLiteral("--record"), address,
                                QStringLiteral("--out"), out});
        QVERIFY2(toFile.exitCode == 0, toFile.err.constData());
        // With a file as target, standard output is free for the JSON event, which tells how many
        // attempts were written: 3, the header not counted.
        QCOMPARE(toFile.events.size(), 1);
        QCOMPARE(toFile.events.at(0).value(QStringLiteral("attempts")).toInt(), 3);
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), expected);
        // Hidden entries are listed too, as a temporary file used for the replacement could have a
        // name starting with a dot.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({QStringLiteral("export.csv")})); // nothing left beside it

        const Run toFolder = cli({QStringLiteral("export"), QStringLiteral("--record"), address, QStringLiteral("--out"),
                                  folder.path()});
        QCOMPARE(toFolder.exitCode, 4);
        QVERIFY(toFolder.out.isEmpty());
        QVERIFY(QFileInfo(folder.path()).isDir());
    }

    void since_data()
    {
        QTest::addColumn<bool>("postgres");
        QTest::addColumn<QString>("since");
        QTest::addColumn<QStringList>("serials");
        for (const bool postgres : {false, true}) {
            const char *backend = postgres ? "postgresql" : "sqlite";
            // A bare date counts from midnight, so SN-1 of the day before is out and SN-2 at 09:00
            // is in.
            QTest::addRow("%s: a date, from its first moment", backend)
                << postgres << "2026-12-02" << QStringList{"SN-2", "SN-3", "SN-NOW"};
            // The bound is inclusive: SN-2 has exactly this time and stays.
            QTest::addRow("%s: the very time of a line, in UTC", backend)
                << postgres << "2026-12-02T09:00:00Z" << QStringList{"SN-2", "SN-3", "SN-NOW"};
            // 08:30 at +01:00 is 07:30 UTC. SN-3, written as 09:00 at +01:00, is 08:00 UTC and
            // stays; SN-2 of the day before drops out.
            QTest::addRow("%s: an offset of its own", backend)
                << postgres << "2026-12-03T08:30:00+01:00" << QStringList{"SN-3", "SN-NOW"};
            // cli() sets TZ to UTC, so this is 08:01 UTC, one minute after SN-3, which drops out.
            // Without that setting the result would depend on the machine's zone.
            QTest::addRow("%s: local time, no seconds", backend)
                << postgres << "2026-12-03T08:01" << QStringList{"SN-NOW"};
            // No line qualifies, yet the run must still exit 0 and print the header, which gives
            // an empty list of serials.
            QTest::addRow("%s: a year to come", backend) << postgres << "2099-01-01" << QStringList();
        }
    }
    // Lines of an old report, taken in with their times, and one box now.
    void since()
    {
        QFETCH(bool, postgres);
        QFETCH(QString, since);
        QFETCH(QStringList, serials);
        const QString address = freshRecord(postgres);
        // Takes a further number from the shared counter, so each row's report has a file of its
        // own.
        const QString report = m_files.filePath(QStringLiteral("old-%1.csv").arg(++m_made));
        QFile file(report);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(ProvisionReport::kHeader.data()) + "\n"
                   "2026-12-01T09:00:00Z,SN-1,vr2.1.08,Lobby 01,ok,,40.0,backup;settings,1\n"
                   "2026-12-02T09:00:00Z,SN-2,vr2.1.08,Lobby 02,ok,,40.0,backup;settings,2\n"
                   "2026-12-03T09:00:00+01:00,SN-3,vr2.1.08,,failed,link,3.0,backup,1\n");
        // The lines must be out of the buffer before importReport() reads the file by its path.
        file.close();
        QString error;
        {
            auto record = ProvisionRecord::open(address, &error);
            QVERIFY2(record && record->startStation(&error), qPrintable(error));
            int imported = 0;
            QVERIFY2(record->importReport(report, &imported, &error), qPrintable(error));
            // Three lines after the header; the header itself is not counted.
            QCOMPARE(imported, 3);
            // beginAttempt() returns the attempt's number, above 0 on success, and finishAttempt()
            // needs it to close the same attempt.
            const qint64 now = record->beginAttempt(TwoStationRecord::box(QStringLiteral("SN-NOW"), 1), &error);
            QVERIFY2(now > 0, qPrintable(error));
            QVERIFY(record->finishAttempt(now, TwoStationRecord::ended(QStringLiteral("ok"), OutcomeCause::Kind::None, QString()), &error));
        }
        const Run run = cli({QStringLiteral("export"), QStringLiteral("--record"), address, QStringLiteral("--since"), since});
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QCOMPARE(serialsOf(run.out), serials);
    }

    void sinceRefused_data()
    {
        QTest::addColumn<QString>("since");
        QTest::newRow("a word") << "yesterday";
        // The right shape but no real date, so a check of the pattern alone would let it through.
        QTest::newRow("no such day") << "2026-12-32";
        QTest::newRow("a blank for the T") << "2026-12-02 09:00";
        QTest::newRow("a day first") << "02.12.2026";
        // An empty value is refused too and is not taken as if --since had been left out.
        QTest::newRow("nothing") << "";
    }
    // A time that is no ISO 8601 date or date-time is a usage error, found
    // before any record is opened.
    void sinceRefused()
    {
        QFETCH(QString, since);
        const Run run = cli({QStringLiteral("export"), QStringLiteral("--record"), m_files.filePath(QStringLiteral("none.db")),
                             QStringLiteral("--since"), since});
        // none.db does not exist, and a missing record exits 4. Getting 2 shows that the time was
        // checked first, and why one backend is enough here.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("--since needs an ISO 8601 date"), run.err.constData());
    }

    // A server that refuses the password: its host and user said, the
    // password never.
    void wrongPasswordNamesServerAndUser()
    {
        // Only the database is created, with no record in it, since the connection should be
        // refused before anything is read.
        const QString address = freshRecord(true);
        // cli() is not used because it hands on the test's own environment, with the password file
        // that would let the program in.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("PGPASSFILE"));
        environment.insert(QStringLiteral("PGPASSWORD"), QStringLiteral("Wrong-Pass-77"));
        environment.insert(QStringLiteral("HOME"), m_files.path()); // no ~/.pgpass either
        process.setProcessEnvironment(environment);
        process.start(program(), {QStringLiteral("history"), QStringLiteral("SN-H"), QStringLiteral("--record"), address});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 4);
        // Both streams are joined, so the password checks below cover everything the program
        // printed.
        const QByteArray said = process.readAllStandardError() + process.readAllStandardOutput();
        // The test's server is reached through a socket, so the host to be named is the socket's
        // folder.
        QVERIFY2(said.contains("user station") && said.contains(QFile::encodeName(m_pg.socketFolder())), said.constData());
        QVERIFY(!said.contains("Wrong-Pass-77"));
        QVERIFY(!said.contains(PgServer::kPassword.data()));
    }
};

// Builds a QCoreApplication without a GUI, so the test runs with no display; program() depends on
// that object.
QTEST_GUILESS_MAIN(CliRecordTest)
#include "tst_clirecord.moc"
