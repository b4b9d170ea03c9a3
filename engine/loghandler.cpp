#include "engine/loghandler.h"

#include "config/atomicwrite.h"
#include "engine/installplaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace {
// Set while this thread is inside the handler. A message raised by the file
// layer while we hold the lock must not wait for that same lock.
thread_local bool t_inHandler = false;

const QString kLineFormat = QStringLiteral("[%1] [%2] %3");
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
}

LogWriter::LogWriter(DirProvider logDir, Clock clock, ErrorSink errorSink, FileWriter fileWriter)
    : m_logDir(std::move(logDir)), m_clock(std::move(clock)), m_errorSink(std::move(errorSink)),
      m_fileWriter(std::move(fileWriter))
{
}

QString LogWriter::levelText(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("DEBUG");
    case QtInfoMsg:
        return QStringLiteral("INFO");
    case QtWarningMsg:
        return QStringLiteral("WARNING");
    case QtCriticalMsg:
        return QStringLiteral("CRITICAL");
    case QtFatalMsg:
        return QStringLiteral("FATAL");
    }
    return QString();
}

void LogWriter::writeToStderr(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

QString LogWriter::currentFilePath() const
{
    QMutexLocker locker(&m_lock);
    return m_file.fileName();
}

QString LogWriter::candidatePath(const QString &dir) const
{
    return dir + QStringLiteral("/app_%1_%2.log").arg(m_currentDate).arg(m_currentIndex);
}

void LogWriter::write(QtMsgType type, const QString &message)
{
    const QDateTime now = m_clock();
    const QString line = kLineFormat.arg(now.toString(kTimeFormat), levelText(type), message);
    if (t_inHandler) {
        // Nested call from inside the handler on this thread: standard error only.
        m_errorSink(line.toLocal8Bit() + '\n');
        return;
    }
    t_inHandler = true;
    {
        QMutexLocker locker(&m_lock);
        if (type != QtDebugMsg)
            writeToFile(line, now.date());
        m_errorSink(line.toLocal8Bit() + '\n');
    }
    t_inHandler = false;
}

void LogWriter::writeToFile(const QString &line, const QDate &today)
{
    const QString dir = m_logDir();
    if (!QFileInfo::exists(dir))
        QDir().mkpath(dir);

    const QString todayText = today.toString(kDateFormat);
    if (todayText != m_currentDate) {
        m_currentDate = todayText;
        m_currentIndex = 0;
        if (m_file.isOpen())
            m_file.close();
    }

    QString candidate = candidatePath(dir);
    bool reopen = true;
    if (m_file.isOpen() && m_file.fileName() == candidate) {
        const QFileInfo info(candidate);
        reopen = info.exists() && info.size() > kRotateSize;
    }
    if (reopen) {
        if (m_file.isOpen())
            m_file.close();
        for (;;) {
            const QFileInfo info(candidate);
            if (!(info.exists() && info.size() > kRotateSize))
                break;
            ++m_currentIndex;
            candidate = candidatePath(dir);
        }
        m_file.setFileName(candidate);
        // Never opened when something else than a file is there: a pipe
        // would hold the program up.
        QString refused;
        if (AtomicWrite::mayReplace(candidate, &refused))
            m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
    }

    if (m_file.isOpen()) {
        // Encoded as a text stream on the file would, then written and
        // flushed with every step checked.
        QByteArray bytes;
        {
            QTextStream stream(&bytes, QIODevice::WriteOnly);
            stream << line << '\n';
        }
        QString error;
        if (AtomicWrite::write(m_file, bytes, &error, m_fileWriter) && AtomicWrite::flush(m_file, &error)) {
            m_writeFailed = false;
        } else {
            // Said once on standard error until a line goes through again;
            // the next line opens the file anew.
            if (!m_writeFailed)
                m_errorSink(
                    QStringLiteral("log file not written: %1: %2\n").arg(m_file.fileName(), error).toLocal8Bit());
            m_writeFailed = true;
            m_file.close();
        }
    }

    removeOldFiles(dir, today);
}

void LogWriter::removeOldFiles(const QString &dir, const QDate &today)
{
    static const QRegularExpression datePattern(QStringLiteral("app_(\\d{4}-\\d{2}-\\d{2})_\\d+\\.log"));
    const QDate cutoff = today.addDays(-kRetentionDays);
    QDir logDir(dir);
    const QStringList names =
        logDir.entryList({QStringLiteral("app_*.log")}, QDir::Files, QDir::Unsorted);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = datePattern.match(name);
        if (!match.hasMatch())
            continue;
        const QDate date = QDate::fromString(match.captured(1), kDateFormat);
        if (date.isValid() && date < cutoff)
            logDir.remove(name);
    }
}

void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Never destroyed: messages may still arrive while static objects are torn down.
    // Every line is flushed at once, so nothing is lost when the process ends.
    static LogWriter *const writer = new LogWriter(
        []() -> QString { return InstallPlaces::logFolder(); });
    writer->write(type, message);
}

void fileOnlyMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    static LogWriter *const writer = new LogWriter(
        []() -> QString { return InstallPlaces::logFolder(); }, &QDateTime::currentDateTime,
        [](const QByteArray &) {});
    writer->write(type, message);
}
