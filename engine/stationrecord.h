#pragma once

#include "engine/labelsetup.h"
#include "engine/provisionreport.h"

#include <QString>

// What the station's names ask of its record: which name a box holds, and
// whether a name is another box's.
class BoundNames
{
public:
    virtual ~BoundNames() = default;
    // The name the record binds to `serial` (its settings were written with
    // it); empty when none. The box keeps it.
    virtual QString boundName(const QString &serial) const = 0;
    // Whether the record binds `name` to a serial other than `serial`.
    virtual bool nameTakenByOther(const QString &name, const QString &serial) const = 0;
};

// Where the station keeps what it did: one line per call box touched, and
// the names those lines bind. Taken by one station while it runs.
class StationRecord : public BoundNames
{
public:
    // Takes the record for this station and reads what it holds. False,
    // with the problem in the station's words, when it can't be used.
    virtual bool open(QString *problem) = 0;
    // Lets the record go: another station may take it.
    virtual void release() = 0;
    // Keeps one box's line. False, with the reason, when it was not kept.
    virtual bool append(const ProvisionReport::Line &line, QString *error) = 0;
    // Where it is, as the user named it.
    virtual QString where() const = 0;

    // Notes how the label of the box `serial` came out. A label never
    // changes the box's line: a box that ended ok stays ok.
    virtual void noteLabel(const QString &serial, const LabelOutcome &outcome) = 0;
    // Reads what the record holds without taking it, for a look at it (a
    // label printed again): no line is kept after it. False, with the problem.
    virtual bool openToRead(QString *problem) = 0;
    // The last line kept of the box `serial`; false when it has none.
    virtual bool lastLine(const QString &serial, ProvisionReport::Line *line) const = 0;
};
