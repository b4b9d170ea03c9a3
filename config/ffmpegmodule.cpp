// The FFmpeg module: decoding and resampling behind the plain C boundary of
// ffmpegmodule.h. Built as a library of its own that the engine loads when
// it first converts a file.
#include "ffmpegmodule.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

#if defined(_WIN32)
#define VR520X_MODULE_EXPORT __declspec(dllexport)
#else
#define VR520X_MODULE_EXPORT __attribute__((visibility("default")))
#endif

namespace {

constexpr int kOutChannels = 1;
constexpr int kOutSampleBytes = kOutChannels * 2; // signed 16-bit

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

// Everything one decoding acquires from FFmpeg, released in reverse order
// whichever way it ends, and the resampling of decoded frames into the sink.
struct Decoding {
    AVFormatContext *input = nullptr;
    AVCodecContext *decoder = nullptr;
    SwrContext *resampler = nullptr;
    AVPacket *packet = nullptr;
    AVFrame *frame = nullptr;
    AVFrame *resampled = nullptr; // reused output buffer, grown when a frame needs more
    int capacity = 0;             // samples the output buffer holds
    int rate = 0;
    const Vr520xPcmSink *sink = nullptr;
    int status = VR520X_DECODE_DONE; // the first thing that stopped the decoding

    Decoding() = default;
    Decoding(const Decoding &) = delete;
    Decoding &operator=(const Decoding &) = delete;
    ~Decoding()
    {
        av_frame_free(&resampled);
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        avcodec_free_context(&decoder);
        avformat_close_input(&input);
    }

    bool going() const { return status == VR520X_DECODE_DONE; }
    void fail(int why)
    {
        if (going())
            status = why;
    }

    // Room in the output buffer for at least `samples` samples.
    bool reserve(int samples)
    {
        if (capacity >= samples)
            return true;
        capacity = 0;
        av_frame_unref(resampled);
        resampled->format = AV_SAMPLE_FMT_S16;
        resampled->sample_rate = rate;
        av_channel_layout_default(&resampled->ch_layout, kOutChannels);
        resampled->nb_samples = samples;
        if (av_frame_get_buffer(resampled, 0) < 0)
            return false;
        capacity = samples;
        return true;
    }

    // Resamples one frame (nullptr: some of what the resampler still holds)
    // and hands the samples it gives to the sink. Returns the number of
    // samples, or -1 when the decoding has to stop.
    int convertOnce(const AVFrame *in)
    {
        const int needed = swr_get_out_samples(resampler, in ? in->nb_samples : 0);
        if (needed < 0 || !reserve(std::max(needed, 1))) {
            fail(VR520X_DECODE_NO_SAMPLE_BUFFER);
            return -1;
        }
        resampled->nb_samples = capacity;
        const int result = swr_convert_frame(resampler, resampled, in);
        if (result == AVERROR_INPUT_CHANGED)
            return result;
        const int produced = resampled->nb_samples;
        if (result < 0) {
            fail(VR520X_DECODE_RESAMPLE_FAILED);
            return -1;
        }
        if (produced > 0
            && sink->write(sink->context, reinterpret_cast<const char *>(resampled->data[0]),
                           produced * kOutSampleBytes) != 0) {
            fail(VR520X_DECODE_STOPPED);
            return -1;
        }
        return produced;
    }

    // Empties the resampler into the sink.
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
                fail(VR520X_DECODE_RESAMPLER_INIT_FAILED);
                return false;
            }
            produced = convertOnce(in);
        }
        if (produced < 0)
            fail(VR520X_DECODE_RESAMPLE_FAILED);
        return produced >= 0;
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

} // namespace

namespace {

std::atomic<Vr520xLogFunction> s_log{nullptr};

// FFmpeg's log callback: its messages, which may come in pieces, as whole
// lines to the engine's log.
void forwardLog(void *object, int level, const char *format, va_list arguments)
{
    if (level > av_log_get_level())
        return;
    const Vr520xLogFunction log = s_log.load();
    if (!log)
        return;
    // Each thread builds its own line: decodings may run side by side.
    thread_local std::string pending;
    thread_local int printPrefix = 1;
    char piece[1024];
    av_log_format_line2(object, level, format, arguments, piece, sizeof piece, &printPrefix);
    pending += piece;
    if (pending.empty() || pending.back() != '\n')
        return;
    pending.pop_back();
    if (!pending.empty())
        log(level <= AV_LOG_WARNING ? 1 : 0, pending.c_str());
    pending.clear();
}

} // namespace

extern "C" VR520X_MODULE_EXPORT void vr520x_set_log_v1(Vr520xLogFunction log)
{
    s_log.store(log);
    av_log_set_callback(log ? forwardLog : av_log_default_callback);
}

extern "C" VR520X_MODULE_EXPORT int vr520x_decode_pcm_v1(const char *utf8Path, int rate, const Vr520xPcmSink *sink)
{
    Decoding d;
    d.rate = rate;
    d.sink = sink;

    if (avformat_open_input(&d.input, utf8Path, nullptr, nullptr) < 0)
        return VR520X_DECODE_OPEN_FAILED;
    if (avformat_find_stream_info(d.input, nullptr) < 0)
        return VR520X_DECODE_NO_STREAM_INFO;

    int audioIndex = -1;
    for (unsigned i = 0; i < d.input->nb_streams; ++i) {
        if (d.input->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            audioIndex = int(i);
            break;
        }
    }
    if (audioIndex < 0)
        return VR520X_DECODE_NO_AUDIO_STREAM;

    // Without a working decoder nothing could be converted: a file of silence
    // alone must not pass for a converted message.
    const AVCodecParameters *params = d.input->streams[audioIndex]->codecpar;
    const AVCodec *codec = avcodec_find_decoder(params->codec_id);
    if (codec)
        d.decoder = avcodec_alloc_context3(codec);
    if (!d.decoder || avcodec_parameters_to_context(d.decoder, params) < 0
        || avcodec_open2(d.decoder, codec, nullptr) < 0)
        return VR520X_DECODE_NO_DECODER;

    // Set up for what the stream announces; the frames themselves have the
    // last word (Decoding::resample).
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, kOutChannels);
    AVChannelLayout inLayout{}; // copied into below, which frees what it held first
    av_channel_layout_copy(&inLayout, &d.decoder->ch_layout);
    nameChannels(&inLayout);
    d.resampler = swr_alloc();
    const int setUp = swr_alloc_set_opts2(&d.resampler, &outLayout, AV_SAMPLE_FMT_S16, rate, &inLayout,
                                          d.decoder->sample_fmt, d.decoder->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    if (setUp < 0)
        return VR520X_DECODE_RESAMPLER_SETUP_FAILED;
    if (swr_init(d.resampler) < 0)
        return VR520X_DECODE_RESAMPLER_INIT_FAILED;

    // Taken before the sink begins, so that nothing can fail between the
    // sink opening its output and the samples going into it.
    d.packet = av_packet_alloc();
    d.frame = av_frame_alloc();
    d.resampled = av_frame_alloc();
    if (!d.packet || !d.frame || !d.resampled || !d.reserve(4096))
        return VR520X_DECODE_NO_MEMORY;

    if (sink->begin(sink->context) != 0)
        return VR520X_DECODE_STOPPED;

    bool going = true;
    while (going && av_read_frame(d.input, d.packet) >= 0) {
        if (d.packet->stream_index == audioIndex)
            going = d.decode(d.packet);
        av_packet_unref(d.packet);
    }
    // What the decoder and the resampler still hold belongs to the message.
    if (going && d.decode(nullptr))
        d.drainResampler();
    return d.status;
}
