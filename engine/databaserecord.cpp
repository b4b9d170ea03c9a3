/*
 * Keeps a station's provisioning attempts in a record and rebuilds the CSV report from it. open()
 * prepares the record and begins a run; a box then gets an attempt number from beginBox(), which
 * the step, backup and name calls pass on until append() ends the attempt and rewrites the report.
 * release() ends the run and closes the record. A null m_record means "not open", which most calls
 * check for themselves.
 */
#include "engine/databaserecord.h"

#include "engine/csv.h"
#include "engine/failuresentence.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

DatabaseRecord::DatabaseRecord(const StationProfile &profile, FileWriter writer)
    : m_profile(profile), m_writer(std::move(writer))
{
}

DatabaseRecord::~DatabaseRecord()
{
    release();
}

QString DatabaseRecord::recordError(const QString &error) const
{
    // The record's own errors name it already.
    return error.isEmpty() ? tr("The record %1 could not be written").arg(m_profile.recordAddress) : error;
}

bool DatabaseRecord::open(QString *problem)
{
    QString error;
    // Only a record kept as a file has a folder to create; a server address is no path.
    if (!ProvisionRecord::isServerAddress(m_profile.recordAddress))
        QDir().mkpath(QFileInfo(m_profile.recordAddress).absolutePath());
    QDir().mkpath(QFileInfo(m_profile.reportPath).absolutePath());
    m_record = ProvisionRecord::open(m_profile.recordAddress, &error);
    if (!m_record) {
        *problem = tr("record: %1").arg(error);
        return false;
    }
    int imported = 0;
    QFile profileFile(m_profile.path);
    // A profile that can't be opened gives an empty digest, and the run begins all the same.
    const QByteArray digest = profileFile.open(QIODevice::ReadOnly)
                                  ? QCryptographicHash::hash(profileFile.readAll(), QCryptographicHash::Sha256)
                                  : QByteArray();
    // The order counts: the station is started first, then an existing report is imported, then
    // the run begins, and the first failure stops the chain with its reason in error. The import
    // happens only for a record just created; otherwise the same report lines would be taken in at
    // every start.
    const bool ready = m_record->startStation(&error)
                       && (!m_record->created() || m_record->importReport(m_profile.reportPath, &imported, &error))
                       && (m_run = m_record->beginRun(m_profile.path, digest, &error)) >= 0;
    if (!ready) {
        *problem = tr("record: %1").arg(error);
        m_record.reset();
        return false;
    }
    if (imported > 0)
        qInfo().noquote() << "record: took in" << imported << "lines of the report" << m_profile.reportPath;
    if (!writeReport(&error)) {
        *problem = error;
        // The run has begun by now, so it is ended through release() and not just dropped, as it
        // is above.
        release();
        return false;
    }
    return true;
}

// Does nothing once the record is closed, so the destructor may follow an earlier call. A failure
// is only logged, as there is no caller to hand it to.
void DatabaseRecord::release()
{
    if (!m_record)
        return;
    QString error;
    if ((m_run >= 0 && !m_record->endRun(m_run, &error)) || !m_record->stopStation(&error))
        qWarning().noquote() << "record: the station's end not written:" << error;
    m_run = -1;
    m_record.reset();
}

QString DatabaseRecord::boundName(const QString &serial) const
{
    QString name;
    QString error;
    // A failed lookup is logged but not told to the caller. With no record open the name is empty.
    if (m_record && !m_record->boundName(serial, &name, &error))
        qWarning().noquote() << "record:" << error;
    return name;
}

bool DatabaseRecord::nameTakenByOther(const QString &name, const QString &serial) const
{
    QString holder;
    QString error;
    if (m_record && !m_record->nameHolder(name, &holder, &error))
        qWarning().noquote() << "record:" << error;
    // A box may keep its own name: if serial A holds "Box 7", the answer is false for A and true
    // for B. A name nobody holds is free.
    return !holder.isEmpty() && holder != serial;
}

StationRecord::Attempt DatabaseRecord::beginBox(const ProvisionReport::Line &line, const QString &position,
                                                QString *error)
{
    ProvisionRecord::AttemptStart start;
    start.run = m_run;
    start.serial = line.serial;
    start.lane = line.lane;
    start.position = position;
    start.softwareBefore = line.software;
    QString reason;
    // Without an open record the reason stays empty, and recordError() fills in its general
    // sentence. *error is written only on failure.
    const qint64 attempt = m_record ? m_record->beginAttempt(start, &reason) : -1;
    if (attempt < 0)
        *error = recordError(reason);
    return attempt;
}

bool DatabaseRecord::stepDone(Attempt attempt, const QString &step, QString *error)
{
    QString reason;
    if (m_record && m_record->stepDone(attempt, step, &reason))
        return true;
    *error = recordError(reason);
    return false;
}

