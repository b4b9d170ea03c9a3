/*
 * Holds the label's settings and contents in checked form, and the JSON that the engine and the
 * label program exchange. The engine side writes a request with make() and reads the reply with
 * readAnswer(); read() and answer() are their counterparts. Both directions share the tables of
 * action and cause names here, so a changed word has to reach both programs together.
 */
#include "engine/labelsetup.h"

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>

// Gives an empty string on success, else the reason for the user; *size is written only on
// success.
QString LabelSetup::parseSize(const QString &text, QSizeF *size)
{
    // Decimals take a point and the spaces are optional: "62.5 X 29" gives 62.5 and 29, while
    // "62,5x29" and "-5x29" do not match.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d+(?:\\.\\d+)?)\\s*[xX]\\s*(\\d+(?:\\.\\d+)?)\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return tr("expected width x height in millimetres, as 62x29");
    const double width = match.captured(1).toDouble();
    const double height = match.captured(2).toDouble();
    // Both limits are themselves allowed.
    if (width < kMinSide || width > kMaxSide || height < kMinSide || height > kMaxSide)
        return tr("each side from %1 to %2 millimetres").arg(kMinSide).arg(kMaxSide);
    *size = QSizeF(width, height);
    return QString();
}

const QLatin1String LabelSetup::kSampleSerial("VR520X0000000000");

QString LabelSetup::pdfPath(const QString &serial) const
{
    // A set file name wins and the serial is ignored, so every label of this setup has the same
    // path. Otherwise folder "labels" and serial "A1" give "labels/A1.pdf".
    if (!file.isEmpty())
        return file;
    return QDir(folder).filePath(serial + QLatin1String(".pdf"));
}

QString LabelContent::qrText() const
{
    // Serial "A1" and name "Hall" give "VR520X;SN:A1;NAME:Hall". read() builds the text again to
    // compare, so a change of form must reach both programs.
    return QLatin1String("VR520X;SN:") + serial + QLatin1String(";NAME:") + name;
}

namespace {
struct CauseName {
    LabelOutcome::Failure failure;
    const char *name;
};
// Read in both directions, so each failure needs one row with a name of its own. Without a row its
// name would be empty, and the other side would read it as ProgramFailed.
const CauseName kCauseNames[] = {
    {LabelOutcome::Failure::None, "ok"},
    {LabelOutcome::Failure::UnknownPrinter, "unknown-printer"},
    {LabelOutcome::Failure::PrinterRefused, "printer-refused"},
    {LabelOutcome::Failure::DiskFull, "disk-full"},
    {LabelOutcome::Failure::NotWritten, "not-written"},
    {LabelOutcome::Failure::ProgramMissing, "program-missing"},
    {LabelOutcome::Failure::ProgramFailed, "program-failed"},
};
} // namespace

QString LabelOutcome::causeName(Failure failure)
{
    for (const CauseName &c : kCauseNames) {
        if (c.failure == failure)
            return QLatin1String(c.name);
    }
    return QString();
}

LabelOutcome::Failure LabelOutcome::fromCauseName(const QString &name)
{
    for (const CauseName &c : kCauseNames) {
        if (name == QLatin1String(c.name))
            return c.failure;
    }
    // An unknown or empty name is a failure, so an answer that lacks its result cannot pass as a
    // label made.
    return Failure::ProgramFailed;
}

LabelOutcome LabelOutcome::failed(Failure failure, const QString &reason, const QString &where)
{
    LabelOutcome outcome;
    outcome.failure = failure;
    outcome.reason = reason;
    outcome.where = where;
    return outcome;
}

LabelOutcome LabelOutcome::succeeded(const QString &where)
{
    LabelOutcome outcome;
    outcome.where = where;
    return outcome;
}

