/*
 * Gives the provisioning record two back ends, a SQLite file and a PostgreSQL server, as overrides
 * of the same base class. Each opens and sets up its connection, begins write transactions,
 * supplies the column types that differ between the two, and tells whether another station still
 * runs. SQLite relies on its own write lock and on asking the system about a process; PostgreSQL
 * relies on advisory locks, some ending with the transaction and some with the session. A
 * PostgreSQL address is taken apart on construction, but a problem in it is reported only by
 * connect.
 */
#include "engine/recordbackends.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QVariant>

#include <algorithm>

namespace {
QString driverMissing(const QString &address, const char *driver, const char *package)
{
    return ProvisionRecord::tr("The record %1 needs Qt's %2 database driver: install the package %3.")
        .arg(address, QLatin1String(driver), QLatin1String(package));
}

#if QT_VERSION_MAJOR >= 6
// A driver plugin must match the Qt major version the program is built with, so the package to
// install differs.
const char *const kSqlitePackage = "libqt6sql6-sqlite";
const char *const kPostgresPackage = "libqt6sql6-psql";
#else
const char *const kSqlitePackage = "libqt5sql5-sqlite";
const char *const kPostgresPackage = "libqt5sql5-psql";
#endif
} // namespace

// --- SQLite ------------------------------------------------------------------

SqliteRecord::SqliteRecord(const QString &path, Seams seams) : ProvisionRecord(path, std::move(seams)) {}

// Once the base class's destructor runs, virtual calls no longer reach the overrides here, so the
// station is stopped in this one. The error text is dropped.
SqliteRecord::~SqliteRecord()
{
    QString error;
    stopStation(&error); // while the back end is still there
}

// Names are matched whole, ignoring case: "NFS4" is found, but a FUSE type only if listed with its
// prefix. An unknown or empty type counts as local.
bool SqliteRecord::isNetworkFileSystem(const QByteArray &type)
{
    const QByteArray t = type.toLower();
    static const char *const kNetworked[] = {
        "nfs", "nfs4", "cifs", "smb", "smbfs", "smb2", "smb3", "9p", "afs", "ncpfs", "ncp", "coda", "ceph",
        "glusterfs", "lustre", "gpfs", "gfs2", "ocfs2", "davfs", "sshfs", "fuse.sshfs", "fuse.smbnetfs",
        "fuse.davfs2", "fuse.gvfsd-fuse", "fuse.rclone", "fuse.glusterfs", "fuse.cephfs", "afpfs", "webdav"};
    for (const char *name : kNetworked) {
        if (t == name)
            return true;
    }
    return false;
}

bool SqliteRecord::connect(QString *error)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        *error = driverMissing(m_address, "QSQLITE", kSqlitePackage);
        return false;
    }
    // The file as the system finds it, through any symbolic link: every
    // station on it shares its write-ahead log and its locks, and a link
    // onto a share is a share.
    const QFileInfo file(m_address);
    // canonicalFilePath gives an empty string for a folder that does not exist; the plain absolute
    // path then serves for the checks and the message.
    QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        folder = file.absolutePath();
    // A file yet to be made has no canonical path, so its name is put onto the resolved folder.
    const QString path = file.exists() ? file.canonicalFilePath() : QDir(folder).filePath(file.fileName());
    const QByteArray type = m_seams.fileSystemType(folder);
    const bool shared = folder.startsWith(QLatin1String("//")) || folder.startsWith(QLatin1String("\\\\"));
    if (shared || isNetworkFileSystem(type)) {
        *error = tr("The record %1 is on a network share (%2), where a record file is not safe. Keep it on this PC's "
                    "own disk; to share a record between PCs, give the address of a PostgreSQL server "
                    "(postgresql://user@server/database).")
                     .arg(QDir::toNativeSeparators(m_address), shared ? QStringLiteral("UNC") : QString::fromLatin1(type));
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    // The driver reads its options while opening, so they have to be set before open().
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open()) {
        *error = failed(db.lastError().text());
        return false;
    }
    // A file made by two stations at once: the one that does not turn it
    // to WAL is refused at once, whatever the busy timeout, and tries again.
    QSqlQuery wal(db);
    const QDeadlineTimer deadline(kBusyTimeoutMs);
    while (!wal.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) {
        // SQLite keeps the primary code in the low byte of an extended one: 517 is 0x205, and
        // masking leaves 5.
        const bool busy = (wal.lastError().nativeErrorCode().toInt() & 0xff) == 5; // SQLITE_BUSY, and its kinds
        if (!busy || deadline.hasExpired()) {
            *error = failed(wal.lastError().text());
            return false;
        }
        QThread::msleep(10);
    }
    if (!wal.next() || wal.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        *error = failed(tr("the file system does not take a write-ahead log"));
        return false;
    }
    wal.finish();
    // Both settings belong to the connection, not to the file, and so are made again on each
    // connect.
    return execText(QStringLiteral("PRAGMA synchronous=FULL"), error)
           && execText(QStringLiteral("PRAGMA foreign_keys=ON"), error);
}

