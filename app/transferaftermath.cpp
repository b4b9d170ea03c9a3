// What the window does once a transfer has ended badly or been cut short.
#include "app/programmingtool.h"
#include "app/transferoutcomeview.h"
#include "config/configurecallbox.h"
#include "ui/home.h"

#include <QTimer>

void ProgrammingTool::reportUnplug(bool transferCut)
{
    // Told once: no further check runs, and a transfer that is running ends
    // as "device removed" without a box of its own.
    const TransferRunner::Kind kind = m_session->runningKind();
    m_deviceCheckTimer->stop();
    m_removalReported = true;
    m_session->deviceRemoved();
    m_home->setConnected(false);
    m_home->setReading(false);
    m_configureCallbox->quitMsgDialog(); // an upload dialog can do nothing more
    m_outcomeView->tellUnplug(transferCut, kind);
    m_menu.setConfigureShown(false);
    switchPage(0);
}

void ProgrammingTool::returnAfterFailure(TransferRunner::Kind kind)
{
    // Back to the configure page with its settings.
    if (m_outcomeView->wayBack(kind))
        switchPage(1);
}
