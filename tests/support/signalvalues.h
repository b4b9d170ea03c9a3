#pragma once

#include <QList>
#include <QSignalSpy>

// Argument `argument` of every emission a spy saw, as integers (progress values).
inline QList<int> progressValues(const QSignalSpy &spy, int argument = 0)
{
    QList<int> values;
    for (const QList<QVariant> &args : spy)
        values.append(args.at(argument).toInt());
    return values;
}
