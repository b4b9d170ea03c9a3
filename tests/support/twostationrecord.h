#pragma once

#include "engine/provisionrecord.h"

#include <QCoreApplication>

// A record as two stations leave it, made through the engine as stations
// make it. The box SN-H: ok on the station of host bench-a (lane 3, in a run,
// named Lobby 01), then failed on bench-b (lane 5, unplugged); one backup
// each, the second no settings file. SN-O, another box, failed on the link on
// bench-a between them.
namespace TwoStationRecord {

inline ProvisionRecord::AttemptStart box(const QString &serial, int lane, qint64 run = -1)
{
    ProvisionRecord::AttemptStart start;
    start.run = run;
    start.serial = serial;
    start.lane = lane;
    start.position = QStringLiteral("1-2.%1").arg(lane);
    start.softwareBefore = QStringLiteral("vr2.1.07");
    return start;
}

inline ProvisionRecord::AttemptEnd ended(const QString &result, OutcomeCause::Kind cause, const QString &software)
{
    ProvisionRecord::AttemptEnd end;
    end.result = result;
    end.cause = cause;
    end.seconds = 12.5;
    end.softwareAfter = software;
    return end;
}

// How a station of this process is shown, on host `host`.
inline QString station(const char *host)
{
    return ProvisionRecord::stationLabel(QString::fromLatin1(host), QCoreApplication::applicationPid());
}

// Writes the two stations' boxes into the record at `address`; false with the reason.
inline bool make(const QString &address, QString *error)
{
    ProvisionRecord::Seams seamsA, seamsB;
    seamsA.host = QStringLiteral("bench-a");
    seamsB.host = QStringLiteral("bench-b");
    auto a = ProvisionRecord::open(address, error, seamsA);
    auto b = ProvisionRecord::open(address, error, seamsB);
    if (!a || !b || !a->startStation(error) || !b->startStation(error))
        return false;
    const qint64 run = a->beginRun(QStringLiteral("/floor/lobby.json"), QByteArray("\x01\x02", 2), error);
    const qint64 first = a->beginAttempt(box(QStringLiteral("SN-H"), 3, run), error);
    if (run < 0 || first < 0 || !a->addBackup(first, QStringLiteral("SN-H-1.json"), "{\"first\": 1}", error)
        || !a->stepDone(first, QStringLiteral("backup"), error))
        return false;
    ProvisionRecord::NameRule lobby;
    lobby.numbered = [](int counter) { return QStringLiteral("Lobby %1").arg(counter + 1, 2, 10, QLatin1Char('0')); };
    lobby.prefix = QStringLiteral("Lobby ");
    const ProvisionRecord::TakenName name = a->takeName(first, lobby);
    if (!name.ok()) {
        *error = name.error;
        return false;
    }
    if (!a->stepDone(first, QStringLiteral("settings"), error)
        || !a->finishAttempt(first, ended(QStringLiteral("ok"), OutcomeCause::Kind::None, QStringLiteral("vr2.1.08")), error)
        || !a->endRun(run, error))
        return false;
    const qint64 other = a->beginAttempt(box(QStringLiteral("SN-O"), 1), error);
    if (other < 0 || !a->finishAttempt(other, ended(QStringLiteral("failed"), OutcomeCause::Kind::Link, QString()), error))
        return false;
    const qint64 second = b->beginAttempt(box(QStringLiteral("SN-H"), 5), error);
    return second > 0 && b->addBackup(second, QStringLiteral("SN-H-2.json"), "not json", error)
           && b->finishAttempt(second, ended(QStringLiteral("failed"), OutcomeCause::Kind::DeviceRemoved, QString()), error)
           && a->stopStation(error) && b->stopStation(error);
}

} // namespace TwoStationRecord
