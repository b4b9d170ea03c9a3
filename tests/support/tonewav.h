#pragma once

#include <QByteArray>

// A tone as a 16-bit mono PCM WAV file, as a recorder would write it.
QByteArray toneWav(int sampleRate, int milliseconds, double hertz = 440.0);
