#pragma once

#include "engine/outcomecause.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QSqlDatabase;
class QSqlQuery;

// The provisioning record: every station on a floor writes what it does to
// each call box into one database, before it does it. It holds the stations,
// their runs, the call boxes with the names bound to them, one attempt per
// box touched and the backups of the boxes' settings.
//
// The record is a SQLite file (one PC, several station processes) or a
// PostgreSQL database named by a libpq URI, postgresql://user@host/db
// (several PCs). A server's password is never part of the address: libpq
// finds it in ~/.pgpass, PGPASSFILE, PGPASSWORD or a service file.
//
// Every call that writes commits before it returns; a call that fails
// returns false with the database's own error in full, and the station
// stops before its next write to any box.
//
// One object is one connection, used from the thread that opened it.
// Destroying it stops its station: what that station left in progress is
// lost from then on.
class ProvisionRecord
{
    Q_DECLARE_TR_FUNCTIONS(ProvisionRecord)

public:
    static constexpr int kSchemaVersion = 1;
    // An attempt's result while its box is in hand.
    static const QLatin1String kInProgress;

    // What the record asks of the system, handed in so that tests can
    // stand in for it. Empty members take the system's own.
    struct Seams {
        // The type of the file system a folder is on, as QStorageInfo names it.
        std::function<QByteArray(const QString &folder)> fileSystemType;
        // Whether the process `process` of the program `program` runs on this host.
        std::function<bool(qint64 process, const QString &program)> processRuns;
        QString host;       // this host's name
        qint64 process = 0; // this process
        QString program;    // this process's executable, its file name
    };

    // Opens the record at `address` (a postgresql:// or postgres:// URI, else
    // a SQLite file's path), making it or bringing its schema up to date.
    // nullptr, with the reason in `error`, when it can't be opened.
    static std::unique_ptr<ProvisionRecord> open(const QString &address, QString *error, Seams seams);
    static std::unique_ptr<ProvisionRecord> open(const QString &address, QString *error);
    // Whether an address names a PostgreSQL server rather than a file.
    static bool isServerAddress(const QString &address);

    virtual ~ProvisionRecord();
    ProvisionRecord(const ProvisionRecord &) = delete;
    ProvisionRecord &operator=(const ProvisionRecord &) = delete;

    // The address as it may be shown.
    QString address() const { return m_address; }
    // Whether this open made the record.
    bool created() const { return m_created; }

    // --- the station -------------------------------------------------------
    // Registers this process as a station on the record, held until
    // stopStation() or the end of the process; the attempts that stations
    // now gone left in the middle are settled as lost.
    bool startStation(QString *error);
    bool stopStation(QString *error);
    qint64 station() const { return m_station; }
    // How a station is shown in an export and a history: "host/process".
    static QString stationLabel(const QString &host, qint64 process);

    // A run: one profile, from start to stop. -1 on failure.
    qint64 beginRun(const QString &profilePath, const QByteArray &profileDigest, QString *error);
    bool endRun(qint64 run, QString *error);

    // --- one call box ------------------------------------------------------
    struct AttemptStart {
        qint64 run = -1;
        QString serial;
        int lane = 0;     // from 1; 0: none
        QString position; // where the lane's port sits
        QString softwareBefore;
    };
    // The box's attempt, in progress, committed once its serial is read and
    // before anything is written to it. -1 on failure.
    qint64 beginAttempt(const AttemptStart &start, QString *error);
    // One step done ("backup", "messages", "settings", "software"),
    // committed before the next one starts.
    bool stepDone(qint64 attempt, const QString &step, QString *error);

    // How the box's name is chosen.
    struct NameRule {
        // A pattern's name for a counter (counter 0 is the pattern's `start`);
        // when set, the lowest free one is taken.
        std::function<QString(int counter)> numbered;
        // What every numbered name starts with, to narrow the search; may be empty.
        QString prefix;
        // Else this name: a names list's (bound, and refused when another
        // box holds it) or, with `shared`, the settings file's own, which
        // every box gets and none is bound to.
        QString fixed;
        bool shared = false;
    };
    struct TakenName {
        QString name;
        OutcomeCause::Kind cause = OutcomeCause::Kind::None; // NameTaken: the list's name is another box's
        QString error;                                       // why the name was not taken
        bool ok() const { return error.isEmpty(); }
    };
    // The box's name, bound to its serial in one transaction committed
    // before the settings frame is sent. A box that holds a name keeps it.
    TakenName takeName(qint64 attempt, const NameRule &rule);
    // The name taken for this attempt goes back, for when the settings frame
    // was never sent. A name the box held before, or one whose settings step
    // is done, stays bound.
    bool giveNameBack(qint64 attempt, QString *error);

