#pragma once

#include "engine/stationprofile.h"
#include "engine/stationrecord.h"

#include <QString>
#include <QStringList>

// The names the station gives its call boxes, as the profile says: from the
// settings file, from a CSV list by serial, or from a pattern. A box the
// record binds a name to keeps that name whatever the profile says.
//
// From a pattern the name is the lowest number from `start` whose name the
// record binds to no other serial and no other lane holds now; it is taken
// only as the box's settings step begins.
class StationNames
{
public:
    // `profile` is read as it is at each call.
    explicit StationNames(const StationProfile &profile) : m_profile(profile) {}

    // The record asked for bound names; none (nothing bound) until set.
    void setRecord(const BoundNames *record) { m_record = record; }

    // The name a box gets once read: its bound name, else from the list or
    // the settings file; empty from a pattern (taken later, by free()).
    // Empty with `problem` set when the box can't have one.
    QString forBox(const QString &serial, QString *problem) const;
    // The pattern's first name the record gives no serial but `serial` and
    // that is not in `held` (the names other lanes hold now).
    QString free(const QString &serial, const QStringList &held) const;
    // The name the next new box gets; empty with a list of names.
    QString next(const QStringList &held) const;
    QString boundName(const QString &serial) const;

private:
    const StationProfile &m_profile;
    const BoundNames *m_record = nullptr;
};
