#pragma once

#include "config/msgtype.h"

#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <optional>

// The two words that place a spoken message in the call box: the kind of
// message and the language it is for, with their names as profiles, the
// command line and settings files spell them, and the slot that the two
// together choose. Nothing else spells these names or computes a slot.

namespace MessageKind {

constexpr int kCount = 3;
constexpr E_VR520_MSG_TYPE kAll[kCount] = {ASSURANCE_MSG, RADIO_MSG, BATTERY_MSG};

// "assurance", "radio" or "battery".
QLatin1String name(E_VR520_MSG_TYPE kind);
// The kind a name spells; nothing for any other text.
std::optional<E_VR520_MSG_TYPE> parse(QStringView name);
// Every name, in order, the last one joined by `lastJoin`: "assurance,
// radio or battery" for QLatin1String(" or ").
QString names(QLatin1String lastJoin);

} // namespace MessageKind

namespace Language {

// Language ids, as the configuration record's first byte holds them.
constexpr int kCount = 4;
enum Id : quint8 { English = 0, French = 1, Spanish = 2, Portuguese = 3 };

// "en", "fr", "es" or "pt"; empty for an id beyond them.
QLatin1String code(int id);
// The id a code spells; nothing for any other text.
std::optional<quint8> parse(QStringView code);
// Every code, in order, the last one joined by `lastJoin`.
QString codes(QLatin1String lastJoin);

} // namespace Language

// Where the call box keeps the message of `kind` for `language`: each
// language has its three kinds in a row.
constexpr quint8 messageSlot(quint8 language, E_VR520_MSG_TYPE kind)
{
    return quint8(MessageKind::kCount * language + int(kind));
}
