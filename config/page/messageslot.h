#pragma once

#include "config/msgtype.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// One of the three message cards of the configure page: the file the user
// chose for the kind, the converted copy an upload sends, and the card's
// field and buttons. The page asks for files and plays previews; the card
// keeps what was chosen and shows it in every language.
class MessageSlot
{
    Q_DECLARE_TR_FUNCTIONS(MessageSlot)

public:
    struct Widgets {
        QLineEdit *name = nullptr;
        QPushButton *select = nullptr;
        QPushButton *play = nullptr;
        QPushButton *upload = nullptr;
    };

    MessageSlot(E_VR520_MSG_TYPE type, const Widgets &widgets);

    E_VR520_MSG_TYPE type() const { return m_type; }
    const Widgets &widgets() const { return m_widgets; }
    // "assurance", "radio" or "battery": tells two converted copies apart.
    QLatin1String tag() const;
    // The kind as the interface names it, e.g. "Assurance message".
    QString title() const;

    // The name of the chosen file, without its folder; empty before a choice.
    QString sourceName() const { return m_sourceName; }
    // The converted copy that an upload sends; empty before a choice.
    QString convertedPath() const { return m_convertedPath; }
    bool hasFile() const { return !m_convertedPath.isEmpty(); }

    // Converts chosen into a temporary file of folder and, when it is a
    // message the call box takes (sound, short enough), makes it this
    // kind's message under outputPath. Returns the warning for the user, or
    // an empty string when the file was taken.
    QString take(const QString &chosen, const QString &folder, const QString &outputPath);

    // Play and Upload work once a file is chosen, and not while a preview plays.
    void setPreviewRunning(bool running);
    // Why a message could not be played, in the language of the moment.
    using Reason = std::function<QString()>;
    // Says on the card that its message could not be played, and why (asked
    // again at a change of language); no reason takes the words away.
    void showPreviewProblem(const Reason &reason);
    // The form has put its own texts back: the chosen file name shows again.
    void retranslate();

private:
    void showFile();

    E_VR520_MSG_TYPE m_type;
    Widgets m_widgets;
    QString m_sourceName;
    QString m_convertedPath;
    bool m_previewRunning = false;
    QLabel *m_problem = nullptr; // under the file's field, in the card
    Reason m_problemReason;
};
