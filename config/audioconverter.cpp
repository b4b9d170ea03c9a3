#include "config/audioconverter.h"

#include "config/atomicwrite.h"
#include "config/filekind.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QIODevice>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <limits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

namespace {

constexpr int kOutRate = 11025;
constexpr int kOutChannels = 1;
constexpr int kOutBits = 16;
constexpr int kOutSampleBytes = kOutChannels * kOutBits / 8;
constexpr int kHeaderSize = 44;
constexpr int kSilentTail = 8192;
// The header's size fields are 32 bits and the caller's size an int.
constexpr qint64 kLargestDataSize = std::numeric_limits<int>::max() - 36;

// Channels that carry no names (a plain WAV of six channels, for one) are
// taken in the usual order for their count, so that the resampler knows
// how to mix them down.
void nameChannels(AVChannelLayout *layout)
{
    if (layout->order != AV_CHANNEL_ORDER_UNSPEC)
        return;
    const int channels = layout->nb_channels;
    av_channel_layout_uninit(layout);
    av_channel_layout_default(layout, channels);
}

// Everything one conversion acquires from FFmpeg, released in reverse order
// whichever way the conversion ends, and the resampling of decoded frames
// into the output file.
struct Conversion {
    enum Stop { Going, TooLong, WriteFailed, ResampleFailed };

    AVFormatContext *input = nullptr;
    AVCodecContext *decoder = nullptr;
    SwrContext *resampler = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *frame = nullptr;
    AVFrame *resampled = nullptr; // reused output buffer, grown when a frame needs more
    int capacity = 0;             // samples the output buffer holds

    QSaveFile *output = nullptr;
    QString writeError;        // the system's reason when a write failed
    qint64 total = 0;          // sound bytes written
    qint64 limit = 0;          // largest data size (sound and tail) allowed
    Stop stop = Going;

    Conversion() = default;
    Conversion(const Conversion &) = delete;
    Conversion &operator=(const Conversion &) = delete;
    ~Conversion()
    {
        av_frame_free(&resampled);
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        avcodec_free_context(&decoder);
        avformat_close_input(&input);
    }

    // Room in the output buffer for at least `samples` samples.
    bool reserve(int samples)
    {
        if (capacity >= samples)
            return true;
        capacity = 0;
        av_frame_unref(resampled);
        resampled->format = AV_SAMPLE_FMT_S16;
        resampled->sample_rate = kOutRate;
        av_channel_layout_default(&resampled->ch_layout, kOutChannels);
        resampled->nb_samples = samples;
        if (av_frame_get_buffer(resampled, 0) < 0)
            return false;
        capacity = samples;
        return true;
    }

    // Resamples one frame (nullptr: some of what the resampler still holds)
    // and writes the samples it gives. Returns the number of samples, or -1
    // when the conversion has to stop.
    int convertOnce(const AVFrame *in)
    {
        const int needed = swr_get_out_samples(resampler, in ? in->nb_samples : 0);
        if (needed < 0 || !reserve(std::max(needed, 1))) {
            qDebug() << "Failed to allocate samples";
            stop = ResampleFailed;
            return -1;
        }
        resampled->nb_samples = capacity;
        const int result = swr_convert_frame(resampler, resampled, in);
        if (result == AVERROR_INPUT_CHANGED)
            return result;
        const int produced = resampled->nb_samples;
        if (result < 0) {
            qDebug() << "Failed to resample";
            stop = ResampleFailed;
            return -1;
        }
        if (produced > 0 && !write(reinterpret_cast<const char *>(resampled->data[0]), produced * kOutSampleBytes))
            return -1;
        return produced;
    }

    // Empties the resampler into the output.
    bool drainResampler()
    {
        int produced = 0;
        do {
            produced = convertOnce(nullptr);
        } while (produced > 0);
        return produced == 0;
    }

    // Every frame goes through the resampler as it comes: a file whose rate,
    // channels or sample format change part-way sets the resampler up again,
    // after what it holds from the earlier part has been written.
    bool resample(AVFrame *in)
    {
        nameChannels(&in->ch_layout);
        int produced = convertOnce(in);
        if (produced == AVERROR_INPUT_CHANGED) {
            if (!drainResampler())
                return false;
            if (swr_config_frame(resampler, resampled, in) < 0 || swr_init(resampler) < 0) {
                qDebug() << "swr_init failed";
                stop = ResampleFailed;
                return false;
            }
            produced = convertOnce(in);
        }
        if (produced < 0 && stop == Going) {
            qDebug() << "Failed to resample";
            stop = ResampleFailed;
        }
        return produced >= 0;
    }

    // Writes sound bytes, unless they would take the data size past the limit.
    bool write(const char *bytes, int count)
    {
        total += count;
        if (total + kSilentTail > limit) {
            stop = TooLong;
            return false;
        }
        if (!AtomicWrite::write(*output, bytes, count, &writeError)) {
            stop = WriteFailed;
            return false;
        }
        return true;
    }

