#pragma once

#include <QString>
#include <QStringList>

// The valid word a mistyped one was most likely meant to be, for a "did you
// mean" hint: the one fewest edits away (a letter added, dropped, changed,
// or two neighbours swapped), when it is near enough to be a typo.
namespace NearestWord {

// The nearest of `choices`, or empty when none is near `word`.
QString of(const QString &word, const QStringList &choices);
// The number of edits between two words, two neighbours swapped counting one.
int distance(const QString &a, const QString &b);

} // namespace NearestWord
