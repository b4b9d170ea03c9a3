#include "cli/provisioncommand.h"

#include "config/languageandkind.h"
#include "config/callboxrecord.h"
#include "config/messageaudio.h"
#include "engine/labelprinter.h"
#include "engine/portevents.h"
#include "engine/profilesummary.h"
#include "engine/provisionrecord.h"
#include "engine/stationheadline.h"

#include <QFileInfo>

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>

ProvisionCommand::~ProvisionCommand() = default;

void ProvisionCommand::start()
{
    const QString action = QStringLiteral("provision");
    if (!inputReadable(action, m_options.args.at(0)))
        return;
    StationProfile::Result profile = StationProfile::load(m_options.args.at(0));
    if (profile.ok() && !m_options.record.isEmpty()) {
        // A record named on the command line: a path from the working folder.
        profile.profile.recordAddress = ProvisionRecord::isServerAddress(m_options.record)
                                            ? m_options.record
                                            : QFileInfo(m_options.record).absoluteFilePath();
        profile.problem = profile.profile.outputOverInput();
    }
    if (!profile.ok()) {
        fail(action, OutcomeCause::Kind::File, QStringLiteral("The profile can't be used: %1").arg(profile.problem));
        return;
    }
    if (m_options.dryRun) {
        describeProfile(profile.profile);
        return;
    }
    m_station = new ProvisioningStation(m_discovery, TimeLimits(), this);
    m_station->setLanes(m_options.lanes);
    // Ports told the moment they come and go where the system tells; polled elsewhere.
    m_events = PortEvents::system();
    m_station->setEvents(m_events.get());
    m_reportPath = profile.profile.reportPath;
    connectLabels();
    m_labelsOn = profile.profile.label.enabled();
    connect(m_station, &ProvisioningStation::stateChanged, this, [this](ProvisioningStation::State state) {
        switch (state) {
        case ProvisioningStation::State::Waiting:
            m_reporter.event({{QStringLiteral("event"), QStringLiteral("waiting")}});
            if (!m_reporter.redraws()) // the lane lines say it on a terminal
                m_reporter.say(StationHeadline::text(m_station->situation()), true);
            return;
        case ProvisioningStation::State::Idle:
        case ProvisioningStation::State::Provisioning:
        case ProvisioningStation::State::Done:
        case ProvisioningStation::State::Failed:
        case ProvisioningStation::State::Ignored:
        case ProvisioningStation::State::Cancelled:
            return;
        }
    });
    connect(m_station, &ProvisioningStation::laneChanged, this, &ProvisionCommand::onLaneChanged);
    connect(m_station, &ProvisioningStation::boxStarted, this, [this](int lane, const QString &serial, const QString &name) {
        if (!m_reporter.redraws())
            m_reporter.say(QStringLiteral("lane %1: provisioning %2…").arg(lane).arg(name.isEmpty() ? serial : QStringLiteral("%1 (%2)").arg(name, serial)), true);
    });
    connect(m_station, &ProvisioningStation::arrived, this, [this](int lane, const QString &serial) {
        m_reporter.event({{QStringLiteral("event"), QStringLiteral("arrived")},
                          {QStringLiteral("lane"), lane},
                          {QStringLiteral("serial"), serial}});
    });
    connect(m_station, &ProvisioningStation::progress, this,
            [this](int lane, const QString &serial, const QString &step, int percent) {
                m_reporter.event({{QStringLiteral("event"), QStringLiteral("progress")},
                                  {QStringLiteral("action"), step},
                                  {QStringLiteral("lane"), lane},
                                  {QStringLiteral("serial"), serial},
                                  {QStringLiteral("step"), step},
                                  {QStringLiteral("percent"), percent}});
            });
    connect(m_station, &ProvisioningStation::boxFinished, this, &ProvisionCommand::onBoxFinished);
    connect(m_station, &ProvisioningStation::retryingChanged, this, [this](bool retrying, int left) {
        m_reporter.event({{QStringLiteral("event"), QStringLiteral("retry")},
                          {QStringLiteral("retrying"), retrying},
                          {QStringLiteral("left"), left}});
        if (!retrying)
            m_reporter.say(QStringLiteral("No failed call box left: back to new call boxes."), true);
    });
    connect(m_station, &ProvisioningStation::problem, this, [this](const QString &text) {
        m_stationProblem = true;
        m_reporter.event({{QStringLiteral("event"), QStringLiteral("problem")},
                          {QStringLiteral("cause"), OutcomeCause::name(OutcomeCause::Kind::File)},
                          {QStringLiteral("message"), text}});
        m_reporter.error(text);
    });
    connect(m_station, &ProvisioningStation::finished, this, [this] {
        tellHeldBoxes();
        m_reporter.endLanes();
        if (done())
            return;
        summarize();
        if (m_stationProblem) {
            finish(ExitCode::FileRefused);
            return;
        }
        const bool interrupted = m_interrupted || m_options.count < 0 || m_endedBoxes < m_options.count;
        finish(interrupted ? ExitCode::Interrupted
                           : (m_failedBoxes > 0 ? ExitCode::LinkFailure : ExitCode::Success));
    });
    QString problem;
    if (!m_station->start(profile.profile, &problem, m_options.count)) {
        fail(action, OutcomeCause::Kind::File, QStringLiteral("The profile can't be used: %1").arg(problem));
        return;
    }
}

