#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include "engine/timeleftestimate.h"

// What vr520x-cli tells. With --json, standard output carries JSON Lines
// only, one event object per line, each flushed as it is written:
//   {"event":"start","action":A,"port":P}
//   {"event":"progress","action":A,"percent":N}
//   {"event":"done","action":A,"result":"ok"|"failed"|"cancelled"[,"cause":C,"message":M]}
// Fields may be added later; none is removed or renamed. Without --json,
// progress is one line on standard error, redrawn in place, and only when
// standard error is a terminal; errors are one line on standard error.
// The station keeps one line per lane on a terminal, redrawn in place below
// whatever else is said; elsewhere it says one plain line per event.
class CliReporter
{
public:
    explicit CliReporter(bool json);

    bool json() const { return m_json; }

    void start(const QString &action, const QString &port);
    void progress(const QString &action, int percent);
    // `extra` fields are added to the done event (for a read: serial, version, settings).
    void done(const QString &action, const QJsonObject &extra = QJsonObject());
    void failed(const QString &action, const QString &cause, const QString &message);
    void cancelled(const QString &action);
    // Any other event, for machines only.
    void event(const QJsonObject &object);

    // A line for people: standard output (or standard error with toError).
    void say(const QString &line, bool toError = false);
    // A usage or other problem before any action: standard error, one line.
    void error(const QString &line);

    static bool stderrIsTerminal();
    // Lines for people redrawn in place: only on a terminal and without --json.
    bool redraws() const { return !m_json && m_terminal; }
    // The station's line of one lane, redrawn in place (redraws() only).
    void laneLine(int lane, const QString &text);
    // The lane lines stay as they are, ended; later lines go below them.
    void endLanes();

private:
    void endProgressLine();
    void clearLanes();
    void drawLanes();
    static void writeLine(FILE *stream, const QByteArray &line);

    bool m_json;
    bool m_terminal;
    bool m_progressShown = false;
    QMap<int, QString> m_lanes; // lane -> its line
    int m_lanesShown = 0;       // lines drawn above the cursor
    QElapsedTimer m_clock;
    TimeLeftEstimate m_estimate;
};
