#include "config/atomicwrite.h"

#include "config/filekind.h"

#include <QByteArray>
#include <QSaveFile>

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
    const qint64 written = writer.write(file, data, size, &reason);
    if (written != size || file.error() != QFileDevice::NoError)
        return fail(file, reason, error);
    return true;
}

bool AtomicWrite::flush(QFileDevice &file, QString *error)
{
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail(file, QString(), error);
    return true;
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
