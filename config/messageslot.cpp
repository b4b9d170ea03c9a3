/*
 * Looks after one kind of spoken message: its converted file, the source name on show and the play
 * and upload buttons. A chosen file is converted under a temporary name, measured, and moved to
 * its final path; the slot's fields and widgets change only after that move. The result is an
 * empty string on success, otherwise the text to show the user. The buttons depend on both the
 * file and the preview, so a change to either goes through the same method.
 */
#include "config/messageslot.h"

#include "config/audioconverter.h"
#include "ui/style.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryFile>

MessageSlot::MessageSlot(E_VR520_MSG_TYPE type, const Widgets &widgets) : m_type(type), m_widgets(widgets)
{
    setPreviewRunning(false);
}

QLatin1String MessageSlot::tag() const
{
    switch (m_type) {
    case ASSURANCE_MSG:
        return QLatin1String("assurance");
    case RADIO_MSG:
        return QLatin1String("radio");
    case BATTERY_MSG:
        // Leaves the switch instead of returning, so that a value outside the enum still gets an
        // answer.
        break;
    }
    return QLatin1String("battery");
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

QString MessageSlot::take(const QString &chosen, const QString &folder, const QString &outputPath, int maxDataSize,
                          int silentTail)
{
    const QString unreadable = tr("The file could not be read as audio. Choose another file.");
    const QFileInfo source(chosen);
    const QString suffix = source.suffix().toLower();
    // The upload sends the file as it stands, so only a converted file will do;
    // a name typed past the filter is refused like a failed conversion.
    if (suffix != QLatin1String("mp3") && suffix != QLatin1String("m4a") && suffix != QLatin1String("wav")) {
        qCritical() << "Failed to convert to WAV.";
        return unreadable;
    }

    // The conversion goes to a file of its own: the kind's message changes
    // only once the new one is accepted, and a refused file vanishes.
    QDir().mkpath(folder);
    // Deleted by its destructor on every early return below.
    QTemporaryFile converted(folder + QLatin1String("/converting-XXXXXX.wav"));
    int dataSize = 0;
    if (converted.open()) {
        // The unique name exists only after open(), and the file outlives close(), so the
        // converter can write to it by name.
        converted.close();
        convertToWav(chosen, converted.fileName(), &dataSize, maxDataSize);
    }
    // Also covers a temporary file that would not open, since the size is then still 0.
    if (dataSize < 1) {
        qCritical() << "Failed to convert to WAV.";
        return unreadable;
    }
    qInfo() << "audio file data size:" << dataSize;

    if (dataSize > maxDataSize)
        return tr("Audio file duration must not exceed 10 seconds. Please select another file.");
    // Both limits are exact: a size equal to maxDataSize is accepted, one equal to silentTail is
    // refused.
    if (dataSize <= silentTail)
        return tr("The audio file holds no sound. Choose another file.");

    // rename() doesn't overwrite, so an earlier message at this path has to go first.
    QFile::remove(outputPath);
    if (!converted.rename(outputPath)) {
        qCritical() << "Failed to convert to WAV.";
        return unreadable;
    }
    // The object follows its file to the new name and would delete the accepted message on return.
    converted.setAutoRemove(false);
    m_convertedPath = outputPath;
    m_sourceName = source.fileName();
    showFile();
    // Passes the state back unchanged just to recompute the buttons: a file taken during a preview
    // leaves them disabled until it ends.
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

void MessageSlot::retranslate()
{
    if (hasFile())
        showFile();
}

void MessageSlot::showFile()
{
    m_widgets.name->setText(m_sourceName);
    m_widgets.name->setStyleSheet(Style::fileNameChosen());
}
