#pragma once

#include "jobs/joblink.h"

// The four transfers with the call box. Each runs from start to end on the
// calling (worker) thread and reports through the sink, ending with exactly
// one call of sink.finished. They stop early once io.cancelled is set.
void readCfgJob(const JobIo &io, const JobSink &sink);
void updateCfgJob(const JobIo &io, const QByteArray &record, const JobSink &sink);
// Whether `imagePath` can be sent as a software image: a readable, non-empty
// regular file of at most kMaxImageSize bytes. Checked before the job starts,
// so that nothing blocks on a pipe or a device and nothing empty is "updated".
TransferOutcome checkSoftwareImage(const QString &imagePath);
void updateSoftJob(const JobIo &io, const QString &imagePath, const JobSink &sink);
void uploadAudioJob(const JobIo &io, const QString &wavPath, quint8 slot, const JobSink &sink);

// The largest image that can be announced: 65535 packets of 1024 bytes.
constexpr qint64 kMaxImageSize = 65535LL * 1024;

// "耗时 %1 分 %2 秒": whole minutes and the seconds left over.
QString updateElapsedText(qint64 elapsedMs);
