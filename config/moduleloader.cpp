/*
 * Looks up a function in a library at run time, first beside the program and then in the module
 * folder, moving on whenever a place fails. The reasons are gathered on the way and reach the
 * caller only with a null result; on success *why is left untouched.
 */
#include "config/moduleloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QStringList>

namespace ModuleLoader {

QFunctionPointer resolve(const QString &fileName, const char *symbol, QString *why)
{
    const QDir bin(QCoreApplication::applicationDirPath());
    const QStringList places{
        bin.filePath(fileName),
        QDir::cleanPath(bin.filePath(QStringLiteral(VR520X_MODULE_DIR) + QLatin1Char('/') + fileName))};
    QStringList reasons;
    for (const QString &place : places) {
        if (!QFile::exists(place)) {
            reasons.append(place + QLatin1String(": no such file"));
            continue;
        }
        QLibrary library(place);
        if (!library.load()) {
            reasons.append(library.errorString());
            continue;
        }
        if (const QFunctionPointer found = library.resolve(symbol))
            return found; // the library stays loaded: QLibrary unloads only when asked
        // Read before unload(), which can replace the error text.
        reasons.append(library.errorString());
        library.unload();
    }
    *why = reasons.join(QLatin1String("; "));
    return nullptr;
}

} // namespace ModuleLoader
