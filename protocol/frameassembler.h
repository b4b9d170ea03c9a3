#pragma once

#include <QByteArray>
#include <QtGlobal>

// Collects received bytes until they hold one whole frame. Once three bytes
// are there it checks the start byte and the length field; a frame is
// complete when L + 2 bytes are there. Bytes appended beyond the frame stay
// behind it. The assembler does no I/O and writes no log, so it can be fed
// from a port, a test or a fuzzer alike.
class FrameAssembler
{
public:
    enum class State {
        NeedMore,  // fewer than three bytes, or fewer than L + 2
        Complete,  // bytes() starts with a whole frame of frameSize() bytes
        BadStart,  // the first byte is not the start byte
        BadLength, // L is outside Frame::kMinLength..Frame::kMaxLength
    };

    // Appends bytes and returns the new state. Once the state is no longer
    // NeedMore further bytes are kept but the state stays as it is.
    State append(const char *data, int size);
    State append(const QByteArray &data) { return append(data.constData(), data.size()); }

    State state() const { return m_state; }
    const QByteArray &bytes() const { return m_bytes; }
    bool hasHeader() const { return m_bytes.size() >= 3; }

    // Valid once hasHeader(): the first byte and the length field L.
    quint8 firstByte() const { return quint8(m_bytes.at(0)); }
    quint16 lengthField() const;
    // L + 2, once the state is Complete, or NeedMore with the header checked; else 0.
    int frameSize() const { return m_frameSize; }

    // Removes the complete frame at the front and returns it; the bytes
    // behind it are assembled anew. Empty unless the state is Complete.
    QByteArray takeFrame();
    void clear();

private:
    void evaluate();

    QByteArray m_bytes;
    State m_state = State::NeedMore;
    int m_frameSize = 0;
};
