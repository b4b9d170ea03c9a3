/*
 * Builds the configuration record and converts its name to and from text. The factory record also
 * serves as the yardstick for the default flag at deployment. That comparison is made on raw
 * bytes, so unused name bytes must be zero or equal names would count as different.
 */
#include "config/callboxrecord.h"

#include <algorithm>
#include <cstring>

namespace CallboxRecord {

CallboxCfg factoryDefault()
{
    CallboxCfg cfg;
    std::memset(&cfg, 0, sizeof cfg);
    cfg.ucLangId = 0;
    cfg.ucMode = 0;
    cfg.ucTopBtn = 4;
    cfg.ucChannel = 0;
    cfg.ucVolume = 8;
    cfg.ucCallCycle = 1;
    cfg.ucBrightness = 8;
    cfg.ucContrast = 10;
    cfg.ucDefaultFlag = 1;
    cfg.ucChnRdyDelay = 20;
    cfg.ucCycleDelay = 45;
    cfg.ucHoldOff = 30;
    cfg.usProfileId = 0;
    static const char kDefaultName[] = "CB Unnamed";
    std::memcpy(cfg.ucName, kDefaultName, sizeof kDefaultName - 1);
    return cfg;
}

CallboxCfg forDeploy(const CallboxCfg &settings, quint8 languageId)
{
    static const CallboxCfg defaults = factoryDefault();
    CallboxCfg r = settings;
    r.ucLangId = languageId;
    // The language is already set and the old flag byte is compared too. Factory settings named
    // "Desk" give 1 in language 0, but 0 in language 2.
    const bool settingsAreDefault = std::memcmp(&r, &defaults, kCfgSettingsSize) == 0;
    const bool nameDiffers = std::memcmp(r.ucName, defaults.ucName, sizeof r.ucName) != 0;
    r.ucDefaultFlag = (settingsAreDefault && nameDiffers) ? 1 : 0;
    return r;
}

QString name(const CallboxCfg &cfg)
{
    return QString::fromUtf8(cfg.ucName, int(qstrnlen(cfg.ucName, sizeof cfg.ucName)));
}

void setName(CallboxCfg &cfg, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    int length = std::min(int(utf8.size()), int(sizeof cfg.ucName) - 1);
    // Steps back while the first byte left out continues a character. With 30 ASCII letters and
    // "é", 31 becomes 30 and the "é" goes whole.
    while (length > 0 && length < utf8.size() && (uchar(utf8.at(length)) & 0xC0) == 0x80)
        --length;
    std::memset(cfg.ucName, 0, sizeof cfg.ucName);
    std::memcpy(cfg.ucName, utf8.constData(), size_t(length));
}

QByteArray bytes(const CallboxCfg &cfg)
{
    return QByteArray(reinterpret_cast<const char *>(&cfg), int(sizeof cfg));
}

} // namespace CallboxRecord
