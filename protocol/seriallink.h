#pragma once

#include "protocol/frameassembler.h"

#include <QByteArray>
#include <QSerialPort>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <memory>

// How long readFrame waits without a new byte before it gives up.
constexpr int kDefaultReadTimeoutMs = 5000;
// How long one frame may take from its first byte to its last, however
// steadily its bytes trickle in.
constexpr int kDefaultFrameDeadlineMs = 6000;
// How often a wait looks at the cancel flag and the port's state.
constexpr int kWaitSliceMs = 50;

// The limits of one readFrame call.
struct ReadLimits {
    int idleTimeoutMs = kDefaultReadTimeoutMs;   // no new byte for this long: give up
    int frameDeadlineMs = kDefaultFrameDeadlineMs; // from the first byte of the frame
    const std::atomic_bool *cancelled = nullptr;  // set from another thread: give up at once
    bool *portLost = nullptr; // set when the read ended because the port hung up or reported an error
};

// Creates a port without a parent, sets the name, 115200 baud in both
// directions, 8 data bits, no parity, 1 stop bit and no flow control, in
// that order, and opens it for reading and writing. Null when it does not
// open; `error` then receives the port's error (PermissionError: another
// program holds the port).
std::unique_ptr<QSerialPort> openCallboxPort(const QString &portName,
                                             QSerialPort::SerialPortError *error = nullptr);

// The device file of a port ("ttyACM0" is /dev/ttyACM0; a path stays as it
// is); empty where ports are no files (Windows).
QString portDevicePath(const QString &portName);

// After an open refused with PermissionError: true when the user may not use
// the port (its device file denies reading or writing), false when another
// program holds it.
bool portAccessDenied(const QString &portName);

// Throws away every byte that is already waiting in the port (line noise, a
// late reply to an earlier transfer) and returns how many there were.
qint64 discardPendingInput(QSerialPort &port);

// Writes a whole encoded frame with one write call. The wait of the next
// readFrame lets the bytes leave. True when the port took every byte.
bool sendFrame(QSerialPort &port, const QByteArray &frame);
bool sendFrame(QSerialPort &port, const quint8 *frame, int size);

// True when the port is closed or reports an error other than a timeout
// (device removed, read error).
bool portFailed(const QSerialPort &port);

// Reads one frame from the port, blocking the calling (worker) thread. The
// result starts with the start byte and holds at least the L + 2 bytes of the
// frame, followed by any bytes that arrived with it. It is empty when the
// first byte is not the start byte or L is outside 3..1035 (each with its
// warning), when no new byte has arrived for the idle limit, when the frame
// is not complete within the frame deadline of its first byte, when the
// cancel flag is set, or at once when the port reports an error or its
// other end hangs up (a read that finds the end of the file).
QByteArray readFrame(QSerialPort &port, const ReadLimits &limits);
QByteArray readFrame(QSerialPort &port, int idleTimeoutMs = kDefaultReadTimeoutMs);
