/*
 * Passes each request straight to Qt's static dialog functions or the desktop services and returns
 * their answer unchanged; the functions are virtual so that a subclass can answer instead.
 */
#include "ui/filedialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

QString FileDialogs::openFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString FileDialogs::saveFile(QWidget *parent, const QString &caption, const QString &suggestedPath,
                              const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}

bool FileDialogs::openWithDesktop(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
