#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// Runs what follows from a fresh working folder, as a desktop shortcut may
// start the tool, and goes back when it goes.
class OtherWorkingFolder
{
public:
    OtherWorkingFolder() : m_before(QDir::currentPath()) { QDir::setCurrent(m_folder.path()); }
    ~OtherWorkingFolder() { QDir::setCurrent(m_before); }
    OtherWorkingFolder(const OtherWorkingFolder &) = delete;
    OtherWorkingFolder &operator=(const OtherWorkingFolder &) = delete;

    QString path() const { return m_folder.path(); }

private:
    QString m_before;
    QTemporaryDir m_folder;
};
