/*
 * Lays out one label in device pixels and paints it, on a printer or into a PDF held in memory.
 * Sizes arrive in millimetres and are scaled by the device's dpi, so one layout serves both.
 * draw() encodes the QR text, splits the page into a square for the code and a box for the text,
 * then picks font sizes to suit the box; pdf() runs it on a PDF writer. loadFonts() has to run
 * first, or Qt may substitute another family. Problems come back as translated text, empty on
 * success.
 */
#include "label/labelpage.h"

#include "engine/installplaces.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <qrencode.h>

#include <memory>

namespace LabelPage {

namespace {

constexpr double kMarginMm = 1.5; // page edge to anything drawn
constexpr double kGapMm = 1.5;    // QR code to text
constexpr int kQuietModules = 2;  // white modules around the code, inside its square
constexpr int kPdfDpi = 1200;
constexpr double kBesideRatio = 1.6; // wider than this times its height: the text beside the code, else below
const QLatin1String kFamily("Roboto");

struct QrDeleter {
    void operator()(QRcode *code) const { QRcode_free(code); }
    void operator()(QRinput *input) const { QRinput_free(input); }
};

// The code of `text` as UTF-8, marked so with its ECI, so a reader gives back
// accents as they were.
std::unique_ptr<QRcode, QrDeleter> encode(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // Version 0 lets libqrencode take the smallest symbol that holds the text; a text too long for
    // the largest one ends as null from QRcode_encodeInput.
    std::unique_ptr<QRinput, QrDeleter> input(QRinput_new2(0, QR_ECLEVEL_M));
    if (!input)
        return nullptr;
    // The ECI header has to precede the bytes it describes.
    if (QRinput_appendECIheader(input.get(), 26) != 0
        || QRinput_append(input.get(), QR_MODE_8, bytes.size(), reinterpret_cast<const unsigned char *>(bytes.constData()))
               != 0)
        return nullptr;
    return std::unique_ptr<QRcode, QrDeleter>(QRcode_encodeInput(input.get()));
}

void drawCode(QPainter &painter, const QRcode &code, const QRectF &square)
{
    // The quiet zone counts on both sides: a code 21 modules wide splits the square into 25.
    const double module = square.width() / (code.width + 2 * kQuietModules);
    QPainterPath path;
    for (int y = 0; y < code.width; ++y) {
        // Runs of dark modules in a row, as one rectangle each.
        int x = 0;
        while (x < code.width) {
            // Only the lowest bit says dark or light; the others tell the module's role and must
            // be masked off.
            if (!(code.data[y * code.width + x] & 1)) {
                ++x;
                continue;
            }
            int end = x;
            while (end < code.width && (code.data[y * code.width + end] & 1))
                ++end;
            path.addRect(QRectF(square.left() + (kQuietModules + x) * module, square.top() + (kQuietModules + y) * module,
                                (end - x) * module, module));
            // `end` is past at least one dark module, so the loop always advances: dark, dark,
            // light, dark gives rectangles 2 and 1 modules wide.
            x = end;
        }
    }
    // Under the default odd-even rule, any overlap of neighbouring rectangles would come out
    // unpainted.
    path.setFillRule(Qt::WindingFill);
    painter.fillPath(path, Qt::black);
}

// The largest pixel size of `font` (from `most` down) at which `text` is at
// most `width` wide on `device`.
int fittingPixelSize(QFont font, const QString &text, double width, int most, QPaintDevice *device)
{
    font.setPixelSize(most);
    const double advance = QFontMetricsF(font, device).horizontalAdvance(text);
    if (advance <= width)
        return most;
    // Widths grow with the size, about in proportion: start near the answer.
    int size = qMax(1, int(most * width / advance));
    // With most 100, width 300 and advance 450 the search starts at 66 and only goes down. Size 1
    // is returned unmeasured, even if the text is still too wide there.
    for (; size > 1; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font, device).horizontalAdvance(text) <= width)
            break;
    }
    return size;
}

} // namespace

QString loadFonts(const QString &appDir)
{
    const QStringList files = {QStringLiteral("Roboto-Regular.ttf"), QStringLiteral("Roboto-Bold.ttf")};
    for (const QString &file : files) {
        QString path = InstallPlaces::find(appDir, QLatin1String("fonts/") + file);
#ifdef VR520X_SYSTEM_FONT_DIR
        if (path.isEmpty())
            path = QStringLiteral(VR520X_SYSTEM_FONT_DIR "/") + file;
#endif
        // An empty path, from a search that found nothing, is caught here too.
        if (!QFileInfo::exists(path))
            return QCoreApplication::translate("LabelPage", "the font %1 is missing").arg(file);
        if (QFontDatabase::addApplicationFont(path) < 0)
            return QCoreApplication::translate("LabelPage", "the font %1 could not be loaded").arg(path);
    }
    return QString();
}