bool DatabaseRecord::backupKept(Attempt attempt, const QString &file, const QByteArray &settings, QString *error)
{
    QString reason;
    if (m_record && m_record->addBackup(attempt, file, settings, &reason))
        return true;
    *error = recordError(reason);
    return false;
}

StationRecord::TakenName DatabaseRecord::takeName(Attempt attempt, const QString &listed)
{
    ProvisionRecord::NameRule rule;
    if (listed.isEmpty()) {
        const StationProfile &profile = m_profile;
        rule.numbered = [&profile](int counter) { return profile.patternName(counter); };
        // The prefix is the pattern's text before the counter: "Box {n}" gives "Box ". Without
        // "{n}", indexOf() returns -1 and left(-1) returns the whole pattern.
        rule.prefix = profile.pattern.left(profile.pattern.indexOf(QLatin1String("{n}")));
    } else {
        rule.fixed = listed;
        // The settings file's name is every box's: bound to none.
        rule.shared = m_profile.naming == StationProfile::Naming::FromSettings;
    }
    TakenName taken;
    if (!m_record) {
        taken.error = tr("The record %1 is not open").arg(m_profile.recordAddress);
        return taken;
    }
    const ProvisionRecord::TakenName given = m_record->takeName(attempt, rule);
    // A name held by another box is an answer and not an error: it sets the flag and leaves the
    // error text empty, so the caller can tell it from a record that failed.
    if (given.cause == OutcomeCause::Kind::NameTaken)
        taken.takenByOther = true;
    else if (!given.ok())
        taken.error = recordError(given.error);
    taken.name = given.name;
    return taken;
}

bool DatabaseRecord::append(Attempt attempt, const ProvisionReport::Line &line, const QString &position,
                            QString *error)
{
    // The report is written only once the attempt has ended in the record. If writing it fails,
    // the attempt stays ended, and the next successful write includes it, since the report is
    // rebuilt in full each time.
    return finishBox(attempt, line, position, error) && writeReport(error);
}

bool DatabaseRecord::finishBox(Attempt attempt, const ProvisionReport::Line &line, const QString &position,
                               QString *error)
{
    if (!m_record) {
        *error = tr("The record %1 is not open").arg(m_profile.recordAddress);
        return false;
    }
    QString reason;
    if (attempt < 0) {
        // Ended before its attempt began (its port refused, its serial in another lane).
        attempt = beginBox(line, position, error);
        if (attempt < 0)
            return false;
    }
    ProvisionRecord::AttemptEnd end;
    end.result = line.result();
    end.cause = line.ok ? OutcomeCause::Kind::None : OutcomeCause::fromName(line.cause);
    end.seconds = line.seconds;
    // The box is not read again after its update: what it runs since is not known.
    // A line without a name: the settings were never sent, and the name taken goes back.
    if ((line.name.isEmpty() && !m_record->giveNameBack(attempt, &reason))
        || !m_record->finishAttempt(attempt, end, &reason)) {
        *error = recordError(reason);
        return false;
    }
    return true;
}

// Needs an open record: m_record is used unchecked, so callers make sure of it first.
bool DatabaseRecord::writeReport(QString *error)
{
    QByteArray exported;
    QString reason;
    if (!m_record->exportCsv(QDateTime(), &exported, &reason)) {
        *error = recordError(reason);
        return false;
    }
    // The boxes that ended: those still in hand are not in the report yet.
    const Csv::Result csv = Csv::read(QString::fromUtf8(exported));
    // The export is parsed and not cut at line breaks, because a quoted field may contain one.
    // Csv::line() quotes the fields again.
    QString report;
    for (const Csv::Record &record : csv.records) {
        // The state is the fifth field. The size check comes first, so a shorter record is kept
        // and not read past its end.
        if (record.fields.size() > 4 && record.fields.at(4) == ProvisionRecord::kInProgress)
            continue;
        report += Csv::line(record.fields) + QLatin1String("\r\n");
    }
    if (!AtomicWrite::save(m_profile.reportPath, report.toUtf8(), &reason, m_writer)) {
        // The reason may be a sentence of its own, with its full stop.
        if (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        *error = tr("report: %1 could not be written: %2").arg(m_profile.reportPath, reason);
        return false;
    }
    return true;
}

// Only the log learns of the label: a label that fails changes neither the attempt nor the report.
void DatabaseRecord::noteLabel(const QString &serial, const LabelOutcome &outcome)
{
    if (outcome.ok())
        qInfo().noquote() << "station: label of" << serial << "made:" << outcome.where;
    else
        qWarning().noquote() << "station: label of" << serial << "not made:" << LabelOutcome::causeName(outcome.failure)
                             << outcome.reason;
}
