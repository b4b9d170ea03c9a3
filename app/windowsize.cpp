/*
 * Sizes the window to 60% of the primary screen, with a fixed size standing in when there is no
 * screen.
 */
#include "app/windowsize.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QSize WindowSize::forScreen(const QSize &screen)
{
    return QSize(int(screen.width() * 0.6), int(screen.height() * 0.6));
}

void WindowSize::fitToPrimaryScreen(QWidget *window)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    // Without a screen, 1016 x 717 becomes a window of 609 x 430, while the log shows the
    // untruncated 609.6 x 430.2.
    const QSize full = screen ? screen->geometry().size() : QSize(1016, 717);
    const double width = full.width() * 0.6;
    const double height = full.height() * 0.6;
    window->resize(forScreen(full));
    qDebug() << "Resize Window Size to 60% of Screen Full Size ...";
    qDebug() << "Window Logical Size:" << width << "x" << height;
    qDebug() << "Window Physical Size:" << width * ratio << "x" << height * ratio;
}
