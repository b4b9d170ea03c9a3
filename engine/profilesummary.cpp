/*
 * Turns a station profile into label and value pairs that can be read before a run. lines() takes
 * the wording of the settings from RecordDiff and calls firstNames() for a preview of the names,
 * and text() joins its result into plain text. It all depends on the profile passed in alone,
 * since no state is kept between calls.
 */
#include "engine/profilesummary.h"

#include "config/callboxrecord.h"
#include "config/recorddiff.h"

#include <QFileInfo>

#include <algorithm>

QStringList ProfileSummary::firstNames(const StationProfile &profile, int count)
{
    QStringList names;
    switch (profile.naming) {
    case StationProfile::Naming::Pattern:
        for (int i = 0; i < count; ++i)
            names << profile.patternName(i);
        break;
    case StationProfile::Naming::FromSettings:
        names << CallboxRecord::name(profile.settings);
        break;
    case StationProfile::Naming::List: {
        QStringList serials = profile.namesBySerial.keys();
        // Sorted as text, not as numbers, so a serial "10" comes before "9".
        std::sort(serials.begin(), serials.end());
        for (const QString &serial : serials.mid(0, count))
            names << QStringLiteral("%1 (%2)").arg(profile.namesBySerial.value(serial), serial);
        break;
    }
    }
    return names;
}

QList<ProfileSummary::Line> ProfileSummary::lines(const StationProfile &profile)
{
    using Field = RecordDiff::Field;
    QList<Line> lines;
    for (Field field : RecordDiff::fields()) {
        // The name, the language and the flag are each box's own.
        if (field == Field::Name || field == Field::Language || field == Field::DefaultFlag)
            continue;
        lines.append({RecordDiff::label(field), RecordDiff::valueText(field, profile.settings)});
    }

    const QStringList names = firstNames(profile);
    QString nameValue;
    switch (profile.naming) {
    case StationProfile::Naming::Pattern:
        // A pattern goes on past the names shown, so the ellipsis is added whatever the count.
        nameValue = names.join(QStringLiteral(", ")) + QStringLiteral(", \u2026");
        break;
    case StationProfile::Naming::FromSettings:
        nameValue = tr("%1 (every call box)").arg(names.value(0));
        break;
    case StationProfile::Naming::List:
        nameValue = tr("from %1: %2").arg(QFileInfo(profile.namesPath).fileName(), names.join(QStringLiteral(", ")));
        // Five listed serials with three shown get the ellipsis; with three or fewer the list is
        // complete and ends without one.
        if (profile.namesBySerial.size() > names.size())
            nameValue += QStringLiteral(", \u2026");
        break;
    }
    lines.append({RecordDiff::label(Field::Name), nameValue});
    // A negative language in the profile means that none is imposed on the boxes.
    lines.append({RecordDiff::label(Field::Language),
                  profile.language >= 0 ? RecordDiff::valueText(Field::Language, profile.language)
                                        : tr("each call box keeps its own")});
    return lines;
}

QString ProfileSummary::text(const StationProfile &profile)
{
    QStringList text;
    for (const Line &line : lines(profile))
        text << line.label + QStringLiteral(": ") + line.value;
    return text.join(QLatin1Char('\n'));
}
