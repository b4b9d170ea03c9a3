#include "cli/historycommand.h"

#include "engine/provisionrecord.h"
#include "engine/provisionreport.h"
#include "engine/recordreading.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace {
QString timeOrNothing(const QDateTime &time)
{
    return time.isValid() ? ProvisionReport::timeText(time) : QString();
}

// Rows as columns, each as wide as its widest cell, two blanks between them.
QStringList columns(const QList<QStringList> &rows)
{
    QList<int> widths;
    for (const QStringList &row : rows) {
        for (int i = 0; i < row.size(); ++i) {
            if (widths.size() <= i)
                widths.append(0);
            widths[i] = std::max(widths.at(i), int(row.at(i).size()));
        }
    }
    QStringList lines;
    for (const QStringList &row : rows) {
        QString line;
        for (int i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? row.at(i).leftJustified(widths.at(i) + 2) : row.at(i);
        lines.append(QStringLiteral("  ") + line);
    }
    return lines;
}
} // namespace

void HistoryCommand::start()
{
    const QString action = QStringLiteral("history");
    const QString serial = m_options.args.at(0).trimmed();
    std::unique_ptr<ProvisionRecord> record = openRecord(action);
    if (!record)
        return;
    ProvisionRecord::History history;
    QString error;
    if (!record->history(serial, &history, &error)) {
        fail(action, OutcomeCause::Kind::File, error);
        return;
    }
    if (!history.firstSeen.isValid() && history.attempts.isEmpty() && history.backups.isEmpty()) {
        fail(action, OutcomeCause::Kind::NoDevice,
             QStringLiteral("The record %1 knows no call box %2.").arg(record->address(), serial));
        return;
    }

    m_reporter.event({{QStringLiteral("event"), QStringLiteral("callbox")},
                      {QStringLiteral("serial"), serial},
                      {QStringLiteral("name"), history.name},
                      {QStringLiteral("firstSeen"), timeOrNothing(history.firstSeen)},
                      {QStringLiteral("lastSeen"), timeOrNothing(history.lastSeen)}});
    for (const ProvisionRecord::Attempt &a : std::as_const(history.attempts))
        m_reporter.event({{QStringLiteral("event"), QStringLiteral("attempt")},
                          {QStringLiteral("serial"), serial},
                          {QStringLiteral("time"), timeOrNothing(a.time)},
                          {QStringLiteral("started"), timeOrNothing(a.started)},
                          {QStringLiteral("station"), a.station},
                          {QStringLiteral("lane"), a.lane},
                          {QStringLiteral("position"), a.position},
                          {QStringLiteral("result"), a.result},
                          {QStringLiteral("cause"), OutcomeCause::name(a.cause)},
                          {QStringLiteral("steps"), QJsonArray::fromStringList(a.steps)},
                          {QStringLiteral("seconds"), a.seconds},
                          {QStringLiteral("softwareBefore"), a.softwareBefore},
                          {QStringLiteral("softwareAfter"), a.softwareAfter},
                          {QStringLiteral("name"), a.name}});
    for (const ProvisionRecord::Backup &b : std::as_const(history.backups)) {
        QJsonObject backup{{QStringLiteral("event"), QStringLiteral("backup")},
                           {QStringLiteral("serial"), serial},
                           {QStringLiteral("time"), timeOrNothing(b.time)},
                           {QStringLiteral("file"), b.file}};
        const QJsonDocument settings = QJsonDocument::fromJson(b.settings);
        if (settings.isObject())
            backup.insert(QStringLiteral("settings"), settings.object());
        m_reporter.event(backup);
    }
    m_reporter.done(action, {{QStringLiteral("serial"), serial},
                             {QStringLiteral("attempts"), int(history.attempts.size())},
                             {QStringLiteral("backups"), int(history.backups.size())}});

    m_reporter.say(history.name.isEmpty() ? QStringLiteral("%1: no name bound").arg(serial)
                                          : QStringLiteral("%1: %2").arg(serial, history.name));
    if (history.firstSeen.isValid())
        m_reporter.say(QStringLiteral("First seen %1, last seen %2")
                           .arg(timeOrNothing(history.firstSeen), timeOrNothing(history.lastSeen)));
    if (history.attempts.isEmpty()) {
        m_reporter.say(QStringLiteral("No attempt."));
    } else {
        m_reporter.say(QStringLiteral("Attempts, newest first:"));
        QList<QStringList> rows = {{QStringLiteral("time"), QStringLiteral("station"), QStringLiteral("lane"),
                                    QStringLiteral("result"), QStringLiteral("cause"), QStringLiteral("steps"),
                                    QStringLiteral("software")}};
        for (const ProvisionRecord::Attempt &a : std::as_const(history.attempts))
            rows.append({timeOrNothing(a.time), a.station.isEmpty() ? QStringLiteral("-") : a.station,
                         a.lane > 0 ? QString::number(a.lane) : QStringLiteral("-"), a.result,
                         a.cause == OutcomeCause::Kind::None ? QStringLiteral("-") : QString(OutcomeCause::name(a.cause)),
                         a.steps.isEmpty() ? QStringLiteral("-") : a.steps.join(QLatin1Char(';')),
                         a.softwareBefore.isEmpty() && a.softwareAfter.isEmpty()
                             ? QStringLiteral("-")
                             : RecordReading::software(a, QStringLiteral("->"))});
        for (const QString &line : columns(rows))
            m_reporter.say(line);
    }
    if (history.backups.isEmpty()) {
        m_reporter.say(QStringLiteral("No backup."));
    } else {
        m_reporter.say(QStringLiteral("Backups, newest first:"));
        QList<QStringList> rows;
        for (const ProvisionRecord::Backup &b : std::as_const(history.backups))
            rows.append({timeOrNothing(b.time), b.file});
        for (const QString &line : columns(rows))
            m_reporter.say(line);
    }
    finish(ExitCode::Success);
}
