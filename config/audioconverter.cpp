#include "config/audioconverter.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QIODevice>
#include <QString>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

namespace {

constexpr int kOutRate = 11025;
constexpr int kOutChannels = 1;
constexpr int kOutBits = 16;
constexpr int kHeaderSize = 44;
constexpr int kSilentTail = 8192;

// Everything one conversion acquires from FFmpeg, released in reverse order
// whichever way the conversion ends.
struct Conversion {
    AVFormatContext *input = nullptr;
    AVCodecContext *decoder = nullptr;
    SwrContext *resampler = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *frame = nullptr;

    Conversion() = default;
    Conversion(const Conversion &) = delete;
    Conversion &operator=(const Conversion &) = delete;
    ~Conversion()
    {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        avcodec_free_context(&decoder);
        avformat_close_input(&input);
    }
};

} // namespace

void writeWavHeader(QIODevice *device, int sampleRate, int channels, int bitsPerSample, int dataSize)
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
}

void convertToWav(const QString &inputPath, const QString &outputPath, int *dataSize)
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

    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, kOutChannels);
    c.resampler = swr_alloc();
    if (swr_alloc_set_opts2(&c.resampler, &outLayout, AV_SAMPLE_FMT_S16, kOutRate, &c.decoder->ch_layout,
                            c.decoder->sample_fmt, c.decoder->sample_rate, 0, nullptr)
        < 0) {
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
    if (!c.packet || !c.frame) {
        qDebug() << "Failed to allocate packet or frame";
        return;
    }

    QFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "Cannot open output file";
        return;
    }
    // The header goes in last, once the data size is known.
    if (!output.seek(kHeaderSize)) {
        qDebug() << "Cannot open output file";
        output.remove();
        return;
    }

    int total = 0;
    while (av_read_frame(c.input, c.packet) >= 0) {
        if (c.packet->stream_index == audioIndex) {
            avcodec_send_packet(c.decoder, c.packet);
            while (avcodec_receive_frame(c.decoder, c.frame) >= 0) {
                const int capacity = swr_get_out_samples(c.resampler, c.frame->nb_samples);
                uint8_t *samples = nullptr;
                if (capacity > 0
                    && av_samples_alloc(&samples, nullptr, kOutChannels, capacity, AV_SAMPLE_FMT_S16, 1) >= 0) {
                    const int produced = swr_convert(c.resampler, &samples, capacity,
                                                     const_cast<const uint8_t **>(c.frame->extended_data),
                                                     c.frame->nb_samples);
                    if (produced > 0) {
                        const int bytes = produced * kOutChannels * (kOutBits / 8);
                        output.write(reinterpret_cast<const char *>(samples), bytes);
                        total += bytes;
                    }
                    av_freep(&samples);
                }
            }
        }
        av_packet_unref(c.packet);
    }

    output.write(QByteArray(kSilentTail, '\0'));
    total += kSilentTail;

    output.seek(0);
    writeWavHeader(&output, kOutRate, kOutChannels, kOutBits, total);
    output.close();

    qDebug() << "Done. Wrote" << total << "bytes";
    *dataSize = total;
}
