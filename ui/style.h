#pragma once

#include <QFont>
#include <QString>

class QWidget;

// The one look that every window, page and dialog shares: colours, Roboto
// sizes, the style roles and the icon lookup. Forms name a role through the
// dynamic properties "styleRole" and "fontRole"; applyRoles() turns the names
// into the sheets and fonts defined here.
namespace Style {

// Colours
inline constexpr const char *kAccent = "#007AAB";
inline constexpr const char *kAccentDisabled = "#91C5DA";
inline constexpr const char *kWhite = "#FFFFFF";
inline constexpr const char *kBorder = "#CCCCCC";
inline constexpr const char *kInputBorder = "#C0C0C0";
inline constexpr const char *kSuccess = "#00CC00";

inline constexpr const char *kFontFamily = "Roboto";

// Style sheets of the roles. The button sheets keep their text a few pixels
// off the border.
QString primaryButton();          // "primary"
QString primaryButtonRounded();   // "primaryRounded"
QString deployButton();           // "deploy" (selector #DeploySettingButton)
QString secondaryButton();        // "secondary"
QString iconButton();             // "secondaryIcon": the secondary look for a button that shows an icon
QString secondaryStates();        // the focus and disabled looks of both
QString cardFrame(const QString &objectName, int radius); // "card" (5 px), "card3" (3 px)
QString homeComboBox();           // "inputHome"
QString comboBox();               // "inputCombo"
QString lineEdit();               // "inputLine"
QString fileNameEmpty();          // "fileNameEmpty"
QString fileNameChosen();
QString errorText();              // "error"

// Fonts: "title" 20, "snid" 14 bold, "headline" 12 bold, "label" 10 bold,
// "body" 10, "small" 9.
QFont font(int pointSize, bool bold = false);
QFont fontForRole(const QString &role);

// Applies the styleRole / fontRole properties of root and all its children,
// then widenButtonsToText(root).
void applyRoles(QWidget *root);

// A minimum width that a form gives a button holds for its English text; a
// longer translation would be squeezed below it. Raises each such minimum to
// the width the current text needs, and back to the form's value for a
// shorter text. Run again after the texts change.
void widenButtonsToText(QWidget *root);

// A hidden page does not lay itself out again until it is shown, so after new
// texts it would still report the size hints of the old ones, and the page
// area is sized from those when the page is switched to. Activating every
// layout of `page`, innermost first, brings the hints up to date.
void relayout(QWidget *page);

// Full path of an icon file such as "/icons/icon_Home.24.png" when it exists
// beside the executable; otherwise logs warningText followed by the path and
// returns an empty string.
QString findIcon(const QString &file, const char *warningText = "icon file do not exist: ");

} // namespace Style
