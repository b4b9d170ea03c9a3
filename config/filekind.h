#pragma once

#include <QCoreApplication>
#include <QString>

// What a path names, looked at without opening it: opening a pipe or a
// device can wait for ever, and writing beside one and renaming over it
// replaces the device node. Symbolic links are followed to what they name.
class FileKind
{
    Q_DECLARE_TR_FUNCTIONS(FileKind)

public:
    enum class Kind { Missing, Regular, Folder, Device, Pipe, Socket, Other };

    // What `path` names, its links followed; Missing when nothing (or a
    // dangling link).
    static Kind of(const QString &path);

    // Why `path` can't be read as an input file; empty when it is a regular
    // file or a link to one. Says "does not exist" for a missing file.
    static QString inputProblem(const QString &path);
    // Why a file can't be written at `path`; empty when nothing is there yet
    // or a regular file (or a link to one) is, which is replaced.
    static QString targetProblem(const QString &path);
    // Where a write to `path` lands: the file a symbolic link names, else
    // `path` itself.
    static QString writtenPath(const QString &path);
};
