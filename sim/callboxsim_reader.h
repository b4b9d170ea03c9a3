#pragma once

#include <QByteArray>

// Cuts the byte stream that arrives at the simulated call box into frames.
// Once three bytes are there the start byte and the length field decide:
// a good header waits for L + 2 bytes; a bad one makes everything collected
// so far junk, which the call box refuses as one piece.
class SimFrameReader
{
public:
    enum class Result {
        NeedMore, // nothing to take yet
        Frame,    // a whole frame was taken
        Junk,     // bytes that are no frame were taken
    };

    void append(const char *data, int size);
    // Takes the next frame or the next junk into `out`.
    Result take(QByteArray *out);
    void clear();
    int pending() const { return m_bytes.size(); }

private:
    QByteArray m_bytes;
};
