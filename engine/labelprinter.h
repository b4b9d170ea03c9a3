#pragma once

#include "config/atomicwrite.h"
#include "engine/labelsetup.h"

#include <QObject>

#include <functional>

class QProcess;

// Makes labels. The station is handed one; the tests hand it one of their own.
class LabelPrinter : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const LabelOutcome &)>;

    explicit LabelPrinter(QObject *parent = nullptr) : QObject(parent) {}

    // Before the first box: the printer is one the system knows (else
    // UnknownPrinter, with the printers it has), or the folder can take
    // files; and labels can be made at all. Returns within a bounded time.
    virtual LabelOutcome check(const LabelSetup &setup) = 0;

    // Starts one label and returns at once; `done` runs exactly once, later,
    // on this object's thread, unless this object is destroyed first.
    virtual void print(const LabelSetup &setup, const LabelContent &content, Done done) = 0;

    // print(), waiting for its outcome.
    LabelOutcome printAndWait(const LabelSetup &setup, const LabelContent &content);
};

// Makes labels with the label program (vr520x-label), which draws them with
// Qt Gui and Qt Print Support so that the tool's other programs link neither:
// one run of the program per label, a request on its standard input and its
// answer on its standard output. PDF files are written here, never half.
class ProcessLabelPrinter : public LabelPrinter
{
    Q_OBJECT

public:
    static constexpr int kStartMs = 10000;  // for the program to start
    static constexpr int kFinishMs = 60000; // for it to draw and hand a label to the printer

    // `program`: the label program's path; `writer`: how the PDF files are written.
    explicit ProcessLabelPrinter(const QString &program = defaultProgram(), const FileWriter &writer = FileWriter(),
                                 QObject *parent = nullptr);
    ~ProcessLabelPrinter() override;

    // The label program beside the running executable.
    static QString defaultProgram();
    void setTimeLimits(int startMs, int finishMs);

    LabelOutcome check(const LabelSetup &setup) override;
    void print(const LabelSetup &setup, const LabelContent &content, Done done) override;

private:
    // A run of the program that will be handed the request once it starts.
    QProcess *prepare(LabelRequest::Action action, const LabelSetup &setup, const LabelContent &content);
    LabelOutcome ended(QProcess *process, LabelRequest::Action action, const LabelSetup &setup,
                       const LabelContent &content);
    LabelOutcome writePdf(const QString &path, const QByteArray &pdf) const;

    QString m_program;
    FileWriter m_writer;
    int m_startMs = kStartMs;
    int m_finishMs = kFinishMs;
};
