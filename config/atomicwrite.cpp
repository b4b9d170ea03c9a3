#include "config/atomicwrite.h"

#include "config/filekind.h"

#include <QByteArray>
#include <QSaveFile>

namespace {
AtomicWrite::Writer &writer()
{
    static AtomicWrite::Writer instance;
    return instance;
}

bool fail(const QFileDevice &file, const QString &reason, QString *error)
{
    if (error)
        *error = reason.isEmpty() ? file.errorString() : reason;
    return false;
}
} // namespace

void AtomicWrite::setWriter(Writer writer)
{
    ::writer() = std::move(writer);
}

bool AtomicWrite::write(QFileDevice &file, const QByteArray &bytes, QString *error)
{
    return write(file, bytes.constData(), bytes.size(), error);
}

bool AtomicWrite::write(QFileDevice &file, const char *data, qint64 size, QString *error)
{
    QString reason;
    const qint64 written = ::writer() ? ::writer()(file, data, size, &reason) : file.write(data, size);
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

bool AtomicWrite::save(const QString &path, const QByteArray &bytes, QString *error)
{
    if (!mayReplace(path, error))
        return false;
    // Through a link, the file it names is replaced and the link stays.
    QSaveFile file(FileKind::writtenPath(path));
    if (!file.open(QIODevice::WriteOnly))
        return fail(file, QString(), error);
    if (!write(file, bytes, error)) {
        file.cancelWriting();
        file.commit(); // removes what was written
        return false;
    }
    return commit(file, error);
}
