#pragma once

#include <QString>

#include <functional>

class QByteArray;
class QFileDevice;
class QSaveFile;

// How bytes reach an open file. The default one writes to the device. A
// test hands a failing one to the piece under test, to stand for a full
// disk: its function returns how many bytes it took (fewer than asked, or
// -1) and the reason. A value: each piece keeps its own copy.
class FileWriter
{
public:
    using Function = std::function<qint64(QFileDevice &file, const char *data, qint64 size, QString *error)>;

    FileWriter() = default;
    explicit FileWriter(Function write) : m_write(std::move(write)) {}

    // Writes `size` bytes of `data`; how many went, with the reason when not all.
    qint64 write(QFileDevice &file, const char *data, qint64 size, QString *error) const;

private:
    Function m_write; // empty: the device itself
};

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
// The bytes go through the writer the caller hands in.
class AtomicWrite
{
public:
    // Replaces the file at `path` by `bytes`. False, with the reason in *error,
    // when anything on the way failed.
    static bool save(const QString &path, const QByteArray &bytes, QString *error,
                     const FileWriter &writer = FileWriter());
    // False, with the sentence that says why, when something at `path` is
    // no regular file and so must not be replaced or written to.
    static bool mayReplace(const QString &path, QString *error);

    // Writes all of `bytes` to an open file. False when fewer went, or the
    // device reports an error.
    static bool write(QFileDevice &file, const QByteArray &bytes, QString *error,
                      const FileWriter &writer = FileWriter());
    static bool write(QFileDevice &file, const char *data, qint64 size, QString *error,
                      const FileWriter &writer = FileWriter());
    // The system's reason why no new file can be made and written in
    // `folder` (which is made first when missing), for a caller whose own
    // attempt left none; empty when one can be after all.
    static QString newFileProblem(const QString &folder);
    // Hands everything buffered to the system.
    static bool flush(QFileDevice &file, QString *error);
    // Flushes and commits a save file. On failure nothing replaces the target
    // and the file written so far is gone.
    static bool commit(QSaveFile &file, QString *error);
};
