/*
 * Keeps the provisioning record in a database: stations, runs, boxes, attempts and backups are
 * rows, and the history, counts and CSV export are read back from them. open() picks the backend
 * by address, connects, then creates or checks the schema. After that a station starts, begins
 * runs and attempts, notes steps, names and backups, and finishes each attempt. Changes go through
 * write(), which wraps a body in one transaction. An attempt's result stays in-progress until it
 * is finished or until settleLost() finds its station gone. SQL statements are cached by their
 * text, so a caller must be done with a result before the same text runs again.
 */
#include "engine/provisionrecord.h"

#include "engine/csv.h"
#include "engine/failuresentence.h"
#include "engine/processliveness.h"
#include "engine/provisionreport.h"
#include "engine/recordbackends.h"

#include <QAtomicInteger>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QSysInfo>
#include <QVariant>

#include <limits>
#include <map>

// The result of an attempt that has not ended. Updates carry it in their WHERE clause, so an
// attempt that another station has settled is no longer matched.
const QLatin1String ProvisionRecord::kInProgress("in-progress");
// The order matches ProvisionReport::fields(), with the station appended as the tenth column by
// exportCsv().
const QLatin1String ProvisionRecord::kExportHeader("time,serial,software,name,result,cause,seconds,steps,lane,station");

namespace {
const QLatin1String kCancelled("cancelled");
// Compared with the entries of an attempt's steps in giveNameBack(): once this step is there, the
// name stays with the box.
const QLatin1String kSettingsStep("settings");
// record_info keys.
const QLatin1String kSchemaKey("schema");
const QLatin1String kReportImportedKey("report-imported");

// Numbers the connection names, so that several records in one process each get a connection of
// their own; atomic because records may be made on different threads.
QAtomicInteger<quint64> g_connections;
} // namespace

// Each statement is prepared once for the connection, and run again with
// other values.
struct ProvisionRecord::Statements {
    // The queries sit behind pointers, so a reference given out by statement() stays valid while
    // others are added.
    std::map<QString, std::unique_ptr<QSqlQuery>> prepared;
    std::unique_ptr<QSqlQuery> unprepared; // the last that did not prepare
};

namespace {

// Many text columns are NOT NULL, and Qt binds a null QString as NULL, which would make the whole
// insert fail.
QVariant text(const QString &value)
{
    // An empty text is stored as one, never as NULL.
    return value.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(value);
}

QDateTime timeOf(const QVariant &ms, const QVariant &offset)
{
    if (ms.isNull())
        return QDateTime();
    // The instant is kept in UTC milliseconds and the offset in seconds beside it, so a time reads
    // as the clock showed it where it was written: ms 0 with offset 7200 gives 02:00 at +02:00,
    // whatever zone the reader is in.
    return QDateTime::fromMSecsSinceEpoch(ms.toLongLong(), Qt::OffsetFromUTC, offset.toInt());
}
} // namespace

