#pragma once

#include <QWidget>

namespace Ui {
class SnackBar;
}

// The strip that the main window shows under its title after a success: a
// check mark, what succeeded and a close button. It keeps which message it
// shows, so that a language change puts it into the new language at once.
class SnackBar : public QWidget
{
    Q_OBJECT

public:
    explicit SnackBar(QWidget *parent = nullptr);
    ~SnackBar() override;

    void setSoftwareUpdatedText();
    void setSettingsDeployedText();
    void setSettingsSavedText(const QString &fileName);
    void setSettingsLoadedText(const QString &fileName);
    void setMessageUploadedText();
    // A settings file saved or loaded, told by its name and shown at once.
    void showSettingsSaved(const QString &filePath);
    void showSettingsLoaded(const QString &filePath);
    // A file name short enough for the strip, shortened in the middle.
    static QString shortFileName(const QString &filePath);
    // The shown message again, in the language now installed.
    void retranslate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void on_pushButtonExit_clicked();

private:
    // 500 px wide where the window leaves room for it; narrower, down to the
    // check mark and the close button, where it would reach past the window.
    void fitIntoParent();

    enum class Message { None, SoftwareUpdated, SettingsDeployed, SettingsSaved, SettingsLoaded, MessageUploaded };
    void showText(Message message, const QString &fileName = QString());

    Ui::SnackBar *ui;
    Message m_message = Message::None;
    QString m_fileName;
};
