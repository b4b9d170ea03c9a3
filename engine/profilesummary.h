#pragma once

#include "engine/stationprofile.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

// What a station will write to every call box, said before it starts: each
// setting of the profile with its label and value in the words of the
// configure page, the language and the first names it will give.
class ProfileSummary
{
    Q_DECLARE_TR_FUNCTIONS(ProfileSummary)

public:
    struct Line {
        QString label;
        QString value;
    };

    // How many names the summary shows.
    static constexpr int kNamesShown = 3;

    // The settings in the configure page's order, then the names and the language.
    static QList<Line> lines(const StationProfile &profile);
    // The first names the station gives, in the order it gives them: from
    // the pattern, the settings file's one name, or the list (by serial
    // number, as "name (serial)").
    static QStringList firstNames(const StationProfile &profile, int count = kNamesShown);
    // One "label: value" a line.
    static QString text(const StationProfile &profile);
};
