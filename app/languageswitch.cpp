/*
 * Maps a language id to a catalogue code or a display name and swaps the application's
 * translators. install() replaces the tool's catalogue first and goes on to Qt's only once that
 * has loaded, so a failure leaves Qt's texts as they were.
 */
#include "app/languageswitch.h"

#include "config/languageandkind.h"
#include "config/recordfields.h"
#include "ui/apppaths.h"

#include <QDebug>
#include <QLibraryInfo>
#include <QMessageBox>

QString LanguageSwitch::codeFor(quint8 id)
{
    return Language::code(id < Language::kCount ? int(id) : int(Language::Portuguese));
}

QString LanguageSwitch::languageName(quint8 id)
{
    // An id of kCount or above gets the English name here, while codeFor() falls back to
    // Portuguese.
    return RecordFields::languageName(id < Language::kCount ? int(id) : int(Language::English));
}

bool LanguageSwitch::install(const QString &code, QWidget *parent)
{
    // Taken out before load() refills it; after a failed load it stays out.
    QCoreApplication::removeTranslator(&m_translator);
    const QString file = QStringLiteral("translations/i18n_%1.qm").arg(code);
    // Beside the executable, then in the install data folder: never the
    // working folder, which a shortcut chooses.
    if (!m_translator.load(AppPaths::find(file))) {
        qCritical() << "Load language failed:" << file;
        QMessageBox::warning(parent, tr("Warning"),
                             tr("The language files were not found. The interface stays in its current language."),
                             QMessageBox::Ok);
        return false;
    }
    QCoreApplication::installTranslator(&m_translator);
    installQtCatalogue(code);
    return true;
}

void LanguageSwitch::installQtCatalogue(const QString &code)
{
    // Removed ahead of the early return, so a switch from "fr" to "en" drops the French texts.
    QCoreApplication::removeTranslator(&m_qtTranslator);
    if (code == Language::code(Language::English))
        return; // Qt's own texts are English
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    // Beside the executable first, where an installer puts them, then Qt's own.
    const QString file = QStringLiteral("qtbase_") + code;
    // The second load runs only when the first finds nothing. A miss is logged, and install()
    // still returns true.
    if (m_qtTranslator.load(file, AppPaths::find(QStringLiteral("translations")))
        || m_qtTranslator.load(file, folder))
        QCoreApplication::installTranslator(&m_qtTranslator);
    else
        qWarning() << "Qt's own translations not found:" << file;
}
