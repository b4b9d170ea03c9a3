#pragma once

#include "cli/clijob.h"

#include <QTemporaryDir>

#include <memory>

// upload KIND AUDIO: the audio converted before the port opens, then sent
// into the KIND message's slot of --language, or of the call box's own language.
class UploadCommand : public CliJob
{
public:
    using CliJob::CliJob;
    void start() override;

private:
    void onRead(const CfgPayload &reading) override;
    void onTransferred(Kind kind) override;
    void uploadInto(quint8 languageId);

    std::unique_ptr<QTemporaryDir> m_work; // where the converted message lives
    QString m_wavPath;
};