    struct AttemptEnd {
        QString result; // "ok", "failed" or "cancelled"
        OutcomeCause::Kind cause = OutcomeCause::Kind::None;
        double seconds = 0;
        QString softwareAfter;
    };
    bool finishAttempt(qint64 attempt, const AttemptEnd &end, QString *error);
    // A backup of the box's settings: the backups folder's file name and its text.
    bool addBackup(qint64 attempt, const QString &file, const QByteArray &settings, QString *error);

    // The name bound to a serial; empty when none. False on failure.
    bool boundName(const QString &serial, QString *name, QString *error);
    // The serial a name is bound to; empty when none. False on failure.
    bool nameHolder(const QString &name, QString *serial, QString *error);

    // --- what the record tells ---------------------------------------------
    // Settles the attempts that stations now gone left in progress as
    // cancelled, cause station-lost. The number settled, -1 on failure.
    int settleLost(QString *error);

    struct Attempt {
        qint64 id = 0;
        QDateTime started;
        QDateTime time; // when it ended; else when it started
        QString serial;
        QString station; // stationLabel(); empty for a line imported from a report
        int lane = 0;
        QString position;
        QString result;
        OutcomeCause::Kind cause = OutcomeCause::Kind::None;
        QStringList steps;
        double seconds = 0;
        QString softwareBefore;
        QString softwareAfter;
        QString name;
    };
    struct Backup {
        QDateTime time;
        QString file;
        QByteArray settings;
    };
    struct History {
        QString serial;
        QString name; // bound; empty when none
        QDateTime firstSeen, lastSeen;
        QList<Attempt> attempts; // newest first
        QList<Backup> backups;   // newest first
    };
    // A box's history (nothing seen: empty lists). Lost attempts settled first.
    bool history(const QString &serial, History *history, QString *error);

    // The export's header: the report's columns and the station.
    static const QLatin1String kExportHeader;
    // Every attempt from `since` (invalid: all), oldest first, as CSV: the
    // header, then one record per attempt, CRLF-ended.
    bool exportCsv(const QDateTime &since, QByteArray *csv, QString *error);

    struct Counts {
        int ok = 0, failed = 0, cancelled = 0, inProgress = 0;
    };
    bool counts(const QDateTime &since, Counts *counts, QString *error);

    // Takes in a report file written before the record, once: only into a
    // record that holds no attempt and took no report before. Names its
    // lines gave stay bound. `imported`: the lines taken (0 when none).
    bool importReport(const QString &reportPath, int *imported, QString *error);

protected:
    ProvisionRecord(const QString &address, Seams seams);

    // What differs between the back ends.
    virtual bool connect(QString *error) = 0;
    virtual bool beginWrite(QString *error) = 0;
    // Locks the name space, or the schema, for the rest of the write transaction.
    enum Lock { kSchemaLock = 1, kNamesLock = 2 };
    virtual bool lock(Lock which, QString *error) = 0;
    virtual QString idColumn() const = 0;  // an id column's type, with its key
    virtual QString blobColumn() const = 0;
    virtual bool holdStation(qint64 station, QString *error) = 0;
    virtual void releaseStation(qint64 station) = 0;
    // Whether the station (its row's host, process and program) is gone.
    virtual bool stationGone(qint64 station, const QString &host, qint64 process, const QString &program,
                             bool *gone, QString *error) = 0;
    // Says what went wrong with the database, in full.
    virtual QString failed(const QString &what) const;

    QSqlDatabase database() const;
    bool exec(QSqlQuery &query, QString *error);
    bool execText(const QString &statement, QString *error);
    // A statement prepared for this connection, its values to be bound.
    QSqlQuery &statement(const QString &text);
    // Runs one statement with its values bound, in their order.
    bool run(const QString &text, const QVariantList &values, QString *error);
    bool commit(QString *error);
    void rollback();
    // Runs `body` in one write transaction, committed when it returns true.
    bool write(const std::function<bool(QString *)> &body, QString *error);

    QString m_address;
    QString m_connection; // the QSqlDatabase connection's name
    Seams m_seams;

private:
    bool migrate(QString *error);
    bool createSchema(QString *error);
    // The row of an attempt still in progress, with its `columns`; nullptr when none.
    QSqlQuery *attemptInHand(qint64 attempt, QLatin1String columns, QString *error);
    // Runs a statement that changes the one row of an attempt still in progress.
    bool changeAttempt(qint64 attempt, const QString &text, const QVariantList &values, QString *error);
    // The box's row, made when first seen; it is seen at `time`.
    bool touchBox(const QString &serial, qint64 time, QString *error);
    // Runs an INSERT ... RETURNING id.
    bool insertedId(QSqlQuery &query, qint64 *id, QString *error);
    bool readAttempts(QSqlQuery &query, QList<Attempt> *attempts, QString *error);
    qint64 now() const;

    struct Statements;
    std::unique_ptr<Statements> m_statements;
    bool m_created = false;
    bool m_inWrite = false; // between beginWrite() and its commit or rollback
    qint64 m_station = -1;
};
