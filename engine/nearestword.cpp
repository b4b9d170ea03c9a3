#include "engine/nearestword.h"

#include <algorithm>
#include <vector>

namespace NearestWord {

int distance(const QString &a, const QString &b)
{
    const int n = int(a.size());
    const int m = int(b.size());
    // Three rows of the edit table: two back (for swaps), one back, this one.
    std::vector<int> before(size_t(m) + 1), previous(size_t(m) + 1), current(size_t(m) + 1);
    for (int j = 0; j <= m; ++j)
        previous[size_t(j)] = j;
    for (int i = 1; i <= n; ++i) {
        current[0] = i;
        for (int j = 1; j <= m; ++j) {
            const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            int best = std::min({previous[size_t(j)] + 1, current[size_t(j) - 1] + 1, previous[size_t(j) - 1] + cost});
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                best = std::min(best, before[size_t(j) - 2] + 1);
            current[size_t(j)] = best;
        }
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[size_t(m)];
}

QString of(const QString &word, const QStringList &choices)
{
    // A third of the word may be wrong, and at least one letter.
    const int allowed = std::max(1, int((word.size() + 2) / 3));
    QString nearest;
    int best = allowed + 1;
    for (const QString &choice : choices) {
        const int d = distance(word.toLower(), choice.toLower());
        if (d < best) {
            best = d;
            nearest = choice;
        }
    }
    return nearest;
}

} // namespace NearestWord
