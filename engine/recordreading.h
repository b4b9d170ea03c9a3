#pragma once

#include "engine/provisionrecord.h"

#include <QDateTime>
#include <QString>

#include <memory>

// What the front ends that only look into a record share: the command
// line's history and export, the window's History field and Open Report.
namespace RecordReading {

// Opens the record at `address` to read it. A SQLite file that is not there
// is not made: nullptr, with "There is no record at …" in `error`, as for a
// record that can't be opened.
std::unique_ptr<ProvisionRecord> open(const QString &address, QString *error);

// An ISO 8601 date ("2026-12-15": that day's start, local time) or
// date-time ("2026-12-15T09:00", local time; "…Z" or "…+01:00" as it says);
// invalid when the text is neither.
QDateTime since(const QString &text);

// The software an attempt found and left: "vr2.1.07", or "vr2.1.07 -> vr2.1.08"
// (`arrow` between them) when the attempt changed it.
QString software(const ProvisionRecord::Attempt &attempt, const QString &arrow);

} // namespace RecordReading
