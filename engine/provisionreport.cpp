/*
 * Keeps a CSV report on disk together with lookup maps held in memory: which name a serial is
 * bound to, which serials hold a name, and the last line of each serial. open and read rebuild the
 * maps from the file's text through take, while append writes to disk first and changes the maps
 * only once the flush went through. The file is opened anew in each call, so no handle is held
 * between them. Call open or read before asking the maps about lines already in the file.
 */
#include "engine/provisionreport.h"

#include "config/atomicwrite.h"
#include "engine/csv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

const QLatin1String ProvisionReport::kHeader("time,serial,software,name,result,cause,seconds,steps,lane");

namespace {
// The header before the lane column.
const QLatin1String kHeaderWithoutLane("time,serial,software,name,result,cause,seconds,steps");
} // namespace

// Steps are compared whole: "failed" with "settings;restart" counts as written, "failed" with
// "presettings" does not.
bool ProvisionReport::settingsWritten(const QString &result, const QString &steps)
{
    return result == QLatin1String("ok") || steps.split(QLatin1Char(';')).contains(QLatin1String("settings"));
}

QString ProvisionReport::Line::result() const
{
    return ok ? QStringLiteral("ok") : cancelled ? QStringLiteral("cancelled") : QStringLiteral("failed");
}

// The first name wins: after A1 is bound to box1, a later line giving A1 the name box2 changes
// nothing, and box2 gains no holder. A serial therefore stands in one holder list at most, and
// once.
void ProvisionReport::bind(const QString &serial, const QString &name)
{
    if (serial.isEmpty() || name.isEmpty() || m_nameOf.contains(serial))
        return;
    m_nameOf.insert(serial, name);
    m_holders[name].append(serial);
}

// A name may have several holders, since bind does not refuse a name in use. An unknown name
// yields an empty list, hence false.
bool ProvisionReport::nameTakenByOther(const QString &name, const QString &serial) const
{
    const QStringList holders = m_holders.value(name);
    return std::any_of(holders.cbegin(), holders.cend(), [&serial](const QString &holder) { return holder != serial; });
}

ProvisionReport::ProvisionReport(const QString &path, FileWriter writer) : m_path(path), m_writer(std::move(writer)) {}

QString ProvisionReport::field(const QString &text)
{
    return Csv::field(text);
}

QString ProvisionReport::format(const Line &line)
{
    return Csv::line(fields(line));
}

// Qt writes a local time in ISO form without its offset; turned into a fixed-offset time of the
// same instant, it carries it, as in +02:00.
QString ProvisionReport::timeText(const QDateTime &time)
{
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
}

// The order here, in kHeader and in the indexes take reads must change together. Seconds keep one
// decimal, so 12.34 reads back as 12.3.
QStringList ProvisionReport::fields(const Line &line)
{
    return QStringList({
        timeText(line.time),
        line.serial,
        line.software,
        line.name,
        line.result(),
        line.cause,
        QString::number(line.seconds, 'f', 1),
        line.steps.join(QLatin1Char(';')),
        line.lane > 0 ? QString::number(line.lane) : QString(),
    });
}

bool ProvisionReport::lastLine(const QString &serial, Line *line) const
{
    const auto found = m_lastOf.constFind(serial);
    if (found == m_lastOf.constEnd())
        return false;
    *line = *found;
    return true;
}

void ProvisionReport::take(const QByteArray &bytes)
{
    m_nameOf.clear();
    m_holders.clear();
    m_lastOf.clear();
    // What reads is taken, up to a line broken by hand.
    const Csv::Result csv = Csv::read(QString::fromUtf8(bytes));
    // Records come in file order: for a serial with several lines, m_lastOf ends with the latest,
    // while bind keeps the earliest name.
    for (const Csv::Record &record : csv.records) {
        const QStringList &fields = record.fields;
        if (fields.size() < 8 || fields.at(0) == QLatin1String("time")) // the header
            continue;
        if (settingsWritten(fields.at(4), fields.at(7)))
            bind(fields.at(1), fields.at(3));
        Line line;
        line.time = QDateTime::fromString(fields.at(0), Qt::ISODate);
        line.serial = fields.at(1);
        line.software = fields.at(2);
        line.name = fields.at(3);
        line.ok = fields.at(4) == QLatin1String("ok");
        // Any other result text leaves both flags false, which result() gives as "failed".
        line.cancelled = fields.at(4) == QLatin1String("cancelled");
        line.cause = fields.at(5);
        line.seconds = fields.at(6).toDouble();
        line.steps = fields.at(7).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // A line of eight fields has no index 8; value() then gives an empty string, which becomes
        // lane 0.
        line.lane = fields.value(8).toInt();
        m_lastOf.insert(line.serial, line);
    }
}

// When the file can't be opened, the maps keep what they held; open, by contrast, empties them
// first.
bool ProvisionReport::read(QString *error)
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    take(file.readAll());
    return true;
}

bool ProvisionReport::open(QString *error)
{
    m_nameOf.clear();
    m_holders.clear();
    m_lastOf.clear();
    if (!AtomicWrite::mayReplace(m_path, error))
        return false;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QFile file(m_path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) {
        *error = file.errorString();
        return false;
    }
    if (file.size() == 0)
        return AtomicWrite::write(file, QByteArray(kHeader.data(), kHeader.size()) + '\n', error, m_writer)
               && AtomicWrite::flush(file, error);
    // Append mode starts at the end of the file, so without this nothing would be read.
    file.seek(0);
    const QByteArray bytes = file.readAll();
    take(bytes);
    // A report from before the lane column gets it in its header; its
    // lines stay as they are.
    const QByteArray oldHeader(kHeaderWithoutLane.data(), kHeaderWithoutLane.size());
    // The line end is part of the match because the present header begins with the same text,
    // followed by ",lane".
    if (bytes.startsWith(QByteArray(oldHeader + '\n')) || bytes.startsWith(QByteArray(oldHeader + "\r\n"))) {
        file.close();
        return AtomicWrite::save(m_path,
                                 QByteArray(kHeader.data(), kHeader.size()) + bytes.mid(bytes.indexOf('\n')), error,
                                 m_writer);
    }
    return true;
}

bool ProvisionReport::append(const Line &line, QString *error)
{
    if (!AtomicWrite::mayReplace(m_path, error))
        return false;
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        *error = file.errorString();
        return false;
    }
    // A line that did not go whole is taken back: the report stays as it was.
    const qint64 before = file.size();
    // A report deleted or emptied since it was opened starts again as a
    // new one does: with its header.
    QByteArray bytes = (format(line) + QLatin1Char('\n')).toUtf8();
    if (before == 0)
        bytes.prepend(QByteArray(kHeader.data(), kHeader.size()) + '\n');
    if (!AtomicWrite::write(file, bytes, error, m_writer)
        || !AtomicWrite::flush(file, error)) {
        // With a header in the same write, both go: the file is empty again and the next append
        // starts with the header once more.
        file.resize(before);
        return false;
    }
    if (settingsWritten(line.result(), line.steps.join(QLatin1Char(';'))))
        bind(line.serial, line.name);
    m_lastOf.insert(line.serial, line);
    return true;
}
