#pragma once

#include "jobs/transferoutcome.h"
#include "jobs/transferrunner.h"

#include <QCoreApplication>
#include <QString>

class ConfigureCallbox;
class MenuNavigation;
class QWidget;
class SnackBar;
class TransferProgressView;
class Updated;

// What the window shows once a transfer has ended: the outcome page and the
// snack bar after a success, the one box a failure or an unplug deserves,
// and the way back after a failure.
class TransferOutcomeView
{
    Q_DECLARE_TR_FUNCTIONS(TransferOutcomeView)

public:
    TransferOutcomeView(QWidget *window, MenuNavigation *menu, TransferProgressView *progress, SnackBar *snackBar,
                        Updated *updatedSoft, Updated *updatedCfg, ConfigureCallbox *configure);

    // Tells a job's end, true on success. A failure gets its box, unless it
    // is the port that the automatic choice already reported missing
    // (`noPortWarned`); a cancel was asked for, and an unplug has a box of
    // its own (tellUnplug).
    bool tell(Action::Kind kind, const TransferOutcome &outcome, bool noPortWarned);

    // The unplug box's text: the unplug itself and, when it cut a transfer
    // short, what did not finish and what to do.
    static QString unplugText(bool transferCut, Action::Kind kind);
    void tellUnplug(bool transferCut, Action::Kind kind);
    // A failed job's box, in the sentence its cause has.
    void tellFailure(Action::Kind kind, const TransferOutcome &outcome);
    // After a failed deploy or software update the progress page goes back
    // to 0 and the user back to the configure page with its settings: true
    // then. A read or an upload runs from a page that stays.
    bool wayBack(Action::Kind kind);
    // A software update's or a deploy's outcome page with the snack bar.
    void showSucceeded(Action::Kind kind, const QString &serialNumber);
    // An upload's end in its dialog, true on success: closed with the snack
    // bar after a success or an unplug, back at its question otherwise.
    bool showUploadOutcome(const TransferOutcome &outcome);

private:
    QWidget *m_window;
    MenuNavigation *m_menu;
    TransferProgressView *m_progress;
    SnackBar *m_snackBar;
    Updated *m_updatedSoft;
    Updated *m_updatedCfg;
    ConfigureCallbox *m_configure;
};
