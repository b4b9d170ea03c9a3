// The preview module: the configure page's message preview over Qt
// Multimedia, built as a library of its own that the page loads at the first
// Play.
#include "messagepreview.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <QFileInfo>
#include <QMediaPlayer>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QAudioOutput>
#endif
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <optional>
#include <utility>
#include <vector>

namespace {

class MediaPreview : public MessagePreview
{
public:
    // The player itself is made at the first play(): making one starts the
    // media back end, which a computer without its plugins may not survive.
    MediaPreview(QObject *parent, const Events &events)
        : m_parent(parent), m_ended(events.ended), m_started(events.started)
    {
    }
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
        if (!m_player)
            m_player = new QMediaPlayer(m_parent);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        // Qt 6 plays only through an audio output given to the player, and renamed setMedia to setSource
        if (!m_player->audioOutput())
            m_player->setAudioOutput(new QAudioOutput(m_player));
        m_player->setSource(url);
#else
        m_player->setMedia(url);
#endif
        m_played = false;
        m_player->play();
        // Listened to from the first start of playing on: reports of
        // setting the file up before that end nothing.
        if (m_listening)
            return;
        m_listening = true;
        // Some players report LoadedMedia rather than EndOfMedia when a
        // preview ends; either one ends it. LoadedMedia also comes once the
        // file is set up, after play() and before the first sound (GStreamer
        // reports it when its pipeline has prerolled), so it ends only a
        // preview that has played, or whose player has stopped (a message
        // too short for a position report). A file the player cannot play
        // ends it too, as a failure the card tells: Play and Upload must
        // come back, also on a computer without working sound.
        // Playing has begun once the position moves.
        m_connections.push_back(QObject::connect(m_player, &QMediaPlayer::positionChanged, m_player,
                                                 [this](qint64 position) {
                                                     if (position <= 0)
                                                         return;
                                                     m_played = true;
                                                     if (m_started)
                                                         m_started();
                                                 }));
        m_connections.push_back(QObject::connect(m_player, &QMediaPlayer::mediaStatusChanged, m_player,
                                                 [this](QMediaPlayer::MediaStatus status) {
                                                     if ((status == QMediaPlayer::LoadedMedia && (m_played || stopped()))
                                                         || status == QMediaPlayer::EndOfMedia)
                                                         m_ended(false, QString());
                                                     // A file the player can't read is a preview that
                                                     // failed, told with the player's reason.
                                                     else if (status == QMediaPlayer::InvalidMedia)
                                                         m_ended(true, m_player->errorString());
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
        if (!m_player)
            return;
        m_player->stop();
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        m_player->setSource(QUrl()); // Qt 6 has no QMediaContent; an empty source clears the player
#else
        m_player->setMedia(QMediaContent());
#endif
    }

    QString missingPackage() const override
    {
#if defined(Q_OS_LINUX) && defined(VR520X_GSTREAMER_PLUGIN_DIR)
        // The media back end plays a WAV with GStreamer's decoding pipeline
        // (its base plugins), the WAV parser and the sound output (its good
        // plugins). GStreamer looks for them in the folders of
        // GST_PLUGIN_PATH, then in those of GST_PLUGIN_SYSTEM_PATH, or where
        // that is not set, in the user's own plugin folder and the system's;
        // each variable's _1_0 form, where set, stands in for it. A variable
        // set empty names no folder.
        const auto folders = [](const char *name) -> std::optional<QStringList> {
            const QByteArray versioned = QByteArray(name) + "_1_0";
            for (const QByteArray &variable : {versioned, QByteArray(name)}) {
                if (qEnvironmentVariableIsSet(variable.constData()))
                    return qEnvironmentVariable(variable.constData()).split(QDir::listSeparator(), Qt::SkipEmptyParts);
            }
            return std::nullopt;
        };
        QStringList places = folders("GST_PLUGIN_PATH").value_or(QStringList());
        places += folders("GST_PLUGIN_SYSTEM_PATH")
                      .value_or(QStringList{QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                                + QLatin1String("/gstreamer-1.0/plugins"),
                                            QStringLiteral(VR520X_GSTREAMER_PLUGIN_DIR)});
        const auto has = [&places](const char *plugin) {
            for (const QString &place : qAsConst(places)) {
                if (QFileInfo::exists(place + QLatin1String("/libgst") + QLatin1String(plugin) + QLatin1String(".so")))
                    return true;
            }
            return false;
        };
        if (!has("playback"))
            return QStringLiteral("gstreamer1.0-plugins-base");
        if (!has("wavparse") || !has("autodetect"))
            return QStringLiteral("gstreamer1.0-plugins-good");
#endif
        return QString();
    }

private:
    bool stopped() const
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        return m_player->playbackState() == QMediaPlayer::StoppedState; // Qt 5 named it state()
#else
        return m_player->state() == QMediaPlayer::StoppedState;
#endif
    }

    QObject *m_parent;
    QPointer<QMediaPlayer> m_player; // owned by the page, or by this when the page is not yet gone
    Ended m_ended;
    Started m_started;
    bool m_listening = false;
    bool m_played = false; // the position has moved since the last play()
    std::vector<QMetaObject::Connection> m_connections;
};

} // namespace

#if defined(_WIN32)
#define VR520X_MODULE_EXPORT __declspec(dllexport)
#else
#define VR520X_MODULE_EXPORT __attribute__((visibility("default")))
#endif

extern "C" VR520X_MODULE_EXPORT MessagePreview *vr520x_create_preview_v2(QObject *parent,
                                                                         const MessagePreview::Events &events)
{
    return new MediaPreview(parent, events);
}
