/*
 * Keeps the station's lines in a CSV report that one station at a time may write. open() takes the
 * lock file first and opens the report only once it holds that lock; release() gives the lock up.
 * Appending goes straight to the report object, and openToRead() reads the report without taking
 * the lock.
 */
#include "engine/reportrecord.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The system's reason why the report's lock file could not be had: the
// folder takes no new file, or the lock file there can't be read.
QString lockProblem(const QString &reportPath)
{
    // Asked in order of cause: a folder that takes no new file explains the failure before the
    // lock file itself is looked at.
    const QString folderProblem = AtomicWrite::newFileProblem(QFileInfo(reportPath).absolutePath());
    if (!folderProblem.isEmpty())
        return folderProblem;
    QFile lock(reportPath + QStringLiteral(".lock"));
    if (!lock.open(QIODevice::ReadOnly))
        return lock.errorString();
    return QCoreApplication::translate("ProvisioningStation", "its lock file is held by another program");
}
} // namespace

ReportRecord::ReportRecord(const QString &path, FileWriter writer) : m_report(path, std::move(writer)) {}

ReportRecord::~ReportRecord() = default;

bool ReportRecord::open(QString *problem)
{
    const QString locked = lock();
    if (!locked.isEmpty()) {
        *problem = locked;
        return false;
    }
    QString error;
    if (!m_report.open(&error)) {
        // The lock goes back when the report can't be opened, so that another station can have it.
        m_lock.reset();
        *problem = QCoreApplication::translate("ProvisioningStation", "report: %1 could not be written: %2")
                       .arg(m_report.path(), error);
        return false;
    }
    return true;
}

void ReportRecord::release()
{
    m_lock.reset();
}

bool ReportRecord::append(const ProvisionReport::Line &line, QString *error)
{
    return m_report.append(line, error);
}

void ReportRecord::noteLabel(const QString &serial, const LabelOutcome &outcome)
{
    if (outcome.ok())
        qInfo().noquote() << "station: label of" << serial << "made:" << outcome.where;
    else
        qWarning().noquote() << "station: label of" << serial << "not made:" << LabelOutcome::causeName(outcome.failure)
                             << outcome.reason;
}

bool ReportRecord::openToRead(QString *problem)
{
    QString error;
    if (m_report.read(&error))
        return true;
    *problem = QCoreApplication::translate("ProvisioningStation", "report: %1 could not be read: %2")
                   .arg(m_report.path(), error);
    return false;
}

QString ReportRecord::lock()
{
    const QString path = m_report.path();
    // The lock file lies in the report's folder, so the folder has to be there before tryLock().
    // The result of mkpath() is not needed: a folder that could not be made shows up as a failed
    // lock.
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    // Held for as long as the station runs, however long: never stale by age.
    // A lock whose process is gone is taken over.
    m_lock->setStaleLockTime(0);
    // A wait of 0 makes one attempt and returns at once instead of waiting for the holder.
    if (m_lock->tryLock(0))
        return QString();
    QString problem;
    qint64 pid = 0;
    QString host;
    QString application;
    // The holder can be named only when the lock is taken and its file can be read; otherwise
    // lockProblem() looks for the reason.
    if (m_lock->error() == QLockFile::LockFailedError && m_lock->getLockInfo(&pid, &host, &application))
        problem = QCoreApplication::translate("ProvisioningStation",
                                              "report: %1 is written by another station: %2 (process %3 on %4)")
                      .arg(path, application)
                      .arg(pid)
                      .arg(host);
    else
        problem = QCoreApplication::translate("ProvisioningStation",
                                              "report: %1 could not be locked for this station: %2")
                      .arg(path, lockProblem(path));
    // Dropped only now, as error() and getLockInfo() need the object. After lock(), m_lock is set
    // only when the lock is held.
    m_lock.reset();
    return problem;
}
