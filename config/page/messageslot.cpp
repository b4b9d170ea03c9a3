/*
 * Takes the audio file chosen for one message kind, converts it into the copy an upload sends, and
 * keeps the card's name field, buttons and problem label in step with it. take() stores the path
 * that hasFile() judges by, and setPreviewRunning() combines that with the preview state to enable
 * Play and Upload. The reason for a failed preview is kept as a function, so that retranslate()
 * can build its text again in a new language.
 */
#include "config/page/messageslot.h"

#include "config/languageandkind.h"
#include "config/messageaudio.h"
#include "ui/style.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryFile>

MessageSlot::MessageSlot(E_VR520_MSG_TYPE type, const Widgets &widgets) : m_type(type), m_widgets(widgets)
{
    setPreviewRunning(false);
    // The card's words about a preview go under the row of the file's field.
    QWidget *row = widgets.name->parentWidget();
    // The label needs the field's row to sit directly in a card with a box layout; otherwise
    // m_problem stays null and showPreviewProblem() only remembers the reason.
    QWidget *card = row ? row->parentWidget() : nullptr;
    auto *layout = card ? qobject_cast<QBoxLayout *>(card->layout()) : nullptr;
    if (layout) {
        m_problem = new QLabel(card);
        m_problem->setObjectName(QLatin1String("PreviewProblem_") + tag());
        m_problem->setWordWrap(true);
        m_problem->setStyleSheet(Style::errorText());
        m_problem->hide();
        layout->insertWidget(layout->indexOf(row) + 1, m_problem);
    }
}

QLatin1String MessageSlot::tag() const
{
    return MessageKind::name(m_type);
}

QString MessageSlot::title() const
{
    switch (m_type) {
    case ASSURANCE_MSG:
        return tr("Assurance message");
    case RADIO_MSG:
        return tr("Radio message");
    case BATTERY_MSG:
        break;
    }
    return tr("Battery message");
}

QString MessageSlot::take(const QString &chosen, const QString &folder, const QString &outputPath)
{
    // The conversion goes to a file of its own: the kind's message changes
    // only once the new one is accepted, and a refused file vanishes.
    QDir().mkpath(folder);
    QTemporaryFile converted(folder + QLatin1String("/converting-XXXXXX.wav"));
    int dataSize = 0;
    MessageAudio::Problem problem = MessageAudio::Problem::Unreadable;
    if (converted.open()) {
        converted.close();
        problem = MessageAudio::convert(chosen, converted.fileName(), &dataSize);
    }
    if (dataSize > 0)
        qInfo() << "audio file data size:" << dataSize;
    if (problem == MessageAudio::Problem::None) {
        // Renaming does not replace an existing file, so the kind's earlier copy has to go first.
        QFile::remove(outputPath);
        if (!converted.rename(outputPath))
            problem = MessageAudio::Problem::Unreadable;
    }
    if (problem != MessageAudio::Problem::None) {
        if (problem == MessageAudio::Problem::Unreadable)
            qCritical() << "Failed to convert to WAV.";
        return QCoreApplication::translate("MessageAudio", MessageAudio::problemText(problem));
    }
    // The temporary file object still owns the file under its new name: without this call its
    // destructor would delete the message just accepted.
    converted.setAutoRemove(false);
    m_convertedPath = outputPath;
    m_sourceName = QFileInfo(chosen).fileName();
    showFile();
    // hasFile() may just have become true, so the buttons are worked out again with the preview
    // state unchanged.
    setPreviewRunning(m_previewRunning);
    return QString();
}

void MessageSlot::setPreviewRunning(bool running)
{
    m_previewRunning = running;
    const bool ready = !running && hasFile();
    m_widgets.play->setEnabled(ready);
    m_widgets.upload->setEnabled(ready);
}

void MessageSlot::showPreviewProblem(const Reason &reason)
{
    m_problemReason = reason;
    if (!m_problem)
        return;
    QString shown = reason ? reason() : QString();
    // The sentence below brings its own full stop: the reason "Device busy." would otherwise end
    // in two.
    if (shown.endsWith(QLatin1Char('.')))
        shown.chop(1);
    m_problem->setText(shown.isEmpty() ? QString() : tr("This message could not be played: %1.").arg(shown));
    m_problem->setVisible(!shown.isEmpty());
}

void MessageSlot::retranslate()
{
    if (hasFile())
        showFile();
    showPreviewProblem(m_problemReason);
}

void MessageSlot::showFile()
{
    m_widgets.name->setText(m_sourceName);
    m_widgets.name->setStyleSheet(Style::fileNameChosen());
}
