#pragma once

#include <QString>

// The tool's modules: parts that are loaded when first needed rather than at
// start-up, so that their libraries are mapped only by a run that uses them.
// A module is looked for beside the executable first (the build, a portable
// copy), then in the installation's module folder.
namespace ModuleLoader {

// Loads the module of that file name and returns the address of its
// `symbol`; null when the module is missing, will not load or lacks the
// symbol, with the reasons in *why. A loaded module stays to the end of the
// process. Not thread-safe: callers load from one thread, or under a lock.
QFunctionPointer resolve(const QString &fileName, const char *symbol, QString *why);

} // namespace ModuleLoader
