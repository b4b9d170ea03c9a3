#pragma once

#include <QString>
#include <QStringList>

// Where the programs find the files they run with, and where they write.
//
// A program runs either from a folder that holds its files beside it (the
// build folder, an unpacked copy) or installed: the programs in bin/ and
// their files in the install data folder, share/vr520x beside bin/. Both are
// found relative to the executable, so an installed tree works under any root.
namespace InstallPlaces {

// The folder name of the program's own places (data, cache, log).
QString folderName();

// The install data folder that belongs to an executable in `appDir`.
QString dataFolder(const QString &appDir);

// The folders that may hold a file the program runs with, best first:
// `appDir` itself, then the install data folder.
QStringList dataFolders(const QString &appDir);

// `relative` (such as "translations/i18n_fr.qm") in the first of the data
// folders that holds it; empty when none does.
QString find(const QString &appDir, const QString &relative);

// Installed: the install data folder is there and `appDir` holds no
// catalogues of its own.
bool installed(const QString &appDir);

// Where the rule that lets the user at the seat and the group dialout use
// the call box port may be installed: beside the install, then the
// system's rule folders. Empty where ports need no such rule (Windows).
QStringList accessRulePaths(const QString &appDir);
// Whether one of `paths` holds the rule.
bool accessRuleInstalled(const QStringList &paths);

// The log folder: "log" beside the executable where the program runs
// uninstalled and may write there; otherwise "log" in the user's data folder.
QString logFolder(const QString &appDir);
QString logFolder(); // for the running program

// The user's cache folder (converted messages).
QString cacheFolder();

} // namespace InstallPlaces