namespace LabelRequest {

namespace {
// In the order of the Action values: make() uses the value as index and read() turns the index
// back into the value.
const char *const kActions[] = {"pdf", "print", "printers"};
}

QJsonObject make(Action action, const LabelSetup &setup, const LabelContent &content)
{
    QJsonObject o;
    o.insert(QStringLiteral("action"), QLatin1String(kActions[int(action)]));
    o.insert(QStringLiteral("width"), setup.size.width());
    o.insert(QStringLiteral("height"), setup.size.height());
    o.insert(QStringLiteral("printer"), setup.printer);
    o.insert(QStringLiteral("copies"), setup.copies);
    o.insert(QStringLiteral("serial"), content.serial);
    o.insert(QStringLiteral("name"), content.name);
    o.insert(QStringLiteral("software"), content.software);
    o.insert(QStringLiteral("date"), content.date.toString(Qt::ISODate));
    o.insert(QStringLiteral("qr"), content.qrText());
    return o;
}

// On false the outputs may be partly filled and must not be used.
bool read(const QJsonObject &o, Action *action, LabelSetup *setup, LabelContent *content)
{
    const QString name = o.value(QStringLiteral("action")).toString();
    bool known = false;
    // The 3 is the length of kActions and has to grow with it, or a new action would be refused as
    // unknown.
    for (int i = 0; i < 3; ++i) {
        if (name == QLatin1String(kActions[i])) {
            *action = Action(i);
            known = true;
        }
    }
    if (!known)
        return false;
    // A question for the printers carries no label, so its size, serial and date go unchecked;
    // `setup` and `content` stay as they were.
    if (*action == Action::Printers)
        return true;
    const QSizeF size(o.value(QStringLiteral("width")).toDouble(), o.value(QStringLiteral("height")).toDouble());
    if (size.width() < LabelSetup::kMinSide || size.width() > LabelSetup::kMaxSide
        || size.height() < LabelSetup::kMinSide || size.height() > LabelSetup::kMaxSide)
        return false;
    setup->size = size;
    setup->printer = o.value(QStringLiteral("printer")).toString();
    // Missing copies, or a value that is not a whole number, count as one; 0 is kept and refused
    // below.
    setup->copies = o.value(QStringLiteral("copies")).toInt(1);
    if (setup->copies < 1 || setup->copies > LabelSetup::kMaxCopies)
        return false;
    // The QR text is computed again from this serial and name, and must match the one sent. An
    // empty serial or an unreadable date refuses the request too.
    content->serial = o.value(QStringLiteral("serial")).toString();
    content->name = o.value(QStringLiteral("name")).toString();
    content->software = o.value(QStringLiteral("software")).toString();
    content->date = QDate::fromString(o.value(QStringLiteral("date")).toString(), Qt::ISODate);
    // The code holds what the engine asked for, or nothing is drawn.
    return !content->serial.isEmpty() && content->date.isValid()
           && o.value(QStringLiteral("qr")).toString() == content->qrText();
}

QJsonObject answer(const LabelOutcome &outcome)
{
    QJsonObject o;
    o.insert(QStringLiteral("result"), LabelOutcome::causeName(outcome.failure));
    // Reason and place are left out when empty, which readAnswer() reads back as empty strings.
    // The printers are sent even as an empty list.
    if (!outcome.reason.isEmpty())
        o.insert(QStringLiteral("reason"), outcome.reason);
    if (!outcome.where.isEmpty())
        o.insert(QStringLiteral("where"), outcome.where);
    o.insert(QStringLiteral("printers"), QJsonArray::fromStringList(outcome.printers));
    return o;
}

LabelOutcome readAnswer(const QJsonObject &o)
{
    LabelOutcome outcome;
    outcome.failure = LabelOutcome::fromCauseName(o.value(QStringLiteral("result")).toString());
    outcome.reason = o.value(QStringLiteral("reason")).toString();
    outcome.where = o.value(QStringLiteral("where")).toString();
    const QJsonArray printers = o.value(QStringLiteral("printers")).toArray();
    for (const QJsonValue &p : printers)
        outcome.printers.append(p.toString());
    // Makes sure that a failure comes with words to show.
    if (!outcome.ok() && outcome.reason.isEmpty())
        outcome.reason = QCoreApplication::translate("LabelSetup", "the label program gave no reason");
    return outcome;
}

} // namespace LabelRequest
