// What the window does between a page's request and the outcome page.
#include "app/programmingtool.h"

void ProgrammingTool::onPageSwitchRequested(int index)
{
    showStackPage(index);
}

void ProgrammingTool::onSoftwareSelected(QString filePath)
{
    m_softwarePath = filePath;
}

void ProgrammingTool::onSoftUpdatedTimeout()
{
}

void ProgrammingTool::onCfgDeployedTimeout()
{
}
