#include "textfit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

namespace {

// Space left between the text of a framed or filled button and its edges.
constexpr int kButtonInnerMargin = 4;

// "Page/widget": the widget's name with the page or dialog it sits on (the
// nearest parent named after its own class, as every form's root is).
QString describe(const QWidget *widget, const QString &text, const QString &problem)
{
    QString name = widget->objectName();
    for (const QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        if (p->objectName() == QLatin1String(p->metaObject()->className())) {
            name = p->objectName() + QLatin1Char('/') + name;
            break;
        }
    }
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QStringLiteral("%1 \"%2\": %3").arg(name, shown, problem);
}

// The text of a label fits its contents rectangle: each line, or each line
// that word wrapping makes, in width, and all lines in height.
void checkLabel(const QLabel *label, QStringList &faults)
{
    const QString text = label->text();
    if (text.isEmpty() || label->textFormat() == Qt::RichText)
        return;
    const int m = label->margin();
    const QRect space = label->contentsRect().adjusted(m, m, -m, -m);
    const QFontMetrics fm = label->fontMetrics();
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    const QRect needed = fm.boundingRect(space, flags, text);
    if (needed.width() > space.width())
        faults << describe(label, text, QStringLiteral("needs %1 px, has %2 px wide").arg(needed.width()).arg(space.width()));
    else if (needed.height() > space.height())
        faults << describe(label, text,
                           QStringLiteral("needs %1 px, has %2 px high").arg(needed.height()).arg(space.height()));
}

// The text of a push button fits the part of its contents rectangle that the
// icon leaves; a button with a border or a filled background keeps its text
// off its edges.
void checkButton(const QPushButton *button, QStringList &faults)
{
    const QString text = button->text();
    if (text.isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = text;
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    if (button->isFlat())
        opt.features |= QStyleOptionButton::Flat;
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
    int width = contents.width();
    if (!opt.icon.isNull())
        width -= opt.iconSize.width() + 4; // the gap the style puts between icon and text
    const QFontMetrics fm = button->fontMetrics();
    const QRect needed = fm.boundingRect(QRect(0, 0, width, contents.height()), Qt::AlignCenter, text);
    if (needed.width() > width) {
        faults << describe(button, text, QStringLiteral("needs %1 px, has %2 px wide").arg(needed.width()).arg(width));
        return;
    }
    if (needed.height() > contents.height()) {
        faults << describe(button, text,
                           QStringLiteral("needs %1 px, has %2 px high").arg(needed.height()).arg(contents.height()));
        return;
    }
    if (!button->isFlat() && button->property("styleRole").isValid()) {
        const int left = contents.left() - button->rect().left();
        const int right = button->rect().right() - contents.right();
        if (qMin(left, right) < kButtonInnerMargin)
            faults << describe(button, text, QStringLiteral("text touches the border (%1 px inside)").arg(qMin(left, right)));
    }
}

// The current entry of a combo box fits its edit field.
void checkComboBox(const QComboBox *box, QStringList &faults)
{
    const QString text = box->currentText();
    if (text.isEmpty())
        return;
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.currentText = text;
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
    const int needed = box->fontMetrics().horizontalAdvance(text);
    if (needed > field.width())
        faults << describe(box, text, QStringLiteral("needs %1 px, has %2 px wide").arg(needed).arg(field.width()));
}

} // namespace

QStringList cutOffTexts(QWidget *root)
{
    // Let every layout that new texts invalidated settle, as the running
    // window's event loop would before anything is seen.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QStringList faults;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : qAsConst(widgets)) {
        if (w != root && !w->isVisibleTo(root))
            continue;
        if (w->window() != root->window())
            continue;
        if (auto *label = qobject_cast<QLabel *>(w))
            checkLabel(label, faults);
        else if (auto *button = qobject_cast<QPushButton *>(w))
            checkButton(button, faults);
        else if (auto *box = qobject_cast<QComboBox *>(w))
            checkComboBox(box, faults);
    }
    return faults;
}

