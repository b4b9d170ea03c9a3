#pragma once

#include "config/callboxcfg.h"
#include "config/callboxrecord.h"
#include "sim/callboxsim.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>

// A call box record that differs from the factory record in every settings
// byte: "2-Way Call Box", "End alert or call", channel 4, volume 5, 7 times,
// brightness 2, contrast 9, delays 12, 60 and 40 s, profile ID 1356, named
// "Box 7".
inline QByteArray sampleRecord()
{
    QByteArray r = CallboxSim::defaultRecord();
    const quint8 settings[14] = {0x00, 0x01, 0x04, 0x03, 0x05, 0x07, 0x02, 0x09, 0x01, 0x0C, 0x3C, 0x28, 0x4C, 0x05};
    std::memcpy(r.data(), settings, sizeof settings);
    std::memset(r.data() + 14, 0, 32);
    std::memcpy(r.data() + 14, "Box 7", 5);
    return r;
}

inline CallboxCfg cfgOf(const QByteArray &bytes)
{
    CallboxCfg cfg;
    std::memcpy(&cfg, bytes.constData(), sizeof cfg);
    return cfg;
}

// The bytes of a file; empty when it can't be read.
inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A record as a call box holds it after a deploy from an English window.
inline CallboxCfg boxRecord()
{
    CallboxCfg cfg = CallboxRecord::factoryDefault();
    cfg.ucMode = 1;
    cfg.ucChannel = 2;
    cfg.ucVolume = 6;
    cfg.usProfileId = 1356;
    CallboxRecord::setName(cfg, QStringLiteral("Box 7"));
    return CallboxRecord::forDeploy(cfg, 0);
}

// boxRecord() with every field of the configure page changed, and the name.
inline CallboxCfg differentOnEveryField(const QString &name)
{
    CallboxCfg other = boxRecord();
    other.ucMode = 2;
    other.ucTopBtn = 1;
    other.ucVolume = 1;
    other.ucBrightness = 1;
    other.ucContrast = 1;
    other.ucChannel = 7;
    other.ucCallCycle = 30;
    other.ucCycleDelay = 180;
    other.ucChnRdyDelay = 120;
    other.ucHoldOff = 180;
    other.usProfileId = 9999;
    CallboxRecord::setName(other, name);
    return other;
}
