#include "tonewav.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

QByteArray toneWav(int sampleRate, int milliseconds, double hertz)
{
    const int samples = int(qint64(sampleRate) * milliseconds / 1000);
    QByteArray data(samples * 2, '\0');
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(8000 * std::sin(2 * M_PI * hertz * i / sampleRate)), data.data() + 2 * i);
    // Built in a plain array: g++ -O3 takes the writes into a fresh
    // QByteArray for writes past its end and stops the build.
    char header[44] = {};
    std::memcpy(header, "RIFF", 4);
    qToLittleEndian<quint32>(quint32(36 + data.size()), header + 4);
    std::memcpy(header + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, header + 16);
    qToLittleEndian<quint16>(1, header + 20); // PCM
    qToLittleEndian<quint16>(1, header + 22); // mono
    qToLittleEndian<quint32>(quint32(sampleRate), header + 24);
    qToLittleEndian<quint32>(quint32(sampleRate * 2), header + 28);
    qToLittleEndian<quint16>(2, header + 32);
    qToLittleEndian<quint16>(16, header + 34);
    std::memcpy(header + 36, "data", 4);
    qToLittleEndian<quint32>(quint32(data.size()), header + 40);
    return QByteArray(header, sizeof header) + data;
}
