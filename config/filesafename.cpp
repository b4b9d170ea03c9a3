/*
 * Makes a text usable as a file name in steps whose order matters: blanks and dots go before the
 * device check, so that "COM1." is caught as COM1.
 */
#include "config/filesafename.h"

#include <QRegularExpression>

namespace FileSafeName {

QString of(const QString &text, const QString &fallback)
{
    static const QRegularExpression refused(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f\\x7f]"));
    // Windows takes these as devices, with any extension too.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString name = text;
    name.replace(refused, QStringLiteral("_"));
    name = name.trimmed();
    // Looks for blanks again because dropping a dot can bare one: "Door ." becomes "Door " and
    // then "Door".
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    if (name.isEmpty())
        return fallback;
    if (device.match(name).hasMatch())
        name.prepend(QLatin1Char('_'));
    return name;
}

} // namespace FileSafeName
