#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

class QWidget;

// The interface language: the tool's own catalogue and Qt's (file dialogs,
// standard buttons) installed into the application, found by a language id
// as the settings page saves it.
class LanguageSwitch
{
    Q_DECLARE_TR_FUNCTIONS(LanguageSwitch)

public:
    // "en", "fr", "es"; any other id is Portuguese, "pt".
    static QString codeFor(quint8 id);
    // The language as the interface names it: the language of the message
    // slots an upload fills.
    static QString languageName(quint8 id);

    // Installs the catalogue of `code`, looked up in the working folder and
    // then beside the executable, and Qt's own in the same language. When the
    // catalogue is not found it logs, tells the user over `parent` and
    // returns false; the tool's catalogue is then no longer installed.
    bool install(const QString &code, QWidget *parent);
    // The tool's own catalogue, as install() last loaded it.
    QTranslator &translator() { return m_translator; }

private:
    void installQtCatalogue(const QString &code);

    QTranslator m_translator;
    QTranslator m_qtTranslator;
};
