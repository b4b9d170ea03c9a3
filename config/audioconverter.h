#pragma once

class QIODevice;
class QString;

// Whether conversions can be made: the FFmpeg module that does them is
// loaded at the first conversion (or this question), not at start-up. When
// it cannot be found or loaded the reason is logged, and every conversion
// fails without touching its output.
bool audioConverterAvailable();

// Converts any audio file that FFmpeg can read into the one sound form the
// call box plays: a WAV file of 16-bit PCM, mono, 11025 samples per second,
// with a 44-byte header and 8192 bytes of silence at the end.
//
// On success writes the number of data bytes (sound plus the silent tail) to
// *dataSize; on failure leaves *dataSize untouched and leaves no output file.
//
// maxDataSize > 0 sets a limit: as soon as the data size would pass it the
// conversion stops, removes the output and reports in *dataSize a size
// above the limit (what was converted up to that point), so that a very
// long file is refused at once. With no limit the whole input is converted.
// Runs to completion on the calling thread.
void convertToWav(const QString &inputPath, const QString &outputPath, int *dataSize, int maxDataSize = 0);

// Writes the 44-byte PCM WAV header at the device's current position.
// True when all 44 bytes were written.
bool writeWavHeader(QIODevice *device, int sampleRate, int channels, int bitsPerSample, int dataSize);
