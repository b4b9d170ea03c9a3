#include "app/portchoice.h"

#include "engine/portdiscovery.h"
#include "ui/home.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace PortChoice {

QString refresh(const PortDiscovery &discovery, Home *home)
{
    const PortDiscovery::Scan scan = discovery.scan();
    home->setPortList(scan.portNames);
    return scan.callBoxPort;
}

QString resolve(const Home *home, const QString &portName, const QString &autoPortName, bool *noPort)
{
    // The automatic entry is known by its place at the top of the Home list: its
    // text is in whatever language the list was filled in, which after a failed
    // language load is not the language tr() answers in.
    const bool automatic = home->isAutoPortSelected();
    *noPort = automatic && autoPortName.isEmpty();
    return automatic && !*noPort ? autoPortName : portName;
}

void warnNoPort(QWidget *window)
{
    // Told in the window's own words.
    QMessageBox::warning(window, QCoreApplication::translate("ProgrammingTool", "Warning"),
                         QCoreApplication::translate("ProgrammingTool", "No Available COM Port"), QMessageBox::Ok);
}

} // namespace PortChoice
