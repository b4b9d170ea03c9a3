#pragma once

#include "engine/labelsetup.h"
#include "engine/provisionreport.h"

#include <QByteArray>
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

// Where the station keeps what it does to each call box, written before it
// is done: a box's attempt once its serial is read, each step as it ends,
// its name before its settings go, its end. Every call that writes has
// committed when it returns; one that fails says why, and the station stops
// before it writes to any box again.
class StationRecord : public BoundNames
{
public:
    // A box's attempt; -1: none.
    using Attempt = qint64;

    // Takes the record for this station and reads what it holds. False,
    // with the problem in the station's words, when it can't be used.
    virtual bool open(QString *problem) = 0;
    // This station is done with the record.
    virtual void release() = 0;
    // Where it is, as the user named it.
    virtual QString where() const = 0;

    // The box just read (the line's serial, software and lane), at `position`,
    // in progress. -1 on failure.
    virtual Attempt beginBox(const ProvisionReport::Line &line, const QString &position, QString *error) = 0;
    // One of its steps has ended.
    virtual bool stepDone(Attempt attempt, const QString &step, QString *error) = 0;
    // Its settings as they were, kept in the backups folder as `file`.
    virtual bool backupKept(Attempt attempt, const QString &file, const QByteArray &settings, QString *error) = 0;

    struct TakenName {
        QString name;
        bool takenByOther = false; // the listed name is another box's
        QString error;             // the record failed
    };
    // The box's name, bound to it before its settings are sent: `listed`
    // (a names list's or the settings file's), or from the pattern when empty.
    virtual TakenName takeName(Attempt attempt, const QString &listed) = 0;

    // The box's end, as its line says it (a line without a name: the
    // settings were never sent, and a name just taken goes back). `attempt`
    // -1: a box that ended before its attempt began.
    virtual bool append(Attempt attempt, const ProvisionReport::Line &line, const QString &position,
                        QString *error) = 0;

    // Notes how the label of the box `serial` came out. A label never
    // changes the box's line: a box that ended ok stays ok.
    virtual void noteLabel(const QString &serial, const LabelOutcome &outcome) = 0;
};
