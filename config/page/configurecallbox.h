#pragma once

#include "config/atomicwrite.h"
#include "config/callboxcfg.h"
#include "config/page/convertedfolder.h"
#include "config/page/fieldmarks.h"
#include "config/msgtype.h"
#include "config/page/messagepreview.h"
#include "config/recorddiff.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class ConfigureCallbox;
}

class FileDialogs;
class MessageSlot;
class QFileInfo;
class QTimer;

// The page on which the technician sees and edits the call box configuration,
// starts a deploy or a software update, resets the settings to the defaults
// and manages the three spoken messages. It never touches the serial port:
// every action that needs the call box is a signal to the main window.
class ConfigureCallbox : public QWidget
{
    Q_OBJECT

public:
    // The page asks for files through dialogs; without any, through the
    // standard file dialogs. The dialogs outlive the page.
    explicit ConfigureCallbox(QWidget *parent = nullptr, FileDialogs *dialogs = nullptr);
    ~ConfigureCallbox() override;
    // Settings files are written through `writer` (the device itself unless set).
    void setFileWriter(const FileWriter &writer) { m_fileWriter = writer; }

    // How the page makes the player of its previews: from the preview
    // module unless set. Null: no player can be had.
    using PreviewMaker = std::function<MessagePreview *(QObject *parent, const MessagePreview::Events &events)>;
    void setPreviewMaker(PreviewMaker make) { m_makePreview = std::move(make); }
    // How long a preview may take: to begin playing, and beyond the
    // message's own length once it plays. Past either, it ends as one the
    // player could not play.
    struct PreviewLimits {
        int startMs = 5000;
        int marginMs = 3000;
    };
    void setPreviewLimits(const PreviewLimits &limits) { m_previewLimits = limits; }

    // Record to page and page to record.
    void setCfg(const CallboxCfg &cfg);
    CallboxCfg getCfg() const;

    // ver: the 8 version bytes, sn: the 16 serial-number bytes, as read.
    void setDeviceInfo(const char *ver, const char *sn);
    void retranslate();
    void setUploadProgress(int value);
    void quitMsgDialog();
    // A failed upload: the open message dialog asks its question again.
    void resetMsgDialog();

    // The language whose slots an upload fills, as the interface names it.
    void setMessageLanguage(const QString &name);

    // What the call box holds: as it was read, or as it was deployed since.
    // Deploy Settings then asks with the list of what the deploy changes, and
    // every field that differs from it carries a mark beside its label.
    void setBoxCfg(const CallboxCfg &cfg);
    // The language a deploy writes into the record (the interface language).
    void setDeployLanguage(quint8 id);
    // What a deploy of the page would change on the call box; empty before
    // the call box was read.
    QList<RecordDiff::Change> deployChanges() const;
    // The fields whose mark is shown.
    QList<RecordDiff::Field> markedFields() const { return m_marks.shown(); }
    // The page is narrow: the action buttons go under the call box name and
    // the cards into one column. Wide again: side by side.
    bool isStacked() const { return m_stacked; }
    QSize minimumSizeHint() const override;

