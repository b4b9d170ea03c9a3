/*
 * Writes events as JSON to standard output and lines for people to standard output or standard
 * error. Two things are redrawn in place on standard error: the progress line and the block of
 * lane lines. Other lines first end the one and clear the other, then draw the lanes again, so
 * m_progressShown and m_lanesShown must match what is on the screen. event() is silent without
 * --json and say() is silent with it, while error() writes in both modes.
 */
#include "cli/clireporter.h"

#include <QJsonDocument>

#include <cstdio>
#include <utility>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

CliReporter::CliReporter(bool json) : m_json(json), m_terminal(stderrIsTerminal())
{
    m_clock.start();
}

bool CliReporter::stderrIsTerminal()
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(fileno(stderr)) != 0;
#endif
}

void CliReporter::writeLine(FILE *stream, const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stream);
    std::fputc('\n', stream);
    // A piped stream is buffered in blocks; without the flush a reader would get the events late
    // and in bursts.
    std::fflush(stream);
}

void CliReporter::event(const QJsonObject &object)
{
    if (m_json)
        writeLine(stdout, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void CliReporter::start(const QString &action, const QString &port)
{
    // Otherwise the progress of the previous action would count towards the time left of this one.
    m_estimate.reset();
    event({{QStringLiteral("event"), QStringLiteral("start")},
           {QStringLiteral("action"), action},
           {QStringLiteral("port"), port}});
}

void CliReporter::progress(const QString &action, int percent)
{
    event({{QStringLiteral("event"), QStringLiteral("progress")},
           {QStringLiteral("action"), action},
           {QStringLiteral("percent"), percent}});
    if (m_json || !m_terminal)
        return;
    const qint64 now = m_clock.elapsed();
    m_estimate.addProgress(percent, now);
    // The carriage return starts over on the same row and no newline follows, so the cursor stays
    // there until endProgressLine() moves it on.
    QString line = QStringLiteral("\r%1 %2%").arg(action).arg(percent, 3);
    const qint64 left = m_estimate.remainingMs(now);
    if (left >= 0 && percent < 100) {
        // Rounded up to whole seconds: 61200 ms gives 62, shown as 1:02.
        const qint64 seconds = (left + 999) / 1000;
        line += QStringLiteral(", about %1:%2 left").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    }
    line += QStringLiteral("\x1b[K"); // clears what a longer line left
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
    m_progressShown = true;
}

void CliReporter::endProgressLine()
{
    if (!m_progressShown)
        return;
    std::fputc('\n', stderr);
    std::fflush(stderr);
    m_progressShown = false;
}

void CliReporter::done(const QString &action, const QJsonObject &extra)
{
    endProgressLine();
    QJsonObject object = extra;
    // Inserted after `extra` was copied, so a field of the same name in there can't replace these
    // three.
    object.insert(QStringLiteral("event"), QStringLiteral("done"));
    object.insert(QStringLiteral("action"), action);
    object.insert(QStringLiteral("result"), QStringLiteral("ok"));
    event(object);
}

void CliReporter::failed(const QString &action, const QString &cause, const QString &message)
{
    endProgressLine();
    event({{QStringLiteral("event"), QStringLiteral("done")},
           {QStringLiteral("action"), action},
           {QStringLiteral("result"), QStringLiteral("failed")},
           {QStringLiteral("cause"), cause},
           {QStringLiteral("message"), message}});
    error(message);
}

void CliReporter::cancelled(const QString &action)
{
    endProgressLine();
    event({{QStringLiteral("event"), QStringLiteral("done")},
           {QStringLiteral("action"), action},
           {QStringLiteral("result"), QStringLiteral("cancelled")}});
    error(QStringLiteral("%1 interrupted").arg(action));
}

void CliReporter::say(const QString &line, bool toError)
{
    if (m_json)
        return;
    endProgressLine();
    clearLanes();
    writeLine(toError ? stderr : stdout, line.toLocal8Bit());
    drawLanes();
}

void CliReporter::error(const QString &line)
{
    endProgressLine();
    clearLanes();
    writeLine(stderr, QStringLiteral("vr520x-cli: %1").arg(line).toLocal8Bit());
    drawLanes();
}

void CliReporter::laneLine(int lane, const QString &text)
{
    // A lane not seen yet compares as empty text, so an empty first line adds no row; an unchanged
    // line is not drawn again.
    if (!redraws() || m_lanes.value(lane) == text)
        return;
    m_lanes.insert(lane, text);
    drawLanes();
}

void CliReporter::clearLanes()
{
    // The cursor rests on the row below the block, so three lanes mean three rows up. Zero has to
    // leave early because terminals take a move by 0 as a move by 1.
    if (m_lanesShown == 0)
        return;
    // Up to the first lane line, and everything from there on cleared.
    const QByteArray bytes = QByteArrayLiteral("\x1b[") + QByteArray::number(m_lanesShown) + "A\r\x1b[J";
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
    m_lanesShown = 0;
}

void CliReporter::drawLanes()
{
    if (m_lanes.isEmpty())
        return;
    QByteArray bytes;
    // Goes up by the rows drawn last time, not by the lanes there are now: when a third lane joins
    // two, it moves up two and writes three, and the last newline opens the extra row. The map
    // keeps the lanes in ascending order.
    if (m_lanesShown > 0)
        bytes += QByteArrayLiteral("\x1b[") + QByteArray::number(m_lanesShown) + 'A';
    for (const QString &line : std::as_const(m_lanes))
        bytes += '\r' + line.toLocal8Bit() + "\x1b[K\n"; // clears what a longer line left
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
    m_lanesShown = int(m_lanes.size());
}

// With the map and the count both emptied, clearLanes() and drawLanes() do nothing, so later lines
// leave the block alone.
void CliReporter::endLanes()
{
    // Each lane line already ends with its newline.
    m_lanes.clear();
    m_lanesShown = 0;
}
