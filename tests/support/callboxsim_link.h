#pragma once

#include "sim/callboxsim.h"

#include "protocol/seriallink.h"

#include <QByteArray>
#include <QSerialPort>
#include <QtGlobal>

#include <memory>

// Encodes one message into a frame of `size` bytes (Msg::kSize, or
// Msg::frameSize(n) for a data message), e.g.
//   encodeFrame<AppDataMsg>(AppDataMsg::frameSize(n), index, n, data)
template <class Msg, class... Args>
QByteArray encodeFrame(int size, Args... args)
{
    QByteArray frame(size, '\0');
    Msg().encode(reinterpret_cast<quint8 *>(frame.data()), args...);
    return frame;
}

// The tool's end of a link to a simulated call box, for tests: configure
// `sim`, then open() starts it and opens the call box port on it.
struct SimLink {
    CallboxSim sim;
    std::unique_ptr<QSerialPort> port;

    bool open()
    {
        if (sim.portName().isEmpty() && !sim.start())
            return false;
        port = openCallboxPort(sim.portName());
        return port != nullptr;
    }

    // Sends one frame and reads the answer.
    QByteArray exchange(const QByteArray &frame, int idleTimeoutMs = kDefaultReadTimeoutMs)
    {
        if (!port || !sendFrame(*port, frame))
            return QByteArray();
        return readFrame(*port, idleTimeoutMs);
    }
};
