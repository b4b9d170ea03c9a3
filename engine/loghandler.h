#pragma once

#include "config/atomicwrite.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <functional>

// The process-wide log: every message goes to standard error; every message
// that is not a debug message also goes to a daily file in the log folder.
// A file rotates to the next index once it is larger than kRotateSize, and
// files dated more than kRetentionDays back are deleted.
class LogWriter
{
public:
    using DirProvider = std::function<QString()>;
    using Clock = std::function<QDateTime()>;
    using ErrorSink = std::function<void(const QByteArray &)>;

    static constexpr qint64 kRotateSize = 5242880;
    static constexpr int kRetentionDays = 7;

    // The file's lines go through `fileWriter`.
    explicit LogWriter(DirProvider logDir, Clock clock = &QDateTime::currentDateTime,
                       ErrorSink errorSink = &LogWriter::writeToStderr, FileWriter fileWriter = FileWriter());

    void write(QtMsgType type, const QString &message);

    // Path of the file in use (empty before the first file line).
    QString currentFilePath() const;

    static QString levelText(QtMsgType type);
    static void writeToStderr(const QByteArray &bytes);

private:
    void writeToFile(const QString &line, const QDate &today);
    void removeOldFiles(const QString &dir, const QDate &today);
    QString candidatePath(const QString &dir) const;

    mutable QMutex m_lock;
    DirProvider m_logDir;
    Clock m_clock;
    ErrorSink m_errorSink;
    const FileWriter m_fileWriter;
    QString m_currentDate;
    int m_currentIndex = 0;
    QFile m_file;
    bool m_writeFailed = false; // the last line did not reach the file
};

// The handler installed with qInstallMessageHandler: log folder "log" beside
// the executable, real clock, standard error.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// The same log file, with nothing on standard error: for a front end whose
// standard error is its own (the command line).
void fileOnlyMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
