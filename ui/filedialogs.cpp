#include "ui/filedialogs.h"

#include <QFileDialog>

QString FileDialogs::openFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString FileDialogs::saveFile(QWidget *parent, const QString &caption, const QString &suggestedPath,
                              const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}
