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
// automatic entry chosen it is `autoPortName`; when that is empty the user
// is told "No Available COM Port" (`*warned` is set) and the choice's own
// text is kept, which no port bears.
QString resolve(QWidget *window, const Home *home, const QString &portName, const QString &autoPortName, bool *warned);

} // namespace PortChoice
