#pragma once

#include <QString>

// Where the files the window runs with (icons, fonts, translations) are looked
// up: beside the executable, then in the install data folder. By default the
// executable's folder is the application directory; tests point it elsewhere
// to check what happens when files are missing.
namespace AppPaths {
QString baseDir();
void setBaseDirOverride(const QString &dir); // empty restores the default
// `relative` (such as "icons/icon_Home.24.png") where it is found; when it is
// nowhere, the path it would have beside the executable.
QString find(const QString &relative);
}
