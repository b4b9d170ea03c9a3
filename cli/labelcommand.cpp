#include "cli/labelcommand.h"

#include "engine/labelprinter.h"
#include "engine/reportrecord.h"

#include <QDir>
#include <QFileInfo>

const QLatin1String LabelCommand::kDefaultRecord("provision-report.csv");
const QLatin1String LabelCommand::kDefaultSize("62x29");

void LabelCommand::start()
{
    const QString action = QStringLiteral("label");
    const QString serial = m_options.args.at(0);
    const QString recordPath = m_options.record.isEmpty() ? QString(kDefaultRecord) : m_options.record;
    if (!inputReadable(action, recordPath))
        return;
    ReportRecord record(recordPath, FileWriter());
    QString problem;
    if (!record.openToRead(&problem)) {
        fail(action, OutcomeCause::Kind::File, problem);
        return;
    }
    ProvisionReport::Line line;
    if (!record.lastLine(serial, &line)) {
        fail(action, OutcomeCause::Kind::File, QStringLiteral("no call box %1 in the record").arg(serial));
        return;
    }
    // The name its settings were written with, kept for good once they were.
    const QString name = record.boundName(serial).isEmpty() ? line.name : record.boundName(serial);
    if (name.isEmpty()) {
        fail(action, OutcomeCause::Kind::File,
             QStringLiteral("the call box %1 got no name in the record: its settings were never written").arg(serial));
        return;
    }

    LabelSetup setup;
    LabelSetup::parseSize(m_options.size.isEmpty() ? QString(kDefaultSize) : m_options.size, &setup.size);
    setup.printer = m_options.printer;
    if (setup.printer.isEmpty()) {
        setup.file = QFileInfo(m_options.out.isEmpty() ? serial + QLatin1String(".pdf") : m_options.out).absoluteFilePath();
        setup.folder = QFileInfo(setup.file).absolutePath();
    }
    auto *printer = new ProcessLabelPrinter(ProcessLabelPrinter::defaultProgram(), FileWriter(), this);
    if (!setup.printer.isEmpty()) {
        const LabelOutcome checked = printer->check(setup);
        if (!checked.ok()) {
            fail(action, OutcomeCause::Kind::File, checked.reason);
            return;
        }
    }
    const LabelContent content{serial, name, line.software, QDate::currentDate()};
    printer->print(setup, content, [this, action, content](const LabelOutcome &outcome) {
        if (!outcome.ok()) {
            fail(action, OutcomeCause::Kind::File,
                 QStringLiteral("The label could not be printed: %1").arg(outcome.reason));
            return;
        }
        m_reporter.done(action, {{QStringLiteral("serial"), content.serial},
                                 {QStringLiteral("name"), content.name},
                                 {QStringLiteral("software"), content.software},
                                 {QStringLiteral("label"), outcome.where}});
        m_reporter.say(QStringLiteral("Label of %1 (%2): %3").arg(content.name, content.serial, outcome.where));
        finish(ExitCode::Success);
    });
}
