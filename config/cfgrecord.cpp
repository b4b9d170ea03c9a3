// The configuration records held by the main window.
#include "app/programmingtool.h"
#include "config/configurecallbox.h"

#include <QDebug>

#include <cstring>

CallboxCfg ProgrammingTool::initDefaultCfg()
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

void ProgrammingTool::setDefaultCfg()
{
    m_cfg = m_defaultCfg;
    m_configureCallbox->setCfg(m_cfg);
}

void ProgrammingTool::parseCfgPayload()
{
    // Both forms end in the version and the serial number; the full form
    // carries the whole record in front of them, the short one only the
    // settings block.
    int recordSize = 0;
    if (m_rxBuffer.size() == kCallboxCfgSize + kVersionSize + kSerialNumberSize) {
        qDebug() << "receive cfg data with call Box name!";
        recordSize = kCallboxCfgSize;
    } else if (m_rxBuffer.size() == kCfgSettingsSize + kVersionSize + kSerialNumberSize) {
        qDebug() << "receive cfg data without call Box name!";
        recordSize = kCfgSettingsSize;
    } else {
        qWarning() << "Wrong buffer size:" << m_rxBuffer.size();
        return;
    }
    const char *bytes = m_rxBuffer.constData();
    std::memset(&m_cfg, 0, sizeof m_cfg);
    std::memcpy(&m_cfg, bytes, size_t(recordSize));
    std::memcpy(m_ucVer, bytes + recordSize, kVersionSize);
    std::memcpy(m_ucSNID, bytes + recordSize + kVersionSize, kSerialNumberSize);
    m_rxBuffer.clear();
}

void ProgrammingTool::updateCfgFromPage()
{
    CallboxCfg r = m_configureCallbox->getCfg();
    r.ucLangId = m_langID;
    // The flag is 1 exactly when every setting equals the default record and
    // only the name differs from the default name.
    const bool settingsAreDefault = std::memcmp(&r, &m_defaultCfg, kCfgSettingsSize) == 0;
    const bool nameDiffers = std::memcmp(r.ucName, m_defaultCfg.ucName, sizeof r.ucName) != 0;
    r.ucDefaultFlag = (settingsAreDefault && nameDiffers) ? 1 : 0;
    m_cfg = r;
}
