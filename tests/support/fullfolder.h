#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>

// A folder on a file system of its own, 64 KiB large, that can be filled up
// to leave a given room: a full disk for the writers. Made only where the
// test may mount one (as root on Linux); valid() says whether it was.
class FullFolder
{
public:
    FullFolder()
    {
        if (!m_base.isValid())
            return;
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_base.path()).constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~FullFolder()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_base.path()).constData(), MNT_DETACH);
    }
    FullFolder(const FullFolder &) = delete;
    FullFolder &operator=(const FullFolder &) = delete;

    bool valid() const { return m_mounted; }
    QString path() const { return m_base.path(); }
    QString filePath(const QString &name) const { return m_base.filePath(name); }

    // Fills the folder until no more than `room` bytes are left.
    bool leaveRoom(qint64 room)
    {
        QFile filler(filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray block(1024, 'f');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        // Then give back what is to be left, a page at a time.
        return filler.resize(qMax<qint64>(0, filler.size() - room));
    }

private:
    QTemporaryDir m_base;
    bool m_mounted = false;
};
