#include "config/messageaudio.h"

#include "config/audioconverter.h"
#include "config/filekind.h"

#include <QFile>
#include <QFileInfo>

bool MessageAudio::acceptedName(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    // An MP4 video counts too: its sound is taken, whatever streams come before it.
    return suffix == QLatin1String("mp3") || suffix == QLatin1String("m4a") || suffix == QLatin1String("mp4")
           || suffix == QLatin1String("wav");
}

MessageAudio::Problem MessageAudio::convert(const QString &source, const QString &output, int *dataSize)
{
    // The upload sends the file as it stands, so only a converted file will
    // do; a name of another kind is refused like a failed conversion.
    if (!acceptedName(source))
        return Problem::Unreadable;
    if (!audioConverterAvailable())
        return Problem::NoConverter;
    // Opening a pipe or a device for reading can wait for ever; what is no
    // regular file at the output is neither written nor removed.
    if (!FileKind::inputProblem(source).isEmpty() || !FileKind::targetProblem(output).isEmpty())
        return Problem::Unreadable;
    int size = 0;
    convertToWav(source, output, &size, kMaxDataSize);
    if (dataSize)
        *dataSize = size;
    Problem problem = Problem::None;
    if (size < 1)
        problem = Problem::Unreadable;
    else if (size > kMaxDataSize)
        problem = Problem::TooLong;
    else if (size <= kSilentTail)
        problem = Problem::NoSound;
    if (problem != Problem::None)
        QFile::remove(output);
    return problem;
}

const char *MessageAudio::problemText(Problem problem)
{
    switch (problem) {
    case Problem::None:
        break;
    case Problem::Unreadable:
        return QT_TRANSLATE_NOOP("MessageAudio", "The file could not be read as audio. Choose another file.");
    case Problem::TooLong:
        return QT_TRANSLATE_NOOP("MessageAudio",
                                 "Audio file duration must not exceed 10 seconds. Please select another file.");
    case Problem::NoSound:
        return QT_TRANSLATE_NOOP("MessageAudio", "The audio file holds no sound. Choose another file.");
    case Problem::NoConverter:
        return QT_TRANSLATE_NOOP("MessageAudio",
                                 "The audio converter of this installation could not be loaded. Reinstall the tool.");
    }
    return "";
}
