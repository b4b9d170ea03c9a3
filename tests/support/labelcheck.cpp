/*
 * Checks printed labels with command-line tools and runs a private print system to print them to.
 * readLabel() gathers page size, text, word bounds and QR content from a PDF, while CupsServer
 * keeps a cupsd whose configuration, socket and output files live in one temporary folder. Both go
 * through runTool(), which blocks until the tool ends. start() has to succeed before the queue
 * commands, because it sets the CUPS_SERVER variable that points them at this server.
 */
#include "labelcheck.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The time limit applies to the start and to the run separately. A tool that misses either is
// killed and reaped, and only err is filled in, without the tool's own output. A crash gives code
// -1, since an exit code means nothing then.
ToolRun runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    ToolRun ran;
    if (!process.waitForStarted(kToolMs) || !process.waitForFinished(kToolMs)) {
        process.kill();
        process.waitForFinished(kToolMs);
        ran.err = program.toUtf8() + " did not run to its end";
        return ran;
    }
    ran.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    ran.out = process.readAllStandardOutput();
    ran.err = process.readAllStandardError();
    return ran;
}

LabelReadBack readLabel(const QString &pdf, const QString &work)
{
    LabelReadBack r;
    const ToolRun info = runTool(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(QString::fromUtf8(info.out));
    if (info.code != 0 || !size.hasMatch()) {
        r.problem = QStringLiteral("pdfinfo: ") + QString::fromUtf8(info.out + info.err);
        return r;
    }
    // PDF points are 1/72 inch, so a page of 144 x 72 pts becomes 50.8 x 25.4 mm.
    r.pageMm = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) * 25.4 / 72;
    const ToolRun text = runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    r.text = QString::fromUtf8(text.out);
    const ToolRun boxes = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">"));
    auto words = word.globalMatch(QString::fromUtf8(boxes.out));
    while (words.hasNext()) {
        const QRegularExpressionMatch m = words.next();
        // Uniting with a null rectangle gives the other one, so the first word sets the bounds and
        // later ones widen them. They stay in points, unlike pageMm.
        r.wordsPt |= QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
    // pdftoppm adds the .png itself, and -singlefile keeps it from adding a page number, so the
    // name given to zbarimg is known beforehand.
    const QString image = work + QStringLiteral("/page");
    const ToolRun raster = runTool(QStringLiteral("pdftoppm"),
                                   {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                    QStringLiteral("-singlefile"), pdf, image});
    const ToolRun zbar =
        runTool(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), image + QStringLiteral(".png")});
    // zbarimg also exits with an error when it finds no code in the image. Page size, text and
    // word bounds are already filled in when this returns.
    if (raster.code != 0 || zbar.code != 0) {
        r.problem = QStringLiteral("no QR code read: ") + QString::fromUtf8(raster.err + zbar.err);
        return r;
    }
    r.qr = QString::fromUtf8(zbar.out);
    // zbarimg ends its output with a newline that is not part of the code. Just one is cut, so a
    // newline within the content survives.
    if (r.qr.endsWith(QLatin1Char('\n')))
        r.qr.chop(1);
    return r;
}

CupsServer::CupsServer() : m_folder(QDir::tempPath() + QStringLiteral("/vr520x-cups-XXXXXX")) {}

// Stops the daemon before the members go, so that its folder is still there while it shuts down.
// It is killed only if it ignores the polite request.
CupsServer::~CupsServer()
{
    if (m_cupsd.state() == QProcess::NotRunning)
        return;
    m_cupsd.terminate();
    if (!m_cupsd.waitForFinished(kToolMs)) {
        m_cupsd.kill();
        m_cupsd.waitForFinished(kToolMs);
    }
}

