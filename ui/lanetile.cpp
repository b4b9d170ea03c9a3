#include "ui/lanetile.h"

#include "engine/failuresentence.h"
#include "engine/labelsetup.h"
#include "engine/outcomecause.h"
#include "ui/style.h"
#include "ui_lanetile.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {

// What a fitted label was given and what fitting made of it.
const char *const kGivenFont = "fitGivenFont";
const char *const kFittedFont = "fitFittedFont";

// m:ss, or h:mm:ss from an hour on.
QString clock(qint64 seconds)
{
    // A negative time counts as zero.
    seconds = qMax<qint64>(0, seconds);
    const qint64 h = seconds / 3600;
    const qint64 m = seconds / 60 % 60;
    const qint64 s = seconds % 60;
    // The minutes are padded only when hours stand before them: 65 seconds give "1:05", 3725 give
    // "1:02:05".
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
    // The serial, the cause and the sentence take the room the tile has left
    // and ask for none: the name, the verdict and the progress come first.
    // What is read from afar never gives up its height to the rest.
    for (QLabel *label : {ui->LanePositionLabel, ui->LaneTimeLabel, ui->LaneNameLabel, ui->LaneVerdictLabel,
                          ui->LaneStepLabel}) {
        QSizePolicy policy = label->sizePolicy();
        policy.setVerticalPolicy(QSizePolicy::Minimum);
        label->setSizePolicy(policy);
    }
    ui->LanePositionLabel->installEventFilter(this);
    for (QLabel *label : {ui->LaneSerialLabel, ui->LaneCauseLabel, ui->LaneResultLabel}) {
        QSizePolicy policy = label->sizePolicy();
        policy.setVerticalPolicy(QSizePolicy::Ignored);
        policy.setVerticalStretch(1); // the room left shared among them
        label->setSizePolicy(policy);
        label->installEventFilter(this);
    }
    ui->LaneNameLabel->installEventFilter(this);
    ui->LaneVerdictLabel->installEventFilter(this);
    draw();
}

QSize LaneTile::minimumSizeHint() const
{
    const QMargins margins = layout()->contentsMargins();
    const int width = qMax(minimumWidth(), this->width()) - margins.left() - margins.right() - 2 * frameWidth();
    int height = margins.top() + margins.bottom() + 2 * 3; // the widest border a tile draws
    height += qMax(ui->LanePositionLabel->sizeHint().height(), ui->LaneTimeLabel->sizeHint().height()) + 4;
    for (QLabel *label : {ui->LaneNameLabel, ui->LaneVerdictLabel, ui->LaneStepLabel, m_labelText}) {
        if (label->isHidden())
            continue;
        // Each wrapped line at its full line spacing, whatever the label reckons.
        const QRect lines = label->fontMetrics().boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, label->text());
        height += qMax(qMax(label->heightForWidth(width), label->sizeHint().height()),
                       lines.height() + 2 * label->fontMetrics().leading() + 6);
    }
    if (!ui->LaneProgressBar->isHidden())
        height += ui->LaneProgressBar->maximumHeight();
    if (!m_printLabel->isHidden())
        height += m_printLabel->sizeHint().height() + 4;
    return QSize(minimumWidth(), height);
}

QSize LaneTile::sizeHint() const
{
    return minimumSizeHint();
}

bool LaneTile::eventFilter(QObject *watched, QEvent *event)
{
    // A style sheet put on the tile polishes its labels again, and may give
    // them back the style's font: the large text is fitted once more.
    if ((watched == ui->LaneNameLabel || watched == ui->LaneVerdictLabel) && !m_fitting
        && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
            || event->type() == QEvent::Polish))
        fitLargeText();
    if (event->type() == QEvent::Resize && watched == m_labelText)
        keepLabelTextWhole();
    if ((event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
        && (watched == ui->LaneResultLabel || watched == ui->LaneCauseLabel || watched == ui->LaneSerialLabel
            || watched == ui->LanePositionLabel))
        fitText(static_cast<QLabel *>(watched));
    return QFrame::eventFilter(watched, event);
}

