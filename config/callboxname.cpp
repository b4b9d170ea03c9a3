/*
 * Judges whether a name suits the display, by two independent tests. One sums character widths
 * from a table built on first use; the other matches the text against a fixed set of characters.
 * Neither implies the other: "+" has a width of 145, yet the pattern refuses it.
 */
#include "config/callboxname.h"

#include <QRegularExpression>

namespace CallboxName {

namespace {

QHash<QChar, int> buildTable()
{
    // Printable ASCII, U+0020 to U+007E.
    static const int kAscii[95] = {
        64,  66,  82,  158, 144, 188, 159, 45,  88,  89,  110, 145, 50,  71,  68,  106, // U+0020
        144, 144, 144, 144, 144, 144, 144, 144, 144, 144, 62,  54,  130, 141, 134, 121, // U+0030
        230, 167, 160, 167, 168, 146, 142, 174, 183, 70,  141, 161, 138, 224, 183, 176, // U+0040
        162, 176, 158, 152, 153, 166, 163, 227, 161, 154, 153, 68,  105, 68,  107, 116, // U+0050
        79,  139, 144, 134, 144, 136, 89,  144, 141, 62,  61,  130, 62,  225, 141, 146, // U+0060
        144, 146, 87,  132, 84,  141, 124, 192, 127, 121, 127, 87,  63,  87,  174,      // U+0070
    };
    // Runs of characters outside ASCII that share one width.
    struct Run {
        ushort first;
        ushort last;
        int width;
    };
    // Both ends are included: 0x00C0 to 0x00C5 gives six characters the width 167.
    static const Run kRuns[] = {
        {0x00A1, 0x00A1, 63},  {0x00BF, 0x00BF, 121}, {0x00C0, 0x00C5, 167}, {0x00C6, 0x00C6, 239},
        {0x00C7, 0x00C7, 167}, {0x00C8, 0x00CB, 146}, {0x00CC, 0x00CF, 70},  {0x00D1, 0x00D1, 183},
        {0x00D2, 0x00D6, 176}, {0x00D8, 0x00D8, 176}, {0x00D9, 0x00DC, 166}, {0x00DD, 0x00DD, 154},
        {0x00E0, 0x00E5, 139}, {0x00E6, 0x00E6, 216}, {0x00E7, 0x00E7, 134}, {0x00E8, 0x00EB, 136},
        {0x00EC, 0x00EF, 63},  {0x00F1, 0x00F1, 141}, {0x00F2, 0x00F6, 146}, {0x00F8, 0x00F8, 145},
        {0x00F9, 0x00FC, 141}, {0x00FD, 0x00FD, 121}, {0x00FF, 0x00FF, 121}, {0x0152, 0x0152, 244},
        {0x0153, 0x0153, 233}, {0x0178, 0x0178, 154}, {0x2019, 0x2019, 51},  {0x2026, 0x2026, 171},
    };

    QHash<QChar, int> table;
    // The position in the array is the code less 0x20, so "A" (0x41) takes entry 33, which is 167.
    for (int i = 0; i < 95; ++i)
        table.insert(QChar(ushort(0x20 + i)), kAscii[i]);
    for (const Run &run : kRuns) {
        // No run may end at 0xFFFF: the 16-bit counter would wrap to 0 and the loop never finish.
        for (ushort c = run.first; c <= run.last; ++c)
            table.insert(QChar(c), run.width);
    }
    return table;
}

} // namespace

const QHash<QChar, int> &charWidthTable()
{
    static const QHash<QChar, int> table = buildTable();
    return table;
}

int charWidth(QChar c)
{
    return charWidthTable().value(c, 0);
}

Fit measure(const QString &name)
{
    Fit fit;
    for (const QChar c : name) {
        fit.width += charWidth(c);
        ++fit.length;
        // Tested after adding, so a width above kMaxWidth marks a name as too wide, while exactly
        // 1984 passes. Nine "@" of 230 each stop at width 2070, length 9; eight give 1840.
        if (fit.width > kMaxWidth)
            break;
    }
    return fit;
}

const QRegularExpression &allowedPattern()
{
    // The leading "-" and the later "^" stand for themselves here. An empty text matches too.
    static const QRegularExpression allowed(
        QStringLiteral("^[-A-Za-z_ÀÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØŒÙÚÛÜÝŸàâãäåæçèéêëìíîïñòóôõöøœùúûüýÿ0-9 ':_)(*?,/&^%$#@!]*$"),
        QRegularExpression::UseUnicodePropertiesOption);
    return allowed;
}

bool canShow(const QString &text)
{
    return allowedPattern().match(text).hasMatch();
}

} // namespace CallboxName
