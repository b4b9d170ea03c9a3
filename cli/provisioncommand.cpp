#include "cli/provisioncommand.h"

#include "config/languageandkind.h"
#include "config/messageaudio.h"
#include "engine/portevents.h"
#include "engine/profilesummary.h"
#include "engine/stationheadline.h"

#include <QJsonArray>
#include <QTemporaryDir>

ProvisionCommand::~ProvisionCommand() = default;

void ProvisionCommand::start()
{
    const QString action = QStringLiteral("provision");
    if (!inputReadable(action, m_options.args.at(0)))
        return;
    const StationProfile::Result profile = StationProfile::load(m_options.args.at(0));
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
    m_reporter.event({{QStringLiteral("event"), QStringLiteral("box")},
                      {QStringLiteral("lane"), lane},
                      {QStringLiteral("serial"), line.serial},
                      {QStringLiteral("name"), line.name},
                      {QStringLiteral("result"), line.result()},
                      {QStringLiteral("cause"), line.cause},
                      {QStringLiteral("message"), message},
                      {QStringLiteral("seconds"), line.seconds},
                      {QStringLiteral("steps"), QJsonArray::fromStringList(line.steps)},
                      {QStringLiteral("software"), line.software}});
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
    m_reporter.done(action, {{QStringLiteral("dryRun"), true},
                             {QStringLiteral("settings"), settings},
                             {QStringLiteral("names"), QJsonArray::fromStringList(ProfileSummary::firstNames(profile))}});
    for (const ProfileSummary::Line &line : lines)
        m_reporter.say(line.label + QStringLiteral(": ") + line.value);
    m_reporter.say(QStringLiteral("Dry run: the profile was checked; no call box was waited for."));
    finish(ExitCode::Success);
}
