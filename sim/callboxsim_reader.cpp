/*
 * Collects raw bytes through append() and cuts them up in take(). One append may hold several
 * frames, so draining it can need several take() calls.
 */
#include "sim/callboxsim_reader.h"

#include "sim/callboxsim_frame.h"

void SimFrameReader::append(const char *data, int size)
{
    if (size > 0)
        m_bytes.append(data, size);
}

SimFrameReader::Result SimFrameReader::take(QByteArray *out)
{
    if (m_bytes.size() < 3)
        return Result::NeedMore;
    const int length = SimFrame::lengthField(m_bytes);
    if (quint8(m_bytes.at(0)) != SimFrame::kStart || length < SimFrame::kMinLength
        || length > SimFrame::kMaxLength) {
        *out = m_bytes;
        m_bytes.clear();
        return Result::Junk;
    }
    if (m_bytes.size() < length + 2)
        return Result::NeedMore;
    *out = m_bytes.left(length + 2);
    // Bytes behind the frame stay buffered as the start of the next one.
    m_bytes.remove(0, length + 2);
    return Result::Frame;
}

void SimFrameReader::clear()
{
    m_bytes.clear();
}