QString draw(QPagedPaintDevice *device, int dpi, const QSizeF &sizeMm, const LabelContent &content)
{
    // Encoded before the painter begins, so a failure here leaves the device untouched.
    const auto code = encode(content.qrText());
    if (!code)
        return QCoreApplication::translate("LabelPage", "the QR code could not be made");
    QPainter painter;
    if (!painter.begin(device))
        return QCoreApplication::translate("LabelPage", "the page could not be drawn on");
    const double mm = dpi / 25.4; // pixels per millimetre
    const QRectF page(0, 0, sizeMm.width() * mm, sizeMm.height() * mm);
    const double margin = kMarginMm * mm;
    const double gap = kGapMm * mm;
    QRectF square;
    QRectF text;
    // A label 50 mm wide and 30 high passes (50 >= 48): the square is 27 mm and the text box
    // starts at 30 mm, 18.5 mm wide. One 30 wide and 50 high does not: the square is min(27, 25) =
    // 25 mm, centred 2.5 mm from the left, with the text from 28 mm down.
    if (page.width() >= kBesideRatio * page.height()) {
        const double side = page.height() - 2 * margin;
        square = QRectF(margin, margin, side, side);
        text = QRectF(square.right() + gap, margin, page.width() - square.right() - gap - margin, side);
    } else {
        const double side = qMin(page.width() - 2 * margin, page.height() / 2);
        square = QRectF((page.width() - side) / 2, margin, side, side);
        text = QRectF(margin, square.bottom() + gap, page.width() - 2 * margin, page.bottom() - square.bottom() - gap - margin);
    }
    drawCode(painter, *code, square);

    // The name takes up to half the text's height, the three lines below it the rest.
    QFont nameFont(kFamily);
    nameFont.setBold(true);
    QFont detailFont(kFamily);
    const QStringList details = {content.serial, content.software, content.date.toString(Qt::ISODate)};
    const int nameMost = int(text.height() * 0.38);
    nameFont.setPixelSize(fittingPixelSize(nameFont, content.name, text.width(), nameMost, device));
    // A text box 270 pixels high allows the name 102 pixels and starts the details at 33. Each
    // line can then only lower that size, so all three share the one that suits the widest.
    int detailSize = int(text.height() * 0.45 / 3 / 1.2);
    for (const QString &line : details)
        detailSize = qMin(detailSize, fittingPixelSize(detailFont, line, text.width(), detailSize, device));
    detailFont.setPixelSize(detailSize);

    const QFontMetricsF nameMetrics(nameFont, device);
    const QFontMetricsF detailMetrics(detailFont, device);
    // drawText() takes the baseline, so the ascent is added to keep the name's top inside the box.
    double y = text.top() + nameMetrics.ascent();
    painter.setPen(Qt::black);
    painter.setFont(nameFont);
    painter.drawText(QPointF(text.left(), y), content.name);
    y += nameMetrics.descent() + detailMetrics.leading() + detailMetrics.ascent() + 0.5 * mm;
    painter.setFont(detailFont);
    for (const QString &line : details) {
        painter.drawText(QPointF(text.left(), y), line);
        y += detailMetrics.lineSpacing();
    }
    // Ended by hand because the destructor would drop the result.
    if (!painter.end())
        return QCoreApplication::translate("LabelPage", "the label could not be finished");
    return QString();
}

// `problem` must not be null: it is written on every call, and empty means success.
QByteArray pdf(const QSizeF &sizeMm, const LabelContent &content, QString *problem)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfDpi);
        writer.setTitle(content.name);
        writer.setCreator(QStringLiteral("vr520x-label"));
        // Set before painting starts. ExactMatch keeps Qt from snapping to a similar standard
        // size, and the zero margins leave the origin at the page corner, where draw() expects it.
        writer.setPageLayout(QPageLayout(QPageSize(sizeMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                                         QPageLayout::Portrait, QMarginsF()));
        *problem = draw(&writer, kPdfDpi, sizeMm, content);
    }
    // A failed drawing may have left part of a PDF in the buffer, so none of it is handed out.
    if (!problem->isEmpty())
        return QByteArray();
    return bytes;
}

} // namespace LabelPage
