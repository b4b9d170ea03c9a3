// The configuration records held by the main window.
#include "app/programmingtool.h"
#include "config/cfgpayload.h"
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

bool ProgrammingTool::parseCfgPayload()
{
    const std::optional<CfgPayload> payload = splitCfgPayload(m_rxBuffer);
    if (!payload) {
        qWarning() << "Wrong buffer size:" << m_rxBuffer.size();
        m_cfgParsed = false;
        return false;
    }
    if (payload->withName)
        qDebug() << "receive cfg data with call Box name!";
    else
        qDebug() << "receive cfg data without call Box name!";
    m_cfg = payload->cfg;
    std::memcpy(m_ucVer, payload->version, kVersionSize);
    std::memcpy(m_ucSNID, payload->serialNumber, kSerialNumberSize);
    m_rxBuffer.clear();
    m_cfgParsed = true;
    return true;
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
