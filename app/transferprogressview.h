#pragma once

#include "jobs/transferrunner.h"

#include <QCoreApplication>
#include <QString>

class ConfigureCallbox;
class MenuNavigation;
class Updating;

// What the window shows while a transfer runs: the progress page's headline
// for the call box at hand, and each job's progress where the user sees it.
class TransferProgressView
{
    Q_DECLARE_TR_FUNCTIONS(TransferProgressView)

public:
    TransferProgressView(MenuNavigation *menu, Updating *updatingSoft, Updating *updatingCfg,
                         ConfigureCallbox *configure);

    // The headline of a software update's or a deploy's progress page; the
    // software update also takes over the title strip.
    void showStarting(Action::Kind kind, const QString &serialNumber);
    // A software update and a deploy on their progress pages, an upload in
    // its dialog; a read shows none.
    void showProgress(Action::Kind kind, int value);
    // The progress page at 0 for the next time.
    void reset(Action::Kind kind);

private:
    MenuNavigation *m_menu;
    Updating *m_updatingSoft;
    Updating *m_updatingCfg;
    ConfigureCallbox *m_configure;
};
