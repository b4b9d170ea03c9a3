// The configuration records held by the main window.
#include "app/programmingtool.h"
#include "config/callboxrecord.h"
#include "config/page/configurecallbox.h"

#include <cstring>

void ProgrammingTool::setDefaultCfg()
{
    // The page gets the record as well, because updateCfgFromPage() later builds m_cfg from what
    // the page holds.
    m_cfg = m_defaultCfg;
    m_configureCallbox->setCfg(m_cfg);
}

void ProgrammingTool::parseCfgPayload(const CfgPayload &reading)
{
    m_cfg = reading.cfg;
    // Fixed byte counts are copied and no terminator is added.
    std::memcpy(m_ucVer, reading.version, kVersionSize);
    std::memcpy(m_ucSNID, reading.serialNumber, kSerialNumberSize);
}

void ProgrammingTool::updateCfgFromPage()
{
    m_cfg = CallboxRecord::forDeploy(m_configureCallbox->getCfg(), m_langID);
}