void ProvisionCommand::interrupt(const QString &reason)
{
    if (m_station && m_station->isRunning()) {
        m_interrupted = true;
        m_station->stop();
        return; // its finished() ends the run
    }
    CliJob::interrupt(reason);
}

void ProvisionCommand::onLaneChanged(const StationLane &lane)
{
    if (!m_reporter.redraws()) {
        // One plain line as each step begins; the rest has lines of its own.
        if (!lane.step.isEmpty() && lane.step != m_laneSteps.value(lane.lane) && lane.step != QLatin1String("read"))
            m_reporter.say(QStringLiteral("lane %1: %2…").arg(lane.lane).arg(lane.step), true);
        m_laneSteps.insert(lane.lane, lane.step);
        return;
    }
    m_reporter.laneLine(lane.lane, laneText(lane));
}

QString ProvisionCommand::laneText(const StationLane &lane)
{
    QString text = QStringLiteral("lane %1 %2: ").arg(lane.lane, 2).arg(lane.position);
    const QString box = lane.name.isEmpty() ? lane.serial : QStringLiteral("%1 (%2)").arg(lane.name, lane.serial);
    const QString words = QString::fromLatin1(StationLane::words(lane.state, StationLane::Telling::Line));
    switch (lane.state) {
    case StationLane::State::Provisioning:
        text += box.isEmpty() ? lane.step : QStringLiteral("%1 %2").arg(box, lane.step);
        text += QStringLiteral(" %1%").arg(lane.percent, 3);
        if (lane.secondsLeft >= 0)
            text += QStringLiteral(", about %1:%2 left").arg(lane.secondsLeft / 60).arg(lane.secondsLeft % 60, 2, 10, QLatin1Char('0'));
        break;
    case StationLane::State::Failed:
        text += words.arg(box, lane.message);
        break;
    case StationLane::State::Idle:
    case StationLane::State::Waiting:
        text += words;
        break;
    case StationLane::State::Done:
        text += words.arg(box);
        if (lane.label == StationLane::Label::Failed)
            text += QStringLiteral("; the label could not be printed: %1").arg(lane.labelReason);
        break;
    case StationLane::State::Ignored:
    case StationLane::State::Cancelled:
        text += words.arg(box);
        break;
    }
    return text;
}