// A plain BEGIN would take the write lock only at the first write, and a transaction that had read
// before could then be refused halfway. Taken at the start, the wait falls where nothing has been
// done yet.
bool SqliteRecord::beginWrite(QString *error)
{
    return execText(QStringLiteral("BEGIN IMMEDIATE"), error);
}

bool SqliteRecord::lock(Lock, QString *)
{
    return true; // BEGIN IMMEDIATE holds the whole record for the transaction
}

// This exact wording makes the column SQLite's row id, filled in when an insert leaves it out;
// "INT PRIMARY KEY" would not.
QString SqliteRecord::idColumn() const
{
    return QStringLiteral("INTEGER PRIMARY KEY");
}

QString SqliteRecord::blobColumn() const
{
    return QStringLiteral("BLOB");
}

bool SqliteRecord::holdStation(qint64, QString *)
{
    return true; // the process itself tells that the station runs
}

void SqliteRecord::releaseStation(qint64) {}

// The process is asked after only when the host is this one, since a process number means nothing
// on another PC.
bool SqliteRecord::stationGone(qint64, const QString &host, qint64 process, const QString &program, bool *gone,
                               QString *)
{
    // A station of another host can't be asked after; it stays in hand.
    *gone = host == m_seams.host && !m_seams.processRuns(process, program);
    return true;
}

// --- PostgreSQL --------------------------------------------------------------

