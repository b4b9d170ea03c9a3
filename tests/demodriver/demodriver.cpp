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
// "tour" walks through every page and question of a read, a deploy and a
// software update as a technician would, saves a picture of the screen at
// each into the folder VR520X_DRIVE_SHOTS (tour-<step>.png) and ends the
// tool. VR520X_DRIVE_LANGUAGE (the settings page's entry, 0 for English)
// saves that language first; with VR520X_DRIVE_AUDIO it also chooses that file for the first
// message card and plays it, and pictures the card once the preview is over.
// Each stage reached is written to standard error as "driver: <stage>".
#include "tonewav.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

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

// Answers a file dialog with the path, as typed into its name field:
// selectFile() leaves a field that has the focus alone.
void answerFileDialog(QFileDialog *files, const QString &path)
{
    if (auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    else
        files->selectFile(path);
    static_cast<QDialog *>(files)->accept();
}

// The main window of the tool, once it shows.
QMainWindow *mainWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *main = qobject_cast<QMainWindow *>(top); main && main->isVisible())
            return main;
    }
    return nullptr;
}

// Steps through the window: each step waits for what it needs to be on the
// screen, lets the window settle, then acts (a picture, a click). A step
// that waits too long ends the tour.
class Tour : public QObject
{
public:
    Tour()
    {
        m_shots = qEnvironmentVariable("VR520X_DRIVE_SHOTS");
        m_image = qEnvironmentVariable("VR520X_DRIVE_IMAGE");
        m_audio = qEnvironmentVariable("VR520X_DRIVE_AUDIO");
        m_language = qEnvironmentVariableIntValue("VR520X_DRIVE_LANGUAGE");
        plan();
        connect(&m_timer, &QTimer::timeout, this, &Tour::step);
        m_timer.start(100);
        m_waiting.start();
    }

private:
    struct Step {
        const char *name;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    QStackedWidget *pages() const { return find<QStackedWidget>(mainWindow(), "PageWidget"); }
    QWidget *page(int index) const { return pages() ? pages()->widget(index) : nullptr; }
    bool onPage(int index) const
    {
        return !QApplication::activeModalWidget() && pages() && pages()->currentIndex() == index;
    }
    QPushButton *button(QWidget *parent, const char *name) const { return find<QPushButton>(parent, name); }
    void shot(const char *name) const
    {
        const QString path = QDir(m_shots).filePath(QStringLiteral("tour-%1.png").arg(QLatin1String(name)));
        if (QGuiApplication::primaryScreen()->grabWindow(0).save(path))
            std::fprintf(stderr, "driver: shot %s\n", qUtf8Printable(path));
        else
            std::fprintf(stderr, "driver: shot %s failed\n", qUtf8Printable(path));
        std::fflush(stderr);
    }
    void scrollTo(bool end) const
    {
        if (auto *area = find<QScrollArea>(mainWindow(), "scrollArea")) {
            QScrollBar *bar = area->verticalScrollBar();
            bar->setValue(end ? bar->maximum() : bar->minimum());
        }
    }
    // The named button of the modal dialog, once it shows.
    QPushButton *modalButton(const char *name) const
    {
        QPushButton *b = button(QApplication::activeModalWidget(), name);
        return b && b->isVisible() ? b : nullptr;
    }
    void answerFileDialog(const QString &path) const
    {
        ::answerFileDialog(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()), path);
    }
    bool fileDialogShown() const { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); }

    void plan()
    {
        const auto always = [] { return true; };
        m_steps = {
            {"language", [this] { return onPage(0); }, [this] { clickLater(button(mainWindow(), "pushButtonSettings")); }},
            {"language saved", [this] { return onPage(2); }, [this] {
                 find<QComboBox>(page(2), "LngBox")->setCurrentIndex(m_language);
                 clickLater(button(page(2), "SaveSettingButton"));
             }},
            {"back home", always, [this] { clickLater(button(mainWindow(), "pushButtonHome")); }},
            {"home", [this] { return onPage(0); }, [this] { shot("home"); }},
            {"home focus", always, [this] {
                 // Focus as the Tab key brings it, for its frame to be seen
                 // (drawn only in the active window).
                 mainWindow()->activateWindow();
                 button(page(0), "ReadConfigureButton")->setFocus(Qt::TabFocusReason);
             }},
            {"home focus shot", always, [this] {
                 shot("home-focus");
                 clickLater(button(page(0), "ReadConfigureButton"));
             }},
            {"configure", [this] { return onPage(1); }, [this] { shot("configure"); scrollTo(true); }},
            {"configure end", always, [this] {
                 shot("configure-end");
                 scrollTo(false);
                 clickLater(button(page(1), "DeploySettingButton"));
             }},
            {"deploy question", [this] { return modalButton("ConfirmButton"); }, [this] {
                 shot("deploy-question");
                 clickLater(modalButton("ConfirmButton"));
             }},
            {"deploying", [this] { return onPage(4); }, [this] { shot("deploying"); }},
            {"deployed", [this] { return onPage(6); }, [this] {
                 shot("deployed");
                 clickLater(button(page(6), "ConfirmButton"));
             }},
            {"update", [this] { return onPage(1); }, [this] { clickLater(button(page(1), "UpdateSoftButton")); }},
            {"update file", [this] { return fileDialogShown(); }, [this] { answerFileDialog(m_image); }},
            {"update question", [this] { return modalButton("ConfirmButton"); }, [this] {
                 shot("update-question");
                 clickLater(modalButton("ConfirmButton"));
             }},
            {"updating", [this] { return onPage(3); }, [this] { shot("updating"); }},
            {"updated", [this] { return onPage(5); }, [this] {
                 shot("updated");
                 clickLater(button(page(5), "ConfirmButton"));
             }},
            {"settings", [this] { return onPage(1); }, [this] { clickLater(button(mainWindow(), "pushButtonSettings")); }},
            {"settings shot", [this] { return onPage(2); }, [this] { shot("settings"); }},
        };
        if (!m_audio.isEmpty()) {
            m_steps.push_back({"card", always, [this] { clickLater(button(mainWindow(), "pushButtonConfigure")); }});
            m_steps.push_back({"card file", [this] { return onPage(1); },
                               [this] { clickLater(button(page(1), "SelectAssurButton")); }});
            m_steps.push_back({"card choose", [this] { return fileDialogShown(); }, [this] { answerFileDialog(m_audio); }});
            m_steps.push_back({"card play", [this] { return onPage(1) && button(page(1), "PlayAssurButton")->isEnabled(); },
                               [this] {
                                   auto *play = button(page(1), "PlayAssurButton");
                                   find<QScrollArea>(mainWindow(), "scrollArea")->ensureWidgetVisible(play);
                                   clickLater(play);
                               }});
            // Over once Play works again.
            m_steps.push_back({"card played", [this] { return button(page(1), "PlayAssurButton")->isEnabled(); },
                               [this] {
                                   auto *problem = find<QLabel>(page(1), "PreviewProblem_assurance");
                                   if (problem && problem->isVisible()) {
                                       find<QScrollArea>(mainWindow(), "scrollArea")->ensureWidgetVisible(problem);
                                       std::fprintf(stderr, "driver: card says %s\n", qUtf8Printable(problem->text()));
                                   }
                                   std::fflush(stderr);
                               }});
            m_steps.push_back({"card shot", always, [this] { shot("card"); }});
        }
        m_steps.push_back({"end", always, [] {
                               tell("toured");
                               QCoreApplication::quit();
                           }});
    }

    void step()
    {
        if (m_next >= m_steps.size())
            return;
        const Step &s = m_steps[m_next];
        if (!s.ready()) {
            m_settled = false;
            if (m_waiting.elapsed() > 30000) {
                std::fprintf(stderr, "driver: tour stuck at %s\n", s.name);
                std::fflush(stderr);
                m_next = m_steps.size();
                QCoreApplication::exit(1);
            }
            return;
        }
        // Ready twice in a row, 600 ms apart: the window has drawn it.
        if (!m_settled) {
            m_settled = true;
            m_settleClock.start();
            return;
        }
        if (m_settleClock.elapsed() < 600)
            return;
        m_settled = false;
        ++m_next;
        m_waiting.start();
        s.act();
    }

    QString m_shots;
    QString m_image;
    QString m_audio;
    int m_language = 0;
    std::vector<Step> m_steps;
    size_t m_next = 0;
    bool m_settled = false;
    QElapsedTimer m_settleClock;
    QElapsedTimer m_waiting;
    QTimer m_timer;
};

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
                answerFileDialog(files, m_image);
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
        QMainWindow *window = mainWindow();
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
        QCoreApplication::instance(),
        [] {
            QObject *driver = nullptr;
            if (qEnvironmentVariable("VR520X_DRIVE") == QLatin1String("tour"))
                driver = new Tour;
            else
                driver = new Driver;
            driver->setParent(QCoreApplication::instance());
        },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
