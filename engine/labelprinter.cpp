/*
 * Runs the label program as a child process and turns whatever becomes of it into one
 * LabelOutcome. Both print() and check() get their process from prepare(), which hands over the
 * request once the program has started, and both pass it to ended() for judgement. print() works
 * through signals and a timer and returns at once, while check() blocks in bounded waits. A PDF
 * comes back as bytes and is saved by writePdf(); a label for a printer is handed over by the
 * program itself.
 */
#include "engine/labelprinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QStorageInfo>
#include <QTimer>

#include <cerrno>
#include <memory>

// The event loop keeps running during the wait, so other slots may be called before this returns.
// The callback writes to local variables by reference and must therefore not run after the return.
LabelOutcome LabelPrinter::printAndWait(const LabelSetup &setup, const LabelContent &content)
{
    LabelOutcome outcome;
    bool finished = false;
    QEventLoop loop;
    print(setup, content, [&](const LabelOutcome &o) {
        outcome = o;
        finished = true;
        loop.quit();
    });
    // Had `done` already run inside print(), its quit() would have been lost on a loop not yet
    // started, and exec() would wait without end.
    if (!finished)
        loop.exec();
    return outcome;
}

ProcessLabelPrinter::ProcessLabelPrinter(const QString &program, const FileWriter &writer, QObject *parent)
    : LabelPrinter(parent), m_program(program), m_writer(writer)
{
}

ProcessLabelPrinter::~ProcessLabelPrinter()
{
    // A program still running is stopped without telling anyone.
    const QList<QProcess *> running = findChildren<QProcess *>(QString(), Qt::FindDirectChildrenOnly);
    for (QProcess *process : running) {
        // Disconnected before the kill, since the end that follows would otherwise run the finish
        // step of print() and call `done`.
        process->disconnect(this);
        process->kill();
        process->waitForFinished(m_startMs);
        delete process;
    }
}

QString ProcessLabelPrinter::defaultProgram()
{
#ifdef Q_OS_WIN
    const QLatin1String name("vr520x-label.exe");
#else
    const QLatin1String name("vr520x-label");
#endif
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

void ProcessLabelPrinter::setTimeLimits(int startMs, int finishMs)
{
    m_startMs = startMs;
    m_finishMs = finishMs;
}

QProcess *ProcessLabelPrinter::prepare(LabelRequest::Action action, const LabelSetup &setup,
                                     const LabelContent &content)
{
    auto *process = new QProcess(this);
    process->setProgram(m_program);
    // Standard output carries PDF bytes or JSON; messages on standard error mixed into it would
    // spoil both.
    process->setProcessChannelMode(QProcess::SeparateChannels);
    // The request goes in once the program runs: a program that never starts is told by its error.
    const QByteArray request = QJsonDocument(LabelRequest::make(action, setup, content)).toJson(QJsonDocument::Compact);
    // The receiver is the process itself, so disconnecting the process from this object leaves the
    // handover in place. Closing the write channel tells the program that the request is complete.
    connect(process, &QProcess::started, process, [process, request]() {
        process->write(request);
        process->closeWriteChannel();
    });
    return process;
}

// Judges a process that ended, never started or ran out of time. The order matters: exit status
// and output mean something only once a failed start and a program still running are ruled out.
LabelOutcome ProcessLabelPrinter::ended(QProcess *process, LabelRequest::Action action, const LabelSetup &setup,
                                        const LabelContent &content)
{
    // What the outcome names as its place: the printer if one is set, the folder when there is no
    // serial (as from check()), else the PDF file.
    const QString where = !setup.printer.isEmpty() ? setup.printer
                          : content.serial.isEmpty() ? setup.folder
                                                     : setup.pdfPath(content.serial);
    if (process->error() == QProcess::FailedToStart) {
        if (!QFileInfo::exists(m_program))
            return LabelOutcome::failed(LabelOutcome::Failure::ProgramMissing,
                                        tr("the label program %1 is not installed").arg(m_program), where);
        return LabelOutcome::failed(LabelOutcome::Failure::ProgramMissing,
                                    tr("the label program %1 could not be started: %2")
                                        .arg(m_program, process->errorString()),
                                    where);
    }
    // Still starting or running means that the caller's time is up. The wait after the kill lets
    // the process end before it is deleted.
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(m_startMs);
        // With the default limits this says 70 s: (10000 + 60000) / 1000.
        return LabelOutcome::failed(LabelOutcome::Failure::ProgramFailed,
                                    tr("the label program did not finish within %1 s").arg((m_startMs + m_finishMs) / 1000), where);
    }
    const QByteArray out = process->readAllStandardOutput();
    if (process->exitStatus() != QProcess::NormalExit)
        return LabelOutcome::failed(LabelOutcome::Failure::ProgramFailed,
                                    tr("the label program stopped: %1")
                                        .arg(QString::fromLocal8Bit(process->readAllStandardError()).trimmed()),
                                    where);
    // Only a PDF made successfully comes as raw bytes. A PDF request that failed has a non-zero
    // exit code and is read as JSON below, like the other actions.
    if (action == LabelRequest::Action::Pdf && process->exitCode() == 0) {
        // Keeps an output that is not a PDF from being saved under the label's name.
        if (!out.startsWith("%PDF-"))
            return LabelOutcome::failed(LabelOutcome::Failure::ProgramFailed,
                                        tr("the label program gave no PDF"), where);
        return writePdf(where, out);
    }
    QJsonParseError error;
    const QJsonDocument answer = QJsonDocument::fromJson(out, &error);
    // Empty output fails to parse and ends here as well.
    if (error.error != QJsonParseError::NoError || !answer.isObject())
        return LabelOutcome::failed(LabelOutcome::Failure::ProgramFailed,
                                    tr("the label program answered nonsense (exit code %1): %2")
                                        .arg(process->exitCode())
                                        .arg(QString::fromLocal8Bit(process->readAllStandardError()).trimmed()),
                                    where);
    LabelOutcome outcome = LabelRequest::readAnswer(answer.object());
    // Success has to be told twice, by the answer and by exit code 0. An answer of "ok" with exit
    // code 1 counts as a failure.
    if (outcome.ok() != (process->exitCode() == 0))
        return LabelOutcome::failed(LabelOutcome::Failure::ProgramFailed,
                                    tr("the label program's answer and exit code %1 disagree").arg(process->exitCode()),
                                    where);
    if (outcome.where.isEmpty())
        outcome.where = where;
    return outcome;
}

