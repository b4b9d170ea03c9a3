#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// The folder a window converts its messages into. The first window running
// for a user has "converted_audio" in the user's cache folder; a window
// started while another runs takes "converted_audio-2", "-3" and so on, so
// that clearing what an earlier run left never deletes a message another
// window still shows or is about to send. A lock file beside each folder
// tells which are held; a folder whose window is gone (closed, crashed,
// killed) is free again and cleared when it is taken.
class ConvertedFolder
{
public:
    // Takes the first free folder under `parent` (made when missing); its
    // files are left from an earlier run, for the window to clear.
    explicit ConvertedFolder(const QString &parent);
    ConvertedFolder(const ConvertedFolder &) = delete;
    ConvertedFolder &operator=(const ConvertedFolder &) = delete;
    ~ConvertedFolder();

    QString path() const { return m_path; }
    // Whether this window holds its folder alone. False when no lock could
    // be made (a cache folder that can't be written): the folder is the
    // first one and nothing in it is cleared.
    bool held() const { return m_lock != nullptr; }

    // Deletes every file in `folder`. True when all went or there is no folder.
    static bool clear(const QString &folder);

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