    // Sends a packet (nullptr: the end of the input) to the decoder and
    // resamples every frame it gives back.
    bool decode(const AVPacket *sent)
    {
        // A damaged packet is left out; the decoder goes on with the next.
        avcodec_send_packet(decoder, sent);
        while (avcodec_receive_frame(decoder, frame) >= 0) {
            if (!resample(frame))
                return false;
        }
        return true;
    }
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

} // namespace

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
    Conversion c;

    if (avformat_open_input(&c.input, inputPath.toUtf8().constData(), nullptr, nullptr) < 0) {
        qDebug() << "Failed to open input file";
        return;
    }
    if (avformat_find_stream_info(c.input, nullptr) < 0) {
        qDebug() << "Failed to get stream info";
        return;
    }

    // The first audio stream, whatever comes before it (a video's picture);
    // packets of other streams are passed by undecoded.
    int audioIndex = -1;
    for (unsigned i = 0; i < c.input->nb_streams; ++i) {
        if (c.input->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            audioIndex = int(i);
            break;
        }
    }
    if (audioIndex < 0) {
        qDebug() << "No audio stream found";
        return;
    }

    // Without a working decoder nothing could be converted: a file of silence
    // alone must not pass for a converted message.
    const AVCodecParameters *params = c.input->streams[audioIndex]->codecpar;
    const AVCodec *codec = avcodec_find_decoder(params->codec_id);
    if (codec)
        c.decoder = avcodec_alloc_context3(codec);
    if (!c.decoder || avcodec_parameters_to_context(c.decoder, params) < 0
        || avcodec_open2(c.decoder, codec, nullptr) < 0) {
        qDebug() << "Failed to open decoder";
        return;
    }

    // Set up for what the stream announces; the frames themselves have the
    // last word (Conversion::resample).
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, kOutChannels);
    AVChannelLayout inLayout{}; // copied into below, which frees what it held first
    av_channel_layout_copy(&inLayout, &c.decoder->ch_layout);
    nameChannels(&inLayout);
    c.resampler = swr_alloc();
    const int setUp = swr_alloc_set_opts2(&c.resampler, &outLayout, AV_SAMPLE_FMT_S16, kOutRate, &inLayout,
                                          c.decoder->sample_fmt, c.decoder->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    if (setUp < 0) {
        qDebug() << "swr_alloc_set_opts2 failed";
        return;
    }
    if (swr_init(c.resampler) < 0) {
        qDebug() << "swr_init failed";
        return;
    }

    // Taken before the output is opened, so that nothing can fail between
    // truncating the output and converting into it.
    c.packet = av_packet_alloc();
    c.frame = av_frame_alloc();
    c.resampled = av_frame_alloc();
    if (!c.packet || !c.frame || !c.resampled || !c.reserve(4096)) {
        qDebug() << "Failed to allocate packet or frame";
        return;
    }

    // Written beside the output and renamed over it once whole: a failure
    // never leaves a part of a file.
    QString refused;
    if (!AtomicWrite::mayReplace(outputPath, &refused)) {
        qWarning().noquote() << refused;
        return;
    }
    QSaveFile output(FileKind::writtenPath(outputPath));
    if (!output.open(QIODevice::WriteOnly)) {
        qDebug() << "Cannot open output file" << output.errorString();
        return;
    }
    // The header goes in last, once the data size is known.
    if (!output.seek(kHeaderSize)) {
        qDebug() << "Cannot open output file";
        discard(output);
        return;
    }
    c.output = &output;
    c.limit = maxDataSize > 0 ? maxDataSize : kLargestDataSize;

    bool going = true;
    while (going && av_read_frame(c.input, c.packet) >= 0) {
        if (c.packet->stream_index == audioIndex)
            going = c.decode(c.packet);
        av_packet_unref(c.packet);
    }
    // What the decoder and the resampler still hold belongs to the message.
    going = going && c.decode(nullptr) && c.drainResampler();

    if (going && !finish(output, c.total + kSilentTail, &c.writeError))
        c.stop = Conversion::WriteFailed;

    switch (c.stop) {
    case Conversion::Going:
        break;
    case Conversion::TooLong:
        discard(output);
        if (maxDataSize > 0) {
            qDebug() << "Stopped: more than" << maxDataSize << "bytes";
            *dataSize = int(c.total + kSilentTail);
        } else {
            qDebug() << "Too long for a WAV file";
        }
        return;
    case Conversion::WriteFailed:
        qDebug() << "Cannot write output file:" << c.writeError;
        discard(output);
        return;
    case Conversion::ResampleFailed:
        discard(output);
        return;
    }

    const int total = int(c.total + kSilentTail);
    qDebug() << "Done. Wrote" << total << "bytes";
    *dataSize = total;
}
