/*
 * Turns away an address that is neither a server's nor a regular file before the record is opened,
 * reads the date or date-time a user types, and words an attempt's software as one version or as a
 * change.
 */
#include "engine/recordreading.h"

#include <QDir>
#include <QFileInfo>

namespace RecordReading {

std::unique_ptr<ProvisionRecord> open(const QString &address, QString *error)
{
    if (!ProvisionRecord::isServerAddress(address) && !QFileInfo(address).isFile()) {
        *error = QFileInfo::exists(address)
                     ? QStringLiteral("%1 is no record: it is not a file.").arg(QDir::toNativeSeparators(address))
                     : QStringLiteral("There is no record at %1.").arg(QDir::toNativeSeparators(address));
        return nullptr;
    }
    return ProvisionRecord::open(address, error);
}

QDateTime since(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A date alone: the day from its first moment.
    if (trimmed.size() == 10) {
        const QDate day = QDate::fromString(trimmed, Qt::ISODate);
        return day.isValid() ? QDateTime(day, QTime(0, 0)) : QDateTime();
    }
    // Ten characters were dealt with above, so "2026-1-5" or "2026-12-15 09:00", with no T, gives
    // an invalid QDateTime.
    if (!trimmed.contains(QLatin1Char('T')))
        return QDateTime();
    return QDateTime::fromString(trimmed, Qt::ISODate);
}

QString software(const ProvisionRecord::Attempt &attempt, const QString &arrow)
{
    // One version is enough when none was noted afterwards or both are equal.
    if (attempt.softwareAfter.isEmpty() || attempt.softwareAfter == attempt.softwareBefore)
        return attempt.softwareBefore;
    if (attempt.softwareBefore.isEmpty())
        return attempt.softwareAfter;
    return attempt.softwareBefore + QLatin1Char(' ') + arrow + QLatin1Char(' ') + attempt.softwareAfter;
}

} // namespace RecordReading
