#include "app/presencereaction.h"

#include "app/enginecontroller.h"
#include "app/menunavigation.h"
#include "app/transferoutcomeview.h"
#include "config/page/configurecallbox.h"
#include "engine/callboxsession.h"
#include "ui/home.h"

#include <QDebug>
#include <QTimer>

PresenceReaction::PresenceReaction(const Parts &parts, QObject *parent) : QObject(parent), m_parts(parts) {}

void PresenceReaction::watch()
{
    m_parts.checkTimer->stop();
    m_parts.checkTimer->start(500);
    m_parts.home->setConnected(true);
}

void PresenceReaction::pause()
{
    m_parts.checkTimer->stop();
    m_parts.home->setConnected(false);
}

void PresenceReaction::check()
{
    if (m_parts.engine->stationRunning())
        return;
    if (m_parts.engine->session()->discovery().callBoxPresent())
        return;
    if (m_parts.engine->transferRunning()) {
        // The transfer's own outcome comes first: a job that still succeeds
        // is told as a success, and the next check reports the removal.
        m_parts.engine->session()->deviceRemoved();
        return;
    }
    qInfo() << "[监控] 目标设备已拔出！";
    Q_EMIT gone();
}

void PresenceReaction::react(bool transferCut)
{
    // Told once: no further check runs, and a transfer that is running ends
    // as "device removed" without a box of its own.
    const auto kind = m_parts.engine->session()->runningKind();
    m_parts.checkTimer->stop();
    m_reported = true;
    m_parts.engine->session()->deviceRemoved();
    m_parts.home->setConnected(false);
    m_parts.home->setReading(false);
    m_parts.configure->quitMsgDialog(); // an upload dialog can do nothing more
    if (transferCut || !m_failureTold)
        m_parts.outcomeView->tellUnplug(transferCut, kind);
    else
        qInfo() << "call box removed after its failure was told";
    m_parts.menu->setConfigureShown(false);
    Q_EMIT wentHome();
}
