/*
 * Runs a table of cases against the provisioning record, with a fresh database or file per row for
 * the back ends that row is marked for. record_data() turns the table into rows; record() builds a
 * Fixture for the row and calls the case through its member pointer. The cases share one server,
 * one temporary folder and one counter that keeps made names apart. When the first argument names
 * a mode, main() acts as a station and reports back through its exit code and output; otherwise it
 * runs the tests.
 */
#include "engine/csv.h"
#include "engine/failuresentence.h"
#include "engine/provisionrecord.h"
#include "engine/provisionreport.h"
#include "engine/recordbackends.h"

#include "pgserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <signal.h>
#include <sys/resource.h>

#include <memory>

// The record's cases run against both back ends: a SQLite file, and a
// PostgreSQL server the test starts for itself. Several cases run stations
// in processes of their own (this program, started with a mode), so that a
// station can die as a station does: killed, or at a full disk.

namespace {

// Turns a counter from zero into a name from one, padded to three digits: lobby(0) is "Lobby 001",
// lobby(99) is "Lobby 100". The padding is a minimum width, so 1000 still fits.
QString lobby(int counter)
{
    return QStringLiteral("Lobby %1").arg(counter + 1, 3, 10, QLatin1Char('0'));
}

// The prefix repeats the text lobby() puts before its digits; change the two together.
ProvisionRecord::NameRule lobbyRule()
{
    ProvisionRecord::NameRule rule;
    rule.numbered = lobby;
    rule.prefix = QStringLiteral("Lobby ");
    return rule;
}

// Leaves the numbering function unset, so the rule stands for one given name. nameTaken() turns
// the same rule into a shared one by setting its flag.
ProvisionRecord::NameRule fixedRule(const QString &name)
{
    ProvisionRecord::NameRule rule;
    rule.fixed = name;
    return rule;
}

// The position follows the lane, so lane 2 gives "1-2.2". The run stays at its default; a case
// that needs one sets it on the returned value.
ProvisionRecord::AttemptStart box(const QString &serial, int lane = 1)
{
    ProvisionRecord::AttemptStart start;
    start.serial = serial;
    start.lane = lane;
    start.position = QStringLiteral("1-2.%1").arg(lane);
    start.softwareBefore = QStringLiteral("vr2.1.07");
    return start;
}

// softwareAfter differs from the softwareBefore that box() sets, so a history that mixed up the
// two would show.
ProvisionRecord::AttemptEnd ended(const QString &result, OutcomeCause::Kind cause = OutcomeCause::Kind::None)
{
    ProvisionRecord::AttemptEnd end;
    end.result = result;
    end.cause = cause;
    end.seconds = 12.5;
    end.softwareAfter = QStringLiteral("vr2.1.08");
    return end;
}

// The exit code 1 is what the parent test checks for, and it prints this stderr text as its
// failure message.
int fail(const QString &error)
{
    QTextStream(stderr) << error << '\n';
    return 1;
}

// --- the stations in processes of their own --------------------------------

// Gives `count` boxes their names, one after the other, as a station does.
int writeNames(const QString &address, const QString &prefix, int count)
{
    QString error;
    // open() comes back null on failure with the reason in error, so the short circuit keeps
    // startStation() from running on nothing.
    auto record = ProvisionRecord::open(address, &error);
    if (!record || !record->startStation(&error))
        return fail(error);
    for (int i = 0; i < count; ++i) {
        // The serials are "A-0", "A-1" and so on, or "B-0" for the other writer, so the two
        // processes never share a box and compete for names alone.
        const qint64 attempt = record->beginAttempt(box(QStringLiteral("%1-%2").arg(prefix).arg(i)), &error);
        if (attempt < 0 || !record->stepDone(attempt, QStringLiteral("backup"), &error))
            return fail(error);
        // The number is taken inside the attempt, after the backup step and before the settings
        // step, while the other process may be asking for one too.
        const ProvisionRecord::TakenName name = record->takeName(attempt, lobbyRule());
        if (!name.ok())
            return fail(name.error);
        if (!record->stepDone(attempt, QStringLiteral("settings"), &error)
            || !record->finishAttempt(attempt, ended(QStringLiteral("ok")), &error))
            return fail(error);
    }
    // A station that cannot sign off counts as failed, although its boxes are done.
    return record->stopStation(&error) ? 0 : fail(error);
}

// Takes a box in hand, names it and waits to be killed.
int holdBox(const QString &address)
{
    QString error;
    auto record = ProvisionRecord::open(address, &error);
    if (!record || !record->startStation(&error))
        return fail(error);
    // The station is neither stopped nor its attempt finished, so a kill leaves the box marked as
    // in progress for others to find.
    const qint64 attempt = record->beginAttempt(box(QStringLiteral("LOST-1")), &error);
    if (attempt < 0)
        return fail(error);
    const ProvisionRecord::TakenName name = record->takeName(attempt, lobbyRule());
    // Marking the settings step as done is what makes the name stay with the box later. It is the
    // one step recorded here, and stationLost() compares the step list with exactly that.
    if (!name.ok() || !record->stepDone(attempt, QStringLiteral("settings"), &error))
        return fail(name.ok() ? error : name.error);
    // Qt::endl also flushes. Without the flush the line would sit in the buffer during the sleep
    // and the parent would wait in vain.
    QTextStream(stdout) << "held " << name.name << Qt::endl;
    QThread::sleep(120); // the test kills it long before
    // Reached when nobody killed the process; the code differs from the 1 that fail() gives.
    return 3;
}

// Writes boxes and their backups into a record on a disk that fills up
// (a file size limit), until the record refuses.
int fillDisk(const QString &path, qint64 limit)
{
    // By default this signal ends the process, which would leave no chance to see how the record
    // reports the failed write.
    signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead
    QString error;
    auto record = ProvisionRecord::open(path, &error);
    if (!record || !record->startStation(&error))
        return fail(error);
    // The limit comes after opening and starting, so setting up the record is not held to it. It
    // applies to the size of each file, not to their sum, and the hard limit is lowered as well,
    // which is one reason to do this in a process of its own.
    const rlimit size = {rlim_t(limit), rlim_t(limit)};
    setrlimit(RLIMIT_FSIZE, &size);
    // Sized against the limit: with the 640 KiB the test passes, ten backups of 64 KiB would
    // already use up a whole file, far short of the 1000 rounds of the loop.
    const QByteArray settings(64 * 1024, 'x');
    int committed = 0;
    for (int i = 0; i < 1000; ++i) {
        const qint64 attempt = record->beginAttempt(box(QStringLiteral("FULL-%1").arg(i)), &error);
        if (attempt < 0)
            break;
        // Counted as soon as beginAttempt() succeeds and before the backup. An attempt whose
        // backup is refused has still been written, so it must appear in the export as well.
        ++committed;
        if (!record->addBackup(attempt, QStringLiteral("FULL-%1.json").arg(i), settings, &error))
            break;
    }
    // The parent splits this at the newlines: the first line is the count, the second the start of
    // the error.
    QTextStream(stdout) << committed << '\n' << error << Qt::endl;
    // An empty error means the loop ran to its end without a refusal, so the limit was not met and
    // the case has shown nothing.
    return error.isEmpty() ? 2 : 0;
}

// The cases start this same program again with a mode as its first argument, which main() looks at
// before running tests.
QString self()
{
    return QCoreApplication::applicationFilePath();
}

} // namespace

