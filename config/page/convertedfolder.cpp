#include "config/page/convertedfolder.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {
constexpr int kMostWindows = 64; // more than anyone runs at once
}

ConvertedFolder::ConvertedFolder(const QString &parent)
{
    const QString first = parent + QLatin1String("/converted_audio");
    m_path = first;
    if (!QDir().mkpath(parent))
        return;
    for (int n = 1; n <= kMostWindows; ++n) {
        const QString folder = n == 1 ? first : first + QLatin1Char('-') + QString::number(n);
        auto lock = std::make_unique<QLockFile>(folder + QLatin1String(".lock"));
        // Held as long as its window lives; only a window that is gone frees it.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_path = folder;
            m_lock = std::move(lock);
            return;
        }
        if (lock->error() != QLockFile::LockFailedError)
            return; // no lock can be made here at all
    }
}

ConvertedFolder::~ConvertedFolder() = default;

bool ConvertedFolder::clear(const QString &folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return true;
    bool allDeleted = true;
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &file : files) {
        if (!QFile::remove(file.absoluteFilePath())) {
            qDebug() << "删除失败:" << file.absoluteFilePath();
            allDeleted = false;
        }
    }
    return allDeleted;
}
