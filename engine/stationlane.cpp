/*
 * Holds the words for every lane state in one place. wordsOf() gives the four tellings of a state
 * and words() picks one of them, while labelName() gives the fixed names of the label states. The
 * words are string literals, so the pointers returned stay valid for as long as the program runs.
 */
#include "engine/stationlane.h"

#include <QString>
#include <QtGlobal>

namespace {
// A telling a state doesn't have is an empty text, not a null pointer, so callers can use the
// result unchecked.
struct Words {
    const char *tile;
    const char *tileDetail;
    const char *verdict;
    const char *line; // the command line's, never translated
};

Words wordsOf(StationLane::State state)
{
    using State = StationLane::State;
    switch (state) {
    case State::Idle:
        return {"", "", "", ""};
    case State::Waiting:
        // Texts in QT_TRANSLATE_NOOP are collected for translation and still returned in English;
        // the last one is left bare so that it is not collected.
        return {QT_TRANSLATE_NOOP("StationLane", "Connect a call box"),
                QT_TRANSLATE_NOOP("StationLane", "Connect a call box"),
                "", "connect a call box"};
    case State::Provisioning:
        return {"", "", "", ""};
    case State::Done:
        return {QT_TRANSLATE_NOOP("StationLane", "Done: unplug the call box"),
                QT_TRANSLATE_NOOP("StationLane", "Done: unplug the call box"),
                QT_TRANSLATE_NOOP("StationLane", "OK"), "done: %1, unplug it"};
    case State::Failed:
        return {QT_TRANSLATE_NOOP("StationLane", "Failed"), QT_TRANSLATE_NOOP("StationLane", "Failed: %1"),
                QT_TRANSLATE_NOOP("StationLane", "FAILED"), "failed: %1: %2"};
    case State::Ignored:
        return {QT_TRANSLATE_NOOP("StationLane", "Not retried: it did not fail in this run"),
                QT_TRANSLATE_NOOP("StationLane", "Not retried: it did not fail in this run"),
                "", "%1 did not fail in this run: unplug it"};
    case State::Cancelled:
        return {QT_TRANSLATE_NOOP("StationLane", "Stopped: provision it again"),
                QT_TRANSLATE_NOOP("StationLane", "Stopped at %1: provision it again"),
                QT_TRANSLATE_NOOP("StationLane", "STOPPED"), "cancelled: %1"};
    }
    // Reached only by a value outside the enum. With no default in the switch, the compiler can
    // warn when a new state has no words.
    return {"", "", "", ""};
}
} // namespace

const char *StationLane::words(State state, Telling telling)
{
    const Words words = wordsOf(state);
    switch (telling) {
    case Telling::Tile:
        return words.tile;
    case Telling::TileDetail:
        return words.tileDetail;
    case Telling::Verdict:
        return words.verdict;
    case Telling::Line:
        return words.line;
    }
    return "";
}

QString StationLane::labelName(Label label)
{
    switch (label) {
    // Leaves the switch for the "none" below, which also answers a value outside the enum.
    case Label::None:
        break;
    case Label::Printing:
        return QStringLiteral("printing");
    case Label::Ok:
        return QStringLiteral("ok");
    case Label::Failed:
        return QStringLiteral("failed");
    }
    return QStringLiteral("none");
}