void ProvisionCommand::onBoxFinished(int lane, const ProvisionReport::Line &line, const QString &message)
{
    if (!line.cancelled) {
        ++m_endedBoxes;
        if (!line.ok)
            ++m_failedBoxes;
    }
    tellBox(lane, line, message, {{QStringLiteral("label"), StationLane::labelName(StationLane::Label::None)}});
    if (m_reporter.redraws())
        return; // the lane's line says it
    if (line.ok)
        m_reporter.say(QStringLiteral("lane %1: done: %2 (%3). Unplug the call box.").arg(lane).arg(line.name, line.serial), true);
    else if (line.cancelled)
        m_reporter.say(QStringLiteral("lane %1: cancelled: %2 (%3): %4").arg(lane).arg(line.name, line.serial, message), true);
    else
        m_reporter.say(QStringLiteral("lane %1: failed: %2 (%3): %4").arg(lane).arg(line.name, line.serial, message), true);
}

void ProvisionCommand::summarize()
{
    const StationCounts counts = m_station->counts();
    m_reporter.event({{QStringLiteral("event"), QStringLiteral("summary")},
                      {QStringLiteral("done"), counts.done},
                      {QStringLiteral("ok"), counts.ok},
                      {QStringLiteral("failed"), counts.failed},
                      {QStringLiteral("stopped"), counts.stopped},
                      {QStringLiteral("failedAttempts"), counts.failedAttempts},
                      {QStringLiteral("perHour"), qRound(counts.perHour * 10) / 10.0},
                      {QStringLiteral("report"), m_reportPath}});
    if (!m_reporter.json())
        m_reporter.say(QStringLiteral("%1 done: %2 ok, %3 failed (%4 failed attempts), %5 stopped; %6 call boxes an hour. "
                                      "Report: %7")
                           .arg(counts.done)
                           .arg(counts.ok)
                           .arg(counts.failed)
                           .arg(counts.failedAttempts)
                           .arg(counts.stopped)
                           .arg(counts.perHour, 0, 'f', 0)
                           .arg(m_reportPath));
}

void ProvisionCommand::describeProfile(const StationProfile &profile)
{
    const QString action = QStringLiteral("provision");
    // The messages are converted as the station would convert them.
    QTemporaryDir work;
    for (const E_VR520_MSG_TYPE kind : MessageKind::kAll) {
        if (profile.messages[kind].isEmpty())
            continue;
        const QString kindName = MessageKind::name(kind);
        const MessageAudio::Problem problem =
            work.isValid() ? MessageAudio::convert(profile.messages[kind], work.filePath(kindName + QLatin1String(".wav")))
                           : MessageAudio::Problem::Unreadable;
        if (problem != MessageAudio::Problem::None) {
            fail(action, OutcomeCause::Kind::File,
                 QStringLiteral("The profile can't be used: messages.%1: %2 %3")
                     .arg(kindName, profile.messages[kind], QString::fromLatin1(MessageAudio::problemText(problem))));
            return;
        }
    }
    QJsonArray settings;
    const QList<ProfileSummary::Line> lines = ProfileSummary::lines(profile);
    for (const ProfileSummary::Line &line : lines)
        settings.append(QJsonObject{{QStringLiteral("label"), line.label}, {QStringLiteral("value"), line.value}});
    QJsonObject done{{QStringLiteral("dryRun"), true},
                     {QStringLiteral("settings"), settings},
                     {QStringLiteral("names"), QJsonArray::fromStringList(ProfileSummary::firstNames(profile))}};
    if (!writeSampleLabel(profile, &done))
        return;
    m_reporter.done(action, done);
    for (const ProfileSummary::Line &line : lines)
        m_reporter.say(line.label + QStringLiteral(": ") + line.value);
    if (done.contains(QLatin1String("sampleLabel")))
        m_reporter.say(QStringLiteral("Sample label: %1").arg(done.value(QLatin1String("sampleLabel")).toString()));
    m_reporter.say(QStringLiteral("Dry run: the profile was checked; no call box was waited for."));
    finish(ExitCode::Success);
}

void ProvisionCommand::connectLabels()
{
    m_labelPrinter = new ProcessLabelPrinter(ProcessLabelPrinter::defaultProgram(), FileWriter(), this);
    m_station->setLabelPrinter(m_labelPrinter);
    connect(m_station, &ProvisioningStation::labelFinished, this, &ProvisionCommand::onLabelFinished);
}

