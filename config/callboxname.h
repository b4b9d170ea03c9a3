#pragma once

#include <QChar>
#include <QHash>
#include <QString>

class QRegularExpression;

// What the call box display can show as its name: the characters it has glyphs
// for, and how wide they are drawn in its proportional font.
namespace CallboxName {

constexpr int kMaxLength = 16;   // maximum length of the name field
constexpr int kFitLength = 15;   // longest name the display shows
constexpr int kMaxWidth = 1984;  // widest name the display shows

// Width of each character the display can draw, keyed by UTF-16 code unit.
// Built on the first call and never changed afterwards; call it once before
// any window opens.
const QHash<QChar, int> &charWidthTable();

// Table width of one character; 0 for a character that is not in the table.
int charWidth(QChar c);

struct Fit {
    int width = 0;  // width sum of the characters kept
    int length = 0; // characters kept: all of them, or up to and including the one that crossed kMaxWidth
};

// Walks the name from its first character and stops at the character that
// takes the width sum above kMaxWidth.
Fit measure(const QString &name);

// The texts the display can draw: only characters it has glyphs for.
const QRegularExpression &allowedPattern();
bool canShow(const QString &text);

} // namespace CallboxName
