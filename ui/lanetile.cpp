#include "ui/lanetile.h"

#include "engine/failuresentence.h"
#include "engine/labelsetup.h"
#include "engine/outcomecause.h"
#include "ui/style.h"
#include "ui_lanetile.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// m:ss, or h:mm:ss from an hour on.
QString clock(qint64 seconds)
{
    seconds = qMax<qint64>(0, seconds);
    const qint64 h = seconds / 3600;
    const qint64 m = seconds / 60 % 60;
    const qint64 s = seconds % 60;
    const QString mmss = QStringLiteral("%1:%2").arg(m, h > 0 ? 2 : 1, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
    return h > 0 ? QStringLiteral("%1:%2").arg(h).arg(mmss) : mmss;
}

// The colour of each result; the words say the same.
const char *colourOf(StationLane::State state)
{
    switch (state) {
    case StationLane::State::Idle:
    case StationLane::State::Waiting:
        return "#CCCCCC";
    case StationLane::State::Provisioning:
        return "#007AAB";
    case StationLane::State::Done:
        return "#008A00";
    case StationLane::State::Failed:
        return "#D00000";
    case StationLane::State::Ignored:
        return "#707070";
    case StationLane::State::Cancelled:
        return "#B35C00";
    }
    return "#CCCCCC";
}

// What the tile says of its lane's state; `detail` fills the words that take one.
QString wordsOf(StationLane::State state, const QString &detail = QString())
{
    using Telling = StationLane::Telling;
    const char *words = StationLane::words(state, detail.isEmpty() ? Telling::Tile : Telling::TileDetail);
    const QString text = QCoreApplication::translate(StationLane::kWordsContext, words);
    return detail.isEmpty() ? text : text.arg(detail);
}

} // namespace

LaneTile::LaneTile(QWidget *parent) : QFrame(parent), ui(new Ui::LaneTile)
{
    ui->setupUi(this);
    setUpLabel();
    Style::applyRoles(this);
    draw();
}

LaneTile::~LaneTile()
{
    delete ui;
}

void LaneTile::setLane(const StationLane &lane)
{
    m_lane = lane;
    draw();
}

void LaneTile::retranslate()
{
    draw();
}

QString LaneTile::stepText(const QString &step)
{
    if (step == QLatin1String("read"))
        return tr("Reading");
    if (step == QLatin1String("backup"))
        return tr("Backup");
    if (step == QLatin1String("messages"))
        return tr("Messages");
    if (step == QLatin1String("settings"))
        return tr("Settings");
    if (step == QLatin1String("software"))
        return tr("Software");
    return step;
}

QString LaneTile::causeText(const QString &cause)
{
    using Kind = OutcomeCause::Kind;
    switch (OutcomeCause::fromName(cause)) {
    case Kind::None:
        break;
    case Kind::Link:
        return tr("link to the call box");
    case Kind::File:
        return tr("a file");
    case Kind::PortBusy:
        return tr("port in use");
    case Kind::DeviceRemoved:
        return tr("call box unplugged");
    case Kind::NoDevice:
        return tr("no call box on the port");
    case Kind::Permission:
        return tr("no permission for the port");
    case Kind::Interrupted:
        return tr("stopped before the end");
    case Kind::SameSerial:
        return tr("call box already in another lane");
    case Kind::StationLost:
        return tr("station stopped: power loss or a crash");
    case Kind::NameTaken:
        return tr("name held by another call box");
    case Kind::Usage:
        return tr("a wrong request");
    }
    return cause;
}

QString LaneTile::sentenceText(const QString &sentence)
{
    const QByteArray source = sentence.toUtf8();
    return QCoreApplication::translate(FailureSentence::kContext, source.constData());
}