void LaneTile::fitText(QLabel *label)
{
    // What the room left holds: first in a slightly smaller type, then cut at
    // a word with "…", a single word too wide for the tile cut within. The
    // whole text is its tool tip.
    if (m_fittingText)
        return;
    m_fittingText = true;
    const QString whole = label->toolTip();
    const QRect room = label->contentsRect();
    const int flags = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
    // The type the label was given, not the smaller one fitting chose last.
    QFont base = label->font();
    if (label->property(kFittedFont).value<QFont>() == base && label->property(kGivenFont).isValid())
        base = label->property(kGivenFont).value<QFont>();
    QFont font = base;
    const auto fits = [&](const QString &text, const QFont &f) {
        const QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, room.width(), 100000), flags, text);
        return need.width() <= room.width() && need.height() <= room.height();
    };
    QString shown = whole;
    if (room.width() > 0 && room.height() > 0 && !fits(shown, font)) {
        // Never below four fifths of the tile's small type.
        const double floor = qMax(7.0, font.pointSizeF() * 0.8);
        while (font.pointSizeF() - 0.5 >= floor && !fits(shown, font))
            font.setPointSizeF(font.pointSizeF() - 0.5);
        if (!fits(shown, font)) {
            const QFontMetrics metrics(font);
            QStringList words = whole.split(QLatin1Char(' '));
            while (words.size() > 1 && !fits(words.join(QLatin1Char(' ')) + QChar(0x2026), font))
                words.removeLast();
            shown = words.join(QLatin1Char(' ')) + QChar(0x2026);
            if (words.size() == 1 && !fits(shown, font)) {
                // One word: as much of it as the width holds.
                shown = metrics.elidedText(words.constFirst(), Qt::ElideRight, room.width());
                if (!fits(shown, font))
                    shown.clear();
            }
        }
    }
    if (label->font() != font) {
        label->setProperty(kGivenFont, base);
        label->setProperty(kFittedFont, font);
        label->setFont(font);
    }
    if (label->text() != shown)
        label->setText(shown);
    m_fittingText = false;
}

void LaneTile::keepLabelTextWhole()
{
    // How the label came out is read whole: as high as its lines at its width.
    const QRect lines = m_labelText->fontMetrics().boundingRect(QRect(0, 0, m_labelText->contentsRect().width(), 100000),
                                                                Qt::TextWordWrap, m_labelText->text());
    const QMargins margins = m_labelText->contentsMargins();
    const int need = m_labelText->text().isEmpty() ? 0 : lines.height() + margins.top() + margins.bottom();
    if (m_labelText->minimumHeight() != need)
        m_labelText->setMinimumHeight(need);
}

void LaneTile::setFitted(QLabel *label, const QString &text)
{
    label->setToolTip(text);
    label->setText(text);
    label->setVisible(!text.isEmpty());
    fitText(label);
}

void LaneTile::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitLargeText();
}