LabelOutcome ProcessLabelPrinter::writePdf(const QString &path, const QByteArray &pdf) const
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return LabelOutcome::failed(LabelOutcome::Failure::NotWritten, tr("the folder %1 could not be made").arg(folder),
                                    path);
    QString error;
    if (AtomicWrite::save(path, pdf, &error, m_writer))
        return LabelOutcome::succeeded(path);
    // Told apart by what the system said, or by what is left on that disk.
    const QStorageInfo storage(folder);
    // Either sign is enough: the system's own "no space" text within the error, or less room than
    // the PDF needs, such as 30000 bytes left for 40000. A negative count means unknown and is not
    // taken as full.
    const bool full = error.contains(qt_error_string(ENOSPC))
                      || (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < pdf.size());
    return LabelOutcome::failed(full ? LabelOutcome::Failure::DiskFull : LabelOutcome::Failure::NotWritten,
                                tr("%1 could not be written: %2").arg(path, error), path);
}

void ProcessLabelPrinter::print(const LabelSetup &setup, const LabelContent &content, Done done)
{
    const LabelRequest::Action action =
        setup.printer.isEmpty() ? LabelRequest::Action::Pdf : LabelRequest::Action::Print;
    QProcess *process = prepare(action, setup, content);
    auto timer = new QTimer(process);
    timer->setSingleShot(true);
    // Everything is captured by value, because print() has long returned when this runs.
    auto finish = [this, process, timer, action, setup, content, done]() {
        // Whichever comes first of the end, a failed start and the time limit.
        process->disconnect(this);
        // The timer has its own connection, which disconnecting the process does not cut; left
        // running, it could finish the same label again.
        timer->stop();
        const LabelOutcome outcome = ended(process, action, setup, content);
        // Deleted later, as this may be running inside one of the process's own signals.
        process->deleteLater();
        done(outcome);
    };
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, finish);
    // Other errors, such as a failed write, can leave the program running; then its end or the
    // time limit settles the label.
    connect(process, &QProcess::errorOccurred, this, [process, finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart || process->state() == QProcess::NotRunning)
            finish();
    });
    connect(timer, &QTimer::timeout, this, finish);
    timer->start(m_startMs + m_finishMs);
    // Started once all is connected: a start that fails at once is heard too.
    process->start(QIODevice::ReadWrite);
}

LabelOutcome ProcessLabelPrinter::check(const LabelSetup &setup)
{
    // The program is run even when labels go to PDF files, so a missing or broken one is found out
    // here.
    const std::unique_ptr<QProcess> process(prepare(LabelRequest::Action::Printers, setup, LabelContent()));
    // Taken from this object's children so that the unique_ptr is the sole owner.
    process->setParent(nullptr);
    process->start(QIODevice::ReadWrite);
    // These waits also deliver the started signal and send the request, so no event loop is
    // needed. If either runs out, ended() finds the process not yet finished and kills it.
    if (process->waitForStarted(m_startMs))
        process->waitForFinished(m_finishMs);
    LabelOutcome outcome = ended(process.get(), LabelRequest::Action::Printers, setup, LabelContent());
    if (!outcome.ok())
        return outcome;
    if (!setup.printer.isEmpty()) {
        if (outcome.printers.contains(setup.printer))
            return LabelOutcome::succeeded(setup.printer);
        const QString reason = outcome.printers.isEmpty()
                                   ? tr("there is no printer \"%1\": this computer has no printer").arg(setup.printer)
                                   : tr("there is no printer \"%1\"; the printers are: %2")
                                         .arg(setup.printer, outcome.printers.join(QLatin1String(", ")));
        LabelOutcome unknown = LabelOutcome::failed(LabelOutcome::Failure::UnknownPrinter, reason, setup.printer);
        unknown.printers = outcome.printers;
        return unknown;
    }
    const QFileInfo folder(setup.folder);
    // A folder that does not exist passes, because writePdf() makes it when the first label is
    // saved.
    if (folder.exists() && !folder.isDir())
        return LabelOutcome::failed(LabelOutcome::Failure::NotWritten, tr("%1 is not a folder").arg(setup.folder),
                                    setup.folder);
    if (folder.exists() && !folder.isWritable())
        return LabelOutcome::failed(LabelOutcome::Failure::NotWritten,
                                    tr("the folder %1 is not writable").arg(setup.folder), setup.folder);
    return LabelOutcome::succeeded(setup.folder);
}
