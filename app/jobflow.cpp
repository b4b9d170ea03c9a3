// What the window does between a page's request and the outcome page.
#include "app/programmingtool.h"
#include "app/transferoutcomeview.h"
#include "app/transferprogressview.h"

#include <QTimer>

namespace {
using Kind = TransferRunner::Kind;
}

QString ProgrammingTool::serialNumberText() const
{
    // The explicit length means that the array needs no terminating null.
    return QString::fromLatin1(m_ucSNID, kSerialNumberSize);
}

void ProgrammingTool::onPageSwitchRequested(int index)
{
    m_menu.showStackPage(index);
    // Showing page 3 or 4 also starts its job: the software update or the deploy. Any other index
    // only switches the page.
    if (index == 3) {
        // Set before the start, so that the starting text cannot overwrite what the job reports.
        m_progressView->showStarting(Kind::UpdateSoftware, serialNumberText());
        startUpdateSoft();
    } else if (index == 4) {
        m_progressView->showStarting(Kind::DeployCfg, serialNumberText());
        startUpdateCfg();
    }
}

void ProgrammingTool::onSoftwareSelected(QString filePath)
{
    m_softwarePath = filePath;
}

void ProgrammingTool::onSoftUpdatedTimeout()
{
    // Stopped first: a repeating timer would show the success again at each timeout.
    m_softUpdatedTimer->stop();
    m_outcomeView->showSucceeded(Kind::UpdateSoftware, serialNumberText());
}

void ProgrammingTool::onCfgDeployedTimeout()
{
    m_cfgDeployedTimer->stop();
    m_outcomeView->showSucceeded(Kind::DeployCfg, serialNumberText());
}
