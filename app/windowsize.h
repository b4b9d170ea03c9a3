#pragma once

#include <QSize>

class QWidget;

// The main window's first size: a share of the primary screen, logged in
// logical and physical pixels.
class WindowSize
{
public:
    // 60% of the screen, each side truncated toward zero.
    static QSize forScreen(const QSize &screen);
    // Resizes `window` to its share of the primary screen and logs the size.
    static void fitToPrimaryScreen(QWidget *window);
};