ProvisionRecord::ProvisionRecord(const QString &address, Seams seams)
    : m_address(address), m_seams(std::move(seams)), m_statements(std::make_unique<Statements>())
{
    m_connection = QStringLiteral("vr520x-record-%1").arg(++g_connections);
    // Each seam left empty gets the real system's answer; one that the caller filled in stays as
    // given.
    if (!m_seams.fileSystemType)
        m_seams.fileSystemType = [](const QString &folder) { return QStorageInfo(folder).fileSystemType(); };
    if (!m_seams.processRuns)
        m_seams.processRuns = ProcessLiveness::runs;
    if (m_seams.host.isEmpty())
        m_seams.host = QSysInfo::machineHostName();
    if (m_seams.process == 0)
        m_seams.process = QCoreApplication::applicationPid();
    if (m_seams.program.isEmpty())
        m_seams.program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

ProvisionRecord::~ProvisionRecord()
{
    // The order matters to Qt: queries must be gone before their connection is closed and removed,
    // or removeDatabase() warns that the connection is still in use.
    m_statements.reset();
    if (QSqlDatabase::contains(m_connection)) {
        {
            // The handle lives in an inner scope so that this copy is destroyed before
            // removeDatabase(). The false keeps a closed connection from being opened just to
            // close it.
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
}

bool ProvisionRecord::isServerAddress(const QString &address)
{
    // The match is case-sensitive and needs the whole scheme with its slashes; any other address
    // goes to SqliteRecord.
    return address.startsWith(QLatin1String("postgresql://")) || address.startsWith(QLatin1String("postgres://"));
}

std::unique_ptr<ProvisionRecord> ProvisionRecord::open(const QString &address, QString *error)
{
    return open(address, error, Seams());
}

std::unique_ptr<ProvisionRecord> ProvisionRecord::open(const QString &address, QString *error, Seams seams)
{
    std::unique_ptr<ProvisionRecord> record;
    if (isServerAddress(address))
        record = std::make_unique<PostgresRecord>(address, std::move(seams));
    else
        record = std::make_unique<SqliteRecord>(address, std::move(seams));
    // migrate() needs an open connection, so it runs after connect() succeeded. If either fails
    // the half-open record is destroyed here, and the caller gets nullptr with the reason in
    // error.
    if (!record->connect(error) || !record->migrate(error))
        return nullptr;
    return record;
}

QString ProvisionRecord::stationLabel(const QString &host, qint64 process)
{
    // For example host "bench" and process 4242 give "bench/4242", the form the station column of
    // the export shows.
    return host + QLatin1Char('/') + QString::number(process);
}

QSqlDatabase ProvisionRecord::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

QString ProvisionRecord::failed(const QString &what) const
{
    return tr("The record %1: %2").arg(m_address, what);
}

// Runs a query whose values are already bound. The error text is taken before the rollback, and
// outside write() the rollback does nothing, so plain reads can use this too.
bool ProvisionRecord::exec(QSqlQuery &query, QString *error)
{
    if (query.exec())
        return true;
    *error = failed(query.lastError().text());
    // Taken back at once: a transaction that failed takes no more statements,
    // not even the ones that let its queries go.
    rollback();
    return false;
}

// Finds the query by its exact SQL text, so values belong in placeholders: text with values built
// in would add a cache entry per value. The same text gives back the same query object, which is
// how changeAttempt() reaches the row count of what run() just executed.
QSqlQuery &ProvisionRecord::statement(const QString &text)
{
    const auto found = m_statements->prepared.find(text);
    if (found != m_statements->prepared.end())
        return *found->second;
    auto query = std::make_unique<QSqlQuery>(database());
    if (!query->prepare(text)) {
        // Kept outside the cache, so the next call with this text tries to prepare it again. The
        // reference holds until another statement fails to prepare.
        m_statements->unprepared = std::move(query);
        return *m_statements->unprepared; // it tells why when it runs
    }
    return *m_statements->prepared.emplace(text, std::move(query)).first->second;
}

// Binds by position, so the values must stand in the order of the question marks in the text. The
// query stays in the cache and can be asked for its result afterwards.
bool ProvisionRecord::run(const QString &text, const QVariantList &values, QString *error)
{
    QSqlQuery &query = statement(text);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return exec(query, error);
}

bool ProvisionRecord::execText(const QString &statement, QString *error)
{
    // A query of its own, neither prepared nor cached, for statements without values such as the
    // schema's and COMMIT.
    QSqlQuery query(database());
    if (query.exec(statement))
        return true;
    *error = failed(query.lastError().text());
    rollback();
    return false;
}

bool ProvisionRecord::commit(QString *error)
{
    // A statement still on a row would hold the transaction open.
    for (auto &prepared : m_statements->prepared)
        prepared.second->finish();
    // m_inWrite is still set here on purpose: if COMMIT fails, execText() calls rollback(), which
    // then really sends ROLLBACK and does not leave the transaction open.
    const bool committed = execText(QStringLiteral("COMMIT"), error);
    m_inWrite = false;
    return committed;
}

void ProvisionRecord::rollback()
{
    if (!m_inWrite)
        return;
    // Cleared before the statement goes out, so a failure is rolled back once: exec() may already
    // have done it when write() calls this again after its body returned false.
    m_inWrite = false;
    QSqlQuery query(database());
    // The outcome is not looked at, so the error already set by the statement that failed stays
    // the one reported.
    query.exec(QStringLiteral("ROLLBACK"));
}

// Runs the body inside one transaction: true from the body commits, false takes back everything it
// did. A body must not call write() itself, since the inner commit would end the outer
// transaction; helpers such as touchBox() and changeAttempt() therefore open none.
bool ProvisionRecord::write(const std::function<bool(QString *)> &body, QString *error)
{
    if (!beginWrite(error))
        return false;
    m_inWrite = true;
    if (!body(error)) {
        rollback();
        return false;
    }
    return commit(error);
}

qint64 ProvisionRecord::now() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

namespace {
int offsetNow()
{
    // Seconds east of UTC at this moment, daylight saving included, which is why it is stored with
    // each time and not worked out later.
    return QDateTime::currentDateTime().offsetFromUtc();
}
} // namespace

// --- schema ------------------------------------------------------------------

bool ProvisionRecord::createSchema(QString *error)
{
    // The id and blob column types differ between the backends, so they are filled into the
    // statements as %1 and %2.
    const QString id = idColumn();
    const QStringList statements = {
        QStringLiteral("CREATE TABLE record_info (key TEXT PRIMARY KEY, value TEXT NOT NULL)"),
        QStringLiteral("CREATE TABLE stations (id %1, host TEXT NOT NULL, program TEXT NOT NULL, process BIGINT NOT NULL,"
                       " started BIGINT NOT NULL, ended BIGINT)")
            .arg(id),
        QStringLiteral("CREATE TABLE runs (id %1, station BIGINT NOT NULL REFERENCES stations(id), profile TEXT NOT NULL,"
                       " digest TEXT NOT NULL, started BIGINT NOT NULL, ended BIGINT)")
            .arg(id),
        // A name is one box's: the constraint stands behind the locked name space.
        QStringLiteral("CREATE TABLE boxes (serial TEXT PRIMARY KEY, name TEXT UNIQUE, first_seen BIGINT NOT NULL,"
                       " last_seen BIGINT NOT NULL)"),
        QStringLiteral("CREATE TABLE attempts (id %1, run BIGINT REFERENCES runs(id), station BIGINT REFERENCES stations(id),"
                       " serial TEXT NOT NULL, lane INTEGER NOT NULL, position TEXT NOT NULL,"
                       " started BIGINT NOT NULL, started_offset INTEGER NOT NULL, ended BIGINT, ended_offset INTEGER,"
                       " steps TEXT NOT NULL, result TEXT NOT NULL, cause TEXT NOT NULL, seconds DOUBLE PRECISION,"
                       " software_before TEXT NOT NULL, software_after TEXT NOT NULL, name TEXT NOT NULL,"
                       " name_taken INTEGER NOT NULL)")
            .arg(id),
        QStringLiteral("CREATE INDEX attempts_by_serial ON attempts (serial)"),
        QStringLiteral("CREATE INDEX attempts_by_result ON attempts (result)"),
        QStringLiteral("CREATE TABLE backups (id %1, attempt BIGINT REFERENCES attempts(id), serial TEXT NOT NULL,"
                       " taken BIGINT NOT NULL, taken_offset INTEGER NOT NULL, file TEXT NOT NULL, settings %2 NOT NULL)")
            .arg(id, blobColumn()),
        QStringLiteral("CREATE INDEX backups_by_serial ON backups (serial)"),
    };
    // All of this runs in migrate()'s transaction, so a statement that fails leaves no half-made
    // schema behind.
    for (const QString &statement : statements) {
        if (!execText(statement, error))
            return false;
    }
    QSqlQuery &query = statement(QStringLiteral("INSERT INTO record_info (key, value) VALUES (?, ?)"));
    query.addBindValue(QString(kSchemaKey));
    // Stored as text because record_info holds text values; migrate() turns it back into a number.
    query.addBindValue(QString::number(kSchemaVersion));
    return exec(query, error);
}

bool ProvisionRecord::migrate(QString *error)
{
    return write(
        [this](QString *error) {
            // The lock comes before the look at the tables, so that checking for the schema and
            // creating it are one step when two programs open a new record at the same moment.
            if (!lock(kSchemaLock, error))
                return false;
            if (!database().tables().contains(QLatin1String("record_info"))) {
                m_created = true;
                return createSchema(error);
            }
            QSqlQuery &query = statement(QStringLiteral("SELECT value FROM record_info WHERE key = ?"));
            query.addBindValue(QString(kSchemaKey));
            if (!exec(query, error))
                return false;
            bool number = false;
            // A missing row gives 0 and leaves number false; a value that is not a number does the
            // same. Both are refused below, so a foreign database that happens to have a
            // record_info table is not written to.
            const int version = query.next() ? query.value(0).toString().toInt(&number) : 0;
            if (!number || version < 1) {
                *error = tr("%1: not a provisioning record (no schema version)").arg(m_address);
                return false;
            }
            // A later schema may hold things this code doesn't know, so the record is refused
            // before anything is changed.
            if (version > kSchemaVersion) {
                *error = tr("%1: record version %2: made by a newer version of the tool").arg(m_address).arg(version);
                return false;
            }
            // The first version is the only one so far: nothing to bring up to date.
            return true;
        },
        error);
}

// --- the station -------------------------------------------------------------

bool ProvisionRecord::startStation(QString *error)
{
    // A second call while a station is started succeeds without adding another row.
    if (m_station >= 0)
        return true;
    // Set inside the body once the row is inserted. It lives outside so that the code after
    // write() can tell how far the body came.
    qint64 station = -1;
    const bool written = write(
        [this, &station](QString *error) {
            QSqlQuery &query = statement(QStringLiteral("INSERT INTO stations (host, program, process, started) VALUES (?, ?, ?, ?)"
                                         " RETURNING id"));
            query.addBindValue(text(m_seams.host));
            query.addBindValue(text(m_seams.program));
            query.addBindValue(m_seams.process);
            query.addBindValue(now());
            if (!insertedId(query, &station, error))
                return false;
            // Lets go of the row that RETURNING left the query standing on, before holdStation()
            // does its own work on the connection.
            query.finish();
            // Held before the row is seen, so that no one takes the station for gone.
            return holdStation(station, error);
        },
        error);
    if (!written) {
        // The hold may have been taken before the commit failed, so it is released although no
        // station row remains.
        if (station >= 0)
            releaseStation(station);
        return false;
    }
    m_station = station;
    // Comes after m_station is set, because settleLost() leaves out the attempts of that station.
    // It returns the number settled, with -1 for a failure, so 0 is a success.
    return settleLost(error) >= 0;
}

bool ProvisionRecord::stopStation(QString *error)
{
    if (m_station < 0)
        return true;
    const qint64 station = m_station;
    const bool written = write(
        [this, station](QString *error) {
            QSqlQuery &query = statement(QStringLiteral("UPDATE stations SET ended = ? WHERE id = ?"));
            query.addBindValue(now());
            query.addBindValue(station);
            return exec(query, error);
        },
        error);
    // The hold is released and the station forgotten even when the end could not be written. The
    // row then has no end time, and other stations find out through stationGone() whether this one
    // still runs.
    releaseStation(station);
    m_station = -1;
    return written;
}

qint64 ProvisionRecord::beginRun(const QString &profilePath, const QByteArray &profileDigest, QString *error)
{
    if (m_station < 0) {
        *error = tr("The record %1: no station started").arg(m_address);
        return -1;
    }
    qint64 run = -1;
    const bool written = write(
        [&](QString *error) {
            QSqlQuery &query = statement(QStringLiteral("INSERT INTO runs (station, profile, digest, started) VALUES (?, ?, ?, ?)"
                                         " RETURNING id"));
            query.addBindValue(m_station);
            query.addBindValue(text(profilePath));
            // The digest is raw bytes while the column is text, so it is stored as hex digits.
            query.addBindValue(QString::fromLatin1(profileDigest.toHex()));
            query.addBindValue(now());
            return insertedId(query, &run, error);
        },
        error);
    // The id may be set although the commit failed afterwards; it counts only when the whole write
    // went through.
    return written ? run : -1;
}

bool ProvisionRecord::endRun(qint64 run, QString *error)
{
    return write(
        [&](QString *error) {
            QSqlQuery &query = statement(QStringLiteral("UPDATE runs SET ended = ? WHERE id = ?"));
            query.addBindValue(now());
            query.addBindValue(run);
            return exec(query, error);
        },
        error);
}

// --- one call box ------------------------------------------------------------

qint64 ProvisionRecord::beginAttempt(const AttemptStart &start, QString *error)
{
    if (m_station < 0) {
        *error = tr("The record %1: no station started").arg(m_address);
        return -1;
    }
    qint64 attempt = -1;
    const bool written = write(
        [&](QString *error) {
            const qint64 time = now();
            // Makes sure the box has its row before the attempt is added: takeName() later updates
            // that row and would change nothing without it. Both rows get the same time.
            if (!touchBox(start.serial, time, error))
                return false;
            QSqlQuery &query = statement(QStringLiteral(
                "INSERT INTO attempts (run, station, serial, lane, position, started, started_offset, steps, result,"
                " cause, software_before, software_after, name, name_taken)"
                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0) RETURNING id"));
            // A negative run means an attempt outside any run. It is stored as NULL because the
            // column refers to runs, where no such id exists.
            query.addBindValue(start.run >= 0 ? QVariant(start.run) : QVariant());
            query.addBindValue(m_station);
            query.addBindValue(text(start.serial));
            query.addBindValue(start.lane);
            query.addBindValue(text(start.position));
            query.addBindValue(time);
            query.addBindValue(offsetNow());
            query.addBindValue(text(QString()));
            query.addBindValue(QString(kInProgress));
            query.addBindValue(text(QString()));
            query.addBindValue(text(start.softwareBefore));
            query.addBindValue(text(QString()));
            query.addBindValue(text(QString()));
            return insertedId(query, &attempt, error);
        },
        error);
    return written ? attempt : -1;
}

namespace {
// The attempt's row has gone out of this station's hands: another station
// took this one for gone.
QString notInHand(const QString &address, qint64 attempt)
{
    return ProvisionRecord::tr("The record %1: attempt %2 is no longer in progress (a station took this one for stopped)")
        .arg(address)
        .arg(attempt);
}
} // namespace

// Runs a change that must hit exactly one row. When it hits none the attempt is no longer this
// station's to change, and the false returned makes write() take back the rest of the transaction.
bool ProvisionRecord::changeAttempt(qint64 attempt, const QString &text, const QVariantList &values, QString *error)
{
    if (!run(text, values, error))
        return false;
    // Same text, same cached query: this reads the row count of the statement run() has just
    // executed.
    if (statement(text).numRowsAffected() != 1) {
        *error = notInHand(m_address, attempt);
        return false;
    }
    return true;
}

// Returns the cached query standing on the attempt's row, or nullptr with the error when the
// attempt is gone or already ended. The caller reads its values and then calls finish(). The
// columns go into the SQL as they are, so they must be literals from this code.
QSqlQuery *ProvisionRecord::attemptInHand(qint64 attempt, QLatin1String columns, QString *error)
{
    QSqlQuery &query = statement(QLatin1String("SELECT ") + columns + QLatin1String(" FROM attempts WHERE id = ? AND result = ?"));
    query.addBindValue(attempt);
    query.addBindValue(QString(kInProgress));
    if (!exec(query, error))
        return nullptr;
    if (!query.next()) {
        *error = notInHand(m_address, attempt);
        return nullptr;
    }
    return &query;
}

// Adds the box or, if it is known, moves its last_seen. A box first seen at 100 and touched again
// at 250 keeps first_seen 100 and gets last_seen 250; its name is left alone.
bool ProvisionRecord::touchBox(const QString &serial, qint64 time, QString *error)
{
    QSqlQuery &box = statement(QStringLiteral("INSERT INTO boxes (serial, first_seen, last_seen) VALUES (?, ?, ?)"
                               " ON CONFLICT (serial) DO UPDATE SET last_seen = excluded.last_seen"));
    box.addBindValue(text(serial));
    box.addBindValue(time);
    box.addBindValue(time);
    return exec(box, error);
}

// For an INSERT with RETURNING id whose values are bound already. A missing row counts as a
// failure and is rolled back, and id is then left as it was.
bool ProvisionRecord::insertedId(QSqlQuery &query, qint64 *id, QString *error)
{
    if (!exec(query, error))
        return false;
    if (!query.next()) {
        *error = failed(query.lastError().text());
        rollback();
        return false;
    }
    *id = query.value(0).toLongLong();
    return true;
}

// The list is extended inside the database, so it needs no read beforehand: an empty text becomes
// "read", and after the next step "read;backup". The step is bound twice, once for each branch of
// the CASE.
bool ProvisionRecord::stepDone(qint64 attempt, const QString &step, QString *error)
{
    return write(
        [&](QString *error) {
            return changeAttempt(attempt,
                                 QStringLiteral("UPDATE attempts SET steps = CASE WHEN steps = '' THEN CAST(? AS TEXT)"
                                                " ELSE steps || ';' || CAST(? AS TEXT) END WHERE id = ? AND result = ?"),
                                 {step, step, attempt, QString(kInProgress)}, error);
        },
        error);
}

// Picks the attempt's name, binds it to the box unless the rule is shared, and notes it on the
// attempt. A name another box holds comes back as cause NameTaken with its error; a failure of the
// record comes back as an error with cause None. In both cases the name is empty.
ProvisionRecord::TakenName ProvisionRecord::takeName(qint64 attempt, const NameRule &rule)
{
    TakenName taken;
    QString error;
    const bool written = write(
        [&](QString *error) {
            QSqlQuery *owner = attemptInHand(attempt, QLatin1String("serial"), error);
            if (!owner)
                return false;
            const QString serial = owner->value(0).toString();
            owner->finish();
            // A shared name is noted on the attempt alone and not in boxes, where the UNIQUE
            // constraint would refuse it for a second box.
            const bool bind = !rule.shared;
            QString name = rule.fixed;
            if (!rule.numbered && name.isEmpty()) {
                *error = tr("The record %1: no name to take").arg(m_address);
                return false;
            }
            // Stored as name_taken: it tells giveNameBack() whether this attempt bound the name or
            // the box had it before.
            bool newlyBound = false;
            if (bind) {
                // One transaction at a time gives names.
                if (!lock(kNamesLock, error))
                    return false;
                QSqlQuery &held = statement(QStringLiteral("SELECT name FROM boxes WHERE serial = ?"));
                held.addBindValue(serial);
                if (!exec(held, error))
                    return false;
                // An unnamed box has NULL here, which reads as an empty text, just like a missing
                // row.
                const QString heldName = held.next() ? held.value(0).toString() : QString();
                held.finish();
                if (rule.numbered && !heldName.isEmpty()) {
                    name = heldName; // a box keeps its name
                } else if (rule.numbered) {
                    QSqlQuery &names = statement(QStringLiteral("SELECT name FROM boxes WHERE name LIKE ? ESCAPE '!'"));
                    // Wildcards in the prefix must match as plain characters: "A_1" becomes
                    // "A!_1". The '!' is doubled first, since doing it last would double the
                    // escapes just added.
                    QString like = rule.prefix;
                    like.replace(QLatin1Char('!'), QLatin1String("!!"))
                        .replace(QLatin1Char('%'), QLatin1String("!%"))
                        .replace(QLatin1Char('_'), QLatin1String("!_"));
                    names.addBindValue(QString(like + QLatin1Char('%')));
                    if (!exec(names, error))
                        return false;
                    // The LIKE may match more than the prefix strictly means, for instance in
                    // another case; that does no harm, as the comparison below is exact.
                    QSet<QString> given;
                    while (names.next())
                        given.insert(names.value(0).toString());
                    names.finish();
                    // Takes the lowest free counter: with numbered(0) and numbered(2) given, the
                    // result is numbered(1), so numbers given back are used again. The rule must
                    // yield a different name for each counter, starting with its prefix, or the
                    // loop could not end or would miss names already given.
                    for (int counter = 0;; ++counter) {
                        name = rule.numbered(counter);
                        if (!given.contains(name))
                            break;
                    }
                    newlyBound = true;
                } else if (heldName != name) {
                    // The box itself doesn't hold this name, as heldName differs, so any row found
                    // here belongs to another box.
                    QSqlQuery &other = statement(QStringLiteral("SELECT serial FROM boxes WHERE name = ?"));
                    other.addBindValue(name);
                    if (!exec(other, error))
                        return false;
                    if (other.next()) {
                        taken.cause = OutcomeCause::Kind::NameTaken;
                        taken.error = FailureSentence::translated(FailureSentence::kNameTaken);
                        // Returning true commits a transaction without changes. The refusal
                        // travels in taken.cause, not as a failure of the record.
                        return true; // nothing changed
                    }
                    newlyBound = true;
                }
                if (newlyBound && !run(QStringLiteral("UPDATE boxes SET name = ? WHERE serial = ?"), {name, serial}, error))
                    return false;
            }
            // Also runs when the box kept an earlier name; name_taken is then 0, so a later
            // giveNameBack() leaves that name in place.
            if (!run(QStringLiteral("UPDATE attempts SET name = ?, name_taken = ? WHERE id = ?"),
                     {text(name), newlyBound ? 1 : 0, attempt}, error))
                return false;
            taken.name = name;
            return true;
        },
        &error);
    if (!written) {
        // The body may have filled in the name before the commit failed; a name that was not
        // stored must not reach a box.
        taken.name.clear();
        taken.cause = OutcomeCause::Kind::None;
        taken.error = error;
    }
    return taken;
}

// Frees the number of a box that ended before its settings were written. Nothing to give back
// counts as success.
bool ProvisionRecord::giveNameBack(qint64 attempt, QString *error)
{
    return write(
        [&](QString *error) {
            QSqlQuery *row = attemptInHand(attempt, QLatin1String("serial, name, name_taken, steps"), error);
            if (!row)
                return false;
            const QString serial = row->value(0).toString();
            const QString name = row->value(1).toString();
            const bool taken = row->value(2).toInt() != 0;
            const QStringList steps = row->value(3).toString().split(QLatin1Char(';'));
            row->finish();
            // With steps "read;backup;messages" a name this attempt took is freed; with
            // "read;backup;messages;settings" it stays, because the box itself now carries it.
            if (!taken || name.isEmpty() || steps.contains(kSettingsStep))
                return true; // the box keeps its name
            // The name in the WHERE clause keeps a binding that has changed since from being
            // cleared. NULL, unlike an empty text, can stand in the UNIQUE column for many boxes
            // at once.
            return run(QStringLiteral("UPDATE boxes SET name = NULL WHERE serial = ? AND name = ?"), {serial, name}, error)
                   && run(QStringLiteral("UPDATE attempts SET name = ?, name_taken = 0 WHERE id = ?"), {text(QString()), attempt},
                          error);
        },
        error);
}

bool ProvisionRecord::finishAttempt(qint64 attempt, const AttemptEnd &end, QString *error)
{
    return write(
        [&](QString *error) {
            const qint64 time = now();
            // Matches only an attempt in progress, so an attempt ends once: a second call, or one
            // after another station settled it, finds no row and fails.
            if (!changeAttempt(attempt,
                               QStringLiteral("UPDATE attempts SET result = ?, cause = ?, seconds = ?, software_after = ?,"
                                              " ended = ?, ended_offset = ? WHERE id = ? AND result = ?"),
                               {end.result, QString(OutcomeCause::name(end.cause)), end.seconds, text(end.softwareAfter), time,
                                offsetNow(), attempt, QString(kInProgress)},
                               error))
                return false;
            QSqlQuery &box = statement(QStringLiteral("UPDATE boxes SET last_seen = ? WHERE serial = (SELECT serial FROM attempts WHERE id = ?)"));
            box.addBindValue(time);
            box.addBindValue(attempt);
            return exec(box, error);
        },
        error);
}

bool ProvisionRecord::addBackup(qint64 attempt, const QString &file, const QByteArray &settings, QString *error)
{
    return write(
        [&](QString *error) {
            // The id and serial are copied from the attempt's own row, so the backup can't end up
            // under another box. Null settings are stored as empty bytes because the column is NOT
            // NULL.
            return changeAttempt(attempt,
                                 QStringLiteral("INSERT INTO backups (attempt, serial, taken, taken_offset, file, settings)"
                                                " SELECT id, serial, ?, ?, ?, ? FROM attempts WHERE id = ?"),
                                 {now(), offsetNow(), text(file), settings.isNull() ? QByteArray("") : settings, attempt},
                                 error);
        },
        error);
}

// An unknown serial and a box without a name both give an empty name and true; false means that
// the query itself failed.
bool ProvisionRecord::boundName(const QString &serial, QString *name, QString *error)
{
    QSqlQuery &query = statement(QStringLiteral("SELECT name FROM boxes WHERE serial = ?"));
    query.addBindValue(serial);
    if (!exec(query, error))
        return false;
    *name = query.next() ? query.value(0).toString() : QString();
    query.finish();
    return true;
}

// The UNIQUE constraint on names allows one row at most. An empty serial with true means that
// nobody holds the name.
bool ProvisionRecord::nameHolder(const QString &name, QString *serial, QString *error)
{
    QSqlQuery &query = statement(QStringLiteral("SELECT serial FROM boxes WHERE name = ?"));
    query.addBindValue(name);
    if (!exec(query, error))
        return false;
    *serial = query.next() ? query.value(0).toString() : QString();
    query.finish();
    return true;
}

// --- what the record tells ---------------------------------------------------

int ProvisionRecord::settleLost(QString *error)
{
    // Looks for other stations that still have attempts in progress. Imported attempts have no
    // station, so the inner join leaves them out, and this station's own boxes in hand are
    // excluded by id.
    QSqlQuery &query = statement(QStringLiteral("SELECT DISTINCT s.id, s.host, s.process, s.program, s.ended FROM attempts a"
                                 " JOIN stations s ON s.id = a.station WHERE a.result = ? AND s.id <> ?"));
    query.addBindValue(QString(kInProgress));
    query.addBindValue(m_station);
    if (!exec(query, error))
        return -1;
    QList<qint64> gone;
    while (query.next()) {
        const qint64 station = query.value(0).toLongLong();
        bool isGone = !query.value(4).isNull(); // stopped with boxes in hand
        // Asked only for a station without an end time. False means it could not be found out, and
        // then nothing is settled: a living station's boxes must not be cancelled on a guess.
        if (!isGone && !stationGone(station, query.value(1).toString(), query.value(2).toLongLong(),
                                    query.value(3).toString(), &isGone, error))
            return -1;
        if (isGone)
            gone.append(station);
    }
    query.finish();
    // The readers below call this each time, so the usual case of nothing lost ends without
    // opening a write transaction.
    if (gone.isEmpty())
        return 0;
    int settled = 0;
    const bool written = write(
        [&](QString *error) {
            for (const qint64 station : qAsConst(gone)) {
                // The result is checked again here, since an attempt may have ended between the
                // query above and this write. The end time stays NULL because nobody knows it, so
                // these attempts are later dated by their start.
                QSqlQuery &lost = statement(QStringLiteral("UPDATE attempts SET result = ?, cause = ? WHERE station = ? AND result = ?"));
                lost.addBindValue(QString(kCancelled));
                lost.addBindValue(QString(OutcomeCause::name(OutcomeCause::Kind::StationLost)));
                lost.addBindValue(station);
                lost.addBindValue(QString(kInProgress));
                if (!exec(lost, error))
                    return false;
                // numRowsAffected() is -1 when the driver can't tell, which must not lower the
                // sum.
                settled += qMax(0, lost.numRowsAffected());
            }
            return true;
        },
        error);
    return written ? settled : -1;
}

namespace {
// readAttempts() reads these by position, so a column added or moved here must be changed there
// too. The LEFT JOIN keeps imported attempts, which have no station.
const QLatin1String kAttemptColumns(
    "SELECT a.id, a.started, a.started_offset, a.ended, a.ended_offset, a.serial, s.host, s.process, a.lane,"
    " a.position, a.result, a.cause, a.steps, a.seconds, a.software_before, a.software_after, a.name"
    " FROM attempts a LEFT JOIN stations s ON s.id = a.station");
} // namespace

bool ProvisionRecord::readAttempts(QSqlQuery &query, QList<Attempt> *attempts, QString *error)
{
    if (!exec(query, error))
        return false;
    while (query.next()) {
        Attempt a;
        a.id = query.value(0).toLongLong();
        a.started = timeOf(query.value(1), query.value(2));
        // An attempt without an end, in progress or lost, is dated by its start.
        a.time = query.value(3).isNull() ? a.started : timeOf(query.value(3), query.value(4));
        a.serial = query.value(5).toString();
        if (!query.value(6).isNull())
            a.station = stationLabel(query.value(6).toString(), query.value(7).toLongLong());
        a.lane = query.value(8).toInt();
        a.position = query.value(9).toString();
        a.result = query.value(10).toString();
        a.cause = OutcomeCause::fromName(query.value(11).toString());
        const QString steps = query.value(12).toString();
        // Splitting an empty text would give a list with one empty step, not an empty list.
        a.steps = steps.isEmpty() ? QStringList() : steps.split(QLatin1Char(';'));
        a.seconds = query.value(13).toDouble();
        a.softwareBefore = query.value(14).toString();
        a.softwareAfter = query.value(15).toString();
        a.name = query.value(16).toString();
        attempts->append(a);
    }
    return true;
}

bool ProvisionRecord::history(const QString &serial, History *history, QString *error)
{
    // Done first, so that boxes of a station that died are told as cancelled and not as still in
    // progress.
    if (settleLost(error) < 0)
        return false;
    *history = History();
    history->serial = serial;
    QSqlQuery &box = statement(QStringLiteral("SELECT name, first_seen, last_seen FROM boxes WHERE serial = ?"));
    box.addBindValue(serial);
    if (!exec(box, error))
        return false;
    // A serial the record has never seen is not an error: the history comes back with the serial
    // and empty lists.
    if (box.next()) {
        history->name = box.value(0).toString();
        history->firstSeen = QDateTime::fromMSecsSinceEpoch(box.value(1).toLongLong());
        history->lastSeen = QDateTime::fromMSecsSinceEpoch(box.value(2).toLongLong());
    }
    // Newest first by id, which doesn't depend on the clocks of the stations that wrote the rows.
    QSqlQuery &attempts = statement(kAttemptColumns + QLatin1String(" WHERE a.serial = ? ORDER BY a.id DESC"));
    attempts.addBindValue(serial);
    if (!readAttempts(attempts, &history->attempts, error))
        return false;
    QSqlQuery &backups = statement(QStringLiteral("SELECT taken, taken_offset, file, settings FROM backups WHERE serial = ? ORDER BY id DESC"));
    backups.addBindValue(serial);
    if (!exec(backups, error))
        return false;
    while (backups.next())
        history->backups.append({timeOf(backups.value(0), backups.value(1)), backups.value(2).toString(),
                                 backups.value(3).toByteArray()});
    return true;
}

bool ProvisionRecord::exportCsv(const QDateTime &since, QByteArray *csv, QString *error)
{
    if (settleLost(error) < 0)
        return false;
    QSqlQuery &query = statement(kAttemptColumns + QLatin1String(" WHERE COALESCE(a.ended, a.started) >= ? ORDER BY a.id"));
    // An invalid date means no limit: the smallest number lets through every attempt. An attempt
    // without an end is compared by its start.
    query.addBindValue(since.isValid() ? since.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min());
    QList<Attempt> attempts;
    if (!readAttempts(query, &attempts, error))
        return false;
    QString out = kExportHeader + QLatin1String("\r\n");
    for (const Attempt &a : qAsConst(attempts)) {
        ProvisionReport::Line line;
        line.time = a.time;
        line.serial = a.serial;
        // The version after the attempt where one was noted, otherwise the one the box came with.
        line.software = a.softwareAfter.isEmpty() ? a.softwareBefore : a.softwareAfter;
        line.name = a.name;
        line.cause = OutcomeCause::name(a.cause);
        line.seconds = a.seconds;
        line.steps = a.steps;
        line.lane = a.lane;
        QStringList fields = ProvisionReport::fields(line);
        // The line was given no result of its own, so the column gets the record's, which can also
        // be in-progress.
        fields[4] = a.result;
        fields.append(a.station);
        out += Csv::line(fields) + QLatin1String("\r\n");
    }
    *csv = out.toUtf8();
    return true;
}

bool ProvisionRecord::counts(const QDateTime &since, Counts *counts, QString *error)
{
    // Lost boxes move from in progress to cancelled before they are counted.
    if (settleLost(error) < 0)
        return false;
    *counts = Counts();
    QSqlQuery &query = statement(QStringLiteral("SELECT result, COUNT(*) FROM attempts WHERE COALESCE(ended, started) >= ? GROUP BY result"));
    query.addBindValue(since.isValid() ? since.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min());
    if (!exec(query, error))
        return false;
    // Results other than ok, failed and cancelled add to inProgress, so the four numbers together
    // cover all attempts in the period.
    while (query.next()) {
        const QString result = query.value(0).toString();
        const int n = query.value(1).toInt();
        if (result == QLatin1String("ok"))
            counts->ok += n;
        else if (result == QLatin1String("failed"))
            counts->failed += n;
        else if (result == kCancelled)
            counts->cancelled += n;
        else
            counts->inProgress += n;
    }
    return true;
}

// Takes the lines of a CSV report into a record that has no attempts yet, once. A report that
// doesn't exist is a success with 0 imported and leaves no mark, so one that appears later can
// still be taken in.
bool ProvisionRecord::importReport(const QString &reportPath, int *imported, QString *error)
{
    *imported = 0;
    if (!QFileInfo::exists(reportPath))
        return true;
    QFile file(reportPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = reportPath + QLatin1String(": ") + file.errorString();
        return false;
    }
    const Csv::Result csv = Csv::read(QString::fromUtf8(file.readAll()));
    return write(
        [&](QString *error) {
            // Adds the mark (0 or 1) to the number of attempts: the sum is 0 only in a record that
            // has neither, so an import can't mix old lines into or double what is there.
            QSqlQuery &done = statement(QStringLiteral("SELECT (SELECT COUNT(*) FROM record_info WHERE key = ?) + (SELECT COUNT(*) FROM attempts)"));
            done.addBindValue(QString(kReportImportedKey));
            if (!exec(done, error))
                return false;
            if (!done.next()) {
                *error = failed(done.lastError().text());
                return false;
            }
            if (done.value(0).toInt() != 0)
                return true; // taken before, or the record has lines of its own
            done.finish();
            for (const Csv::Record &record : csv.records) {
                const QStringList &f = record.fields;
                if (f.size() < 8 || (record.line == 1 && f.at(0) == QLatin1String("time")))
                    continue;
                const QDateTime time = QDateTime::fromString(f.at(0), Qt::ISODate);
                if (!time.isValid())
                    continue;
                const qint64 ms = time.toMSecsSinceEpoch();
                if (!touchBox(f.at(1), ms, error))
                    return false;
                // A name counts as the box's only where the line's result and steps show that its
                // settings were written, the same rule giveNameBack() keeps for live attempts.
                const bool bound = ProvisionReport::settingsWritten(f.at(4), f.at(7)) && !f.at(3).isEmpty();
                if (bound) {
                    // The first box a name was given to keeps it.
                    QSqlQuery &bind = statement(QStringLiteral("UPDATE boxes SET name = ? WHERE serial = ? AND name IS NULL"
                                                " AND NOT EXISTS (SELECT 1 FROM boxes b WHERE b.name = ?)"));
                    // Changing no row is fine here: the box has a name already or another box
                    // holds this one. The line is still imported with the name it was written
                    // with.
                    bind.addBindValue(text(f.at(3)));
                    bind.addBindValue(text(f.at(1)));
                    bind.addBindValue(text(f.at(3)));
                    if (!exec(bind, error))
                        return false;
                }
                // Run and station are left out and so are NULL: the report doesn't tell them.
                QSqlQuery &line = statement(QStringLiteral(
                    "INSERT INTO attempts (serial, lane, position, started, started_offset, ended, ended_offset, steps,"
                    " result, cause, seconds, software_before, software_after, name, name_taken)"
                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"));
                line.addBindValue(text(f.at(1)));
                line.addBindValue(f.size() > 8 ? f.at(8).toInt() : 0);
                line.addBindValue(text(QString()));
                // A report line has one time, which serves as start and end alike.
                line.addBindValue(ms);
                line.addBindValue(time.offsetFromUtc());
                line.addBindValue(ms);
                line.addBindValue(time.offsetFromUtc());
                line.addBindValue(text(f.at(7)));
                line.addBindValue(text(f.at(4)));
                line.addBindValue(text(f.at(5)));
                line.addBindValue(f.at(6).toDouble());
                // The report has one software column; it goes in as the version before, and with
                // the one after left empty exportCsv() gives the same value back.
                line.addBindValue(text(f.at(2)));
                line.addBindValue(text(QString()));
                line.addBindValue(text(f.at(3)));
                if (!exec(line, error))
                    return false;
                ++*imported;
            }
            // Written in the same transaction as the lines, so either both are there or neither.
            // It is set even when no line could be used, and the report is then not read in again.
            QSqlQuery &mark = statement(QStringLiteral("INSERT INTO record_info (key, value) VALUES (?, ?)"));
            mark.addBindValue(QString(kReportImportedKey));
            mark.addBindValue(reportPath);
            return exec(mark, error);
        },
        error);
}
