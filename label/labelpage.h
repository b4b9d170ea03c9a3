#pragma once

#include "engine/labelsetup.h"

#include <QString>

class QPagedPaintDevice;
class QPainter;

// The drawing of one label: the QR code on the left (above, on a label taller
// than wide), the name beside it in the largest Roboto Bold that fits the
// width, and under the name the serial, the software and the date.
namespace LabelPage {

// Registers Roboto from beside the program or from the system; the problem,
// or empty.
QString loadFonts(const QString &appDir);

// Draws the label on `device`, whose page is already the label's size and
// whose resolution is `dpi`. The problem, or empty.
QString draw(QPagedPaintDevice *device, int dpi, const QSizeF &sizeMm, const LabelContent &content);

// The label as a PDF file, its page exactly `sizeMm`.
QByteArray pdf(const QSizeF &sizeMm, const LabelContent &content, QString *problem);

} // namespace LabelPage
