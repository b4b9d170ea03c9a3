// Loaded into the real tool (LD_PRELOAD) by the demo test, to drive its
// window as a user would while the test watches the process from outside.
// VR520X_DRIVE says how far: "idle" waits on the Home page, "update" reads the
// simulated call box and starts a software update with VR520X_DRIVE_IMAGE,
// "french" saves French on the settings page, tells the window's title, the
// desktop entry and the window class it shows itself under, and ends the tool,
// "play" reads the simulated call box, chooses a WAV for the assurance card
// through its file dialog (VR520X_DRIVE_IMAGE, or a tone of its own), presses
// Play and tells "playing" once the player's position moves, then "played"
// once the card is ready again, or "play-failed: <the card's words>"; then it
// ends the tool.
// Each stage reached is written to standard error as "driver: <stage>".
#include "tonewav.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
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

// Where the page's player has got to in its file, from the media player
// among the page's children (read by its property, so that the driver needs
// no media library of its own); -1 before there is a player.
qint64 playerPosition(QWidget *page)
{
    for (QObject *child : page->findChildren<QObject *>()) {
        if (qstrcmp(child->metaObject()->className(), "QMediaPlayer") == 0)
            return child->property("position").toLongLong();
    }
    return -1;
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
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                if (m_mode == QLatin1String("play") && m_stage < 30) {
                    // The chosen message was refused: no preview follows.
                    std::fprintf(stderr, "driver: play-failed: %s\n", qUtf8Printable(box->text()));
                    std::fflush(stderr);
                    m_stage = 30;
                    QCoreApplication::exit(1);
                    return;
                }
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
            if (m_mode == QLatin1String("play") && m_image.isEmpty()) {
                QFile tone(m_folder.filePath(QStringLiteral("tone.wav")));
                const QByteArray wav = toneWav(11025, 1000);
                if (!tone.open(QIODevice::WriteOnly) || tone.write(wav) != wav.size() || !tone.flush()) {
                    tell("play-failed: the driver could not write its tone");
                    QCoreApplication::exit(1);
                    return;
                }
                m_image = tone.fileName();
            }
            if (m_mode == QLatin1String("update") || m_mode == QLatin1String("play")) {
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
                if (m_mode == QLatin1String("play")) {
                    m_stage = 20;
                    clickLater(find<QPushButton>(pages->widget(1), "SelectAssurButton"));
                    break;
                }
                ++m_stage;
                clickLater(find<QPushButton>(pages->widget(1), "UpdateSoftButton"));
            }
            break;
        case 20:
            // The file dialog has been answered and the message converted.
            if (auto *play = find<QPushButton>(pages->widget(1), "PlayAssurButton"); play->isEnabled()) {
                ++m_stage;
                tell("chosen");
                // At once: a preview opens no dialog, and the card shows
                // it running before this returns.
                play->click();
            }
            break;
        case 21:
        case 22: {
            QWidget *page = pages->widget(1);
            auto *problem = find<QLabel>(page, "PreviewProblem_assurance");
            if (problem && problem->isVisible() && !problem->text().isEmpty()) {
                std::fprintf(stderr, "driver: play-failed: %s\n", qUtf8Printable(problem->text()));
                std::fflush(stderr);
                m_stage = 30;
                QCoreApplication::exit(1);
                break;
            }
            const bool running = !find<QPushButton>(page, "PlayAssurButton")->isEnabled();
            if (m_stage == 21 && running && playerPosition(page) > 0) {
                ++m_stage;
                tell("playing");
            } else if (!running) {
                // Ended with no word on the card: played out, or gave up
                // before its position ever moved.
                tell(m_stage == 22 ? "played" : "play-failed: the preview ended without playing");
                const int stage = m_stage;
                m_stage = 30;
                QCoreApplication::exit(stage == 22 ? 0 : 1);
            }
            break;
        }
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
    QTemporaryDir m_folder; // holds the tone the "play" stage chooses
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
