// The preview module: the configure page's message preview over Qt
// Multimedia, built as a library of its own that the page loads at the first
// Play.
#include "messagepreview.h"

#include <QMediaPlayer>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QAudioOutput>
#endif
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <utility>
#include <vector>

namespace {

class MediaPreview : public MessagePreview
{
public:
    MediaPreview(QObject *parent, Ended ended) : m_player(new QMediaPlayer(parent)), m_ended(std::move(ended)) {}
    ~MediaPreview() override
    {
        // Whatever the player reports while it goes is no end of a preview
        // for a page that is going too.
        for (const QMetaObject::Connection &connection : m_connections)
            QObject::disconnect(connection);
        delete m_player;
    }

    void play(const QString &path) override
    {
        const QUrl url = QUrl::fromLocalFile(path);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        // Qt 6 plays only through an audio output given to the player, and renamed setMedia to setSource
        if (!m_player->audioOutput())
            m_player->setAudioOutput(new QAudioOutput(m_player));
        m_player->setSource(url);
#else
        m_player->setMedia(url);
#endif
        m_player->play();
        // Listened to from the first start of playing on: reports of
        // setting the file up before that end nothing.
        if (m_listening)
            return;
        m_listening = true;
        // Some players report LoadedMedia rather than EndOfMedia when a
        // preview ends; either one ends it. So does a file the player cannot
        // play: Play and Upload must come back, also on a computer without
        // working sound.
        m_connections.push_back(QObject::connect(m_player, &QMediaPlayer::mediaStatusChanged, m_player,
                                                 [this](QMediaPlayer::MediaStatus status) {
                                                     if (status == QMediaPlayer::LoadedMedia
                                                         || status == QMediaPlayer::EndOfMedia
                                                         || status == QMediaPlayer::InvalidMedia)
                                                         m_ended(false, QString());
                                                 }));
        const auto failed = [this](QMediaPlayer::Error error) {
            if (error != QMediaPlayer::NoError)
                m_ended(true, m_player->errorString());
        };
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        // Qt 6 reports errors by errorOccurred(error, text); Qt 5 by the overloaded error(error)
        m_connections.push_back(QObject::connect(m_player, &QMediaPlayer::errorOccurred, m_player, failed));
#else
        m_connections.push_back(
            QObject::connect(m_player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), m_player, failed));
#endif
    }

    void stop() override
    {
        m_player->stop();
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        m_player->setSource(QUrl()); // Qt 6 has no QMediaContent; an empty source clears the player
#else
        m_player->setMedia(QMediaContent());
#endif
    }

private:
    QPointer<QMediaPlayer> m_player; // owned by the page, or by this when the page is not yet gone
    Ended m_ended;
    bool m_listening = false;
    std::vector<QMetaObject::Connection> m_connections;
};

} // namespace

#if defined(_WIN32)
#define VR520X_MODULE_EXPORT __declspec(dllexport)
#else
#define VR520X_MODULE_EXPORT __attribute__((visibility("default")))
#endif

extern "C" VR520X_MODULE_EXPORT MessagePreview *vr520x_create_preview_v1(QObject *parent, MessagePreview::Ended ended)
{
    return new MediaPreview(parent, std::move(ended));
}
