#pragma once

#include "ui/filedialogs.h"

#include <QString>
#include <QList>
#include <QUrl>

#include <functional>

// File dialogs that answer from the test: each call goes to the function set
// for it, and an unset function answers as a cancelled dialog. Nothing is
// ever opened with the desktop's programs.
class AnsweringDialogs : public FileDialogs
{
public:
    using Open = std::function<QString(QWidget *parent, const QString &caption, const QString &folder,
                                       const QString &filter)>;
    using Save = std::function<QString(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                       const QString &filter)>;

    QString openFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter) override
    {
        return open ? open(parent, caption, folder, filter) : QString();
    }
    QString saveFile(QWidget *parent, const QString &caption, const QString &suggestedPath,
                     const QString &filter) override
    {
        return save ? save(parent, caption, suggestedPath, filter) : QString();
    }

    // Nothing is opened: each URL is kept, and the answer is opened's.
    bool openWithDesktop(const QUrl &url) override
    {
        openedUrls.append(url);
        return opened;
    }

    Open open;
    Save save;
    QList<QUrl> openedUrls;
    bool opened = true;
};