// Qt Test runs the private slots as tests. The case methods above them take a Fixture and are no
// slots, so they run through kCases. A failed QVERIFY or QCOMPARE returns from the method it
// stands in, so whatever later cases depend on has to be put right before the check.
class TestRecord : public QObject
{
    Q_OBJECT

    enum class Backend { Sqlite, Postgres };
    // One row's place to work in. freshAddress() fills either the file or the database, depending
    // on the back end; the other stays empty. The test pointer lets raw() reach the server's
    // connection options.
    struct Fixture {
        Backend backend = Backend::Sqlite;
        QString address;
        QString database; // PostgreSQL's database
        QString file;     // SQLite's file
        TestRecord *test = nullptr;

        // Each call opens a record of its own, so two calls stand for two users of the same data.
        // A failure is printed and comes back as null, which the cases check.
        std::unique_ptr<ProvisionRecord> open(ProvisionRecord::Seams seams = ProvisionRecord::Seams()) const
        {
            QString error;
            auto record = ProvisionRecord::open(address, &error, std::move(seams));
            if (!record)
                qWarning("%s", qPrintable(error));
            return record;
        }
        // Runs one statement on a connection of the test's own; its first value.
        QVariant raw(const QString &statement) const
        {
            // Declared outside the inner block because the database handle and the query must be
            // gone before removeDatabase(); Qt warns about a connection still in use otherwise.
            // The value outlives both.
            QVariant value;
            {
                QSqlDatabase db;
                if (backend == Backend::Sqlite) {
                    // The connection name is fixed. That works because it is removed at the end of
                    // the call, and it means two of these calls must not overlap.
                    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
                    db.setDatabaseName(file);
                } else {
                    db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("raw"));
                    db.setConnectOptions(test->m_pg.connectOptions(database));
                }
                if (!db.open())
                    qWarning("%s", qPrintable(db.lastError().text()));
                QSqlQuery query(db);
                if (!query.exec(statement))
                    qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
                // A statement without rows, such as an UPDATE, leaves the value invalid.
                if (query.next())
                    value = query.value(0);
            }
            QSqlDatabase::removeDatabase(QStringLiteral("raw"));
            return value;
        }
    };

    // One line of the table: the text for the row's name, the method to call, and the back ends it
    // applies to.
    struct Case {
        const char *name;
        void (TestRecord::*run)(const Fixture &);
        bool sqlite, postgres;
    };
    static const Case kCases[];

    // One server serves the whole run, each row with its own database on it. A case that stops it
    // has to start it again for the rows that follow.
    PgServer m_pg;
    QString m_pgProblem;
    // The folder and what is in it are deleted together with the test object.
    QTemporaryDir m_files;
    // Shared by databases, files, links and reports. It only goes up, so a name built from a fresh
    // value is not used twice.
    int m_made = 0;

    // Attempts of an export, each a record's fields, the header left out.
    static QList<QStringList> exported(ProvisionRecord &record)
    {
        QByteArray csv;
        QString error;
        // The null time sets no limit; the cases rely on getting back the attempts of the whole
        // record.
        if (!record.exportCsv(QDateTime(), &csv, &error))
            qWarning("%s", qPrintable(error));
        QList<QStringList> lines;
        const Csv::Result read = Csv::read(QString::fromUtf8(csv));
        // Starts at 1 to leave out the header. In the fields that remain, 1 is the serial, 3 the
        // name, 4 the result and 5 the cause; the cases use these positions.
        for (int i = 1; i < read.records.size(); ++i)
            lines.append(read.records.at(i).fields);
        return lines;
    }

    // --- the cases ----------------------------------------------------------

    void concurrentNames(const Fixture &f)
    {
        // Both make the record, or find it made by the other.
        // The second reaches a SQLite file through a symbolic link to its folder.
        QString other = f.address;
        // Two different paths then lead to one file, and the names must still come out without a
        // double. On PostgreSQL both writers use the same address.
        if (f.backend == Backend::Sqlite) {
            const QString link = m_files.filePath(QStringLiteral("link-%1").arg(++m_made));
            QVERIFY(QFile::link(QFileInfo(f.file).absolutePath(), link));
            other = link + QLatin1Char('/') + QFileInfo(f.file).fileName();
        }
        QProcess writers[2];
        const QString addresses[] = {f.address, other};
        const char *prefixes[] = {"A", "B"};
        // Both are started before either is waited for, so that their work overlaps. Each names 50
        // boxes.
        for (int i = 0; i < 2; ++i)
            writers[i].start(self(), {QStringLiteral("--write-names"), addresses[i], QLatin1String(prefixes[i]), QStringLiteral("50")});
        for (QProcess &writer : writers) {
            QVERIFY(writer.waitForFinished(240000));
            QVERIFY2(writer.exitCode() == 0, writer.readAllStandardError().constData());
        }
        auto record = f.open();
        QVERIFY(record);
        const QList<QStringList> lines = exported(*record);
        QCOMPARE(lines.size(), 100);
        QSet<QString> names, serials;
        for (const QStringList &line : lines) {
            names.insert(line.at(3));
            serials.insert(line.at(1));
        }
        QCOMPARE(serials.size(), 100); // one attempt per box
        QCOMPARE(names.size(), 100);   // no name twice
        // 100 different names that include Lobby 001 to Lobby 100 can be no others, so this also
        // proves that the numbering left no gap.
        for (int i = 0; i < 100; ++i)
            QVERIFY2(names.contains(lobby(i)), qPrintable(lobby(i))); // the lowest free numbers
    }

    void stationLost(const Fixture &f)
    {
        QProcess holder;
        holder.start(self(), {QStringLiteral("--hold"), f.address});
        QByteArray said;
        // The line may arrive in pieces, so it is collected up to the newline. The loop also ends
        // after 30 seconds without output or when the process has exited.
        while (!said.contains('\n') && holder.waitForReadyRead(30000))
            said += holder.readAllStandardOutput();
        QVERIFY2(said.startsWith("held Lobby 001"), holder.readAllStandardError().constData());
        // A station that runs, in this process.
        auto live = f.open();
        QVERIFY(live);
        QString error;
        QVERIFY2(live->startStation(&error), qPrintable(error));
        // The counterpart to the lost box: clearing up after the dead station must leave the
        // attempt of a running one alone. It uses lane 2 and stays open to the end of the case.
        QVERIFY(live->beginAttempt(box(QStringLiteral("LIVE-1"), 2), &error) > 0);

        // On Unix this is SIGKILL, which the process cannot catch, so no cleanup of its own can
        // run.
        holder.kill();
        QVERIFY(holder.waitForFinished(30000));

        // This record has not started a station yet, so reading the history is enough to have the
        // dead station's attempt marked as cancelled.
        auto next = f.open();
        QVERIFY(next);
        ProvisionRecord::History history;
        // The server lets the dead session's lock go once it sees the connection closed.
        QTRY_VERIFY_WITH_TIMEOUT(next->history(QStringLiteral("LOST-1"), &history, &error)
                                     && history.attempts.value(0).result == QLatin1String("cancelled"),
                                 20000);
        QCOMPARE(history.attempts.size(), 1);
        QCOMPARE(history.attempts.at(0).cause, OutcomeCause::Kind::StationLost);
        // The step finished before the kill is kept although the attempt was cancelled.
        QCOMPARE(history.attempts.at(0).steps, QStringList({QStringLiteral("settings")}));
        QCOMPARE(history.name, lobby(0)); // the name applied stays bound

        ProvisionRecord::History alive;
        QVERIFY(next->history(QStringLiteral("LIVE-1"), &alive, &error));
        QCOMPARE(alive.attempts.value(0).result, QString(ProvisionRecord::kInProgress));

        ProvisionRecord::Counts counts;
        QVERIFY(next->counts(QDateTime(), &counts, &error));
        QCOMPARE(counts.cancelled, 1);
        QCOMPARE(counts.inProgress, 1);
        const QList<QStringList> lines = exported(*next);
        QCOMPARE(lines.size(), 2);
        // mid(4, 2) picks the result and cause. The lost box was begun first and stands first: the
        // export runs from oldest to newest, while a history starts with the newest.
        QCOMPARE(lines.at(0).mid(4, 2), QStringList({QStringLiteral("cancelled"), QStringLiteral("station-lost")}));

        // The next box gets the next name.
        QVERIFY(next->startStation(&error));
        // The lost box keeps Lobby 001 because its settings step was done, so the lowest free
        // number is 002.
        const qint64 attempt = next->beginAttempt(box(QStringLiteral("NEXT-1")), &error);
        QCOMPARE(next->takeName(attempt, lobbyRule()).name, lobby(1));
    }

    void newerSchema(const Fixture &f)
    {
        {
            // The block closes this record before its version is changed. created() tells that
            // this very call made the record and did not find one.
            auto record = f.open();
            QVERIFY(record);
            QVERIFY(record->created());
        }
        // One above the version this program knows is the smallest step that must be refused.
        f.raw(QStringLiteral("UPDATE record_info SET value = '%1' WHERE key = 'schema'").arg(ProvisionRecord::kSchemaVersion + 1));
        QString error;
        QVERIFY(!ProvisionRecord::open(f.address, &error));
        QVERIFY2(error.contains(QLatin1String("made by a newer version of the tool")), qPrintable(error));
        // Refusing is not enough: an open that wrote its own version back first would damage a
        // record that newer stations use.
        QCOMPARE(f.raw(QStringLiteral("SELECT value FROM record_info WHERE key = 'schema'")).toString(),
                 QString::number(ProvisionRecord::kSchemaVersion + 1)); // left as it was
    }

    void networkFileSystem(const Fixture &f)
    {
        struct Type {
            const char *name;
            bool refused;
        };
        // The refused types must stay ahead of the accepted ones. All share one path, and the
        // first accepted type creates the file, after which the check that no file exists would
        // fail for any refused type still to come.
        const Type types[] = {{"nfs", true}, {"nfs4", true}, {"cifs", true},  {"smb3", true},  {"fuse.sshfs", true},
                              {"9p", true},  {"ext4", false}, {"tmpfs", false}, {"btrfs", false}, {"NTFS", false}};
        for (const Type &type : types) {
            ProvisionRecord::Seams seams;
            const QByteArray name(type.name);
            // Stands in for asking the system about the folder, so no share has to be mounted. The
            // name is captured by value and does not depend on the loop variable.
            seams.fileSystemType = [name](const QString &) { return name; };
            QString error;
            auto record = ProvisionRecord::open(f.address, &error, seams);
            if (type.refused) {
                QVERIFY2(!record, type.name);
                QVERIFY2(error.contains(QLatin1String("PostgreSQL")) && error.contains(QLatin1String(type.name)), qPrintable(error));
                QVERIFY2(!QFile::exists(f.file), type.name); // nothing made on the share
            } else {
                QVERIFY2(record, qPrintable(error));
            }
        }
        // A local-looking path whose folder is a link onto a share.
        const QString share = m_files.filePath(QStringLiteral("share-%1").arg(++m_made));
        // Uses the number that was just drawn for the share, so the pair reads as share-5 and
        // local-5, say.
        const QString local = m_files.filePath(QStringLiteral("local-%1").arg(m_made));
        QVERIFY(QDir().mkpath(share) && QFile::link(share, local));
        ProvisionRecord::Seams seams;
        // The temporary folder may itself be reached through a link, so the comparison needs the
        // resolved path. The lookup answers "cifs" for that path alone: a record that asked about
        // the link would be told "ext4" and would open.
        const QString shareFolder = QFileInfo(share).canonicalFilePath();
        seams.fileSystemType = [shareFolder](const QString &folder) {
            return folder == shareFolder ? QByteArray("cifs") : QByteArray("ext4");
        };
        QString error;
        QVERIFY(!ProvisionRecord::open(local + QLatin1String("/provision.db"), &error, seams));
        QVERIFY2(error.contains(QLatin1String("cifs")), qPrintable(error));
    }

    void wrongPassword(const Fixture &f)
    {
        const QByteArray wrong("Wrong-Pass-77");
        // libpq prefers this variable to the password file, so the right password in the file does
        // not rescue the attempt.
        qputenv("PGPASSWORD", wrong);
        QString error;
        const bool opened = bool(ProvisionRecord::open(f.address, &error));
        // Cleared before the first check. A failed check returns at once, and the wrong password
        // would then stay in place for the rows after this one.
        qunsetenv("PGPASSWORD");
        QVERIFY(!opened);
        // The message has to say who tried to connect and where, so that a reader can act on it.
        QVERIFY2(error.contains(QLatin1String("user station")) && error.contains(m_pg.socketFolder()), qPrintable(error));
        QVERIFY2(error.contains(QLatin1String("password authentication failed")), qPrintable(error));
        QVERIFY(!error.contains(QLatin1String(wrong)));
        QVERIFY(!error.contains(PgServer::kPassword));

        // An address that holds a password is refused, and never repeated.
        const QString inAddress[] = {
            QStringLiteral("postgresql://station:Hunter2@/%1?host=%2").arg(f.database, m_pg.socketFolder()),
            QStringLiteral("postgresql://station@/%1?host=%2&password=Hunter2").arg(f.database, m_pg.socketFolder()),
        };
        for (const QString &address : inAddress) {
            QVERIFY(!ProvisionRecord::open(address, &error));
            QVERIFY2(error.contains(QLatin1String("~/.pgpass")) && !error.contains(QLatin1String("Hunter2")), qPrintable(error));
        }
        // The right password, from the password file alone.
        QVERIFY(f.open());
    }

    void importThenExport(const Fixture &f)
    {
        // The three lines cover a plain success, a failed box with an empty name, and quoting: a
        // comma inside a serial and doubled quotes inside a name. Two different time offsets must
        // survive as written.
        const QStringList withLane = {
            QStringLiteral("2026-12-01T09:00:00+01:00,SN-001,vr2.1.08,Lobby 01,ok,,42.5,backup;messages;settings;software,1"),
            QStringLiteral("2026-12-01T09:01:00+01:00,SN-002,vr2.1.07,,failed,link,3.0,backup,2"),
            QStringLiteral("2026-12-01T09:02:00-05:00,\"SN,3\",vr2.1.08,\"Gate \"\"A\"\"\",cancelled,interrupted,10.0,"
                           "backup;messages;settings,1"),
        };
        // Reports come with and without the lane column, and both forms must be taken.
        for (const bool lane : {true, false}) {
            const QString path = m_files.filePath(QStringLiteral("report-%1.csv").arg(++m_made));
            QStringList lines;
            // The lane is the last field and holds no comma, so cutting at the last comma removes
            // it: "...,backup,2" becomes "...,backup".
            for (const QString &line : withLane)
                lines.append(lane ? line : line.left(line.lastIndexOf(QLatin1Char(','))));
            QFile report(path);
            QVERIFY(report.open(QIODevice::WriteOnly));
            report.write(QString((lane ? QString(ProvisionReport::kHeader)
                                       : QStringLiteral("time,serial,software,name,result,cause,seconds,steps"))
                                 + QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QLatin1Char('\n'))
                             .toUtf8());
            report.close();

            // Each round needs an empty record of its own, since a record takes a report once.
            // freshAddress() replaces the file or database in the copy and f stays as it was.
            Fixture fresh = f;
            fresh.address = freshAddress(f.backend, &fresh);
            auto record = fresh.open();
            QVERIFY(record);
            int imported = 0;
            QString error;
            QVERIFY2(record->importReport(path, &imported, &error), qPrintable(error));
            QCOMPARE(imported, 3);
            QByteArray csv;
            QVERIFY(record->exportCsv(QDateTime(), &csv, &error));
            QStringList expected = {QString(ProvisionRecord::kExportHeader)};
            // The export has one column more than a report with lanes, and imported lines leave it
            // empty: "...,backup,2" gains one comma. A line without a lane gains two, one for each
            // missing column.
            for (const QString &line : lines)
                expected.append(line + (lane ? QStringLiteral(",") : QStringLiteral(",,")));
            // Compared character for character, so times, offsets, seconds and quoting must come
            // back unchanged. Only the line ends differ: the report was written with LF, the
            // export uses CRLF.
            QCOMPARE(QString::fromUtf8(csv), expected.join(QLatin1String("\r\n")) + QLatin1String("\r\n"));

            // Once: a second report is not taken.
            QVERIFY(record->importReport(path, &imported, &error));
            // A repeated import succeeds and reports 0 lines; it is no error.
            QCOMPARE(imported, 0);
            // The names those lines gave stay bound.
            QString name;
            QVERIFY(record->boundName(QStringLiteral("SN-001"), &name, &error));
            QCOMPARE(name, QStringLiteral("Lobby 01"));
            QVERIFY(record->boundName(QStringLiteral("SN,3"), &name, &error));
            QCOMPARE(name, QStringLiteral("Gate \"A\""));
            QVERIFY(record->boundName(QStringLiteral("SN-002"), &name, &error));
            // A box without a name is no failure: the call succeeds and gives an empty text.
            QCOMPARE(name, QString());
            QVERIFY(record->startStation(&error));
            // Counts with two digits to match the imported names. SN-001 holds "Lobby 01", so the
            // next box gets "Lobby 02", which shows that imported names take part in the
            // numbering.
            ProvisionRecord::NameRule twoDigits;
            twoDigits.numbered = [](int counter) { return QStringLiteral("Lobby %1").arg(counter + 1, 2, 10, QLatin1Char('0')); };
            const qint64 attempt = record->beginAttempt(box(QStringLiteral("SN-004")), &error);
            QCOMPARE(record->takeName(attempt, twoDigits).name, QStringLiteral("Lobby 02"));
            // An imported name also blocks a fixed rule that asks for it on behalf of another box.
            QCOMPARE(record->takeName(record->beginAttempt(box(QStringLiteral("SN-005")), &error), fixedRule(QStringLiteral("Gate \"A\""))).cause,
                     OutcomeCause::Kind::NameTaken);
        }
    }

    void nameTaken(const Fixture &f)
    {
        auto record = f.open();
        QVERIFY(record);
        QString error;
        QVERIFY(record->startStation(&error));
        const qint64 a = record->beginAttempt(box(QStringLiteral("SN-A")), &error);
        QCOMPARE(record->takeName(a, fixedRule(QStringLiteral("Gate 7"))).name, QStringLiteral("Gate 7"));
        const qint64 b = record->beginAttempt(box(QStringLiteral("SN-B")), &error);
        // The attempt goes on after the refusal: the same one asks for another name further down
        // and gets it.
        const ProvisionRecord::TakenName refused = record->takeName(b, fixedRule(QStringLiteral("Gate 7")));
        QCOMPARE(refused.cause, OutcomeCause::Kind::NameTaken);
        QCOMPARE(refused.error, FailureSentence::translated(FailureSentence::kNameTaken));
        QVERIFY(refused.name.isEmpty());
        // The short form of the cause, as opposed to the translated sentence in the error.
        QCOMPARE(QString(OutcomeCause::name(refused.cause)), QStringLiteral("name-taken"));
        // The holder asks again; the other gets a free name.
        const qint64 again = record->beginAttempt(box(QStringLiteral("SN-A")), &error);
        // The name belongs to the serial, not to the attempt, so a second attempt of the same box
        // gets it again.
        QVERIFY(record->takeName(again, fixedRule(QStringLiteral("Gate 7"))).ok());
        QVERIFY(record->takeName(b, fixedRule(QStringLiteral("Gate 8"))).ok());
        // The settings file's own name goes to every box and binds none.
        ProvisionRecord::NameRule shared = fixedRule(QStringLiteral("Call Box"));
        // The flag lifts the rule of one box per name: both serials below get the same text, and
        // neither is bound to it.
        shared.shared = true;
        for (const char *serial : {"SN-C", "SN-D"}) {
            const qint64 attempt = record->beginAttempt(box(QLatin1String(serial)), &error);
            QCOMPARE(record->takeName(attempt, shared).name, QStringLiteral("Call Box"));
        }
        QString name;
        QVERIFY(record->boundName(QStringLiteral("SN-D"), &name, &error));
        QCOMPARE(name, QString());
    }

    void nameGivenBack(const Fixture &f)
    {
        auto record = f.open();
        QVERIFY(record);
        QString error;
        QVERIFY(record->startStation(&error));
        // Never sent: the number goes back.
        const qint64 one = record->beginAttempt(box(QStringLiteral("SN-1")), &error);
        QCOMPARE(record->takeName(one, lobbyRule()).name, lobby(0));
        // Must come before finishAttempt() here. The settings step was not recorded as done, so
        // the number is free for the next box.
        QVERIFY2(record->giveNameBack(one, &error), qPrintable(error));
        QVERIFY(record->finishAttempt(one, ended(QStringLiteral("failed"), OutcomeCause::Kind::Link), &error));
        const qint64 two = record->beginAttempt(box(QStringLiteral("SN-2")), &error);
        QCOMPARE(record->takeName(two, lobbyRule()).name, lobby(0));
        QVERIFY(record->stepDone(two, QStringLiteral("settings"), &error));
        QVERIFY(record->finishAttempt(two, ended(QStringLiteral("ok")), &error));
        // Its settings step is done: the name stays.
        const qint64 three = record->beginAttempt(box(QStringLiteral("SN-3")), &error);
        QCOMPARE(record->takeName(three, lobbyRule()).name, lobby(1));
        QVERIFY(record->stepDone(three, QStringLiteral("settings"), &error));
        // Succeeds without freeing anything. The box may already carry the name, so giving it to
        // another would put it on two boxes.
        QVERIFY(record->giveNameBack(three, &error));
        QVERIFY(record->finishAttempt(three, ended(QStringLiteral("failed"), OutcomeCause::Kind::Link), &error));
        // A name the box held before this attempt stays too.
        const qint64 twoAgain = record->beginAttempt(box(QStringLiteral("SN-2")), &error);
        QCOMPARE(record->takeName(twoAgain, lobbyRule()).name, lobby(0));
        // Here the settings step of this attempt is not done, yet the name stays, because the
        // earlier attempt had bound it.
        QVERIFY(record->giveNameBack(twoAgain, &error));
        const qint64 four = record->beginAttempt(box(QStringLiteral("SN-4")), &error);
        // SN-2 still holds 001 and SN-3 holds 002, so the lowest free number is 003. A name
        // wrongly given back above would show up here as a lower one.
        QCOMPARE(record->takeName(four, lobbyRule()).name, lobby(2));
        QString name;
        QVERIFY(record->boundName(QStringLiteral("SN-1"), &name, &error));
        QCOMPARE(name, QString());
        QVERIFY(record->boundName(QStringLiteral("SN-2"), &name, &error));
        QCOMPARE(name, lobby(0));
    }

    void writeFailure(const Fixture &f)
    {
        // A file size limit can stand in for a full disk with SQLite, where the record is a local
        // file. The server's files belong to other processes, so that branch stops the server
        // instead.
        if (f.backend == Backend::Sqlite) {
            QProcess writer;
            writer.start(self(), {QStringLiteral("--fill-disk"), f.address, QString::number(640 * 1024)});
            QVERIFY(writer.waitForFinished(120000));
            QVERIFY2(writer.exitCode() == 0, writer.readAllStandardError().constData());
            const QStringList said = QString::fromLocal8Bit(writer.readAllStandardOutput()).split(QLatin1Char('\n'));
            const int committed = said.value(0).toInt();
            // More than one attempt must have gone in before the refusal. Missing or unreadable
            // output converts to 0 and fails here as well.
            QVERIFY(committed > 1);
            QVERIFY2(said.value(1).contains(f.address), qPrintable(said.value(1))); // the database's error, said
            // Read over a separate connection after the writer has exited, so it judges what is
            // really in the file.
            QCOMPARE(f.raw(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            auto record = f.open();
            QVERIFY(record);
            QCOMPARE(exported(*record).size(), committed); // no attempt lost
            return;
        }
        auto record = f.open();
        QVERIFY(record);
        QString error;
        QVERIFY(record->startStation(&error));
        const qint64 attempt = record->beginAttempt(box(QStringLiteral("SN-STOP")), &error);
        QVERIFY(attempt > 0);
        QCOMPARE(m_pg.stop(), QString());
        // The result is kept and checked after the restart. A failed check returns from the case,
        // and the server would then be down for the rows that follow.
        const bool written = record->stepDone(attempt, QStringLiteral("backup"), &error);
        const QString restarted = m_pg.restart();
        QCOMPARE(restarted, QString());
        QVERIFY(!written);
        QVERIFY2(error.contains(QLatin1String("user station")) && error.contains(m_pg.socketFolder()), qPrintable(error));
        // After the restart, the box in hand shows as lost.
        auto next = f.open();
        QVERIFY(next);
        ProvisionRecord::History history;
        QVERIFY(next->history(QStringLiteral("SN-STOP"), &history, &error));
        QCOMPARE(history.attempts.value(0).cause, OutcomeCause::Kind::StationLost);
    }

    void hostileText(const Fixture &f)
    {
        auto record = f.open();
        QVERIFY(record);
        QString error;
        QVERIFY(record->startStation(&error));
        // Quotes, a semicolon and a comment mark would end or change a statement if the serial
        // were pasted into it.
        const QString serial = QStringLiteral("O'Brien\"; DROP TABLE boxes; --");
        ProvisionRecord::NameRule percent;
        // % and _ are wildcards in an SQL LIKE pattern. The numbering has to go on with 1, 2, 3
        // although the prefix contains them. Qt's arg() replaces only the %1, since no digit
        // follows the first percent sign.
        percent.numbered = [](int counter) { return QStringLiteral("Bay 50%_!%1").arg(counter + 1); };
        percent.prefix = QStringLiteral("Bay 50%_!");
        const qint64 first = record->beginAttempt(box(serial), &error);
        QVERIFY2(first > 0, qPrintable(error));
        QCOMPARE(record->takeName(first, percent).name, QStringLiteral("Bay 50%_!1"));
        for (int i = 2; i <= 3; ++i) {
            const qint64 attempt = record->beginAttempt(box(QStringLiteral("SN-%1").arg(i)), &error);
            QCOMPARE(record->takeName(attempt, percent).name, QStringLiteral("Bay 50%_!%1").arg(i));
        }
        // The length is given because a zero byte follows the closing brace; without it the array
        // would end there, after 13 bytes. The bytes behind it are not valid UTF-8, so a backup
        // stored as text would not come back equal.
        const QByteArray settings("{\"name\": \"x\"}\0\xff\xfe tail", 22);
        QVERIFY2(record->addBackup(first, QStringLiteral("it's.json"), settings, &error), qPrintable(error));
        ProvisionRecord::History history;
        QVERIFY(record->history(serial, &history, &error));
        QCOMPARE(history.name, QStringLiteral("Bay 50%_!1"));
        QCOMPARE(history.backups.size(), 1);
        QCOMPARE(history.backups.at(0).settings, settings);
        QCOMPARE(history.backups.at(0).file, QStringLiteral("it's.json"));
    }

    void historyOfTwoStations(const Fixture &f)
    {
        ProvisionRecord::Seams seamsA, seamsB;
        // Both stations run in this process and share its process id, so the host names are what
        // tells their labels apart.
        seamsA.host = QStringLiteral("bench-a");
        seamsB.host = QStringLiteral("bench-b");
        auto a = f.open(seamsA);
        auto b = f.open(seamsB);
        QVERIFY(a && b);
        QString error;
        QVERIFY(a->startStation(&error) && b->startStation(&error));
        // The run has to exist before the attempt, which carries its id in the start.
        const qint64 runA = a->beginRun(QStringLiteral("/floor/lobby.json"), QByteArray("\x01\x02", 2), &error);
        QVERIFY2(runA > 0, qPrintable(error));
        ProvisionRecord::AttemptStart start = box(QStringLiteral("SN-H"), 3);
        start.run = runA;
        const qint64 first = a->beginAttempt(start, &error);
        QVERIFY(a->addBackup(first, QStringLiteral("SN-H-1.json"), "{\"first\": 1}", &error));
        QVERIFY(a->stepDone(first, QStringLiteral("backup"), &error));
        QCOMPARE(a->takeName(first, lobbyRule()).name, lobby(0));
        QVERIFY(a->stepDone(first, QStringLiteral("settings"), &error));
        QVERIFY(a->finishAttempt(first, ended(QStringLiteral("ok")), &error));
        QVERIFY(a->endRun(runA, &error));
        // Begun after the first station's attempt, with another lane and without a run, so the
        // order and the fields of the two can be told apart.
        const qint64 second = b->beginAttempt(box(QStringLiteral("SN-H"), 5), &error);
        QVERIFY(b->addBackup(second, QStringLiteral("SN-H-2.json"), "{\"second\": 2}", &error));
        QVERIFY(b->finishAttempt(second, ended(QStringLiteral("failed"), OutcomeCause::Kind::DeviceRemoved), &error));

        auto reader = f.open();
        ProvisionRecord::History history;
        QVERIFY(reader->history(QStringLiteral("SN-H"), &history, &error));
        // The second station took no name, so this one comes from the first station's attempt.
        QCOMPARE(history.name, lobby(0));
        QCOMPARE(history.attempts.size(), 2);
        const ProvisionRecord::Attempt &newest = history.attempts.at(0);
        const ProvisionRecord::Attempt &oldest = history.attempts.at(1);
        QCOMPARE(newest.station, ProvisionRecord::stationLabel(QStringLiteral("bench-b"), QCoreApplication::applicationPid()));
        QCOMPARE(newest.lane, 5);
        QCOMPARE(newest.cause, OutcomeCause::Kind::DeviceRemoved);
        QCOMPARE(oldest.station, ProvisionRecord::stationLabel(QStringLiteral("bench-a"), QCoreApplication::applicationPid()));
        QCOMPARE(oldest.result, QStringLiteral("ok"));
        QCOMPARE(oldest.steps, QStringList({QStringLiteral("backup"), QStringLiteral("settings")}));
        QCOMPARE(oldest.softwareBefore, QStringLiteral("vr2.1.07"));
        QCOMPARE(oldest.softwareAfter, QStringLiteral("vr2.1.08"));
        QCOMPARE(oldest.name, lobby(0));
        QCOMPARE(history.backups.size(), 2);
        // Backups come newest first too, like the attempts.
        QCOMPARE(history.backups.at(0).file, QStringLiteral("SN-H-2.json"));
        QCOMPARE(history.backups.at(1).settings, QByteArray("{\"first\": 1}"));
        // A serial never seen has an empty history.
        QVERIFY(reader->history(QStringLiteral("SN-NONE"), &history, &error));
        QVERIFY(history.attempts.isEmpty() && history.name.isEmpty());
    }

    // Fills the file or database of the Fixture and returns the address to open. For SQLite this
    // is just a path, and opening the record makes the file; for PostgreSQL the database is
    // created here. A failure to create it is printed, and the case then runs into it.
    QString freshAddress(Backend backend, Fixture *f)
    {
        ++m_made;
        if (backend == Backend::Sqlite) {
            f->file = m_files.filePath(QStringLiteral("record-%1.db").arg(m_made));
            return f->file;
        }
        f->database = QStringLiteral("record_%1").arg(m_made);
        const QString problem = m_pg.createDatabase(f->database);
        if (!problem.isEmpty())
            qWarning("%s", qPrintable(problem));
        return m_pg.uri(f->database);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_files.isValid());
        // The stations find the password where libpq looks: the password file.
        m_pgProblem = m_pg.start();
        // A failure in this method makes Qt Test skip the tests, so none of them runs without a
        // server.
        QVERIFY2(m_pgProblem.isEmpty(), qPrintable(m_pgProblem));
        // Set in the environment, so the stations started as processes of their own inherit it.
        qputenv("PGPASSFILE", QFile::encodeName(m_pg.passwordFile()));
    }

    void cleanupTestCase()
    {
        // stop() returns its problem as text; empty means it worked.
        QCOMPARE(m_pg.stop(), QString());
    }

    void record_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("backend");
        // Ends at the row with the null name, not at a count. A row carries the index into the
        // table, so the values passed must keep the order of the columns declared above.
        for (int i = 0; kCases[i].name; ++i) {
            if (kCases[i].sqlite)
                QTest::addRow("sqlite: %s", kCases[i].name) << i << int(Backend::Sqlite);
            if (kCases[i].postgres)
                QTest::addRow("postgresql: %s", kCases[i].name) << i << int(Backend::Postgres);
        }
    }
    void record()
    {
        QFETCH(int, which);
        QFETCH(int, backend);
        Fixture f;
        f.test = this;
        f.backend = Backend(backend);
        // The call also writes the file or database into f, while the returned address is stored
        // here.
        f.address = freshAddress(f.backend, &f);
        (this->*kCases[which].run)(f);
    }

    // The parts of a server's address, as the driver is given them.
    void serverAddress_data()
    {
        // The expected text lists host, port, database and user first, then the query's keywords
        // in their order. A connect_timeout of 10 is added at the end unless the address brings
        // its own, as the row with 3 does.
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("options");
        QTest::newRow("user, host, database")
            << "postgresql://station@db.example/vr520x"
            << "host='db.example';dbname='vr520x';user='station';connect_timeout='10'";
        QTest::newRow("port and TLS")
            << "postgres://station@db.example:6432/vr520x?sslmode=verify-full&sslrootcert=/etc/floor/ca.pem"
            << "host='db.example';port='6432';dbname='vr520x';user='station';sslmode='verify-full';"
               "sslrootcert='/etc/floor/ca.pem';connect_timeout='10'";
        // The empty host gives no entry; the one from the query takes its place, with %2F decoded
        // to a slash.
        QTest::newRow("socket folder in the query")
            << "postgresql://station@/vr520x?host=%2Frun%2Fpg"
            << "dbname='vr520x';user='station';host='/run/pg';connect_timeout='10'";
        QTest::newRow("service file, no more")
            << "postgresql://?service=floor" << "service='floor';connect_timeout='10'";
        // The port list keeps one place per host: "5433," means 5433 for the first and none given
        // for the second. The brackets around the IPv6 address are dropped.
        QTest::newRow("two hosts, IPv6")
            << "postgresql://station@[::1]:5433,db2.example/vr520x?connect_timeout=3"
            << "host='::1,db2.example';port='5433,';dbname='vr520x';user='station';connect_timeout='3'";
        // %27 decodes to a quote, which would close the quoted value early, so it comes out with a
        // backslash before it.
        QTest::newRow("quote in a value")
            << "postgresql://o%27neil@db/x" << "host='db';dbname='x';user='o\\'neil';connect_timeout='10'";
    }
    // Addresses refused before any connection: a password, or text that
    // would slip into the connection string.
    void serverAddressRefused_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("problem");
        QTest::newRow("password in the user part") << "postgresql://station:Hunter2@db/x" << "~/.pgpass";
        QTest::newRow("password in the query") << "postgresql://station@db/x?password=Hunter2" << "~/.pgpass";
        // Decoded, the keyword reads "sslmode=disable host". Written into the connection string as
        // it is, it would add a host setting of its own.
        QTest::newRow("keyword with a blank") << "postgresql://db/x?sslmode%3Ddisable%20host=evil" << "no connection keyword";
        // Qt's connect options are separated by semicolons, so a decoded one inside a value could
        // begin a new option.
        QTest::newRow("value with a semicolon") << "postgresql://db/x?options=a%3Bb" << "may not hold";
    }
    void serverAddressRefused()
    {
        QFETCH(QString, uri);
        QFETCH(QString, problem);
        const PostgresAddress address = PostgresAddress::parse(uri);
        QVERIFY2(address.problem.contains(problem), qPrintable(address.problem));
        // Checked for the rows without a password too, where it holds trivially.
        QVERIFY(!address.problem.contains(QLatin1String("Hunter2")));
    }

    void serverAddress()
    {
        QFETCH(QString, uri);
        QFETCH(QString, options);
        const PostgresAddress address = PostgresAddress::parse(uri);
        // Checked first, so a refused address shows its reason and not just a difference in the
        // options.
        QCOMPARE(address.problem, QString());
        QCOMPARE(address.connectOptions(), options);
    }
};

