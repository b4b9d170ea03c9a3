// Feeds arbitrary bytes, in pieces of varying size, to the frame assembly
// that readFrame uses, and checks that the result does not depend on how
// the bytes were cut and that every frame taken is well formed.

#include "protocol/frame.h"
#include "protocol/frameassembler.h"

#include <QByteArray>

#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkState(const FrameAssembler &a)
{
    const QByteArray &bytes = a.bytes();
    switch (a.state()) {
    case FrameAssembler::State::NeedMore:
        check(bytes.size() < 3 || (a.frameSize() > 0 && bytes.size() < a.frameSize()));
        break;
    case FrameAssembler::State::Complete:
        check(quint8(bytes.at(0)) == Frame::kStart);
        check(a.frameSize() == a.lengthField() + 2);
        check(a.frameSize() >= Frame::kMinFrameSize && a.frameSize() <= Frame::kMaxFrameSize);
        check(bytes.size() >= a.frameSize());
        break;
    case FrameAssembler::State::BadStart:
        check(a.firstByte() != Frame::kStart);
        break;
    case FrameAssembler::State::BadLength:
        check(a.lengthField() < Frame::kMinLength || a.lengthField() > Frame::kMaxLength);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses how the rest is cut into pieces.
    const int cut = data[0];
    const QByteArray input(reinterpret_cast<const char *>(data + 1), int(size - 1));

    // As readFrame does: pieces until the state settles.
    FrameAssembler whole, pieces;
    whole.append(input);
    int offset = 0, piece = 0;
    while (offset < input.size() && pieces.state() == FrameAssembler::State::NeedMore) {
        const int length = 1 + (cut >> (piece++ % 8) & 0x0F) * (cut & 0x80 ? 37 : 1);
        pieces.append(input.mid(offset, length));
        offset += length;
        checkState(pieces);
    }
    checkState(whole);
    check(pieces.state() == whole.state());
    if (whole.state() == FrameAssembler::State::Complete)
        check(pieces.bytes().left(pieces.frameSize()) == whole.bytes().left(whole.frameSize()));

    // As the simulator does: frame after frame from one stream.
    FrameAssembler stream;
    stream.append(input);
    QByteArray taken;
    while (stream.state() == FrameAssembler::State::Complete) {
        const QByteArray frame = stream.takeFrame();
        check(frame.size() == Frame::lengthField(frame) + 2);
        taken += frame;
        checkState(stream);
    }
    check(taken + stream.bytes() == input);
    return 0;
}
