#pragma once

#include <QString>

class Home;
class PortDiscovery;
class QWidget;

// The Home page's port list and the port a transfer opens: every port is
// listed after "Auto Select Com", which stands for the call box port found
// at the last enumeration.
namespace PortChoice {

// Enumerates the ports into the Home list; the call box's port, empty when none is listed.
QString refresh(const PortDiscovery &discovery, Home *home);

// The port to open for the Home page's choice `portName`. With the
// automatic entry chosen it is `autoPortName`; when that is empty
// `*noPort` is set and the choice's own text is kept, which no port bears.
QString resolve(const Home *home, const QString &portName, const QString &autoPortName, bool *noPort);
// Tells the user "No Available COM Port", once a transfer without a port has started.
void warnNoPort(QWidget *window);

} // namespace PortChoice
