/*
 * Finds the name for a call box: the one bound in the record comes first, then the one the
 * profile's naming gives. forBox() leaves a pattern's name open, and free() picks it by counting
 * up.
 */
#include "engine/stationnames.h"

#include "config/callboxrecord.h"

#include <QCoreApplication>

QString StationNames::boundName(const QString &serial) const
{
    return m_record ? m_record->boundName(serial) : QString();
}

QString StationNames::forBox(const QString &serial, QString *problem) const
{
    QString name = boundName(serial);
    if (name.isEmpty()) {
        switch (m_profile.naming) {
        case StationProfile::Naming::List:
            name = m_profile.listedName(serial);
            if (name.isEmpty()) {
                *problem = QCoreApplication::translate("ProvisioningStation", "The serial number %1 is not listed in %2.")
                               .arg(serial, m_profile.namesPath);
                return QString();
            }
            break;
        // The empty name is returned with `problem` as the caller passed it, so it has to be empty
        // beforehand.
        case StationProfile::Naming::Pattern:
            break;
        case StationProfile::Naming::FromSettings:
            name = CallboxRecord::name(m_profile.settings);
            break;
        }
    }
    // A bound name is checked too, not only one from the profile.
    if (!name.isEmpty()) {
        *problem = StationProfile::nameProblem(name);
        if (!problem->isEmpty())
            return QString();
    }
    return name;
}

QString StationNames::free(const QString &serial, const QStringList &held) const
{
    // With "Lobby {n}" from 1, if the record binds "Lobby 1" to another serial and a lane holds
    // "Lobby 2", the result is "Lobby 3". The loop has no limit of its own: it relies on {n} in
    // the pattern to give a new name each time.
    for (int counter = 0;; ++counter) {
        const QString name = m_profile.patternName(counter);
        if (m_record && m_record->nameTakenByOther(name, serial))
            continue;
        if (!held.contains(name))
            return name;
    }
}

QString StationNames::next(const QStringList &held) const
{
    switch (m_profile.naming) {
    case StationProfile::Naming::Pattern:
        return free(QString(), held);
    case StationProfile::Naming::FromSettings:
        return CallboxRecord::name(m_profile.settings);
    case StationProfile::Naming::List:
        break;
    }
    return QString();
}
