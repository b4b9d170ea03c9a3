#pragma once

#include <QString>

#include <functional>

class QByteArray;
class QFileDevice;
class QSaveFile;

// Writing files so that a failure is never taken for a success. Every write,
// the flush and the commit are checked, each with the device's error state as
// well as its return value: QSaveFile::commit() has been seen to return true
// with "No space left on device" set, after the flush inside it failed.
//
// A whole file is written beside its target and renamed over it only when all
// of it is on disk: a failed save leaves the earlier file as it was and no
// partial file. Only a regular file is replaced: a folder, a device, a pipe
// or a socket at the target is refused and left as it is; a symbolic link is
// followed and the file it names replaced. Every other message is the
// system's reason, as the device gives it.
class AtomicWrite
{
public:
    // Replaces the file at `path` by `bytes`. False, with the reason in *error,
    // when anything on the way failed.
    static bool save(const QString &path, const QByteArray &bytes, QString *error);
    // False, with the sentence that says why, when something at `path` is
    // no regular file and so must not be replaced or written to.
    static bool mayReplace(const QString &path, QString *error);

    // Writes all of `bytes` to an open file. False when fewer went, or the
    // device reports an error.
    static bool write(QFileDevice &file, const QByteArray &bytes, QString *error);
    static bool write(QFileDevice &file, const char *data, qint64 size, QString *error);
    // Hands everything buffered to the system.
    static bool flush(QFileDevice &file, QString *error);
    // Flushes and commits a save file. On failure nothing replaces the target
    // and the file written so far is gone.
    static bool commit(QSaveFile &file, QString *error);

    // Every write above goes through this; an empty one writes to the
    // device. A test puts a failing one in place to stand for a full disk: it
    // returns how many bytes it took (fewer than asked, or -1) and the reason.
    using Writer = std::function<qint64(QFileDevice &file, const char *data, qint64 size, QString *error)>;
    static void setWriter(Writer writer);
};