namespace {
// The classes of the record's advisory locks: a station's, and the
// transactions' (the schema, the name space).
constexpr int kStationLockClass = 0x52520001;
// An advisory key is the pair of class and number. Separate classes keep station 1 from blocking
// on a transaction lock numbered 1.
constexpr int kTransactionLockClass = 0x52520002;

// Used on pieces already cut apart, so an encoded separator does not split: the user "a%40b"
// becomes "a@b".
QString decoded(const QString &text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString passwordRefused()
{
    return ProvisionRecord::tr("The record's address holds a password. Leave it out: the password goes in ~/.pgpass, "
                               "PGPASSFILE, PGPASSWORD or a service file.");
}
} // namespace

PostgresAddress PostgresAddress::parse(const QString &uri)
{
    PostgresAddress address;
    QString rest = uri;
    for (const QLatin1String scheme : {QLatin1String("postgresql://"), QLatin1String("postgres://")}) {
        if (rest.startsWith(scheme)) {
            rest = rest.mid(scheme.size());
            break;
        }
    }
    QString query;
    // The query goes first, so that a "/" or "@" in a value, as in "?host=/tmp", is not taken for
    // the path or the user.
    const int mark = rest.indexOf(QLatin1Char('?'));
    if (mark >= 0) {
        query = rest.mid(mark + 1);
        rest.truncate(mark);
    }
    QString path;
    const int slash = rest.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        path = rest.mid(slash + 1);
        rest.truncate(slash);
    }
    QString hosts = rest;
    const int at = rest.lastIndexOf(QLatin1Char('@'));
    QString user;
    if (at >= 0) {
        const QString userInfo = rest.left(at);
        hosts = rest.mid(at + 1);
        if (userInfo.contains(QLatin1Char(':'))) {
            address.problem = passwordRefused();
            return address;
        }
        user = decoded(userInfo);
    }
    // host[:port] for each host, separated by commas; [v6 address]:port.
    QStringList hostList, portList;
    bool anyPort = false;
    for (const QString &hostPort : hosts.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString host = hostPort, port;
        if (host.startsWith(QLatin1Char('['))) {
            const int end = host.indexOf(QLatin1Char(']'));
            // For "[::1]:5433" the bracket ends at index 4: the port is the text from index 6,
            // "5433", and the host the three characters between the brackets.
            port = end >= 0 && host.mid(end + 1).startsWith(QLatin1Char(':')) ? host.mid(end + 2) : QString();
            host = host.mid(1, end - 1);
        } else if (host.contains(QLatin1Char(':'))) {
            port = host.section(QLatin1Char(':'), 1);
            host = host.section(QLatin1Char(':'), 0, 0);
        }
        // Ports stay in step with their hosts, with empty entries for hosts that name none. When
        // no host names one, two hosts would still join to ",", so the option is left out.
        anyPort = anyPort || !port.isEmpty();
        hostList.append(decoded(host));
        portList.append(port);
    }
    // An empty part is not stored, which leaves libpq to its environment variables and defaults.
    auto add = [&address](const QString &key, const QString &value) {
        if (!value.isEmpty())
            address.options.append({key, value});
    };
    add(QStringLiteral("host"), hostList.join(QLatin1Char(',')));
    if (anyPort)
        add(QStringLiteral("port"), portList.join(QLatin1Char(',')));
    add(QStringLiteral("dbname"), decoded(path));
    add(QStringLiteral("user"), user);
    for (const QString &pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const QString key = decoded(pair.section(QLatin1Char('='), 0, 0));
        // Takes everything after the first "=", so "options=-cgeqo=off" keeps "-cgeqo=off" as its
        // value.
        const QString value = decoded(pair.section(QLatin1Char('='), 1));
        if (key == QLatin1String("password")) {
            address.problem = passwordRefused();
            return address;
        }
        // libpq's keywords are lower-case words; anything else would end up
        // as text of the connection string.
        const bool keyword = !key.isEmpty() && std::all_of(key.cbegin(), key.cend(), [](QChar c) {
            return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('_');
        });
        if (!keyword) {
            address.problem = ProvisionRecord::tr("The record's address: \"%1\" is no connection keyword").arg(key);
            return address;
        }
        // A key the URI gives again in its query wins, as with libpq.
        for (int i = address.options.size() - 1; i >= 0; --i) {
            if (address.options.at(i).first == key)
                address.options.removeAt(i);
        }
        add(key, value);
    }
    // Looks at the decoded values of the whole address at once, so "%3B" is refused as well.
    for (const auto &option : qAsConst(address.options)) {
        // The driver reads ";" as the end of an option.
        if (option.second.contains(QLatin1Char(';'))) {
            address.problem = ProvisionRecord::tr("The record's address: the value of %1 may not hold a \";\"").arg(option.first);
            return address;
        }
    }
    if (address.value(QStringLiteral("connect_timeout")).isEmpty())
        address.options.append({QStringLiteral("connect_timeout"), QString::number(PostgresRecord::kConnectTimeoutSeconds)});
    address.shown = uri;
    return address;
}

// An empty result means the option is absent, since parse stores no empty value.
QString PostgresAddress::value(const QString &key) const
{
    for (const auto &option : options) {
        if (option.first == key)
            return option.second;
    }
    return QString();
}

QString PostgresAddress::connectOptions() const
{
    QStringList parts;
    for (const auto &option : options) {
        QString value = option.second;
        // Backslashes are doubled before quotes are escaped: o'k becomes o\'k. The other way
        // round, the backslash added for the quote would itself be doubled and the quote would end
        // the value.
        value.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
        parts.append(option.first + QLatin1String("='") + value + QLatin1Char('\''));
    }
    return parts.join(QLatin1Char(';'));
}

// Any problem, not just a password, cuts the address down to the bare scheme, and that is what
// messages then show.
PostgresRecord::PostgresRecord(const QString &uri, Seams seams)
    : ProvisionRecord(uri, std::move(seams)), m_parts(PostgresAddress::parse(uri))
{
    // An address with a password is refused, and never shown.
    if (!m_parts.problem.isEmpty())
        m_address = QStringLiteral("postgresql://");
}

PostgresRecord::~PostgresRecord()
{
    QString error;
    stopStation(&error); // while the back end is still there
}

// Each part comes from the address, else from libpq's environment variable, else from a wording
// for the default. With no host anywhere and PGPORT at 5433, the server reads "this PC's
// socket:5433".
QString PostgresRecord::failed(const QString &what) const
{
    QString server = m_parts.value(QStringLiteral("host"));
    if (server.isEmpty())
        server = qEnvironmentVariable("PGHOST");
    if (server.isEmpty())
        server = tr("this PC's socket");
    QString port = m_parts.value(QStringLiteral("port"));
    if (port.isEmpty())
        port = qEnvironmentVariable("PGPORT");
    if (!port.isEmpty())
        server += QLatin1Char(':') + port;
    QString user = m_parts.value(QStringLiteral("user"));
    if (user.isEmpty())
        user = qEnvironmentVariable("PGUSER");
    if (user.isEmpty())
        user = tr("the login name");
    return tr("The record %1 (server %2, user %3): %4").arg(m_address, server, user, what);
}

