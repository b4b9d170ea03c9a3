// Draws the tool's icon files: flat glyphs in the accent colour, and a white
// check mark on the snack bar's green. Usage: vr520x-iconpainter <output folder>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {
// Runs a table of icons through one renderer and turns the overall result into the exit code. The
// glyph functions set the pen and brush they need and draw in grid units. render() hands them a
// painter on a fresh transparent image, already scaled to the wanted size, then saves the image as
// a PNG. Because the glyphs know nothing of pixels, one function serves several sizes. A file that
// cannot be written does not stop the ones after it.
const QColor kAccent(0x00, 0x7A, 0xAB);
const QColor kGreen(0x00, 0xCC, 0x00);

// Every glyph is drawn on a 24 x 24 grid and scaled to the file's size.
using Glyph = std::function<void(QPainter &)>;

QPen strokePen(const QColor &colour, qreal width = 2.0)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawLogo(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    // The filled square comes first; the white stroke is painted over it.
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 5, 5);
    p.setPen(strokePen(Qt::white, 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(7, 7), QPointF(17, 7), QPointF(7, 17), QPointF(17, 17)}));
}

void drawHome(QPainter &p)
{
    p.setPen(strokePen(kAccent));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(3, 11.5), QPointF(12, 3.5), QPointF(21, 11.5)}));
    // The walls are left open at the top, where they end on the roof line: at x = 5.5 the roof is
    // at about y = 9.3.
    p.drawPolyline(QPolygonF({QPointF(5.5, 9.5), QPointF(5.5, 20.5), QPointF(18.5, 20.5), QPointF(18.5, 9.5)}));
    p.drawPolyline(QPolygonF({QPointF(10, 20.5), QPointF(10, 14.5), QPointF(14, 14.5), QPointF(14, 20.5)}));
}

void drawConfigure(QPainter &p)
{
    p.setPen(strokePen(kAccent));
    const qreal rows[] = {6, 12, 18};
    const qreal knobs[] = {15, 8, 13};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(3, rows[i]), QPointF(21, rows[i]));
        // The white fill hides the piece of line under the knob, so the line has to be drawn
        // before it.
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(knobs[i], rows[i]), 2.4, 2.4);
    }
}

void drawSettings(QPainter &p)
{
    QPainterPath gear;
    const QPointF c(12, 12);
    const int teeth = 8;
    // Four outline points make one tooth: two on the outer radius 10, then two on the inner 7.6.
    // With 8 teeth that is 32 points, 11.25 degrees apart, the first at 5.625 degrees.
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal angle = (i + 0.5) * 2 * M_PI / (teeth * 4);
        const qreal r = (i % 4 == 0 || i % 4 == 1) ? 10.0 : 7.6;
        const QPointF pt(c.x() + r * qCos(angle), c.y() + r * qSin(angle));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    gear.addEllipse(c, 3.2, 3.2);
    // With the odd-even rule the circle inside the outline counts as outside, which cuts the hub
    // out as a transparent hole.
    gear.setFillRule(Qt::OddEvenFill);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawPath(gear);
}

