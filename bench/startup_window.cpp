// The yardstick of the start-up benchmark: the smallest Qt Widgets program,
// one plain widget shown, quitting 300 ms after its event loop starts.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    QTimer::singleShot(300, &app, &QCoreApplication::quit);
    return app.exec();
}
