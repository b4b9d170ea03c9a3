#pragma once

// The boundary between the engine and the FFmpeg module (vr520x_ffmpeg), a
// library the engine loads at the first conversion rather than at start-up,
// so that a tool which converts nothing never maps FFmpeg's libraries.
//
// Plain C on both sides: the module holds FFmpeg and nothing of the tool or
// of Qt, and the engine holds no FFmpeg. The module decodes the first audio
// stream of a file and resamples it to signed 16-bit mono PCM; the engine
// writes the file (config/audioconverter.cpp).

extern "C" {

// What a decoding ended with. Each failure has its own log line, which the
// engine writes (audioconverter.cpp).
enum Vr520xDecodeStatus {
    VR520X_DECODE_DONE = 0,               // the whole input went to the sink
    VR520X_DECODE_OPEN_FAILED,            // the input could not be opened
    VR520X_DECODE_NO_STREAM_INFO,         // its streams could not be read
    VR520X_DECODE_NO_AUDIO_STREAM,        // it holds no audio stream
    VR520X_DECODE_NO_DECODER,             // no decoder for the stream, or it would not open
    VR520X_DECODE_RESAMPLER_SETUP_FAILED, // the resampler refused the set-up
    VR520X_DECODE_RESAMPLER_INIT_FAILED,  // the resampler would not start
    VR520X_DECODE_NO_MEMORY,              // no packet or frame could be had
    VR520X_DECODE_NO_SAMPLE_BUFFER,       // no buffer for resampled samples
    VR520X_DECODE_RESAMPLE_FAILED,        // resampling failed part-way
    VR520X_DECODE_STOPPED,                // the sink asked to stop
};

// Where the samples go. begin() is called once, when everything is set up
// and just before the first sample; write() for each run of samples (count
// in bytes). Either returns nonzero to stop the decoding.
struct Vr520xPcmSink {
    void *context;
    int (*begin)(void *context);
    int (*write)(void *context, const char *bytes, int count);
};

// Decodes the file at utf8Path to signed 16-bit mono PCM at `rate` samples a
// second into the sink, draining the decoder and the resampler at the end.
// Returns a Vr520xDecodeStatus.
typedef int (*Vr520xDecodeFunction)(const char *utf8Path, int rate, const Vr520xPcmSink *sink);

// The name under which the module exports its Vr520xDecodeFunction. It
// carries the version of this boundary: a module of another version is
// not found, rather than called wrongly.
#define VR520X_DECODE_SYMBOL "vr520x_decode_pcm_v1"

// Where FFmpeg's own messages go instead of standard error: one whole line
// at a time, without its line break; `warning` is nonzero for a warning or
// worse, zero for the rest.
typedef void (*Vr520xLogFunction)(int warning, const char *line);
// Sends FFmpeg's messages to `log` from now on; null sends them nowhere.
typedef void (*Vr520xSetLogFunction)(Vr520xLogFunction log);

// The name under which the module exports its Vr520xSetLogFunction.
#define VR520X_SET_LOG_SYMBOL "vr520x_set_log_v1"

} // extern "C"
