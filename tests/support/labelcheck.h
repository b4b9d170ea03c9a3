#pragma once

#include <QByteArray>
#include <QProcess>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Labels read back as anyone checking one would, with poppler and zbar, and
// a print system of the test's own to print them on.

constexpr int kToolMs = 60000;

struct ToolRun {
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// A program run to its end, within kToolMs.
ToolRun runTool(const QString &program, const QStringList &arguments);

// What a user's tools read from a label PDF.
struct LabelReadBack {
    QString problem;
    QSizeF pageMm;
    QString text;   // pdftotext
    QString qr;     // zbarimg of the page at 300 dpi
    QRectF wordsPt; // every word drawn, in points from the top left
};

// `work`: a folder for the page's picture.
LabelReadBack readLabel(const QString &pdf, const QString &work);

// A cupsd on a socket in a folder of its own; every program started after
// start() asks it (CUPS_SERVER), the label program too. Stopped when it goes.
class CupsServer
{
public:
    CupsServer();
    ~CupsServer();

    // The problem, or empty once it answers (at once when it runs already).
    QString start();
    // Started, with `queue` in it afresh, taking jobs or refusing them; the
    // problem, or empty.
    QString withQueue(const QString &queue, bool accepting);
    // A queue whose device is a file: every job it prints lands there. The
    // file, or empty when the queue could not be made.
    QString addQueue(const QString &queue);
    bool removeQueue(const QString &queue);
    QString path(const QString &name) const { return m_folder.path() + QLatin1Char('/') + name; }

private:
    bool writeFile(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_folder;
    QProcess m_cupsd;
};
