#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A PostgreSQL server of its own for a test: a cluster made by initdb in a
// temporary folder, reached only through a Unix socket inside it, run as an
// unprivileged user when the test runs as root, stopped when it goes. The
// user "station" signs in with a password that only the password file given
// to libpq (PGPASSFILE) holds.
class PgServer
{
public:
    static const QLatin1String kUser;
    static const QLatin1String kPassword;

    PgServer() = default;
    ~PgServer();
    PgServer(const PgServer &) = delete;
    PgServer &operator=(const PgServer &) = delete;

    // Makes the cluster and starts the server; the problem, or empty.
    QString start();
    QString stop();
    QString restart();
    // Makes a database of its own for one case.
    QString createDatabase(const QString &name);

    // The record's address of a database.
    QString uri(const QString &database) const;
    // libpq's connection keywords for a database, for a connection of the test's own.
    QString connectOptions(const QString &database) const;
    QString socketFolder() const { return m_folder.path(); }
    QString passwordFile() const { return m_folder.filePath(QStringLiteral("pgpass")); }

private:
    // Runs one of the server's programs, as the server's user or (a client) as this one.
    QString run(const QString &program, const QStringList &arguments, bool asServer = true, int timeoutMs = 60000);

    QTemporaryDir m_folder;
    QString m_bin;
    bool m_running = false;
    bool m_asNobody = false;
};
