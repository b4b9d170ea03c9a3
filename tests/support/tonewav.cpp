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
    QByteArray header(44, '\0');
    std::memcpy(header.data(), "RIFF", 4);
    qToLittleEndian<quint32>(quint32(36 + data.size()), header.data() + 4);
    std::memcpy(header.data() + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, header.data() + 16);
    qToLittleEndian<quint16>(1, header.data() + 20); // PCM
    qToLittleEndian<quint16>(1, header.data() + 22); // mono
    qToLittleEndian<quint32>(quint32(sampleRate), header.data() + 24);
    qToLittleEndian<quint32>(quint32(sampleRate * 2), header.data() + 28);
    qToLittleEndian<quint16>(2, header.data() + 32);
    qToLittleEndian<quint16>(16, header.data() + 34);
    std::memcpy(header.data() + 36, "data", 4);
    qToLittleEndian<quint32>(quint32(data.size()), header.data() + 40);
    return header + data;
}