void LaneTile::fitLargeText()
{
    m_fitting = true;
    // A long serial or name is made smaller until it fits the tile's width;
    // the verdict keeps its own size, never smaller than the name's.
    const QMargins margins = layout()->contentsMargins();
    // Within the widest border a tile draws, whether the labels are placed yet or not.
    const int room = width() - margins.left() - margins.right() - 2 * 3 - 4;
    QFont large = Style::fontForRole(QStringLiteral("snid"));
    large.setPointSizeF(large.pointSizeF() * m_scale);
    const auto fitted = [&](const QLabel *label) {
        const QStringList words = label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const auto widest = [&words](const QFont &f) {
            const QFontMetrics metrics(f);
            int most = 0;
            for (const QString &word : words)
                most = qMax(most, qMax(metrics.horizontalAdvance(word), metrics.boundingRect(word).width()));
            return most;
        };
        QFont font = large;
        // A label asks for a pixel or two beyond its text's advance on some Qt versions.
        while (room > 0 && font.pointSizeF() > 8 && widest(font) + 6 > room)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        return font;
    };
    const QFont name = fitted(ui->LaneNameLabel);
    QFont verdict = fitted(ui->LaneVerdictLabel);
    if (verdict.pointSizeF() < name.pointSizeF())
        verdict = name;
    bool changed = false;
    if (ui->LaneNameLabel->font() != name) {
        ui->LaneNameLabel->setFont(name);
        changed = true;
    }
    if (ui->LaneVerdictLabel->font() != verdict) {
        ui->LaneVerdictLabel->setFont(verdict);
        changed = true;
    }
    if (changed)
        updateGeometry();
    m_fitting = false;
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

// Maps the engine's step names to translated words. A name it does not know comes back unchanged,
// so a new step still shows, untranslated.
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
    case Kind::Refused:
        return tr("refused by the call box");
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
    // The bytes need a name of their own: constData() points into them and must stay valid during
    // the call. translate() returns the source text when it has no translation.
    const QByteArray source = sentence.toUtf8();
    return QCoreApplication::translate(FailureSentence::kContext, source.constData());
}

void LaneTile::setTypeScale(double scale)
{
    scale = qBound(1.0, scale, 3.0);
    if (qFuzzyCompare(scale, m_scale))
        return;
    m_scale = scale;
    // The name and the verdict grow most: they are what is read from a step away.
    const auto grow = [](QWidget *label, const char *role, double factor) {
        QFont font = Style::fontForRole(QLatin1String(role));
        font.setPointSizeF(font.pointSizeF() * factor);
        label->setFont(font);
    };
    const double small = 1.0 + (scale - 1.0) / 2.0;
    for (QWidget *label : {static_cast<QWidget *>(ui->LanePositionLabel), static_cast<QWidget *>(ui->LaneTimeLabel),
                           static_cast<QWidget *>(ui->LaneStepLabel), static_cast<QWidget *>(ui->LaneSerialLabel),
                           static_cast<QWidget *>(ui->LaneCauseLabel), static_cast<QWidget *>(ui->LaneResultLabel)})
        grow(label, "small", small);
    ui->LaneProgressBar->setMaximumHeight(int(12 * small));
    for (QLabel *label : std::initializer_list<QLabel *>{ui->LanePositionLabel, ui->LaneSerialLabel, ui->LaneCauseLabel,
                                                          ui->LaneResultLabel}) {
        label->setText(label->toolTip());
        fitText(label);
    }
    fitLargeText();
}

QString LaneTile::verdictText(StationLane::State result)
{
    return QCoreApplication::translate(StationLane::kWordsContext,
                                       StationLane::words(result, StationLane::Telling::Verdict));
}

