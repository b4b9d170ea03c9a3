#pragma once

#include <QCoreApplication>

class QWidget;

// The question the window asks when it is closed while a transfer or the
// station runs: stop it and close, or keep it running.
class CloseQuestion
{
    Q_DECLARE_TR_FUNCTIONS(CloseQuestion)

public:
    // True when the user chose "Stop and Close"; "Keep Running", Escape and
    // closing the box all keep the window open.
    static bool stopAndClose(QWidget *parent);
};