// A refused address ends here before any connection is tried. The limits set at the end belong to
// the session, so each new connection needs them again. The lock limit of 30 s lies below the
// statement limit of 60 s, so a wait for a lock ends with its own error.
bool PostgresRecord::connect(QString *error)
{
    if (!m_parts.problem.isEmpty()) {
        *error = m_parts.problem;
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        *error = driverMissing(m_address, "QPSQL", kPostgresPackage);
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
    // The name is kept in m_parts, so a second connect finds it and does not add it twice.
    if (m_parts.value(QStringLiteral("application_name")).isEmpty())
        m_parts.options.append({QStringLiteral("application_name"), QStringLiteral("vr520x station")});
    db.setConnectOptions(m_parts.connectOptions());
    if (!db.open()) {
        *error = failed(db.lastError().text());
        return false;
    }
    // No wait without an end: a lock held by a station that hangs, or a
    // server that stops answering, ends the statement.
    return execText(QStringLiteral("SET lock_timeout = '30s'"), error)
           && execText(QStringLiteral("SET statement_timeout = '60s'"), error)
           && execText(QStringLiteral("SET client_min_messages = 'warning'"), error);
}

// Unlike SQLite's BEGIN IMMEDIATE this takes no lock on the record; writers run side by side until
// they call lock().
bool PostgresRecord::beginWrite(QString *error)
{
    return execText(QStringLiteral("BEGIN"), error);
}

// Waits for its turn, and the server frees the lock at commit or rollback, so there is no unlock.
// It has to follow beginWrite: outside a transaction the lock would be gone as soon as the
// statement ended. The casts select the function's form with two integers.
bool PostgresRecord::lock(Lock which, QString *error)
{
    QSqlQuery &query = statement(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS INTEGER), CAST(? AS INTEGER))"));
    query.addBindValue(kTransactionLockClass);
    query.addBindValue(int(which));
    return exec(query, error);
}

// BY DEFAULT still lets an insert bring its own id; ALWAYS would refuse one unless overridden.
QString PostgresRecord::idColumn() const
{
    return QStringLiteral("BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
}

QString PostgresRecord::blobColumn() const
{
    return QStringLiteral("BYTEA");
}

// Does not wait. The return value tells whether the question could be asked, *taken whether the
// lock was free and is now held by this session.
bool PostgresRecord::tryStationLock(qint64 station, bool *taken, QString *error)
{
    QSqlQuery &query = statement(QStringLiteral("SELECT pg_try_advisory_lock(CAST(? AS INTEGER), CAST(? AS INTEGER))"));
    query.addBindValue(kStationLockClass);
    query.addBindValue(int(station));
    if (!exec(query, error))
        return false;
    *taken = query.next() && query.value(0).toBool();
    return true;
}

// The lock outlasts transactions and ends with the session, so a station that crashes or loses its
// connection frees it without any cleaning up.
bool PostgresRecord::holdStation(qint64 station, QString *error)
{
    bool taken = false;
    if (!tryStationLock(station, &taken, error))
        return false;
    if (!taken) {
        *error = failed(tr("the lock of station %1 is held by another session").arg(station));
        return false;
    }
    return true;
}

// The outcome is not looked at: if the connection is already lost, the server frees the lock with
// the session.
void PostgresRecord::releaseStation(qint64 station)
{
    QSqlQuery &query = statement(QStringLiteral("SELECT pg_advisory_unlock(CAST(? AS INTEGER), CAST(? AS INTEGER))"));
    query.addBindValue(kStationLockClass);
    query.addBindValue(int(station));
    query.exec();
}

// Host and process are not used, so this works across PCs. PostgreSQL grants a session a lock it
// already holds, so the answer means something only for a station of another session.
bool PostgresRecord::stationGone(qint64 station, const QString &, qint64, const QString &, bool *gone, QString *error)
{
    // A station that runs holds its lock; taking it shows that none does.
    if (!tryStationLock(station, gone, error))
        return false;
    // Given back at once; otherwise this session would hold the lock, and the station that is gone
    // would look alive to others.
    if (*gone)
        releaseStation(station);
    return true;
}
