#pragma once

#include <QCoreApplication>
#include <QString>

// A spoken message made ready for the call box: any audio file FFmpeg reads,
// converted to the call box's WAV form and checked to fit a message slot.
class MessageAudio
{
    Q_DECLARE_TR_FUNCTIONS(MessageAudio)

public:
    // Sound plus the silent tail: a little over 10 seconds at 22050 bytes a second.
    static constexpr int kMaxDataSize = 228864;
    // The silence that closes every converted file: a file of no more holds no sound.
    static constexpr int kSilentTail = 8192;

    enum class Problem {
        None,
        Unreadable, // not a file of the accepted kinds, or not audio
        TooLong,    // longer than a message slot holds
        NoSound,    // nothing but the silent tail
        NoConverter, // the audio converter (FFmpeg module) could not be loaded
    };

    // Whether the file's name is of a kind the tool converts (.mp3, .m4a, .mp4, .wav).
    static bool acceptedName(const QString &path);
    // Converts `source` into `output`. On success `output` holds the
    // converted message; on a problem no `output` file is left behind.
    // `dataSize` receives the converted data size when not null.
    static Problem convert(const QString &source, const QString &output, int *dataSize = nullptr);
    // What the user is told of a problem, in English; translated in the
    // context "MessageAudio".
    static const char *problemText(Problem problem);
};
