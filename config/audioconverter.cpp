#include "config/audioconverter.h"

#include "config/atomicwrite.h"
#include "config/ffmpegmodule.h"
#include "config/moduleloader.h"
#include "config/filekind.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QIODevice>
#include <QMutex>
#include <QSaveFile>
#include <QString>

#include <limits>

namespace {

constexpr int kOutRate = 11025;
constexpr int kOutChannels = 1;
constexpr int kOutBits = 16;
constexpr int kHeaderSize = 44;
constexpr int kSilentTail = 8192;
// The header's size fields are 32 bits and the caller's size an int.
constexpr qint64 kLargestDataSize = std::numeric_limits<int>::max() - 36;

// The FFmpeg module, loaded at the first conversion and kept to the end of
// the process.
class FfmpegModule
{
public:
    static FfmpegModule &instance()
    {
        static FfmpegModule module;
        return module;
    }

    // The module's decoding function, loading the module if it is not yet
    // loaded; null, with the reason logged, when it cannot be had.
    Vr520xDecodeFunction decode()
    {
        const QMutexLocker lock(&m_mutex);
        if (!m_decode) {
            QString why;
            m_decode = reinterpret_cast<Vr520xDecodeFunction>(
                ModuleLoader::resolve(QStringLiteral(VR520X_FFMPEG_MODULE), VR520X_DECODE_SYMBOL, &why));
            if (!m_decode)
                qWarning() << "audio converter not loaded:" << why;
            else
                sendLogToOurs();
        }
        return m_decode;
    }

private:
    // FFmpeg's messages go to the tool's log, never straight to the
    // terminal, whose standard error belongs to the user.
    static void sendLogToOurs()
    {
        QString why;
        const auto setLog = reinterpret_cast<Vr520xSetLogFunction>(
            ModuleLoader::resolve(QStringLiteral(VR520X_FFMPEG_MODULE), VR520X_SET_LOG_SYMBOL, &why));
        if (!setLog) {
            qWarning() << "audio converter log not taken:" << why;
            return;
        }
        setLog([](int warning, const char *line) {
            if (warning)
                qWarning().noquote() << "ffmpeg:" << line;
            else
                qDebug().noquote() << "ffmpeg:" << line;
        });
    }

    QMutex m_mutex;
    Vr520xDecodeFunction m_decode = nullptr;
};

// Drops an output that is not to be kept: what was written goes, and so
// does the file the output would have replaced.
void discard(QSaveFile &output)
{
    if (output.isOpen()) {
        output.cancelWriting();
        output.commit(); // removes what was written
    }
    QFile::remove(output.fileName());
}

// The finished file: the silent tail, then the header in front, then the
// commit, each checked.
bool finish(QSaveFile &output, qint64 dataSize, QString *error)
{
    QBuffer header;
    header.open(QIODevice::WriteOnly);
    if (!writeWavHeader(&header, kOutRate, kOutChannels, kOutBits, int(dataSize))) {
        *error = QStringLiteral("WAV header not written");
        return false;
    }
    if (!AtomicWrite::write(output, QByteArray(kSilentTail, '\0'), error))
        return false;
    if (!output.seek(0)) {
        *error = output.errorString();
        return false;
    }
    return AtomicWrite::write(output, header.data(), error) && AtomicWrite::commit(output, error);
}

// Where the module's samples go: the output file, written beside its target
// and renamed over it once whole, so that a failure never leaves a part of
// a file.
struct Output {
    enum Stop { Going, NotOpened, TooLong, WriteFailed };

    explicit Output(const QString &path) : file(path) {}

    QSaveFile file;
    QString writeError; // the system's reason when a write failed
    qint64 total = 0;   // sound bytes written
    qint64 limit = 0;   // largest data size (sound and tail) allowed
    Stop stop = Going;
    bool begun = false; // the module was set up and asked for the output

    static int begin(void *context)
    {
        auto *out = static_cast<Output *>(context);
        out->begun = true;
        if (!out->file.open(QIODevice::WriteOnly)) {
            qDebug() << "Cannot open output file" << out->file.errorString();
            out->stop = NotOpened;
            return 1;
        }
        // The header goes in last, once the data size is known.
        if (!out->file.seek(kHeaderSize)) {
            qDebug() << "Cannot open output file";
            out->stop = NotOpened;
            discard(out->file);
            return 1;
        }
        return 0;
    }

