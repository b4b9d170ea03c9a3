// vr520x-label: draws one call box label and prints it, or hands it back as
// a PDF. The tool's programs run it (engine/labelprinter.h) so that they link
// neither Qt Gui nor Qt Print Support themselves. It reads one request, a
// JSON object, on its standard input and answers on its standard output: the
// PDF itself for "pdf", else a JSON object; exit code 0 when the label was made.

#include "engine/labelsetup.h"
#include "label/labelpage.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#ifdef VR520X_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace {

constexpr qint64 kMaxRequest = 64 * 1024;

// Writes the outcome as one line of JSON and returns the exit code: 0 for success, 1 for a
// reported failure, 2 when standard output could not be opened and the caller gets no answer.
int answer(const LabelOutcome &outcome)
{
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 2;
    out.write(QJsonDocument(LabelRequest::answer(outcome)).toJson(QJsonDocument::Compact));
    out.write("\n");
    out.close();
    return outcome.ok() ? 0 : 1;
}

LabelOutcome unknownPrinter(const QString &printer)
{
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    // Both values go into one arg() call, so a printer name that itself contains "%2" is not
    // filled in with the list.
    LabelOutcome outcome = LabelOutcome::failed(
        LabelOutcome::Failure::UnknownPrinter,
        QCoreApplication::translate("LabelProgram", "there is no printer \"%1\"; the printers are: %2")
            .arg(printer, printers.join(QLatin1String(", "))),
        printer);
    outcome.printers = printers;
    return outcome;
}

#ifdef VR520X_HAVE_CUPS
// Hands the PDF to the CUPS queue and tells what CUPS said: Qt's own print
// engine submits the job without looking at the answer, so a queue that
// refuses jobs would pass for a printed label.
LabelOutcome submit(const LabelSetup &setup, const LabelContent &content, const QByteArray &pdf)
{
    // The file is deleted when this object goes out of scope, so it has to outlive the
    // cupsPrintFile() call.
    QTemporaryFile file;
    // CUPS opens the file by its name and would miss bytes still in Qt's buffer, hence the flush.
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush())
        return LabelOutcome::failed(LabelOutcome::Failure::NotWritten,
                                    QCoreApplication::translate("LabelProgram", "the label could not be staged: %1")
                                        .arg(file.errorString()),
                                    setup.printer);
    // cupsAddOption() allocates and grows this array and returns the new count, which must be
    // passed on to the next call and to cupsFreeOptions().
    cups_option_t *options = nullptr;
    int count = 0;
    count = cupsAddOption("copies", QByteArray::number(setup.copies).constData(), count, &options);
    // A label 62 mm wide and 29 high asks for "Custom.62x29mm".
    const QByteArray media = "Custom." + QByteArray::number(setup.size.width()) + 'x'
                             + QByteArray::number(setup.size.height()) + "mm";
    count = cupsAddOption("media", media.constData(), count, &options);
    const int job = cupsPrintFile(setup.printer.toLocal8Bit().constData(), QFile::encodeName(file.fileName()).constData(),
                                  content.serial.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    // Job ids start at 1; 0 means that CUPS did not take the job.
    if (job > 0)
        return LabelOutcome::succeeded(setup.printer);
    // Status and text are both read before anything else talks to CUPS: unknownPrinter() lists the
    // printers again, which can replace the last error.
    const ipp_status_t status = cupsLastError();
    const QString said = QString::fromUtf8(cupsLastErrorString());
    // A queue can vanish between the check in print() and the submission; that ends like a name
    // that was never there.
    if (status == IPP_STATUS_ERROR_NOT_FOUND)
        return unknownPrinter(setup.printer);
    return LabelOutcome::failed(LabelOutcome::Failure::PrinterRefused,
                                QCoreApplication::translate("LabelProgram", "the printer %1 refused the label: %2")
                                    .arg(setup.printer, said),
                                setup.printer);
}
#endif

// Looks the name up first, so that a wrong one is answered with the list of printers before
// anything is drawn. With CUPS the label is made as a PDF and submitted; otherwise it is painted
// straight onto a QPrinter.
LabelOutcome print(const LabelSetup &setup, const LabelContent &content)
{
    if (!QPrinterInfo::availablePrinterNames().contains(setup.printer))
        return unknownPrinter(setup.printer);
#ifdef VR520X_HAVE_CUPS
    QString problem;
    const QByteArray bytes = LabelPage::pdf(setup.size, content, &problem);
    if (!problem.isEmpty())
        return LabelOutcome::failed(LabelOutcome::Failure::ProgramFailed, problem, setup.printer);
    return submit(setup, content, bytes);
#else
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(setup.printer);
    printer.setDocName(content.serial);
    printer.setCopyCount(setup.copies);
    // Puts the origin at the paper's edge instead of the printable area, since draw() adds its own
    // margins.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(setup.size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
    if (!printer.isValid())
        return unknownPrinter(setup.printer);
    // The resolution is the printer's own: draw() turns millimetres into pixels with it, so
    // another value would scale the label.
    const QString problem = LabelPage::draw(&printer, printer.resolution(), setup.size, content);
    // The printer can be in its error state although the painting itself reported no problem, so
    // both are checked.
    if (!problem.isEmpty() || printer.printerState() == QPrinter::Error)
        return LabelOutcome::failed(LabelOutcome::Failure::PrinterRefused,
                                    QCoreApplication::translate("LabelProgram", "the printer %1 refused the label: %2")
                                        .arg(setup.printer, problem),
                                    setup.printer);
    return LabelOutcome::succeeded(setup.printer);
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawn off screen: the program needs no display, wherever it runs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin in this constructor, so the variable has to be set before it.
    QGuiApplication app(argc, argv);

    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 2;
    // One byte more than the limit is asked for, to tell a request of exactly 65536 bytes, which
    // is accepted, from a longer one.
    const QByteArray bytes = in.read(kMaxRequest + 1);
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    LabelRequest::Action action = LabelRequest::Action::Printers;
    LabelSetup setup;
    LabelContent content;
    // Malformed JSON gives a null document, which isObject() turns down as well. `action`, `setup`
    // and `content` are used only after read() has returned true.
    if (bytes.size() > kMaxRequest || !document.isObject()
        || !LabelRequest::read(document.object(), &action, &setup, &content))
        return answer(LabelOutcome::failed(LabelOutcome::Failure::ProgramFailed,
                                           QCoreApplication::translate("LabelProgram", "the label request is not one")));

    // Answered before the fonts are loaded, so printers can be listed even where a font is
    // missing.
    if (action == LabelRequest::Action::Printers) {
        LabelOutcome outcome;
        outcome.printers = QPrinterInfo::availablePrinterNames();
        return answer(outcome);
    }
    const QString fonts = LabelPage::loadFonts(QCoreApplication::applicationDirPath());
    if (!fonts.isEmpty())
        return answer(LabelOutcome::failed(LabelOutcome::Failure::ProgramFailed, fonts));
    if (action == LabelRequest::Action::Print)
        return answer(print(setup, content));

    QString problem;
    const QByteArray pdf = LabelPage::pdf(setup.size, content, &problem);
    // Nothing has gone to standard output yet, so the failure can still be told as JSON.
    if (!problem.isEmpty())
        return answer(LabelOutcome::failed(LabelOutcome::Failure::ProgramFailed, problem));
    QFile out;
    // Part of the PDF may already be out when a write fails, and JSON behind it would be
    // unreadable, so only the exit code tells. The flush brings up errors that buffering would
    // hide.
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(pdf) != pdf.size() || !out.flush())
        return 2;
    return 0;
}
