// Feeds arbitrary bytes to the settings-file reader. It never crashes, and
// whatever it accepts is written back, read again and written once more to
// the same bytes and the same record.

#include "fuzzcheck.h"
#include "config/settingsfile.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const SettingsFile::Result first = SettingsFile::read(bytes);
    if (!first.ok())
        return 0;

    check(SettingsFile::problemOf(first.cfg).isEmpty());
    const QByteArray written = SettingsFile::write(first.cfg);
    const SettingsFile::Result second = SettingsFile::read(written);
    check(second.ok());
    check(std::memcmp(&first.cfg, &second.cfg, sizeof first.cfg) == 0);
    check(SettingsFile::write(second.cfg) == written);
    return 0;
}
