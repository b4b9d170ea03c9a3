#include "engine/provisionreport.h"

#include "config/atomicwrite.h"
#include "engine/csv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QLatin1String ProvisionReport::kHeader("time,serial,software,name,result,cause,seconds,steps");

ProvisionReport::ProvisionReport(const QString &path, FileWriter writer) : m_path(path), m_writer(std::move(writer)) {}

QString ProvisionReport::field(const QString &text)
{
    return Csv::field(text);
}

QString ProvisionReport::format(const Line &line)
{
    return Csv::line({
        line.time.toOffsetFromUtc(line.time.offsetFromUtc()).toString(Qt::ISODate),
        line.serial,
        line.software,
        line.name,
        line.ok ? QStringLiteral("ok") : QStringLiteral("failed"),
        line.cause,
        QString::number(line.seconds, 'f', 1),
        line.steps.join(QLatin1Char(';')),
    });
}

bool ProvisionReport::open(QString *error)
{
    m_okNames.clear();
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
    file.seek(0);
    // What reads is taken, up to a line broken by hand.
    const Csv::Result csv = Csv::read(QString::fromUtf8(file.readAll()));
    for (const Csv::Record &record : csv.records) {
        const QStringList &fields = record.fields;
        if (fields.size() >= 5 && fields.at(4) == QLatin1String("ok"))
            m_okNames.insert(fields.at(1), fields.at(3));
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
    if (!AtomicWrite::write(file, (format(line) + QLatin1Char('\n')).toUtf8(), error, m_writer)
        || !AtomicWrite::flush(file, error)) {
        file.resize(before);
        return false;
    }
    if (line.ok)
        m_okNames.insert(line.serial, line.name);
    return true;
}
