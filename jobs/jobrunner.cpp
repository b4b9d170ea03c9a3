// Starting transfer jobs and receiving their outcomes on the GUI thread.
#include "app/programmingtool.h"

#include <QCloseEvent>
#include <QDebug>

void ProgrammingTool::UploadAudio(QString filePath, E_VR520_MSG_TYPE type)
{
    qInfo() << "开始上传音频: " << filePath << " 类型: " << int(type);
    m_audioPath = filePath;
    m_audioType = type;
    startUploadAudio();
}

void ProgrammingTool::startReadCfg() {}
void ProgrammingTool::startUpdateCfg() {}
void ProgrammingTool::startUpdateSoft() {}
void ProgrammingTool::startUploadAudio() {}

void ProgrammingTool::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
}