    // Deletes every file in the folder of converted messages. True when all
    // of them went or the folder does not exist.
    static bool clearConvertedAudio(const QString &folder);
    // This window's folder of converted messages, apart from any other
    // window's that runs at the same time.
    QString convertedAudioFolder() const { return m_convertedFolder.path(); }

Q_SIGNALS:
    void requestPageSwitch(int index);
    void requestSoftware(QString filePath);
    void requestSetDefault();
    void requestUploadAudio(QString filePath, E_VR520_MSG_TYPE type);
    void uploadProgress(int value);
    void requestQuitMsgDialog();
    void requestResetMsgDialog();
    void cfgContentsChanged();
    // The page's settings went into this file.
    void settingsFileSaved(QString filePath);
    // The page's fields were filled from this file.
    void settingsFileLoaded(QString filePath);

protected:
    void resizeEvent(QResizeEvent *event) override;

private Q_SLOTS:
    void onUpdateSoftButtonClicked();
    void onDeploySettingButtonClicked();
    void onUploadAssurButtonClicked();
    void onUploadRadioButtonClicked();
    void onUploadBatteryButtonClicked();
    void onSelectAssurClicked();
    void onSelectRadioClicked();
    void onSelectBatteryClicked();
    void onPlayAssurClicked();
    void onPlayRadioClicked();
    void onPlayBatteryClicked();
    void onSetDefaultsButtonClicked();
    void onUploadConfirm();
    void onCbModeBoxChanged(int index);
    void onSaveSettingsFileButtonClicked();
    void onLoadSettingsFileButtonClicked();

private:
    // Empties the top-button list and fills it for the mode: the four
    // base-station buttons, or "Disable" and "End alert or call".
    void fillTopButtonList(bool baseStation);
    void setCallSettingsEnabled(bool on);
    void updateDeployButton();
    void updateAudioButtons();
    void checkCallboxName();
    // Setting a button's text sets its shortcut to the text's mnemonic: set
    // again after every change of texts.
    void setShortcuts();
    // Stacks or unstacks the page for its width.
    void reflow();
    MessageSlot &messageSlot(E_VR520_MSG_TYPE type) { return *m_slots.at(size_t(type)); }
    void runUploadDialog(MessageSlot &slot);
    // Asks for an audio file, converts it into the folder of converted
    // messages and, when it is short enough, makes it the slot's message.
    void selectAudioFile(MessageSlot &slot);
    // Where a slot's converted message lives: the usual name for its source,
    // unless another slot's message already lives there.
    QString convertedAudioPath(const QFileInfo &source, const MessageSlot &slot) const;
    void warnAboutAudio(const QString &text);
    void playAudio(MessageSlot &slot);
    // The player has reported the end of a preview, or that it cannot play it.
    void onPreviewEnded(bool failed, const QString &reason);
    void onPreviewStarted();
    // A preview has run out of its time: to begin, or to end.
    void onPreviewOverdue();
    // Ends the preview and tells on its card why it could not be played,
    // the reason asked for again when the language changes.
    void failPreview(const std::function<QString()> &reason);
    void endPreview();
    // The call box name as a file name in the folder of the last settings
    // file; characters no file name may hold become "_".
    QString suggestedSettingsPath() const;
    // Fills the fields with a record as if the user had typed it.
    void applySettings(const CallboxCfg &cfg);
    void warnAboutSettingsFile(const QString &text, const QString &detail);
    // Marks the fields that differ from what the call box holds.
    void updateChangeMarks();

    Ui::ConfigureCallbox *ui = nullptr;
    std::unique_ptr<FileDialogs> m_ownDialogs; // when none were handed in
    FileDialogs *m_dialogs = nullptr;
    FileWriter m_fileWriter;
    std::unique_ptr<MessagePreview> m_preview; // made at the first Play
    PreviewMaker m_makePreview;
    PreviewLimits m_previewLimits;
    QTimer *m_previewTimer = nullptr; // the time the preview has left to begin, or to end
    MessageSlot *m_previewSlot = nullptr; // the card whose message plays
    bool m_previewStarted = false;
    std::array<std::unique_ptr<MessageSlot>, 3> m_slots; // in E_VR520_MSG_TYPE order
    E_VR520_MSG_TYPE m_uploadType = ASSURANCE_MSG;
    bool m_isPlaying = false;
    bool m_stacked = false;
    int m_cbMode = -1;
    QString m_messageLanguage;
    // Where each kind of file dialog starts: the folder last used for that
    // kind during this run.
    QString m_softwareFolder;
    QString m_messageFolder;
    ConvertedFolder m_convertedFolder;
    QString m_settingsFolder; // where the last settings file was saved or loaded
    bool m_boxKnown = false;  // m_boxCfg holds what the call box holds
    CallboxCfg m_boxCfg{};
    quint8 m_deployLanguage = 0;
    FieldMarks m_marks;
};
