#pragma once

#include <QList>
#include <QSignalSpy>

// The first argument of every emission a spy saw, as integers (progress values).
inline QList<int> progressValues(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &args : spy)
        values.append(args.at(0).toInt());
    return values;
}
