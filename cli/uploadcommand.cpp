#include "cli/uploadcommand.h"

#include "config/languageandkind.h"
#include "config/messageaudio.h"
#include "jobs/actionkind.h"

void UploadCommand::start()
{
    // Converted before the port opens: audio that won't do sends nothing.
    if (!inputReadable(QStringLiteral("upload"), m_options.args.at(1)))
        return;
    m_work = std::make_unique<QTemporaryDir>();
    m_wavPath = m_work->filePath(QStringLiteral("message.wav"));
    const MessageAudio::Problem problem =
        m_work->isValid() ? MessageAudio::convert(m_options.args.at(1), m_wavPath) : MessageAudio::Problem::Unreadable;
    if (problem != MessageAudio::Problem::None) {
        fail(QStringLiteral("upload"), OutcomeCause::Kind::File, QString::fromLatin1(MessageAudio::problemText(problem)));
        return;
    }
    if (m_options.language >= 0) {
        if (choosePort(QStringLiteral("upload")))
            uploadInto(quint8(m_options.language));
        return;
    }
    startRead(); // the slot follows the call box's own language
}

void UploadCommand::onRead(const CfgPayload &reading)
{
    tellRead(reading);
    if (reading.cfg.ucLangId >= Language::kCount) {
        fail(QStringLiteral("upload"), OutcomeCause::Kind::Usage,
             QStringLiteral("The call box reports no known language. Give one with --language."));
        return;
    }
    uploadInto(reading.cfg.ucLangId);
}

void UploadCommand::uploadInto(quint8 languageId)
{
    // The options were checked: the kind is a known one.
    const E_VR520_MSG_TYPE kind = MessageKind::parse(m_options.args.at(0)).value_or(ASSURANCE_MSG);
    m_reporter.start(QStringLiteral("upload"), port());
    m_session.uploadMessage(port(), m_wavPath, languageId, kind);
}

void UploadCommand::onTransferred(Kind kind)
{
    CliJob::onTransferred(kind);
    m_reporter.say(QStringLiteral("Message uploaded to the call box."));
}
