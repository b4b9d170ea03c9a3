/*
 * Builds style sheets and fonts and puts them on a widget tree. applyRoles() visits root and its
 * descendants; for each, applyTo() reads two dynamic properties and has sheetForRole() and
 * fontForRole() turn them into a sheet and a font. Button widths come last, since a size hint
 * depends on both. The only state kept is the property that widenButtonsToText() leaves on a
 * button. After new texts, call widenButtonsToText() before relayout(), because a raised minimum
 * makes the layouts' hints stale again.
 */
#include "ui/style.h"

#include "ui/apppaths.h"

#include <QDebug>
#include <QFileInfo>
#include <QLayout>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

namespace Style {

// A few pixels between the text of a button and its edges; the layouts widen
// the button by as much, so no text is drawn against the border.
static const char *const kTextPadding = "padding: 0px 6px;";

// Every control the keyboard can reach shows where the focus is, and a
// disabled button looks it.
static const char *const kFocusFrame = "#003F5C";

// The border has the colour of the fill, so it shows only once focus recolours it. Its width stays
// 2 px, so the button keeps its size when focus comes and goes.
QString primaryButton()
{
    return QStringLiteral("QPushButton {\n color: white;\n background-color: #007AAB;\n border: 2px solid #007AAB;\n %1\n}\n"
                          "QPushButton:focus { border-color: %2; }\n"
                          "QPushButton:disabled { background-color: #91C5DA; border-color: #91C5DA; }")
        .arg(QLatin1String(kTextPadding), QLatin1String(kFocusFrame));
}

QString primaryButtonRounded()
{
    return QStringLiteral("QPushButton {\n color: white;\n background-color: #007AAB;\n border: 2px solid #007AAB;\n"
                          " border-radius: 2px;\n %1\n}\n"
                          "QPushButton:focus { border-color: %2; }\n"
                          "QPushButton:disabled { background-color: #91C5DA; border-color: #91C5DA; }")
        .arg(QLatin1String(kTextPadding), QLatin1String(kFocusFrame));
}

// The rules select by object name: a button with the role "deploy" but another name gets nothing
// from them. %1 stands in two places, and the one arg() call fills both.
QString deployButton()
{
    return QStringLiteral("\n#DeploySettingButton::enabled {\n\tcolor: white;\n\tbackground-color: #007AAB;\n"
                          "\tborder: 2px solid #007AAB;\n\tborder-radius: 2px;\n\t%1\n}\n\n#DeploySettingButton::disabled {\n"
                          "\tcolor: white;\n\tbackground-color: #91C5DA;\n\tborder: 2px solid #91C5DA;\n\tborder-radius: 2px;\n\t%1\n}\n\n"
                          "#DeploySettingButton:focus { border-color: %2; }\n")
        .arg(QLatin1String(kTextPadding), QLatin1String(kFocusFrame));
}

QString secondaryButton()
{
    return QStringLiteral("QPushButton {\n color: #007AAB;\n background-color: transparent;\n border: 1px solid #007AAB;\n"
                          " border-radius: 2px;\n %1\n}\n%2")
        .arg(QLatin1String(kTextPadding), secondaryStates());
}

QString iconButton()
{
    return QStringLiteral("QPushButton {\n color: #007AAB;\n background-color: transparent;\n border: 1px solid #007AAB;\n"
                          " border-radius: 2px;\n}\n%1")
        .arg(secondaryStates());
}

QString secondaryStates()
{
    return QStringLiteral("QPushButton:focus { border: 2px solid %1; background-color: #E5F1F6; }\n"
                          "QPushButton:disabled { color: #A6A6A6; border-color: #CCCCCC; }")
        .arg(QLatin1String(kFocusFrame));
}

// Selecting by object name keeps the frame off the widgets inside the card, so the card needs a
// name of its own. The name fills %1 first, then the radius %2: ("box", 5) gives "#box" with
// "border-radius: 5px".
QString cardFrame(const QString &objectName, int radius)
{
    return QStringLiteral("#%1 {\n\tbackground-color: white;\n\tborder-radius: %2px;\n\tborder: 1px solid #CCCCCC;\n}")
        .arg(objectName)
        .arg(radius);
}

// The open list shows its current item white on the accent colour.
static QString comboSheet(const QString &border)
{
    return QStringLiteral("QComboBox {\n    background-color: #FFFFFF;\n    border: %1;\n}\n"
                          "QComboBox:focus { border: 2px solid %2; }\n"
                          "QComboBox QAbstractItemView {\n    background-color: #FFFFFF;\n    color: black;\n"
                          "    selection-background-color: #007AAB;\n    selection-color: white;\n}")
        .arg(border, QLatin1String(kFocusFrame));
}

// Same sheet as comboBox(). A change meant for both roles belongs in comboSheet(); one meant for a
// single role belongs in that role's function.
QString homeComboBox()
{
    return comboSheet(QStringLiteral("1px solid #C0C0C0"));
}

QString comboBox()
{
    return comboSheet(QStringLiteral("1px solid #C0C0C0"));
}

QString lineEdit()
{
    return QStringLiteral("QLineEdit { border: 1px solid #C0C0C0; }\nQLineEdit:focus { border: 2px solid %1; }")
        .arg(QLatin1String(kFocusFrame));
}

QString fileNameEmpty()
{
    return QStringLiteral("border: 1px solid #C0C0C0;\ncolor: #C0C0C0;");
}

// No role leads here, so a caller sets this sheet directly. Setting it replaces the whole sheet of
// fileNameEmpty(), so the grey border goes along with the grey text.
QString fileNameChosen()
{
    return QStringLiteral("color: black;");
}

QString errorText()
{
    return QStringLiteral("color: rgb(255, 0, 0);");
}

QFont font(int pointSize, bool bold)
{
    QFont f(QString::fromLatin1(kFontFamily));
    f.setPointSize(pointSize);
    f.setBold(bold);
    if (bold)
        f.setWeight(QFont::Bold); // 75
    return f;
}

// A name not listed here gets the 9 point font without a warning, unlike in sheetForRole().
QFont fontForRole(const QString &role)
{
    if (role == QLatin1String("title"))
        return font(20);
    if (role == QLatin1String("snid"))
        return font(14, true);
    if (role == QLatin1String("headline"))
        return font(12, true);
    if (role == QLatin1String("label"))
        return font(10, true);
    if (role == QLatin1String("body"))
        return font(10);
    return font(9); // "small"
}

static QString sheetForRole(const QString &role, const QString &objectName)
{
    if (role == QLatin1String("primary"))
        return primaryButton();
    if (role == QLatin1String("primaryRounded"))
        return primaryButtonRounded();
    if (role == QLatin1String("deploy"))
        return deployButton();
    if (role == QLatin1String("secondary"))
        return secondaryButton();
    if (role == QLatin1String("secondaryIcon"))
        return iconButton();
    if (role == QLatin1String("card"))
        return cardFrame(objectName, 5);
    if (role == QLatin1String("card3"))
        return cardFrame(objectName, 3);
    if (role == QLatin1String("inputHome"))
        return homeComboBox();
    if (role == QLatin1String("inputCombo"))
        return comboBox();
    if (role == QLatin1String("inputLine"))
        return lineEdit();
    if (role == QLatin1String("fileNameEmpty"))
        return fileNameEmpty();
    if (role == QLatin1String("error"))
        return errorText();
    // The empty sheet returned here still reaches setStyleSheet(), so a misspelt role also clears
    // a sheet that the form gave the widget.
    qWarning() << "unknown style role" << role << "on" << objectName;
    return QString();
}

static void applyTo(QWidget *w)
{
    // A property that was never set reads as an invalid QVariant, and the widget then keeps its
    // own sheet or font. One set to an empty text is valid and is looked up like a role.
    const QVariant styleRole = w->property("styleRole");
    if (styleRole.isValid())
        w->setStyleSheet(sheetForRole(styleRole.toString(), w->objectName()));
    const QVariant fontRole = w->property("fontRole");
    if (fontRole.isValid())
        w->setFont(fontForRole(fontRole.toString()));
}

void applyRoles(QWidget *root)
{
    applyTo(root);
    const QList<QWidget *> children = root->findChildren<QWidget *>();
    for (QWidget *w : children)
        applyTo(w);
    widenButtonsToText(root);
}

// Takes the larger of the form's minimum and the size hint. With a form minimum of 80, a text that
// needs 120 raises it to 120, and a later text that needs 60 brings it back to 80. Only
// descendants are searched, so root itself is not widened.
void widenButtonsToText(QWidget *root)
{
    static const char *const formMinimum = "formMinimumWidth";
    const QList<QPushButton *> buttons = root->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->minimumWidth() == button->maximumWidth())
            continue; // a fixed size is the form's own choice
        // The form's value is stored on the first run, before the minimum is first raised. Reading
        // minimumWidth() anew each time would take the raised 120 for the form's value, and the
        // button could never shrink again.
        QVariant own = button->property(formMinimum);
        if (!own.isValid()) {
            own = button->minimumWidth();
            button->setProperty(formMinimum, own);
        }
        // Without a minimum of its own the layout already keeps the text's width.
        if (own.toInt() > 0)
            button->setMinimumWidth(qMax(own.toInt(), button->sizeHint().width()));
    }
}

void relayout(QWidget *page)
{
    // findChildren() lists a parent before its own descendants, so walking the list backwards
    // reaches the inner layouts before those that depend on their hints.
    const QList<QLayout *> layouts = page->findChildren<QLayout *>();
    for (auto it = layouts.crbegin(); it != layouts.crend(); ++it)
        (*it)->activate();
}

QString findIcon(const QString &file, const char *warningText)
{
    // The first character is dropped unchecked: "/icons/a.png" becomes "icons/a.png", but
    // "icons/a.png" would become "cons/a.png" and not be found.
    const QString path = AppPaths::find(file.mid(1)); // file starts with "/"
    if (QFileInfo::exists(path))
        return path;
    qWarning() << warningText << path;
    return QString();
}

} // namespace Style
