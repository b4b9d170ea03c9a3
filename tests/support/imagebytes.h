#pragma once

#include <QByteArray>

// A software image of `size` bytes whose bytes all differ from their
// neighbours, so that a packet sent twice, skipped or shifted shows.
inline QByteArray imageOf(int size)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 7 + 3) & 0xFF);
    return image;
}
