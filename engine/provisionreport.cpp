#include "engine/provisionreport.h"

#include "config/atomicwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QLatin1String ProvisionReport::kHeader("time,serial,software,name,result,cause,seconds,steps");

ProvisionReport::ProvisionReport(const QString &path) : m_path(path) {}

QString ProvisionReport::field(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QStringList ProvisionReport::splitLine(const QString &line)
{
    QStringList fields;
    QString current;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                current += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    fields.append(current);
    return fields;
}

QString ProvisionReport::format(const Line &line)
{
    const QStringList fields = {
        line.time.toOffsetFromUtc(line.time.offsetFromUtc()).toString(Qt::ISODate),
        field(line.serial),
        field(line.software),
        field(line.name),
        line.ok ? QStringLiteral("ok") : QStringLiteral("failed"),
        field(line.cause),
        QString::number(line.seconds, 'f', 1),
        field(line.steps.join(QLatin1Char(';'))),
    };
    return fields.join(QLatin1Char(','));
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
        return AtomicWrite::write(file, QByteArray(kHeader.data(), kHeader.size()) + '\n', error)
               && AtomicWrite::flush(file, error);
    file.seek(0);
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &text : lines) {
        const QStringList fields = splitLine(text.trimmed());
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
    if (!AtomicWrite::write(file, (format(line) + QLatin1Char('\n')).toUtf8(), error)
        || !AtomicWrite::flush(file, error)) {
        file.resize(before);
        return false;
    }
    if (line.ok)
        m_okNames.insert(line.serial, line.name);
    return true;
}
