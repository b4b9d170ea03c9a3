#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QTest>

// The settings files a load is tried with: a file saved from the sample
// record, changed, and the problem a load must name (empty: it loads). The
// file's own checks run them without a window, the configure page through
// its Load button.

// Changes to a saved file: a key and its new value; an undefined value
// removes the key.
using Changes = QList<QPair<QString, QJsonValue>>;
Q_DECLARE_METATYPE(Changes)

// The saved file with the changes made; `raw`, when given, is a byte order
// mark to put in front of it or the whole new file. Empty when the saved
// file is no settings file.
inline QByteArray changedFile(const QByteArray &saved, const Changes &changes, const QByteArray &raw)
{
    QJsonObject object = QJsonDocument::fromJson(saved).object();
    if (!object.contains(QStringLiteral("holdOff")))
        return QByteArray();
    for (const auto &change : changes) {
        if (change.second.isUndefined())
            object.remove(change.first);
        else
            object.insert(change.first, change.second);
    }
    QByteArray bytes = QJsonDocument(object).toJson();
    if (raw.startsWith("\xEF\xBB\xBF"))
        bytes.prepend(raw); // a byte order mark in front of the file
    else if (!raw.isEmpty())
        bytes = raw;
    return bytes;
}

// The columns changes, raw and problem, and a row for every case.
inline void addSettingsFileCases()
{
    QTest::addColumn<Changes>("changes");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("problem");
    const QJsonValue none(QJsonValue::Undefined);

    QTest::newRow("round trip") << Changes{} << QByteArray() << QString();
    QTest::newRow("a key of its own") << Changes{{"ringTone", "bells"}} << QByteArray() << QString();
    QTest::newRow("later version with a key of its own")
        << Changes{{"version", 2}, {"ringTone", "bells"}} << QByteArray()
        << "version 2: made by a newer version of the tool";
    QTest::newRow("byte order mark") << Changes{} << QByteArray("\xEF\xBB\xBF") << QString();

    QTest::newRow("not JSON") << Changes{} << QByteArray("{\"format\": \"vr520x-settings\",")
                              << "not JSON: unterminated object at byte 29";
    QTest::newRow("JSON but no object") << Changes{} << QByteArray("[1, 2]") << "not a JSON object";
    QTest::newRow("larger than a settings file") << Changes{} << QByteArray(64 * 1024 + 1, ' ')
                                                 << "the file is larger than 64 KiB";
    QTest::newRow("wrong format key") << Changes{{"format", "vr520x-audio"}} << QByteArray()
                                      << "format: \"vr520x-audio\" is not \"vr520x-settings\"";
    QTest::newRow("no format key") << Changes{{"format", none}} << QByteArray() << "format: missing";
    QTest::newRow("version 0") << Changes{{"version", 0}} << QByteArray() << "version: 0 is not supported";
    QTest::newRow("version 2 with a missing key")
        << Changes{{"version", 2}, {"contrast", none}} << QByteArray()
        << "version 2: made by a newer version of the tool";
    QTest::newRow("a string where a number belongs")
        << Changes{{"volume", "8"}} << QByteArray() << "Volume: \"8\" is not a whole number";
    QTest::newRow("a fraction") << Changes{{"channel", 2.5}} << QByteArray() << "Select Channel: 2.5 is not a whole number";
    QTest::newRow("name a number") << Changes{{"name", 7}} << QByteArray() << "Call Box Name: 7 is not text";

    // Each field is named by its label on the configure page.
    const struct {
        const char *key;
        const char *label;
        int low;
        int high;
    } ranges[] = {
        {"profileId", "Profile ID", 0, 9999},
        {"mode", "Call Box Mode", 0, 2},
        {"topButton", "Top Programmable Button", 0, 4},
        {"volume", "Volume", 1, 10},
        {"brightness", "Brightness", 0, 10},
        {"contrast", "Contrast", 0, 10},
        {"channel", "Select Channel", 0, 9},
        {"callCycle", "Call Cycle", 1, 30},
        {"cycleDelay", "Cycle Delay", 30, 180},
        {"channelReadyDelay", "Channel Ready Delay", 8, 120},
        {"holdOff", "Hold Off Period", 30, 180},
    };
    for (const auto &range : ranges) {
        for (const int value : {range.low - 1, range.high + 1}) {
            QTest::addRow("%s %d", range.key, value)
                << Changes{{range.key, value}} << QByteArray()
                << QStringLiteral("%1: %2 is outside %3–%4").arg(range.label).arg(value).arg(range.low).arg(range.high);
        }
    }
    QTest::newRow("button not offered in the mode")
        << Changes{{"topButton", 2}} << QByteArray() << "Top Programmable Button: 2 is not offered in mode 1";
    QTest::newRow("hold-off above the cycle delay")
        << Changes{{"holdOff", 90}} << QByteArray() << "Hold Off Period: 90 is above Cycle Delay (60)";
    QTest::newRow("a name the call box can't show")
        << Changes{{"name", QStringLiteral("Straße")}} << QByteArray()
        << QStringLiteral("Call Box Name: \"Straße\" holds \"ß\", which the call box cannot show");
    // What the user typed, shown whole: a character outside the 16-bit
    // range with both its halves, control characters as \uXXXX, and a
    // long value cut between characters.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("a name with an emoji")
        << Changes{{"name", QStringLiteral("Box ") + emoji}} << QByteArray()
        << QStringLiteral("Call Box Name: \"Box %1\" holds \"%1\", which the call box cannot show").arg(emoji);
    QTest::newRow("a name with a NUL")
        << Changes{{"name", QStringLiteral("Box") + QChar(0) + QChar(7)}} << QByteArray()
        << QStringLiteral("Call Box Name: \"Box\\u0000\\u0007\" holds \"\\u0000\", which the call box cannot show");
    QTest::newRow("a long text cut after an emoji")
        << Changes{{"volume", QString(39, QLatin1Char('a')) + emoji + QStringLiteral("b")}} << QByteArray()
        << QStringLiteral("Volume: \"%1%2\u2026\" is not a whole number").arg(QString(39, QLatin1Char('a')), emoji);
    QTest::newRow("a long text cut after a line break")
        << Changes{{"volume", QString(39, QLatin1Char('a')) + QStringLiteral("\nbc")}} << QByteArray()
        << QStringLiteral("Volume: \"%1\\u000A\u2026\" is not a whole number").arg(QString(39, QLatin1Char('a')));
    QTest::newRow("a name too long") << Changes{{"name", QString(16, QLatin1Char('i'))}} << QByteArray()
                                     << "Call Box Name: \"iiiiiiiiiiiiiiii\" is longer than 15 characters";
    QTest::newRow("a name too wide") << Changes{{"name", QString(9, QLatin1Char('M'))}} << QByteArray()
                                     << "Call Box Name: \"MMMMMMMMM\" is too wide for the call box display";
}