// A new case needs a method and a line here. The network file system case applies to SQLite's file
// alone, the password case to the server alone. The last line ends the loop in record_data() and
// must stay last.
const TestRecord::Case TestRecord::kCases[] = {
    {"names from two writers at once", &TestRecord::concurrentNames, true, true},
    {"a station killed in the middle of a box", &TestRecord::stationLost, true, true},
    {"a record of a newer schema", &TestRecord::newerSchema, true, true},
    {"a record on a network file system", &TestRecord::networkFileSystem, true, false},
    {"a wrong password", &TestRecord::wrongPassword, false, true},
    {"an old report imported, then exported", &TestRecord::importThenExport, true, true},
    {"a listed name another box holds", &TestRecord::nameTaken, true, true},
    {"a number given back only when never sent", &TestRecord::nameGivenBack, true, true},
    {"a write that fails", &TestRecord::writeFailure, true, true},
    {"text that is no SQL", &TestRecord::hostileText, true, true},
    {"a box seen by two stations", &TestRecord::historyOfTwoStations, true, true},
    {nullptr, nullptr, false, false},
};

int main(int argc, char **argv)
{
    // Comes before the modes: the stations need it too, as Qt loads its database drivers as
    // plugins.
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // value() gives an empty text for a missing argument, so a plain start falls through to the
    // tests. The modes are handled before qExec(), which would not know these options.
    if (arguments.value(1) == QLatin1String("--write-names"))
        return writeNames(arguments.value(2), arguments.value(3), arguments.value(4).toInt());
    if (arguments.value(1) == QLatin1String("--hold"))
        return holdBox(arguments.value(2));
    if (arguments.value(1) == QLatin1String("--fill-disk"))
        return fillDisk(arguments.value(2), arguments.value(3).toLongLong());
    TestRecord test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_record.moc"
