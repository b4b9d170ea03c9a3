// Loaded into the real tool (LD_PRELOAD) by the demo test, to drive its
// window as a user would while the test watches the process from outside.
// VR520X_DRIVE says how far: "idle" waits on the Home page, "update" reads the
// simulated call box and starts a software update with VR520X_DRIVE_IMAGE,
// "french" saves French on the settings page, tells the window's title, the
// desktop entry and the window class it shows itself under, and ends the tool.
// Each stage reached is written to standard error as "driver: <stage>".
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <cstdio>

namespace {

void tell(const char *stage)
{
    std::fprintf(stderr, "driver: %s\n", stage);
    std::fflush(stderr);
}

template <typename T>
T *find(QWidget *parent, const char *name)
{
    return parent ? parent->findChild<T *>(QLatin1String(name)) : nullptr;
}

// Clicks once the current event is done, so that a dialog it opens runs
// its own loop outside the driver's timer.
void clickLater(QPushButton *button)
{
    QTimer::singleShot(0, button, &QPushButton::click);
}

class Driver : public QObject
{
public:
    Driver()
    {
        m_mode = qEnvironmentVariable("VR520X_DRIVE");
        m_image = qEnvironmentVariable("VR520X_DRIVE_IMAGE");
        connect(&m_timer, &QTimer::timeout, this, &Driver::step);
        m_timer.start(20);
    }

private:
    void step()
    {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                // Typed into the name field: selectFile() leaves a field
                // that has the focus alone.
                if (auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    name->setText(m_image);
                else
                    files->selectFile(m_image);
                static_cast<QDialog *>(files)->accept();
            } else if (QPushButton *confirm = find<QPushButton>(modal, "ConfirmButton")) {
                if (confirm->isVisible())
                    clickLater(confirm);
            } else if (qobject_cast<QMessageBox *>(modal)) {
                tell("unexpected box");
            }
            return;
        }
        QMainWindow *window = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *main = qobject_cast<QMainWindow *>(top); main && main->isVisible())
                window = main;
        }
        auto *pages = find<QStackedWidget>(window, "PageWidget");
        if (!pages)
            return;
        switch (m_stage) {
        case 0:
            tell("ready");
            ++m_stage;
            if (m_mode == QLatin1String("update")) {
                find<QComboBox>(pages->widget(0), "ComPortBox")->setCurrentIndex(0);
                clickLater(find<QPushButton>(pages->widget(0), "ReadConfigureButton"));
            } else if (m_mode == QLatin1String("french")) {
                find<QComboBox>(pages->widget(2), "LngBox")->setCurrentIndex(1);
                clickLater(find<QPushButton>(pages->widget(2), "SaveSettingButton"));
                m_stage = 10;
            }
            break;
        case 10:
            std::fprintf(stderr, "driver: title %s\n", qUtf8Printable(window->windowTitle()));
            // What a desktop matches the window to its launcher by: the
            // desktop entry it names (Wayland's app id), and the class X11
            // gives it (WM_CLASS, from the application name).
            std::fprintf(stderr, "driver: desktop entry %s\n", qUtf8Printable(QGuiApplication::desktopFileName()));
            std::fprintf(stderr, "driver: window class %s\n", qUtf8Printable(QCoreApplication::applicationName()));
            std::fflush(stderr);
            ++m_stage;
            QCoreApplication::quit();
            break;
        case 1:
            if (pages->currentIndex() == 1) {
                ++m_stage;
                clickLater(find<QPushButton>(pages->widget(1), "UpdateSoftButton"));
            }
            break;
        case 2:
            if (pages->currentIndex() == 3 && find<QProgressBar>(pages->widget(3), "UpdatingProgressBar")->value() > 0) {
                ++m_stage;
                tell("updating");
            }
            break;
        default:
            break;
        }
    }

    QString m_mode;
    QString m_image;
    QTimer m_timer;
    int m_stage = 0;
};

void startDriver()
{
    // Once the application's event loop runs.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { (new Driver)->setParent(QCoreApplication::instance()); },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