void ProvisionCommand::tellBox(int lane, const ProvisionReport::Line &line, const QString &message, QJsonObject label)
{
    QJsonObject event{{QStringLiteral("event"), QStringLiteral("box")},
                      {QStringLiteral("lane"), lane},
                      {QStringLiteral("serial"), line.serial},
                      {QStringLiteral("name"), line.name},
                      {QStringLiteral("result"), line.result()},
                      {QStringLiteral("cause"), line.cause},
                      {QStringLiteral("message"), message},
                      {QStringLiteral("seconds"), line.seconds},
                      {QStringLiteral("steps"), QJsonArray::fromStringList(line.steps)},
                      {QStringLiteral("software"), line.software}};
    if (line.ok && m_labelsOn) {
        m_heldBoxes.insert(line.serial, event);
        return;
    }
    for (auto field = label.constBegin(); field != label.constEnd(); ++field)
        event.insert(field.key(), field.value());
    m_reporter.event(event);
}

void ProvisionCommand::onLabelFinished(int lane, const QString &serial, const LabelOutcome &outcome)
{
    const auto held = m_heldBoxes.find(serial);
    if (held == m_heldBoxes.end())
        return;
    QJsonObject event = *held;
    m_heldBoxes.erase(held);
    event.insert(QStringLiteral("label"),
                 StationLane::labelName(outcome.ok() ? StationLane::Label::Ok : StationLane::Label::Failed));
    if (!outcome.ok()) {
        event.insert(QStringLiteral("labelReason"), outcome.reason);
        if (!m_reporter.redraws()) // the lane's line says it on a terminal
            m_reporter.say(QStringLiteral("lane %1: the label of %2 (%3) could not be printed: %4")
                               .arg(lane)
                               .arg(event.value(QLatin1String("name")).toString(), serial, outcome.reason),
                           true);
    }
    m_reporter.event(event);
}

void ProvisionCommand::tellHeldBoxes()
{
    for (QJsonObject event : std::as_const(m_heldBoxes)) {
        event.insert(QStringLiteral("label"), StationLane::labelName(StationLane::Label::Failed));
        event.insert(QStringLiteral("labelReason"), QStringLiteral("the station stopped before the label was made"));
        m_reporter.event(event);
    }
    m_heldBoxes.clear();
}

bool ProvisionCommand::writeSampleLabel(const StationProfile &profile, QJsonObject *done)
{
    if (!profile.label.enabled())
        return true;
    const QString action = QStringLiteral("provision");
    ProcessLabelPrinter printer;
    if (!profile.label.printer.isEmpty()) {
        const LabelOutcome checked = printer.check(profile.label);
        if (!checked.ok()) {
            fail(action, OutcomeCause::Kind::File,
                 QStringLiteral("The profile can't be used: label.printer: %1").arg(checked.reason));
            return false;
        }
    }
    // The first box's name, on a serial no box has, always as a file.
    QString name;
    switch (profile.naming) {
    case StationProfile::Naming::Pattern:
        name = profile.patternName(0);
        break;
    case StationProfile::Naming::FromSettings:
        name = CallboxRecord::name(profile.settings);
        break;
    case StationProfile::Naming::List: {
        QStringList serials = profile.namesBySerial.keys();
        std::sort(serials.begin(), serials.end());
        name = serials.isEmpty() ? QString() : profile.namesBySerial.value(serials.first());
        break;
    }
    }
    LabelSetup setup = profile.label;
    setup.printer.clear();
    setup.file = QDir(setup.folder).filePath(QStringLiteral("sample.pdf"));
    const LabelContent content{LabelSetup::kSampleSerial, name, profile.softwareVersion, QDate::currentDate()};
    const LabelOutcome outcome = printer.printAndWait(setup, content);
    if (!outcome.ok()) {
        fail(action, OutcomeCause::Kind::File, QStringLiteral("The sample label could not be made: %1").arg(outcome.reason));
        return false;
    }
    done->insert(QStringLiteral("sampleLabel"), outcome.where);
    return true;
}
