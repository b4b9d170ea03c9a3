#include "ui/closequestion.h"

#include <QMessageBox>
#include <QPushButton>

bool CloseQuestion::stopAndClose(QWidget *parent)
{
    QMessageBox box(QMessageBox::Warning, tr("Warning"),
                    tr("A transfer to the call box is running. Closing now stops it and can leave the call box "
                       "without working software."),
                    QMessageBox::NoButton, parent);
    QPushButton *stop = box.addButton(tr("Stop and Close"), QMessageBox::DestructiveRole);
    QPushButton *keep = box.addButton(tr("Keep Running"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == stop;
}
