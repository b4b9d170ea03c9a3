/*
 * Builds a throwaway PostgreSQL cluster in a temporary folder and drives it through PostgreSQL's
 * own command-line programs. Methods that run one pass through run(), which returns an empty
 * string on success or a message holding the program's output. start() has to succeed first: it
 * finds the programs, writes both password files, makes the cluster and fills the members the
 * others rely on. createDatabase() then adds databases, and uri() and connectOptions() only format
 * addresses for them.
 */
#include "pgserver.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <unistd.h>

const QLatin1String PgServer::kUser("station");
const QLatin1String PgServer::kPassword("s3cret-Floor-42");

namespace {
// With TCP off, the port only forms the socket's file name in the folder, so servers in different
// folders can share it.
const int kPort = 5432;
} // namespace

PgServer::~PgServer()
{
    // The body runs before m_folder is destroyed, so the server is down before its data folder is
    // deleted.
    if (m_running)
        stop();
}

QString PgServer::run(const QString &program, const QStringList &arguments, bool asServer, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGPASSFILE"), passwordFile());
    // Keeps messages untranslated and gives the new cluster the C locale; initdb therefore gets
    // its encoding separately, through -E.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    // The server's user may not be able to enter the folder the test was started from.
    process.setWorkingDirectory(m_folder.path());
    const QString path = m_bin + QLatin1Char('/') + program;
    // Clients stay with the test's user even under root, because pgpass belongs to that user.
    if (m_asNobody && asServer)
        process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"), path} + arguments);
    else
        process.start(path, arguments);
    // Also false when the program could not be started, not just after the timeout.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("%1 did not end: %2").arg(program, QString::fromLocal8Bit(process.readAll()));
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(process.readAll()));
    return QString();
}

QString PgServer::start()
{
    if (!m_folder.isValid())
        return QStringLiteral("no temporary folder");
    const QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Goes backwards through the sorted names: with 14 and 16 installed, 16 is tried first. A
    // folder without initdb is passed over.
    for (auto it = versions.crbegin(); it != versions.crend() && m_bin.isEmpty(); ++it) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(*it);
        if (QFile::exists(bin + QLatin1String("/initdb")))
            m_bin = bin;
    }
    if (m_bin.isEmpty())
        return QStringLiteral("no PostgreSQL server under /usr/lib/postgresql: install the package postgresql");
    // The server refuses to run as root.
    m_asNobody = geteuid() == 0;
    QFile secret(m_folder.filePath(QStringLiteral("password")));
    if (!secret.open(QIODevice::WriteOnly) || secret.write(QByteArray(kPassword.data()) + '\n') < 0)
        return QStringLiteral("password file not written");
    secret.close();
    QFile pass(passwordFile());
    // The stars match any host, port and database, so one line serves every database made later.
    if (!pass.open(QIODevice::WriteOnly)
        || pass.write(QStringLiteral("*:*:*:%1:%2\n").arg(kUser, kPassword).toUtf8()) < 0)
        return QStringLiteral("pgpass not written");
    pass.close();
    // libpq reads a password file only its owner may read.
    pass.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (m_asNobody) {
        const QByteArray folder = QFile::encodeName(m_folder.path());
        const QByteArray secretPath = QFile::encodeName(secret.fileName());
        // initdb, run as nobody, must create data in the folder and read the password file.
        if (chown(folder.constData(), 65534, 65534) != 0 || chown(secretPath.constData(), 65534, 65534) != 0)
            return QStringLiteral("chown to nobody failed");
    }
    QString problem = run(QStringLiteral("initdb"),
                          {QStringLiteral("-D"), m_folder.filePath(QStringLiteral("data")), QStringLiteral("-U"), kUser,
                           QStringLiteral("--auth=scram-sha-256"), QStringLiteral("--pwfile=") + secret.fileName(),
                           QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--no-sync"),
                           QStringLiteral("--no-instructions")},
                          true, 120000);
    if (!problem.isEmpty())
        return problem;
    // Nothing but the socket in the folder.
    QFile config(m_folder.filePath(QStringLiteral("data/postgresql.conf")));
    // Appended because the last setting of a name wins over those initdb wrote.
    if (!config.open(QIODevice::Append))
        return QStringLiteral("postgresql.conf not opened");
    config.write(QStringLiteral("listen_addresses = ''\nunix_socket_directories = '%1'\nport = %2\nmax_connections = 60\n")
                     .arg(m_folder.path())
                     .arg(kPort)
                     .toUtf8());
    config.close();
    // -w returns only once the server accepts connections, so callers can connect straight away.
    problem = run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), m_folder.filePath(QStringLiteral("data")), QStringLiteral("-l"),
                                             m_folder.filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
                                             QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("start")});
    if (!problem.isEmpty())
        return problem + QString::fromLocal8Bit([this] {
                   QFile log(m_folder.filePath(QStringLiteral("server.log")));
                   return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
               }());
    m_running = true;
    return QString();
}

QString PgServer::stop()
{
    // Cleared before the attempt, so the destructor does not repeat a stop that failed.
    m_running = false;
    return run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), m_folder.filePath(QStringLiteral("data")), QStringLiteral("-w"),
                                          QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("-m"), QStringLiteral("fast"),
                                          QStringLiteral("stop")});
}

QString PgServer::restart()
{
    // Only starts, so stop() comes first; databases and settings persist in the data folder.
    const QString problem = run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), m_folder.filePath(QStringLiteral("data")),
                                                           QStringLiteral("-l"), m_folder.filePath(QStringLiteral("server.log")),
                                                           QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"),
                                                           QStringLiteral("start")});
    m_running = problem.isEmpty();
    return problem;
}

QString PgServer::createDatabase(const QString &name)
{
    return run(QStringLiteral("createdb"), {QStringLiteral("-h"), m_folder.path(), QStringLiteral("-p"), QString::number(kPort),
                                            QStringLiteral("-U"), kUser, name},
               false);
}

QString PgServer::uri(const QString &database) const
{
    // The host between @ and / is empty because the socket folder follows as a parameter.
    return QStringLiteral("postgresql://%1@/%2?host=%3&port=%4").arg(kUser, database, m_folder.path()).arg(kPort);
}

QString PgServer::connectOptions(const QString &database) const
{
    // Semicolons suit Qt's PostgreSQL driver; libpq itself expects spaces.
    return QStringLiteral("host='%1';port='%2';dbname='%3';user='%4'").arg(m_folder.path()).arg(kPort).arg(database, kUser);
}
