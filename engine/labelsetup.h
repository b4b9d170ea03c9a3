#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QJsonObject>
#include <QMetaType>
#include <QSizeF>
#include <QString>
#include <QStringList>

// A label for each call box: its name, serial, software and the date, with a
// QR code, printed on a label printer or written as a PDF file. The words that
// the station, the label program and their tests share live here.

// How labels are made, as a profile's "label" key gives it.
struct LabelSetup {
    Q_DECLARE_TR_FUNCTIONS(LabelSetup)

public:
    static constexpr double kMinSide = 15;  // millimetres: room for a QR code and a line of text
    static constexpr double kMaxSide = 300;
    static constexpr int kMaxCopies = 99;

    QSizeF size;     // width x height in millimetres; empty: no labels
    QString printer; // as the system names it; empty: a PDF file per label
    int copies = 1;  // on a printer; a file is one label
    QString folder;  // where the PDF files go
    QString file;    // when set, the one PDF file written, in place of one in folder

    bool enabled() const { return !size.isEmpty(); }
    // "62x29" (also "62 x 29", "62X29", "62.5x29"): width and height in
    // millimetres, each from kMinSide to kMaxSide. The problem, or empty with
    // the size in *size.
    static QString parseSize(const QString &text, QSizeF *size);
    // The file a box's label is written to when no printer is named.
    QString pdfPath(const QString &serial) const;
    // The first boxes' sample label of a profile; no box has its serial.
    static const QLatin1String kSampleSerial;
};

// What one label shows.
struct LabelContent {
    QString serial;
    QString name;
    QString software;
    QDate date;

    // The text of the QR code: "VR520X;SN:<serial>;NAME:<name>". The name is
    // last and runs to the end of the text, so whatever it holds is read back
    // whole.
    QString qrText() const;
};

// How making one label ended.
struct LabelOutcome {
    enum class Failure {
        None,
        UnknownPrinter, // the system knows no printer of that name
        PrinterRefused, // the printer (or its queue) took no job
        DiskFull,       // the file could not be written for want of space
        NotWritten,     // the file could not be written for another reason
        ProgramMissing, // the label program is not installed beside the tool
        ProgramFailed,  // it crashed, hung, or answered nonsense
    };

    Failure failure = Failure::None;
    QString reason;       // what went wrong, in a sentence; empty when ok
    QString where;        // the file written, or the printer
    QStringList printers; // UnknownPrinter: the printers the system has

    bool ok() const { return failure == Failure::None; }

    // "unknown-printer", "printer-refused", "disk-full", "not-written",
    // "program-missing", "program-failed"; "ok" for None.
    static QString causeName(Failure failure);
    static Failure fromCauseName(const QString &name); // ProgramFailed for a name it doesn't know

    static LabelOutcome failed(Failure failure, const QString &reason, const QString &where = QString());
    static LabelOutcome succeeded(const QString &where);
};

Q_DECLARE_METATYPE(LabelOutcome)

// What the engine and the label program say to each other: one request as a
// JSON object on the program's standard input, and one answer on its
// standard output (a PDF for "pdf", else a JSON object).
namespace LabelRequest {

enum class Action { Pdf, Print, Printers };

QJsonObject make(Action action, const LabelSetup &setup, const LabelContent &content);
// Read back by the program; false for a request it can't act on.
bool read(const QJsonObject &object, Action *action, LabelSetup *setup, LabelContent *content);

QJsonObject answer(const LabelOutcome &outcome);
LabelOutcome readAnswer(const QJsonObject &object);

} // namespace LabelRequest
