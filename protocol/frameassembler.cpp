/*
 * Sorts a byte stream into frames: append() collects bytes and evaluate() judges them until the
 * state leaves NeedMore. takeFrame() cuts off a complete frame and sends the remainder through
 * append() again.
 */
#include "protocol/frameassembler.h"

#include "protocol/frame.h"

quint16 FrameAssembler::lengthField() const
{
    return Frame::lengthField(m_bytes);
}

FrameAssembler::State FrameAssembler::append(const char *data, int size)
{
    if (size > 0)
        m_bytes.append(data, size);
    if (m_state == State::NeedMore)
        evaluate();
    return m_state;
}

void FrameAssembler::evaluate()
{
    if (!hasHeader())
        return;
    if (m_frameSize == 0) {
        if (firstByte() != Frame::kStart) {
            m_state = State::BadStart;
            return;
        }
        const quint16 length = lengthField();
        if (length < Frame::kMinLength || length > Frame::kMaxLength) {
            m_state = State::BadLength;
            return;
        }
        // The two extra bytes are the start and end bytes: L = 3 gives the five-byte frame 68 03
        // 00 F0 86.
        m_frameSize = length + 2;
    }
    if (m_bytes.size() >= m_frameSize)
        m_state = State::Complete;
}

QByteArray FrameAssembler::takeFrame()
{
    if (m_state != State::Complete)
        return QByteArray();
    const QByteArray frame = m_bytes.left(m_frameSize);
    // Copied before clear() empties the buffer. append() may find the next frame whole already, so
    // the state can be Complete again on return.
    const QByteArray rest = m_bytes.mid(m_frameSize);
    clear();
    append(rest);
    return frame;
}

void FrameAssembler::clear()
{
    m_bytes.clear();
    m_state = State::NeedMore;
    m_frameSize = 0;
}
