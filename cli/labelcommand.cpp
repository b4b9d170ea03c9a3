#include "cli/labelcommand.h"

#include "engine/labelprinter.h"
#include "engine/provisionrecord.h"

#include <QDir>
#include <QFileInfo>

const QLatin1String LabelCommand::kDefaultSize("62x29");

void LabelCommand::start()
{
    const QString action = QStringLiteral("label");
    const QString serial = m_options.args.at(0).trimmed();
    std::unique_ptr<ProvisionRecord> record = openRecord(action);
    if (!record)
        return;
    ProvisionRecord::History history;
    QString error;
    if (!record->history(serial, &history, &error)) {
        fail(action, OutcomeCause::Kind::File, error);
        return;
    }
    if (!history.firstSeen.isValid() && history.attempts.isEmpty()) {
        fail(action, OutcomeCause::Kind::NoDevice,
             QStringLiteral("The record %1 knows no call box %2.").arg(record->address(), serial));
        return;
    }
    // The name bound to the box: its settings were written with it.
    const QString name = history.name;
    if (name.isEmpty()) {
        fail(action, OutcomeCause::Kind::File,
             QStringLiteral("the call box %1 got no name in the record: its settings were never written").arg(serial));
        return;
    }
    // The software it has now: what the newest attempt left it with.
    QString software;
    for (const ProvisionRecord::Attempt &attempt : std::as_const(history.attempts)) {
        software = attempt.softwareAfter.isEmpty() ? attempt.softwareBefore : attempt.softwareAfter;
        if (!software.isEmpty())
            break;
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
    const LabelContent content{serial, name, software, QDate::currentDate()};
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
