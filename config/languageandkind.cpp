/*
 * Keeps each set of names in one table, where the position of a name is the number it stands for.
 * Lookups in both directions and the joined lists read that same table, so they can't disagree.
 */
#include "config/languageandkind.h"

namespace {
// Must keep the order of kAll as well as the enum's numbers: name() indexes by number, parse()
// carries the position over to kAll.
const QLatin1String kKindNames[MessageKind::kCount] = {QLatin1String("assurance"), QLatin1String("radio"),
                                                       QLatin1String("battery")};
const QLatin1String kLanguageCodes[Language::kCount] = {QLatin1String("en"), QLatin1String("fr"),
                                                        QLatin1String("es"), QLatin1String("pt")};

// The match is exact and case-sensitive, so "EN" gives -1.
template <int N>
int indexOf(const QLatin1String (&names)[N], QStringView text)
{
    for (int i = 0; i < N; ++i) {
        if (text == names[i])
            return i;
    }
    return -1;
}

template <int N>
QString joined(const QLatin1String (&names)[N], QLatin1String lastJoin)
{
    QString text;
    for (int i = 0; i < N; ++i) {
        // The last gap alone gets lastJoin: with " or " the four codes read "en, fr, es or pt".
        if (i > 0)
            text += i == N - 1 ? QString(lastJoin) : QStringLiteral(", ");
        text += names[i];
    }
    return text;
}
} // namespace

namespace MessageKind {

QLatin1String name(E_VR520_MSG_TYPE kind)
{
    const int index = int(kind);
    // Checked as an int, since a value cast into the enum can lie outside the table.
    return index >= 0 && index < kCount ? kKindNames[index] : QLatin1String();
}

std::optional<E_VR520_MSG_TYPE> parse(QStringView name)
{
    const int index = indexOf(kKindNames, name);
    if (index < 0)
        return std::nullopt;
    return kAll[index];
}

QString names(QLatin1String lastJoin)
{
    return joined(kKindNames, lastJoin);
}

} // namespace MessageKind

namespace Language {

QLatin1String code(int id)
{
    return id >= 0 && id < kCount ? kLanguageCodes[id] : QLatin1String();
}

std::optional<quint8> parse(QStringView code)
{
    const int index = indexOf(kLanguageCodes, code);
    if (index < 0)
        return std::nullopt;
    return quint8(index);
}

QString codes(QLatin1String lastJoin)
{
    return joined(kLanguageCodes, lastJoin);
}

} // namespace Language
