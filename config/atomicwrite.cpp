#include "config/atomicwrite.h"

#include "config/filekind.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace {
bool fail(const QFileDevice &file, const QString &reason, QString *error)
{
    if (error)
        *error = reason.isEmpty() ? file.errorString() : reason;
    return false;
}
} // namespace

qint64 FileWriter::write(QFileDevice &file, const char *data, qint64 size, QString *error) const
{
    return m_write ? m_write(file, data, size, error) : file.write(data, size);
}

bool AtomicWrite::write(QFileDevice &file, const QByteArray &bytes, QString *error, const FileWriter &writer)
{
    return write(file, bytes.constData(), bytes.size(), error, writer);
}

bool AtomicWrite::write(QFileDevice &file, const char *data, qint64 size, QString *error, const FileWriter &writer)
{
    QString reason;
    qint64 written = writer.write(file, data, size, &reason);
    // A write the system took only part of (the disk filled up on the way)
    // leaves no reason; the rest, written again, fails with it, or goes.
    if (written >= 0 && written < size && reason.isEmpty() && file.isOpen()) {
        const qint64 rest = writer.write(file, data + written, size - written, &reason);
        if (rest > 0)
            written += rest;
    }
    if (written != size || file.error() != QFileDevice::NoError)
        return fail(file, reason, error);
    return true;
}

bool AtomicWrite::flush(QFileDevice &file, QString *error)
{
    if (file.flush() && file.error() == QFileDevice::NoError)
        return true;
    // As for a write: a flush of which the system took only part leaves no
    // reason, the next one gives it (or finishes the job).
    if (file.isOpen()) {
        file.unsetError();
        if (file.flush() && file.error() == QFileDevice::NoError)
            return true;
    }
    return fail(file, QString(), error);
}

bool AtomicWrite::commit(QSaveFile &file, QString *error)
{
    // The flush first: commit() closes the file, and a close that fails to
    // write what it holds does not always make commit() fail.
    if (!flush(file, error)) {
        file.cancelWriting();
        file.commit(); // removes what was written
        return false;
    }
    if (!file.commit() || file.error() != QFileDevice::NoError)
        return fail(file, QString(), error);
    return true;
}

bool AtomicWrite::mayReplace(const QString &path, QString *error)
{
    const QString problem = FileKind::targetProblem(path);
    if (problem.isEmpty())
        return true;
    if (error)
        *error = problem;
    return false;
}

bool AtomicWrite::save(const QString &path, const QByteArray &bytes, QString *error, const FileWriter &writer)
{
    if (!mayReplace(path, error))
        return false;
    // Through a link, the file it names is replaced and the link stays.
    QSaveFile file(FileKind::writtenPath(path));
    if (!file.open(QIODevice::WriteOnly))
        return fail(file, QString(), error);
    if (!write(file, bytes, error, writer)) {
        file.cancelWriting();
        file.commit(); // removes what was written
        return false;
    }
    return commit(file, error);
}

QString AtomicWrite::newFileProblem(const QString &folder)
{
    const QString target = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList probed{target};
    if (!QDir().mkpath(target)) {
        // Where making the missing part fails: the nearest folder above
        // that is there first (a folder the user may not write to), then
        // the folder itself (a file in the way).
        QString above = target;
        while (!QFileInfo(above).isDir() && QFileInfo(above).dir().absolutePath() != above)
            above = QFileInfo(above).dir().absolutePath();
        probed.prepend(above);
    }
    for (const QString &place : probed) {
        // A file made, and a byte in it: a full disk takes the one, not the other.
        QTemporaryFile probe(place + QLatin1String("/.vr520x-probe-XXXXXX"));
        if (!probe.open() || probe.write("-", 1) != 1 || !probe.flush())
            return probe.errorString();
    }
    return QString();
}
