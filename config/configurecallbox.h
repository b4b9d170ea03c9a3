#pragma once

#include "config/callboxcfg.h"
#include "config/msgtype.h"

#include <QMediaPlayer>
#include <QString>
#include <QWidget>

#include <functional>

namespace Ui {
class ConfigureCallbox;
}

class QFileInfo;
class QLineEdit;

// The page on which the technician sees and edits the call box configuration,
// starts a deploy or a software update, resets the settings to the defaults
// and manages the three spoken messages. It never touches the serial port:
// every action that needs the call box is a signal to the main window.
class ConfigureCallbox : public QWidget
{
    Q_OBJECT

public:
    explicit ConfigureCallbox(QWidget *parent = nullptr);
    ~ConfigureCallbox() override;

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

    // The standard open-file dialog, replaceable so that tests can answer it.
    using OpenFileDialog = std::function<QString(QWidget *parent, const QString &caption, const QString &filter)>;
    static OpenFileDialog openFileDialog;
    // The standard save-file dialog, replaceable in the same way; suggestedPath
    // is the file name (with a folder, when one was used before) it starts with.
    using SaveFileDialog = std::function<QString(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                                 const QString &filter)>;
    static SaveFileDialog saveFileDialog;

    // Deletes every file in the folder of converted messages. True when all
    // of them went or the folder does not exist.
    static bool clearConvertedAudio(const QString &folder);

signals:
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

private slots:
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
    void runUploadDialog(E_VR520_MSG_TYPE type);
    // Asks for an audio file, converts it into the folder of converted
    // messages and, when it is short enough, makes it the kind's message.
    void selectAudioFile(QString &path, QLineEdit *nameField);
    // Where a kind's converted message lives: the usual name for its source,
    // unless another kind's message already lives there.
    QString convertedAudioPath(const QFileInfo &source, const QString &path) const;
    void warnAboutAudio(const QString &text);
    void playAudio(const QString &path);
    void onPreviewStatusChanged(QMediaPlayer::MediaStatus status);
    void onPreviewError(QMediaPlayer::Error error);
    void endPreview();
    // The call box name as a file name in the folder of the last settings
    // file; characters no file name may hold become "_".
    QString suggestedSettingsPath() const;
    // Fills the fields with a record as if the user had typed it.
    void applySettings(const CallboxCfg &cfg);
    void warnAboutSettingsFile(const QString &text, const QString &detail);

    Ui::ConfigureCallbox *ui = nullptr;
    QMediaPlayer *m_player = nullptr;
    QString m_assurPath;
    QString m_radioPath;
    QString m_batteryPath;
    E_VR520_MSG_TYPE m_uploadType = ASSURANCE_MSG;
    bool m_isPlaying = false;
    int m_cbMode = -1;
    QString m_settingsFolder; // where the last settings file was saved or loaded
};
