#pragma once

#include <QString>

// A text (a call box name, a serial number) made fit to be a file name, or
// part of one, on Windows as well as on Linux: the one rule for every file
// the tool names after a call box.
namespace FileSafeName {

// `text` with every character that Windows or Linux refuse in a file name
// (/ \ : * ? " < > | and control characters) replaced by "_", surrounding
// blanks and trailing dots dropped, and a name Windows keeps for a device
// (CON, NUL, COM1, ...) prefixed with "_". `fallback` when nothing is left.
QString of(const QString &text, const QString &fallback);

} // namespace FileSafeName