    // Writes sound bytes, unless they would take the data size past the limit.
    static int write(void *context, const char *bytes, int count)
    {
        auto *out = static_cast<Output *>(context);
        out->total += count;
        if (out->total + kSilentTail > out->limit) {
            out->stop = TooLong;
            return 1;
        }
        if (!AtomicWrite::write(out->file, bytes, count, &out->writeError)) {
            out->stop = WriteFailed;
            return 1;
        }
        return 0;
    }
};

// The log line of each way the module can fail.
const char *failureText(int status)
{
    switch (status) {
    case VR520X_DECODE_OPEN_FAILED:
        return "Failed to open input file";
    case VR520X_DECODE_NO_STREAM_INFO:
        return "Failed to get stream info";
    case VR520X_DECODE_NO_AUDIO_STREAM:
        return "No audio stream found";
    case VR520X_DECODE_NO_DECODER:
        return "Failed to open decoder";
    case VR520X_DECODE_RESAMPLER_SETUP_FAILED:
        return "swr_alloc_set_opts2 failed";
    case VR520X_DECODE_RESAMPLER_INIT_FAILED:
        return "swr_init failed";
    case VR520X_DECODE_NO_MEMORY:
        return "Failed to allocate packet or frame";
    case VR520X_DECODE_NO_SAMPLE_BUFFER:
        return "Failed to allocate samples";
    case VR520X_DECODE_RESAMPLE_FAILED:
        return "Failed to resample";
    default:
        break;
    }
    return "Failed to convert";
}

} // namespace

bool audioConverterAvailable()
{
    return FfmpegModule::instance().decode() != nullptr;
}

bool writeWavHeader(QIODevice *device, int sampleRate, int channels, int bitsPerSample, int dataSize)
{
    QDataStream out(device);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(dataSize + 36);
    out.writeRawData("WAVE", 4);
    out.writeRawData("fmt ", 4);
    out << quint32(16)                                         // size of the fmt chunk
        << quint16(1)                                          // PCM
        << quint16(channels) << quint32(sampleRate)
        << quint32(sampleRate * channels * bitsPerSample / 8)  // byte rate
        << quint16(channels * bitsPerSample / 8)               // block align
        << quint16(bitsPerSample);
    out.writeRawData("data", 4);
    out << quint32(dataSize);
    return out.status() == QDataStream::Ok;
}

void convertToWav(const QString &inputPath, const QString &outputPath, int *dataSize, int maxDataSize)
{
    const Vr520xDecodeFunction decode = FfmpegModule::instance().decode();
    if (!decode)
        return;

    // Written beside the output and renamed over it once whole; what is no
    // regular file at the output is neither written nor removed.
    QString refused;
    if (!AtomicWrite::mayReplace(outputPath, &refused)) {
        qWarning().noquote() << refused;
        return;
    }
    Output out(FileKind::writtenPath(outputPath));
    out.limit = maxDataSize > 0 ? maxDataSize : kLargestDataSize;
    const Vr520xPcmSink sink{&out, &Output::begin, &Output::write};
    const int status = decode(inputPath.toUtf8().constData(), kOutRate, &sink);

    if (status != VR520X_DECODE_DONE && status != VR520X_DECODE_STOPPED) {
        qDebug() << failureText(status);
        if (out.begun) // failed part-way
            discard(out.file);
        return;
    }
    if (status == VR520X_DECODE_DONE && !finish(out.file, out.total + kSilentTail, &out.writeError))
        out.stop = Output::WriteFailed;

    switch (out.stop) {
    case Output::Going:
        break;
    case Output::NotOpened:
        return;
    case Output::TooLong:
        discard(out.file);
        if (maxDataSize > 0) {
            qDebug() << "Stopped: more than" << maxDataSize << "bytes";
            *dataSize = int(out.total + kSilentTail);
        } else {
            qDebug() << "Too long for a WAV file";
        }
        return;
    case Output::WriteFailed:
        qDebug() << "Cannot write output file:" << out.writeError;
        discard(out.file);
        return;
    }

    const int total = int(out.total + kSilentTail);
    qDebug() << "Done. Wrote" << total << "bytes";
    *dataSize = total;
}
