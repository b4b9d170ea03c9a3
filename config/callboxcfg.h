#pragma once

#include <QtGlobal>

#include <cstddef>

// The call box configuration record: 14 bytes of settings and a 32-byte name,
// packed, little-endian. The same bytes are used in memory, on the wire and on
// the configure page.
//
// Three names meet around it; each is one thing:
// - CallboxCfg (here) is the record itself, the 46 bytes as the call box
//   stores them. Every front end edits, compares and deploys this.
// - CfgPayload (config/cfgpayload.h) is what one configuration read brings:
//   a CallboxCfg (from the short form only its settings, the name zero), the
//   software version and the serial number that follow it, and which form
//   came. It is read, never sent.
// - CallboxRecord (config/callboxrecord.h) holds no data: it is the functions
//   over a CallboxCfg, the factory record, the record as it is deployed
//   (language and default flag set), its name as text and its bytes.
#pragma pack(push, 1)
struct CallboxCfg {
    quint8 ucLangId;      // 0 English, 1 French, 2 Spanish, 3 Portuguese
    quint8 ucMode;        // 0 1-Way Help Button, 1 2-Way Call Box, 2 Base Station
    quint8 ucTopBtn;      // top programmable button
    quint8 ucChannel;     // 0..9
    quint8 ucVolume;      // 1..10
    quint8 ucCallCycle;   // 1..30
    quint8 ucBrightness;  // 0..10
    quint8 ucContrast;    // 0..10
    quint8 ucDefaultFlag;
    quint8 ucChnRdyDelay; // seconds, 8..120
    quint8 ucCycleDelay;  // seconds, 30..180
    quint8 ucHoldOff;     // seconds, 30..180
    quint16 usProfileId;  // 0..9999, little-endian on the wire
    char ucName[32];      // UTF-8, NUL-terminated, zero-filled
};
#pragma pack(pop)

static_assert(sizeof(CallboxCfg) == 46, "CallboxCfg must be exactly 46 bytes");
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "CallboxCfg is copied as bytes and assumes a little-endian host");

constexpr int kCallboxCfgSize = int(sizeof(CallboxCfg));
// The settings block in front of the name; the short read form carries only this.
constexpr int kCfgSettingsSize = int(offsetof(CallboxCfg, ucName));
static_assert(kCfgSettingsSize == 14, "the settings block must be 14 bytes");
constexpr int kVersionSize = 8;
constexpr int kSerialNumberSize = 16;
