#pragma once

#include <QString>

class QUrl;
class QWidget;

// The file dialogs a page asks with, and the desktop's programs it opens
// files with. This one shows the standard dialogs and opens through the
// desktop; a test hands the page a subclass that answers without a window.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    // The file the user chose to open, or an empty string when cancelled.
    // folder is where the dialog starts; empty for the working folder.
    virtual QString openFile(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
    // The file the user chose to write, or an empty string. suggestedPath is
    // the file name it starts with, with a folder when one was used before.
    virtual QString saveFile(QWidget *parent, const QString &caption, const QString &suggestedPath,
                             const QString &filter);
    // Opens `url` (a file or a folder) with the desktop's own program for
    // it; false when none could.
    virtual bool openWithDesktop(const QUrl &url);
};
