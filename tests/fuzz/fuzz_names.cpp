// Feeds arbitrary bytes to the station's names list reader. It never
// crashes, and what it accepts comes back the same: the list written out
// again reads to the same names, serial for serial, and every name is one
// the configure page would take, given once.

#include "fuzzcheck.h"
#include "engine/stationprofile.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QString path = QStringLiteral("names.csv");
    QHash<QString, QString> names;
    if (!StationProfile::readNames(bytes, path, &names).isEmpty())
        return 0;
    check(!names.isEmpty());
    QSet<QString> seen;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        check(!it.key().isEmpty() && !it.value().isEmpty());
        check(StationProfile::nameProblem(it.value()).isEmpty());
        check(!seen.contains(it.value()));
        seen.insert(it.value());
    }
    QHash<QString, QString> again;
    check(StationProfile::readNames(StationProfile::writeNames(names), path, &again).isEmpty());
    check(again == names);
    return 0;
}
