/*
 * Asks the file system what a path leads to and turns the answer into a translated refusal, or an
 * empty string when the path will do. The two problem checks share one classification and differ
 * on a missing path, which stops a read but not a write. Nothing is opened or locked, so an answer
 * holds only for the moment of the call. Finding where a write lands is separate work: it walks
 * the links one by one and doesn't check what it ends at.
 */
#include "config/filekind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {
std::filesystem::path nativePath(const QString &path)
{
#ifdef Q_OS_WIN
    // Wide characters, because a narrow string would be read in the ANSI code page and lose names
    // outside it.
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}
} // namespace

FileKind::Kind FileKind::of(const QString &path)
{
    if (path.isEmpty())
        return Kind::Missing;
    std::error_code error;
    // This overload reports failure through the type instead of throwing. A query that gives no
    // type at all (none) counts as Missing below.
    const std::filesystem::file_status status = std::filesystem::status(nativePath(path), error);
    switch (status.type()) {
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::none:
        return Kind::Missing;
    case std::filesystem::file_type::regular:
        return Kind::Regular;
    case std::filesystem::file_type::directory:
        return Kind::Folder;
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character:
        return Kind::Device;
    case std::filesystem::file_type::fifo:
        return Kind::Pipe;
    case std::filesystem::file_type::socket:
        return Kind::Socket;
    // Includes unknown, which a file that exists but may not be examined gives, so such a path is
    // refused for reading and writing alike.
    default:
        break;
    }
    return Kind::Other;
}

QString FileKind::inputProblem(const QString &path)
{
    switch (of(path)) {
    case Kind::Regular:
        return QString();
    case Kind::Missing:
        return tr("%1 does not exist.").arg(path);
    case Kind::Folder:
        return tr("%1 is a folder, not a file.").arg(path);
    case Kind::Device:
        return tr("%1 is a device, not a file.").arg(path);
    case Kind::Pipe:
        return tr("%1 is a pipe, not a file.").arg(path);
    case Kind::Socket:
        return tr("%1 is a socket, not a file.").arg(path);
    case Kind::Other:
        break;
    }
    return tr("%1 is not a regular file.").arg(path);
}

QString FileKind::targetProblem(const QString &path)
{
    switch (of(path)) {
    case Kind::Regular:
    case Kind::Missing:
        return QString();
    case Kind::Folder:
        return tr("%1 is a folder, not a file: nothing was written.").arg(path);
    case Kind::Device:
        return tr("%1 is a device, not a file: nothing was written.").arg(path);
    case Kind::Pipe:
        return tr("%1 is a pipe, not a file: nothing was written.").arg(path);
    case Kind::Socket:
        return tr("%1 is a socket, not a file: nothing was written.").arg(path);
    case Kind::Other:
        break;
    }
    return tr("%1 is not a regular file: nothing was written.").arg(path);
}

QString FileKind::writtenPath(const QString &path)
{
    QString target = path;
    // A chain of links, each relative to the folder of the one before.
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        const QString next = info.symLinkTarget();
        if (next.isEmpty())
            return target;
        // symLinkTarget() gives an absolute path even for a relative link, so the next round needs
        // no folder.
        target = next;
    }
    // Links that form a loop end here after 40 hops, with a path that is still a link.
    return target;
}