// Builds a triangle from its tip: the base lies `size` behind it and reaches 0.8 * `size` to
// either side, so size 4 gives 4 long and 6.4 wide. As y grows downwards, angles turn clockwise: 0
// points right, 90 down. It leaves the painter without a pen and with the accent brush.
void drawArrowHead(QPainter &p, QPointF tip, qreal angleDegrees, qreal size = 4.0)
{
    const qreal a = qDegreesToRadians(angleDegrees);
    const QPointF back(-qCos(a) * size, -qSin(a) * size);
    const QPointF side(-qSin(a) * size * 0.8, qCos(a) * size * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawPolygon(QPolygonF({tip, tip + back + side, tip + back - side}));
}

void drawRefresh(QPainter &p)
{
    p.setPen(strokePen(kAccent));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(4, 4, 16, 16);
    // drawArc() takes sixteenths of a degree and counts counter-clockwise from three o'clock, the
    // opposite sense to drawArrowHead(). The two arcs cover 30 to 180 and 210 to 360 degrees,
    // leaving two gaps of 30.
    p.drawArc(ring, 30 * 16, 150 * 16);
    p.drawArc(ring, 210 * 16, 150 * 16);
    drawArrowHead(p, QPointF(19.3, 7.2), 80);
    // This tip is the first one turned half round the centre (12, 12): 24 - 19.3 = 4.7 and 24 -
    // 7.2 = 16.8.
    drawArrowHead(p, QPointF(4.7, 16.8), 260);
}

void drawUpdate(QPainter &p)
{
    p.setPen(strokePen(kAccent));
    p.setBrush(Qt::NoBrush);
    // From 120 degrees on through 300 ends at 60, so the gap is at the top.
    p.drawArc(QRectF(3, 3, 18, 18), 120 * 16, 300 * 16);
    drawArrowHead(p, QPointF(7.6, 3.8), 210, 3.6);
    // drawArrowHead() switched the pen off; without a new one the lines below would not show.
    p.setPen(strokePen(kAccent));
    p.drawLine(QPointF(12, 7.5), QPointF(12, 14.5));
    p.drawPolyline(QPolygonF({QPointF(9, 12), QPointF(12, 15.2), QPointF(15, 12)}));
}

void drawDeployment(QPainter &p)
{
    p.setPen(strokePen(kAccent));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(3.5, 14), QPointF(3.5, 20.5), QPointF(20.5, 20.5), QPointF(20.5, 14)}));
    p.drawLine(QPointF(12, 16), QPointF(12, 4));
    p.drawPolyline(QPolygonF({QPointF(7.5, 8.5), QPointF(12, 4), QPointF(16.5, 8.5)}));
}

void drawCheckmark(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawRect(QRectF(0, 0, 24, 24));
    p.setPen(strokePen(Qt::white, 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(6, 12.5), QPointF(10.2, 16.7), QPointF(18, 8)}));
}

void drawClose(QPainter &p)
{
    p.setPen(strokePen(kAccent, 1.8));
    p.drawLine(QPointF(8, 8), QPointF(16, 16));
    p.drawLine(QPointF(16, 8), QPointF(8, 16));
}

bool render(const QString &folder, const QString &name, int size, const Glyph &glyph)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 24.0, size / 24.0);
    glyph(painter);
    // Painting has to end before the image is saved.
    painter.end();
    const QString path = QStringLiteral("%1/%2.%3.png").arg(folder, name).arg(size);
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    // Qt takes its own options out of argc and argv here, so the arguments are counted only
    // afterwards.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    struct Icon {
        const char *name;
        int size;
        Glyph glyph;
    };
    const Icon icons[] = {
        {"icon_Zavrium", 24, drawLogo},       {"icon_Home", 24, drawHome},
        {"icon_Configure", 24, drawConfigure}, {"icon_Settings", 24, drawSettings},
        {"icon_Home", 32, drawHome},           {"icon_Configure", 32, drawConfigure},
        {"icon_Settings", 32, drawSettings},   {"icon_Update", 32, drawUpdate},
        {"icon_Deployment", 32, drawDeployment}, {"icon_Refresh", 24, drawRefresh},
        {"icon_Checkmark", 24, drawCheckmark}, {"icon_Close", 32, drawClose},
        // The application's icon for the desktop menu, in the usual sizes.
        {"icon_Zavrium", 48, drawLogo},       {"icon_Zavrium", 64, drawLogo},
        {"icon_Zavrium", 128, drawLogo},      {"icon_Zavrium", 256, drawLogo},
    };
    bool ok = true;
    // render() stands before `&& ok`, so it still runs after an earlier failure; the other way
    // round, the first failure would skip the remaining icons.
    for (const Icon &icon : icons)
        ok = render(folder, QString::fromLatin1(icon.name), icon.size, icon.glyph) && ok;
    return ok ? 0 : 1;
}