// A short write counts as a failure. The name may include a subfolder, which must exist already.
bool CupsServer::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(path(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Returns an empty string on success and otherwise what went wrong. Calling it again while the
// daemon runs does nothing.
QString CupsServer::start()
{
    if (m_cupsd.state() == QProcess::Running)
        return QString();
    if (!m_folder.isValid())
        return QStringLiteral("no folder for the print system");
    // These are the folders that cups-files.conf below refers to, and root also holds both
    // configuration files.
    for (const char *folder : {"root", "spool", "cache", "state", "log"}) {
        if (!QDir(m_folder.path()).mkpath(QLatin1String(folder)))
            return QStringLiteral("no folder %1").arg(QLatin1String(folder));
    }
    const QString socket = path(QStringLiteral("cups.sock"));
    const QByteArray root = m_folder.path().toUtf8();
    if (!writeFile(QStringLiteral("root/cupsd.conf"),
                   "LogLevel warn\nListen " + socket.toUtf8()
                       + "\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                         "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                         "<Policy default>\n  JobPrivateAccess all\n  JobPrivateValues none\n"
                         "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n"
                         "  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n")
        || !writeFile(QStringLiteral("root/cups-files.conf"),
                      "FileDevice Yes\nServerRoot " + root + "/root\nRequestRoot " + root + "/spool\nCacheDir " + root
                          + "/cache\nStateDir " + root + "/state\nTempDir " + root + "/spool\nErrorLog " + root
                          + "/log/error_log\nAccessLog " + root + "/log/access_log\nPageLog " + root
                          + "/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"))
        return QStringLiteral("the print system's configuration could not be written");
    // The filters run as the print system's own user; they write into this folder.
    if (!QFile::setPermissions(m_folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                    | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                    | QFileDevice::ReadOther | QFileDevice::ExeOther))
        return QStringLiteral("the print system's folder could not be opened to it");
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // With -f the daemon stays in the foreground. Otherwise it would detach, and m_cupsd could
    // neither tell whether it runs nor stop it.
    m_cupsd.start(QStringLiteral("cupsd"), {QStringLiteral("-f"), QStringLiteral("-c"), path(QStringLiteral("root/cupsd.conf")),
                                            QStringLiteral("-s"), path(QStringLiteral("root/cups-files.conf"))});
    if (!m_cupsd.waitForStarted(kToolMs))
        return m_cupsd.errorString();
    // Set in this process's environment, so every tool started from here on inherits it, the
    // lpstat below included.
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
    // A started process may not be listening yet, so lpstat is asked until it says so. Its "is not
    // running" does not contain "is running" and counts as no answer.
    const bool answers = QTest::qWaitFor(
        [] { return runTool(QStringLiteral("lpstat"), {QStringLiteral("-r")}).out.contains("is running"); }, kToolMs);
    return answers ? QString() : QStringLiteral("cupsd did not answer: ") + QString::fromLocal8Bit(m_cupsd.readAll());
}

// Returns the file that the queue prints into, such as label.out in the server's folder for a
// queue named label, or an empty string if lpadmin failed.
QString CupsServer::addQueue(const QString &queue)
{
    const QString device = path(queue + QStringLiteral(".out"));
    // The place of -E matters: after -p it enables the queue and lets it accept jobs, while before
    // it would ask for encryption.
    const ToolRun added = runTool(QStringLiteral("lpadmin"),
                                  {QStringLiteral("-p"), queue, QStringLiteral("-v"), QStringLiteral("file://") + device,
                                   QStringLiteral("-m"), QStringLiteral("lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd"),
                                   QStringLiteral("-E")});
    if (added.code != 0)
        qWarning() << "lpadmin:" << added.err;
    return added.code == 0 ? device : QString();
}

// Starts the server if needed and makes the queue afresh. An old queue of that name is removed
// first, and the result is ignored because there may be none. With accepting false the queue
// exists but turns jobs away.
QString CupsServer::withQueue(const QString &queue, bool accepting)
{
    const QString problem = start();
    if (!problem.isEmpty())
        return problem;
    removeQueue(queue);
    if (addQueue(queue).isEmpty())
        return QStringLiteral("the queue %1 could not be made").arg(queue);
    if (!accepting && runTool(QStringLiteral("cupsreject"), {queue}).code != 0)
        return QStringLiteral("the queue %1 still takes jobs").arg(queue);
    return QString();
}

// Also false when there is no such queue.
bool CupsServer::removeQueue(const QString &queue)
{
    return runTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}).code == 0;
}
