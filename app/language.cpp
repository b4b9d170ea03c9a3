// Switching the interface language.
#include "app/programmingtool.h"

void ProgrammingTool::onLanguageChanged(uchar id)
{
    m_cfg.ucLangId = id;
    m_langID = id;
}
