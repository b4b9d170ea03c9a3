// Every label and button of every page and dialog shows its whole text, in
// each of the four languages, at the window sizes of a small and a large screen.
#include "answeringdialogs.h"
#include "app/programmingtool.h"
#include "app/toolssettings.h"
#include "config/callboxrecord.h"
#include "config/page/configurecallbox.h"
#include "config/page/messagepreview.h"
#include "config/recorddiff.h"
#include "fakeports.h"
#include "findchild.h"
#include "logcapture.h"
#include "protocol/frame.h"
#include "ui/home.h"
#include "ui/noticedialog.h"
#include "ui/snackbar.h"
#include "ui/updated.h"
#include "ui/updating.h"
#include "textfit.h"
#include "tonewav.h"
#include "windowfixture.h"

#include <QComboBox>
#include <cstring>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
const char *const kLanguages[] = {"English", "French", "Spanish", "Portuguese"};
using Fault = CallboxSim::Fault;

// A player on a computer that lacks the media back end's base plugins: the
// card says the longest of its reasons.
class PluginlessPreview : public MessagePreview
{
public:
    void play(const QString &) override {}
    void stop() override {}
    QString missingPackage() const override { return QStringLiteral("gstreamer1.0-plugins-base"); }
};
} // namespace

class TextFitTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_files;
    AnsweringDialogs m_dialogs;

    static void collect(QWidget *root, const QString &where, QStringList &faults)
    {
        for (const QString &fault : cutOffTexts(root))
            faults << where + QStringLiteral(": ") + fault;
    }

    // The window at the default size for this screen, with a call box that
    // carries the longest values the window shows at run time read onto its
    // pages (so that every page carries them), then the language saved on
    // the settings page. Each reply of the software update and the deploy
    // comes slowly, so that their progress pages are seen while they run.
    static void openInLanguage(WindowFixture &f, const QSize &screen, int language)
    {
        f.sim().setVersion(QByteArrayLiteral("5.01.123"));
        f.sim().setSerial(QByteArrayLiteral("SN08722AA1234567"));
        f.sim().addFault(Fault(Frame::kAppData, 0, Fault::Dribble, 60));
        f.sim().addFault(Fault(Frame::kAppCfgUpdateData, 0, Fault::Dribble, 60));
        QVERIFY(f.start());
        f.ports().ports.append(builtInPort(QStringLiteral("COM1")));
        ProgrammingTool &w = f.window();
        w.resize(ProgrammingTool::windowSizeForScreen(screen));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Q_EMIT f.home()->requestReadCfg();
        QVERIFY(f.waitForJobEnd());
        QCOMPARE(f.currentPage(), 1);
        QVERIFY(!child<QPushButton>(w, "pushButtonConfigure")->isHidden());

        w.switchPage(2);
        const QString english = child<QPushButton>(w, "pushButtonSettings")->text();
        LogCapture log;
        Q_EMIT f.toolsSettings()->languageSettingSaved(uchar(language));
        QVERIFY2(!log.contains(QtCriticalMsg, QStringLiteral("Load language failed")), "the catalogue did not load");
        if (language != 0) {
            QVERIFY2(child<QPushButton>(w, "pushButtonSettings")->text() != english,
                     "the catalogue did not load: the menu is still in English");
        }
        QCOMPARE(f.modals().count(), 0);
    }

    // The first message card with a chosen file that could not be played,
    // so that the card shows why under its file's row.
    void showPlayProblem(WindowFixture &f)
    {
        const QString wav = m_files.filePath(QStringLiteral("tone.wav"));
        {
            QFile file(wav);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(toneWav(11025, 500));
        }
        m_dialogs.open = [wav](QWidget *, const QString &, const QString &, const QString &) { return wav; };
        f.configure()->setPreviewMaker(
            [](QObject *, const MessagePreview::Events &) -> MessagePreview * { return new PluginlessPreview; });
        child<QPushButton>(*f.configure(), "SelectAssurButton")->click();
        auto *play = child<QPushButton>(*f.configure(), "PlayAssurButton");
        QTRY_VERIFY(play->isEnabled());
        play->click();
        QVERIFY(!f.configure()->findChild<QLabel *>(QStringLiteral("PreviewProblem_assurance"))->isHidden());
    }

    // Visits the progress and result pages the way a software update and a
    // deploy bring them, with the headlines the job flow writes, and hands
    // each to `look` while it is shown: the progress pages while their
    // transfer runs or right after it, the result pages with the snack bar
    // over them as their timers bring them.
    template <typename Look>
    void throughTheJobPages(WindowFixture &f, Look look)
    {
        const QString image = m_files.filePath(QStringLiteral("image.bin"));
        {
            QFile file(image);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(QByteArray(2049, '\x5A')), qint64(2049));
        }
        Q_EMIT f.configure()->requestSoftware(image);
        Q_EMIT f.configure()->requestPageSwitch(3);
        QCOMPARE(f.currentPage(), 3);
        QVERIFY(f.session().isRunning());
        look(QStringLiteral("software update running"));
        QVERIFY(f.waitForJobEnd());
        QCOMPARE(f.currentPage(), 3); // the result page follows 3 seconds after the success
        QVERIFY(f.timer("softUpdatedTimer")->isActive());
        f.timer("softUpdatedTimer")->start(0);
        QTRY_COMPARE(f.currentPage(), 5);
        look(QStringLiteral("software updated"));

        Q_EMIT f.configure()->requestPageSwitch(4);
        QCOMPARE(f.currentPage(), 4);
        QVERIFY(f.session().isRunning());
        look(QStringLiteral("deployment running"));
        QVERIFY(f.waitForJobEnd());
        QCOMPARE(f.currentPage(), 4);
        QVERIFY(f.timer("cfgDeployedTimer")->isActive());
        f.timer("cfgDeployedTimer")->start(0);
        QTRY_COMPARE(f.currentPage(), 6);
        look(QStringLiteral("settings deployed"));
        QCOMPARE(f.modals().count(), 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(QStringLiteral("translations/i18n_fr.qm")), "run from the build's bin folder");
        QVERIFY(m_files.isValid());
        qRegisterMetaType<TransferOutcome>();
    }

    // The language is saved on the settings page, then each page is visited
    // the way the technician gets there.
    void everyPageAndDialogFits_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("screen");
        for (int language = 0; language < 4; ++language) {
            for (const QSize &screen : {QSize(1366, 768), QSize(1920, 1080)})
                QTest::addRow("%s, %dx%d", kLanguages[language], screen.width(), screen.height()) << language << screen;
        }
    }
    void everyPageAndDialogFits()
    {
        QFETCH(int, language);
        QFETCH(QSize, screen);
        WindowFixture f;
        f.dialogs = &m_dialogs;
        openInLanguage(f, screen, language);
        if (QTest::currentTestFailed())
            return;
        ProgrammingTool &w = f.window();

        QStringList faults;
        const struct {
            int index;
            const char *name;
        } pages[] = {{2, "settings page"}, {0, "Home page"}, {1, "configure page"}};
        for (const auto &page : pages) {
            w.switchPage(page.index);
            collect(&w, QLatin1String(page.name), faults);
        }
        auto *mode = child<QComboBox>(*f.configure(), "CbModeBox");
        mode->setCurrentIndex(2); // base station: no message cards
        collect(&w, QStringLiteral("configure page, base station"), faults);
        mode->setCurrentIndex(0);
        w.switchPage(1);
        showPlayProblem(f);
        if (QTest::currentTestFailed())
            return;
        collect(&w, QStringLiteral("configure page, a message that could not be played"), faults);

        throughTheJobPages(f, [&](const QString &where) { collect(&w, where, faults); });
        if (QTest::currentTestFailed())
            return;

        // The three confirmation dialogs; the message dialog also with its progress row.
        {
            UpdateNotice dialog(&w);
            dialog.show();
            collect(&dialog, QStringLiteral("software update notice"), faults);
        }
        {
            ConfigureNotice dialog(&w);
            dialog.show();
            collect(&dialog, QStringLiteral("deployment notice"), faults);
        }
        {
            // A change with the line that says what the flag byte's change means.
            CallboxCfg before = CallboxRecord::factoryDefault();
            CallboxCfg after = before;
            before.ucDefaultFlag = 0;
            const QByteArray name("Lobby North Entrance 12");
            std::memcpy(after.ucName, name.constData(), size_t(name.size()));
            ConfigureNotice dialog(&w);
            dialog.setChanges(RecordDiff::compare(before, after));
            dialog.show();
            QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("labelFlag"))->isVisible());
            collect(&dialog, QStringLiteral("deployment notice, factory settings flag"), faults);
        }
        {
            MessageNotice dialog(&w);
            dialog.show();
            collect(&dialog, QStringLiteral("message upload notice"), faults);
            child<QPushButton>(dialog, "ConfirmButton")->click();
            dialog.updateProgress(100);
            collect(&dialog, QStringLiteral("message upload progress"), faults);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 cut off in %2:\n  %3")
                                                  .arg(faults.size() == 1 ? QStringLiteral("a text is") : QStringLiteral("texts are"),
                                                       QString::fromLatin1(QTest::currentDataTag()),
                                                       faults.join(QStringLiteral("\n  ")))));
    }

    // Every button in view (scrolled to where needed, never sideways) at the
    // default window size of the small screens, in each language; the menu and
    // the title strip stay put when the page scrolls.
    void everythingInView_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("screen");
        for (int language = 0; language < 4; ++language) {
            for (const QSize &screen : {QSize(1366, 768), QSize(1280, 800)})
                QTest::addRow("%s, %dx%d", kLanguages[language], screen.width(), screen.height()) << language << screen;
        }
    }
    void everythingInView()
    {
        QFETCH(int, language);
        QFETCH(QSize, screen);
        WindowFixture f;
        f.dialogs = &m_dialogs;
        openInLanguage(f, screen, language);
        if (QTest::currentTestFailed())
            return;
        ProgrammingTool &w = f.window();

        QStringList faults;
        auto *area = child<QScrollArea>(w, "scrollArea");
        const QList<QPushButton *> menu = {child<QPushButton>(w, "pushButtonHome"),
                                           child<QPushButton>(w, "pushButtonConfigure"),
                                           child<QPushButton>(w, "pushButtonSettings")};
        QLabel *title = f.label("TitleLabel");
        const auto check = [&](const QString &where) {
            QCoreApplication::processEvents();
            if (area->horizontalScrollBar()->isVisible())
                faults << where + QStringLiteral(": the page scrolls sideways");
            QWidget *page = f.pages()->currentWidget();
            for (QPushButton *button : page->findChildren<QPushButton *>()) {
                if (!button->isVisible())
                    continue;
                area->ensureWidgetVisible(button, 0, 0);
                QCoreApplication::processEvents();
                if (button->visibleRegion() != QRegion(button->rect()))
                    faults << QStringLiteral("%1: %2 \"%3\" shows %4 of %5 px")
                                  .arg(where, button->objectName(), button->text())
                                  .arg(button->visibleRegion().boundingRect().width())
                                  .arg(button->width());
            }
            // At the end of the page the menu is still all there.
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
            for (QPushButton *button : menu) {
                if (button->visibleRegion() != QRegion(button->rect()))
                    faults << where + QStringLiteral(": the menu button %1 scrolled away").arg(button->objectName());
            }
            if (title->visibleRegion() != QRegion(title->rect()))
                faults << where + QStringLiteral(": the title scrolled away");
            area->verticalScrollBar()->setValue(0);
        };

        const struct {
            int index;
            const char *name;
        } pages[] = {{2, "settings page"}, {0, "Home page"}, {1, "configure page"}};
        for (const auto &page : pages) {
            w.switchPage(page.index);
            check(QLatin1String(page.name));
        }
        auto *mode = child<QComboBox>(*f.configure(), "CbModeBox");
        mode->setCurrentIndex(2);
        check(QStringLiteral("configure page, base station"));
        mode->setCurrentIndex(0);
        w.switchPage(1);
        showPlayProblem(f);
        if (QTest::currentTestFailed())
            return;
        check(QStringLiteral("configure page, a message that could not be played"));
        // The Home page as a read shows it: the busy line beside the button.
        f.home()->setReading(true);
        w.switchPage(0);
        check(QStringLiteral("Home page, reading"));
        f.home()->setReading(false);
        w.switchPage(1);

        throughTheJobPages(f, check);
        if (QTest::currentTestFailed())
            return;

        // The confirmations, with the longest subjects they name.
        const QString detail = QStringLiteral("Battery message · a-rather-long-message-name.mp3 · Portuguese");
        const auto checkDialog = [&](NoticeDialog &dialog, const QString &where) {
            dialog.setDetail(detail);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
                if (button->isVisible() && button->visibleRegion() != QRegion(button->rect()))
                    faults << where + QStringLiteral(": %1 not all in view").arg(button->objectName());
            }
            collect(&dialog, where, faults);
        };
        {
            UpdateNotice dialog(&w);
            checkDialog(dialog, QStringLiteral("software update notice"));
        }
        {
            ConfigureNotice dialog(&w);
            checkDialog(dialog, QStringLiteral("deployment notice"));
        }
        {
            MessageNotice dialog(&w);
            checkDialog(dialog, QStringLiteral("message upload notice"));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
    }
};

QTEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
