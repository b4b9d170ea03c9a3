#pragma once

#include "engine/provisionrecord.h"

#include <QList>
#include <QPair>
#include <QString>

// The record in a SQLite file on this PC's own disk. Station processes on
// the PC share it: every write transaction begins IMMEDIATE (one writer at a
// time, the others waiting up to the busy timeout), in WAL mode and with
// full synchronisation, so that a commit survives a power loss.
class SqliteRecord : public ProvisionRecord
{
public:
    static constexpr int kBusyTimeoutMs = 10000;

    SqliteRecord(const QString &path, Seams seams);
    ~SqliteRecord() override;

    // Whether a file system type (as QStorageInfo names it) is a network's.
    static bool isNetworkFileSystem(const QByteArray &type);

protected:
    bool connect(QString *error) override;
    bool beginWrite(QString *error) override;
    bool lock(Lock which, QString *error) override;
    QString idColumn() const override;
    QString blobColumn() const override;
    bool holdStation(qint64 station, QString *error) override;
    void releaseStation(qint64 station) override;
    bool stationGone(qint64 station, const QString &host, qint64 process, const QString &program, bool *gone,
                     QString *error) override;
};

// A libpq connection URI taken apart for Qt's PostgreSQL driver, which
// takes libpq's key=value options: postgresql://[user@][host][:port][/db][?key=value&...].
struct PostgresAddress {
    QList<QPair<QString, QString>> options; // libpq keywords and values, in order
    QString shown;                          // the address as it may be shown
    QString problem;                        // why it is refused; empty when fine

    static PostgresAddress parse(const QString &uri);
    QString value(const QString &key) const;
    // The options as the driver's connect options: key='value' separated by ";".
    QString connectOptions() const;
};

// The record in a PostgreSQL database that stations on several PCs share.
// Names are given under a transaction-level advisory lock; each station
// holds a session-level advisory lock while it runs, so that one whose lock
// is free is gone.
class PostgresRecord : public ProvisionRecord
{
public:
    static constexpr int kConnectTimeoutSeconds = 10;

    PostgresRecord(const QString &uri, Seams seams);
    ~PostgresRecord() override;

protected:
    bool connect(QString *error) override;
    bool beginWrite(QString *error) override;
    bool lock(Lock which, QString *error) override;
    QString idColumn() const override;
    QString blobColumn() const override;
    bool holdStation(qint64 station, QString *error) override;
    void releaseStation(qint64 station) override;
    bool stationGone(qint64 station, const QString &host, qint64 process, const QString &program, bool *gone,
                     QString *error) override;
    QString failed(const QString &what) const override;

private:
    bool tryStationLock(qint64 station, bool *taken, QString *error);

    PostgresAddress m_parts;
};