void LaneTile::draw()
{
    using State = StationLane::State;
    const StationLane &lane = m_lane;
    // A box's result stays until the next box arrives, unplugged or not.
    const bool working = lane.state == State::Provisioning;
    const bool kept = lane.state == State::Waiting && lane.result != State::Waiting;
    const State shown = kept ? lane.result : lane.state;
    setFitted(ui->LanePositionLabel, lane.position.isEmpty() ? tr("Lane %1").arg(lane.lane)
                                                             : tr("Lane %1 · %2").arg(lane.lane).arg(lane.position));
    const bool boxHere = shown != State::Waiting;
    // Without a name the serial is what is read from afar.
    const QString big = !boxHere ? QString() : (lane.name.isEmpty() ? lane.serial : lane.name);
    ui->LaneNameLabel->setText(big);
    ui->LaneNameLabel->setVisible(!big.isEmpty());
    const QString serial = boxHere && !lane.name.isEmpty() ? lane.serial : QString();
    setFitted(ui->LaneSerialLabel, serial);
    const QString verdict = verdictText(shown);
    ui->LaneVerdictLabel->setText(verdict);
    ui->LaneVerdictLabel->setVisible(!verdict.isEmpty());

    // While the box is in hand its step tells what happens; once it ended, its result.
    QString step;
    if (working && !lane.step.isEmpty()) {
        step = tr("%1: %2 %").arg(stepText(lane.step)).arg(lane.percent);
        if (lane.secondsLeft >= 0)
            step = tr("%1, %2 left").arg(step, clock(lane.secondsLeft));
    } else if (lane.state == State::Waiting && !kept) {
        // Where the next box goes; a kept result says all the lane needs to.
        step = wordsOf(State::Waiting);
    }
    ui->LaneStepLabel->setText(step);
    ui->LaneStepLabel->setVisible(!step.isEmpty());
    ui->LaneProgressBar->setValue(qBound(0, lane.percent, 100));
    ui->LaneProgressBar->setVisible(working);
    ui->LaneTimeLabel->setText(boxHere && lane.boxMs > 0 ? clock(lane.boxMs / 1000) : QString());
    ui->LaneTimeLabel->setToolTip(boxHere && lane.boxMs > 0 ? tr("On this box: %1").arg(clock(lane.boxMs / 1000))
                                                            : QString());
    ui->LaneTimeLabel->setVisible(!ui->LaneTimeLabel->text().isEmpty());

    QString result;
    QString cause;
    switch (shown) {
    case State::Idle:
    case State::Provisioning:
    case State::Waiting:
        break;
    case State::Done:
        if (!kept)
            result = wordsOf(shown);
        break;
    case State::Ignored:
        result = wordsOf(shown);
        break;
    case State::Failed:
        // The sentence names what failed; the step it failed at adds nothing.
        result = lane.message.isEmpty() ? wordsOf(shown) : sentenceText(lane.message);
        if (!lane.line.cause.isEmpty())
            cause = tr("Cause: %1").arg(causeText(lane.line.cause));
        break;
    case State::Cancelled:
        // The station's own sentence when it gives one.
        if (!lane.message.isEmpty())
            result = sentenceText(lane.message);
        else
            result = wordsOf(shown, lane.step.isEmpty() ? QString() : stepText(lane.step));
        cause = tr("Cause: %1").arg(causeText(QStringLiteral("interrupted")));
        break;
    }
    setFitted(ui->LaneResultLabel, result);
    setFitted(ui->LaneCauseLabel, cause);

    const QString colour = QLatin1String(colourOf(shown));
    setStyleSheet(QStringLiteral("LaneTile { background-color: white; border: %2px solid %1; border-radius: 5px; }")
                      .arg(colour)
                      .arg(boxHere ? 3 : 2));
    const QString text = shown == State::Waiting ? QStringLiteral("#505050") : colour;
    ui->LaneVerdictLabel->setStyleSheet(QStringLiteral("color: %1;").arg(text));
    ui->LaneResultLabel->setStyleSheet(QStringLiteral("color: %1;").arg(text));
    ui->LaneCauseLabel->setStyleSheet(QStringLiteral("color: %1;").arg(text));
    drawLabel();
    fitLargeText();
    updateGeometry(); // its height follows what it shows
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
    m_labelText->installEventFilter(this);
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
    const bool named = m_lane.shown() == StationLane::State::Done && !m_lane.name.isEmpty();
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
    keepLabelTextWhole();
    m_labelText->setStyleSheet(QStringLiteral("color: %1;")
                                   .arg(QLatin1String(label == Label::Failed ? colourOf(StationLane::State::Failed)
                                                                             : colourOf(StationLane::State::Done))));
    m_printLabel->setText(tr("Print Label"));
    m_printLabel->setVisible(label != Label::None);
    m_printLabel->setEnabled(label != Label::Printing);
}
