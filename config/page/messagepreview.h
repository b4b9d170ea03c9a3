#pragma once

#include <functional>

class QObject;
class QString;

// The configure page's message preview: the platform's media player, made in
// a module of its own (vr520x_preview) that the page loads at the first
// Play, so that the window neither maps Qt Multimedia nor starts a media back
// end before a preview is asked for.
class MessagePreview
{
public:
    // How a preview ended: played out (failed false), or the player could
    // not play it (failed true, with the player's reason, perhaps empty).
    // Runs for every end report of the player; the caller ignores those
    // that come after it has stopped the preview.
    using Ended = std::function<void(bool failed, const QString &reason)>;
    // The player has begun to play the message out.
    using Started = std::function<void()>;
    struct Events {
        Ended ended;
        Started started;
    };

    virtual ~MessagePreview() = default;

    // Plays the file at the absolute path.
    virtual void play(const QString &path) = 0;
    // Stops playing and lets go of the file.
    virtual void stop() = 0;
    // The package to install for the part of the platform's media back end
    // that this computer lacks to play a WAV; empty when none is known to
    // be missing. Asked before play(), which is not called while it names one.
    virtual QString missingPackage() const = 0;
};

extern "C" {
// Makes the preview, its player (made at the first play) a child of `parent`.
typedef MessagePreview *(*MessagePreviewFactory)(QObject *parent, const MessagePreview::Events &events);
}

// The name under which the module exports its MessagePreviewFactory, with
// the version of this boundary.
#define VR520X_PREVIEW_SYMBOL "vr520x_create_preview_v2"
