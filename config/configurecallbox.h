#pragma once
// Placeholder until the configure page is built.
#include "config/callboxcfg.h"
#include "config/msgtype.h"

#include <QWidget>

class ConfigureCallbox : public QWidget
{
    Q_OBJECT
public:
    explicit ConfigureCallbox(QWidget *parent = nullptr) : QWidget(parent) {}
    void setCfg(const CallboxCfg &) {}
    CallboxCfg getCfg() const { return CallboxCfg{}; }
    void setDeviceInfo(const char *, const char *) {}
    void retranslate() {}
    void setUploadProgress(int value) { emit uploadProgress(value); }
    void quitMsgDialog() { emit requestQuitMsgDialog(); }
signals:
    void requestPageSwitch(int index);
    void requestSoftware(QString filePath);
    void requestSetDefault();
    void requestUploadAudio(QString filePath, E_VR520_MSG_TYPE type);
    void uploadProgress(int value);
    void requestQuitMsgDialog();
    void cfgContentsChanged();
};
