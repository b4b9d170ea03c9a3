#pragma once

#include <QStringList>

class QWidget;

// Every label, push button and combo box showing under root (root included)
// whose text is wider or taller than the room it has: the font metrics of the
// text, one line or each wrapped line, against the contents rectangle, and for
// a push button the part its icon leaves. A framed or filled button must also
// keep a few pixels between its text and its border. Each fault reads
// "Page/widget "text": what is missing".
QStringList cutOffTexts(QWidget *root);