void LaneTile::draw()
{
    using State = StationLane::State;
    const StationLane &lane = m_lane;
    ui->LanePositionLabel->setText(lane.position.isEmpty() ? tr("Lane %1").arg(lane.lane)
                                                           : tr("Lane %1 · %2").arg(lane.lane).arg(lane.position));
    const bool boxHere = lane.state != State::Waiting;
    ui->LaneNameLabel->setText(boxHere ? lane.name : QString());
    ui->LaneNameLabel->setVisible(!ui->LaneNameLabel->text().isEmpty());
    ui->LaneSerialLabel->setText(boxHere ? lane.serial : QString());
    ui->LaneSerialLabel->setVisible(!ui->LaneSerialLabel->text().isEmpty());

    // While the box is in hand its step tells what happens; once it ended, its result.
    const bool working = lane.state == State::Provisioning;
    QString step;
    if (working && !lane.step.isEmpty()) {
        step = tr("%1: %2 %").arg(stepText(lane.step)).arg(lane.percent);
        if (lane.secondsLeft >= 0)
            step = tr("%1, %2 left").arg(step, clock(lane.secondsLeft));
    }
    ui->LaneStepLabel->setText(step);
    ui->LaneStepLabel->setVisible(!step.isEmpty());
    ui->LaneProgressBar->setValue(qBound(0, lane.percent, 100));
    ui->LaneProgressBar->setVisible(working);
    ui->LaneTimeLabel->setText(boxHere && lane.boxMs > 0 ? tr("On this box: %1").arg(clock(lane.boxMs / 1000)) : QString());
    ui->LaneTimeLabel->setVisible(!ui->LaneTimeLabel->text().isEmpty());

    QString result;
    QString cause;
    switch (lane.state) {
    case State::Idle:
    case State::Provisioning:
        break;
    case State::Waiting:
    case State::Done:
    case State::Ignored:
        result = wordsOf(lane.state);
        break;
    case State::Failed:
        // The sentence names what failed; the step it failed at adds nothing.
        result = wordsOf(lane.state, lane.message.isEmpty() ? QString() : sentenceText(lane.message));
        if (!lane.line.cause.isEmpty())
            cause = tr("Cause: %1").arg(causeText(lane.line.cause));
        break;
    case State::Cancelled:
        // The station's own sentence when it gives one.
        if (!lane.message.isEmpty())
            result = sentenceText(lane.message);
        else
            result = wordsOf(lane.state, lane.step.isEmpty() ? QString() : stepText(lane.step));
        cause = tr("Cause: %1").arg(causeText(QStringLiteral("interrupted")));
        break;
    }
    ui->LaneResultLabel->setText(result);
    ui->LaneResultLabel->setVisible(!result.isEmpty());
    ui->LaneCauseLabel->setText(cause);
    ui->LaneCauseLabel->setVisible(!cause.isEmpty());

    const QString colour = QLatin1String(colourOf(lane.state));
    setStyleSheet(QStringLiteral("LaneTile { background-color: white; border: 2px solid %1; border-radius: 5px; }")
                      .arg(colour));
    const QString text = lane.state == State::Waiting ? QStringLiteral("#505050") : colour;
    ui->LaneResultLabel->setStyleSheet(QStringLiteral("color: %1;").arg(text));
    ui->LaneCauseLabel->setStyleSheet(QStringLiteral("color: %1;").arg(text));
    drawLabel();
}

QString LaneTile::labelCauseText(const QString &cause)
{
    using Failure = LabelOutcome::Failure;
    switch (LabelOutcome::fromCauseName(cause)) {
    case Failure::None:
        break;
    case Failure::UnknownPrinter:
        return tr("no such printer");
    case Failure::PrinterRefused:
        return tr("the printer refused it");
    case Failure::DiskFull:
        return tr("the disk is full");
    case Failure::NotWritten:
        return tr("its file could not be written");
    case Failure::ProgramMissing:
        return tr("the label program is missing");
    case Failure::ProgramFailed:
        return tr("the label program failed");
    }
    return cause;
}

void LaneTile::setUpLabel()
{
    m_labelText = new QLabel(this);
    m_labelText->setObjectName(QStringLiteral("LaneLabelText"));
    m_labelText->setProperty("fontRole", QStringLiteral("small"));
    m_labelText->setTextFormat(Qt::PlainText);
    m_labelText->setWordWrap(true);
    m_printLabel = new QPushButton(this);
    m_printLabel->setObjectName(QStringLiteral("PrintLabelButton"));
    m_printLabel->setProperty("fontRole", QStringLiteral("small"));
    // Below the result, above the room left at the bottom.
    const int at = ui->tileLayout->indexOf(ui->LaneCauseLabel) + 1;
    ui->tileLayout->insertWidget(at, m_labelText);
    ui->tileLayout->insertWidget(at + 1, m_printLabel, 0, Qt::AlignLeft);
    connect(m_printLabel, &QPushButton::clicked, this, [this] { Q_EMIT printLabelRequested(m_lane.lane); });
}

void LaneTile::drawLabel()
{
    using Label = StationLane::Label;
    // Only a box that ended ok, with its name, has a label.
    const bool named = m_lane.state == StationLane::State::Done && !m_lane.name.isEmpty();
    const Label label = named ? m_lane.label : Label::None;
    QString text;
    switch (label) {
    case Label::None:
        break;
    case Label::Printing:
        text = tr("Printing the label…");
        break;
    case Label::Ok:
        text = tr("Label printed");
        break;
    case Label::Failed:
        // Its cause in a few words; the whole reason when pointed at.
        text = tr("No label: %1").arg(labelCauseText(m_lane.labelCause));
        break;
    }
    m_labelText->setText(text);
    m_labelText->setToolTip(label == Label::Failed ? m_lane.labelReason : QString());
    m_labelText->setVisible(!text.isEmpty());
    m_labelText->setStyleSheet(QStringLiteral("color: %1;")
                                   .arg(QLatin1String(label == Label::Failed ? colourOf(StationLane::State::Failed)
                                                                             : colourOf(StationLane::State::Done))));
    m_printLabel->setText(tr("Print Label"));
    m_printLabel->setVisible(label != Label::None);
    m_printLabel->setEnabled(label != Label::Printing);
}
