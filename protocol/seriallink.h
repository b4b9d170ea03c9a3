#pragma once

#include "protocol/frameassembler.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

class QSerialPort;

// How long readFrame waits without a new byte before it gives up.
constexpr int kDefaultReadTimeoutMs = 5000;

// Creates a port without a parent, sets the name, 115200 baud in both
// directions, 8 data bits, no parity, 1 stop bit and no flow control, in
// that order, and opens it for reading and writing. Null when it does not open.
std::unique_ptr<QSerialPort> openCallboxPort(const QString &portName);

// Writes a whole encoded frame with one write call. The wait of the next
// readFrame lets the bytes leave. True when the port took every byte.
bool sendFrame(QSerialPort &port, const QByteArray &frame);
bool sendFrame(QSerialPort &port, const quint8 *frame, int size);

// Reads one frame from the port, blocking the calling (worker) thread. The
// result starts with the start byte and holds at least the L + 2 bytes of the
// frame, followed by any bytes that arrived with it. It is empty when the
// first byte is not the start byte or L is outside 3..1035 (each with its
// warning), when no new byte has arrived for idleTimeoutMs, or at once when
// the port reports an error (device removed, read error).
QByteArray readFrame(QSerialPort &port, int idleTimeoutMs = kDefaultReadTimeoutMs);
