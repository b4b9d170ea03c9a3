#pragma once

#include <QString>

// Where the files installed beside the executable are looked up (icons, fonts).
// By default this is the application directory; tests point it elsewhere to
// check what happens when files are missing.
namespace AppPaths {
QString baseDir();
void setBaseDirOverride(const QString &dir); // empty restores the default
}
