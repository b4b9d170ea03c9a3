// The main window: its pages, menu, titles, size, icons and fonts.
#include "ui/apppaths.h"
#include "app/enginecontroller.h"
#include "app/programmingtool.h"
#include "app/startup.h"
#include "app/toolssettings.h"
#include "config/page/configurecallbox.h"
#include "answeringdialogs.h"
#include "fakeports.h"
#include "findchild.h"
#include "logcapture.h"
#include "ui/home.h"
#include "ui/provisionpage.h"
#include "ui/snackbar.h"
#include "ui/updated.h"
#include "ui/updating.h"
#include "windowfixture.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Cases that need a window build their own ProgrammingTool over a local FakePorts and find its
// widgets by object name, so renaming a widget in a form breaks the lookups here. The ports object
// is declared before the window and so outlives it.
class MainWindowTest : public QObject
{
    Q_OBJECT

private:
    static QStackedWidget *pageStack(ProgrammingTool &w) { return child<QStackedWidget>(w, "PageWidget"); }
    static QPushButton *button(ProgrammingTool &w, const char *name) { return child<QPushButton>(w, name); }
    static QLabel *label(ProgrammingTool &w, const char *name) { return child<QLabel>(w, name); }
    // Ends the whole test program through qFatal when no timer has that name, so callers may use
    // the result without a null check.
    static QTimer *timer(ProgrammingTool &w, const char *name)
    {
        QTimer *found = w.findChild<QTimer *>(QLatin1String(name));
        if (!found)
            qFatal("no timer %s", name);
        return found;
    }

private Q_SLOTS:
    void init()
    {
        AppPaths::setBaseDirOverride(QString());
    }
    // A failed QVERIFY or QCOMPARE leaves the test function at once, so an override set by a test
    // is dropped here and not at the end of that test. Otherwise the next test would look for
    // icons and fonts in a temporary directory that is already gone.
    void cleanup()
    {
        AppPaths::setBaseDirOverride(QString());
    }

    void constructionState()
    {
        FakePorts ports;
        ProgrammingTool w(seamsOver(ports));
        QCOMPARE(pageStack(w)->count(), 8);
        // The position in this list is the page's index in the stack, which switchPage() and the
        // tests below use as plain numbers: 0 Home, 1 configure, 2 settings. Updating and Updated
        // each occur twice, so only their object names tell the software page from the
        // configuration page.
        const QList<QWidget *> order = {w.findChild<Home *>(),
                                        w.findChild<ConfigureCallbox *>(),
                                        w.findChild<ToolsSettings *>(),
                                        child<Updating>(w, "updatingSoft"),
                                        child<Updating>(w, "updatingCfg"),
                                        child<Updated>(w, "updatedSoft"),
                                        child<Updated>(w, "updatedCfg"),
                                        w.findChild<ProvisionPage *>()};
        for (int i = 0; i < order.size(); ++i) {
            QVERIFY(order[i]);
            QCOMPARE(pageStack(w)->widget(i), order[i]);
        }
        QCOMPARE(pageStack(w)->currentWidget(), order[0]);
        QVERIFY(button(w, "pushButtonHome")->isChecked());
        QVERIFY(!button(w, "pushButtonConfigure")->isChecked());
        QVERIFY(!button(w, "pushButtonSettings")->isChecked());
        QVERIFY(!button(w, "pushButtonProvision")->isChecked());
        QVERIFY(button(w, "pushButtonConfigure")->isHidden());
        // The snack bar has its own row between the title strip and the page area.
        auto *snackBar = w.findChild<SnackBar *>();
        QVERIFY(snackBar);
        auto *right = child<QWidget>(w, "rightWidget");
        QCOMPARE(snackBar->parentWidget(), right);
        auto *rows = qobject_cast<QBoxLayout *>(right->layout());
        QVERIFY(rows);
        QCOMPARE(rows->indexOf(child<QWidget>(w, "rightTopWidget")), 0);
        QCOMPARE(rows->indexOf(snackBar), 1);
        QCOMPARE(rows->indexOf(child<QWidget>(w, "scrollArea")), 2);
        QVERIFY(snackBar->isHidden());
        // Building the window must start nothing by itself: no timer is running and the engine is
        // idle until a job is requested.
        QVERIFY(!timer(w, "softUpdatedTimer")->isActive());
        QVERIFY(!timer(w, "cfgDeployedTimer")->isActive());
        QVERIFY(!timer(w, "deviceCheckTimer")->isActive());
        QVERIFY(!w.findChild<EngineController *>()->isRunning());
        QCOMPARE(w.windowTitle(), QStringLiteral(" | VR520X Programming Tool"));
        QCOMPARE(label(w, "TitleLabel")->text(), QStringLiteral("Home"));
        QCOMPARE(label(w, "PathLabel")->text(), QStringLiteral("Home"));
        // QFont::family() gives the family that was asked for, so this holds even where Roboto is
        // not installed; installedFontsLoad() covers the loading of the files.
        QCOMPARE(label(w, "TitleLabel")->font().family(), QStringLiteral("Roboto"));
        QCOMPARE(label(w, "TitleLabel")->font().pointSize(), 20);
        QCOMPARE(button(w, "pushButtonSettings")->text(), QStringLiteral(" Programming \n Tools Settings"));
        // With Qt::ReturnByValue the label hands out a pixmap object, so a label without a picture
        // shows up as a null pixmap and not as a null pointer.
        QVERIFY(!label(w, "IconLabel")->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!button(w, "pushButtonHome")->icon().isNull());
        QVERIFY(!w.windowIcon().isNull());
    }

    void switchPage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // The number of the one menu button that must be checked afterwards, counted 0 Home, 1
        // Configure, 2 Settings; the test checks that the other two are off.
        QTest::addColumn<int>("checkedButton");
        QTest::newRow("home") << 0 << "Home" << "Home" << 0;
        QTest::newRow("configure") << 1 << "Home / Configure Call Box" << "Configure Call Box" << 1;
        QTest::newRow("settings") << 2 << "Programming Tools Settings" << "Programming Tools Settings" << 2;
    }
    void switchPage()
    {
        QFETCH(int, index);
        QFETCH(QString, path);
        QFETCH(QString, title);
        QFETCH(int, checkedButton);
        FakePorts ports;
        ProgrammingTool w(seamsOver(ports));
        // The start page must differ from the target, or the checks could pass on what was there
        // before. Index 2 gives 2 - 2 == 0 and starts from Home; indices 0 and 1 start from page
        // 2.
        w.switchPage(2 - index == 0 ? 0 : 2); // start from another page
        w.switchPage(index);
        QCOMPARE(label(w, "PathLabel")->text(), path);
        QCOMPARE(label(w, "TitleLabel")->text(), title);
        QCOMPARE(pageStack(w)->currentIndex(), index);
        QCOMPARE(button(w, "pushButtonHome")->isChecked(), checkedButton == 0);
        QCOMPARE(button(w, "pushButtonConfigure")->isChecked(), checkedButton == 1);
        QCOMPARE(button(w, "pushButtonSettings")->isChecked(), checkedButton == 2);
        // The page area takes its minimum size from the current page alone. A page without a hint
        // reports -1 x -1, while a widget's minimum size is never negative, so expandedTo() lifts
        // such a hint to 0 x 0.
        QCOMPARE(pageStack(w)->minimumSize(), pageStack(w)->currentWidget()->minimumSizeHint().expandedTo(QSize(0, 0)));
    }

    void switchPageIgnoresOtherIndices_data()
    {
        QTest::addColumn<int>("index");
        // -1 and 100 lie outside the stack, whereas 3 to 7 are real pages (updating, updated,
        // provision) that switchPage() must still refuse to show.
        for (int i : {-1, 3, 4, 5, 6, 7, 100})
            QTest::addRow("%d", i) << i;
    }
    void switchPageIgnoresOtherIndices()
    {
        QFETCH(int, index);
        FakePorts ports;
        ProgrammingTool w(seamsOver(ports));
        // Starting from Settings and not from Home makes a wrong fallback to page 0 visible.
        w.switchPage(2);
        // Capture starts after the valid switch, so the empty log at the end speaks for the
        // ignored call alone.
        LogCapture log;
        w.switchPage(index);
        QCOMPARE(pageStack(w)->currentIndex(), 2);
        QCOMPARE(label(w, "TitleLabel")->text(), QStringLiteral("Programming Tools Settings"));
        QVERIFY(button(w, "pushButtonSettings")->isChecked());
        QVERIFY(log.entries().isEmpty());
    }

    void menuClicksSwitchAndHomeRefreshesPorts()
    {
        FakePorts ports;
        ProgrammingTool w(seamsOver(ports));
        // Each showing of Home lists the ports once, and the counter runs on through the test: 1
        // from construction, none for the Settings click, then one for each of the two Home
        // clicks, which makes 3. The second click counts although Home is already on screen.
        QCOMPARE(ports.enumerations, 1); // the Home page shown at construction
        LogCapture log;
        button(w, "pushButtonSettings")->click();
        QCOMPARE(pageStack(w)->currentIndex(), 2);
        QVERIFY(log.contains(QtDebugMsg, QStringLiteral("ProgrammingTool::on_pushButtonSettings_clicked()")));
        button(w, "pushButtonHome")->click();
        button(w, "pushButtonHome")->click();
        QCOMPARE(ports.enumerations, 3);
        QVERIFY(button(w, "pushButtonHome")->isChecked());
        QCOMPARE(log.count(QtDebugMsg, QStringLiteral("ProgrammingTool::on_pushButtonHome_clicked()")), 2);
    }

    void onlyTheShownPageSizesThePageArea()
    {
        FakePorts ports;
        ProgrammingTool w(seamsOver(ports));
        // The size windowSizeForScreen() gives for a 1920x1080 screen; Home and Settings are
        // expected to fit into it without scrolling.
        w.resize(1152, 648);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QScrollBar *bar = child<QScrollArea>(w, "scrollArea")->verticalScrollBar();
        // Scroll bars follow the layout, which settles in the event loop, so each of these checks
        // has to wait. A stacked widget by default asks for room for its largest page, so without
        // the minimum size set per page the tall configure page would bring up the bar here too.
        QTRY_VERIFY(!bar->isVisible());
        w.switchPage(1); // the configure page is taller than the window
        QTRY_VERIFY(bar->isVisible());
        w.switchPage(2);
        QTRY_VERIFY(!bar->isVisible());
    }

    // Each shortcut clicks its button, and only while that button is shown
    // and enabled.
    void shortcuts_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArray>("button");
        // Applied to the button by the test itself, so the row named after a running read needs no
        // read, only a disabled button.
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        const QKeySequence ctrlR(Qt::CTRL | Qt::Key_R), ctrlD(Qt::CTRL | Qt::Key_D), ctrlU(Qt::CTRL | Qt::Key_U),
            ctrlS(Qt::CTRL | Qt::Key_S), ctrlO(Qt::CTRL | Qt::Key_O), f5(Qt::Key_F5);
        QTest::newRow("Ctrl+R reads") << ctrlR << 0 << QByteArray("ReadConfigureButton") << true << 1;
        QTest::newRow("Ctrl+R while a read runs") << ctrlR << 0 << QByteArray("ReadConfigureButton") << false << 0;
        QTest::newRow("F5 refreshes the ports") << f5 << 0 << QByteArray("RefreshPortButton") << true << 1;
        QTest::newRow("Ctrl+D deploys") << ctrlD << 1 << QByteArray("DeploySettingButton") << true << 1;
        QTest::newRow("Ctrl+D with Deploy disabled") << ctrlD << 1 << QByteArray("DeploySettingButton") << false << 0;
        // The button is enabled here but sits on a page that is not current, so it is not visible
        // and the key must do nothing. The Ctrl+R row on the configure page checks the same the
        // other way round.
        QTest::newRow("Ctrl+D on the Home page") << ctrlD << 0 << QByteArray("DeploySettingButton") << true << 0;
        QTest::newRow("Ctrl+U updates") << ctrlU << 1 << QByteArray("UpdateSoftButton") << true << 1;
        QTest::newRow("Ctrl+S saves") << ctrlS << 1 << QByteArray("SaveSettingsFileButton") << true << 1;
        QTest::newRow("Ctrl+O loads") << ctrlO << 1 << QByteArray("LoadSettingsFileButton") << true << 1;
        QTest::newRow("Ctrl+R on the configure page") << ctrlR << 1 << QByteArray("ReadConfigureButton") << true << 0;
        // The texts of another language leave the shortcuts as they are.
        QTest::newRow("Ctrl+R reads, in French") << ctrlR << 0 << QByteArray("ReadConfigureButton") << true << 1;
        QTest::newRow("F5 refreshes, in French") << f5 << 0 << QByteArray("RefreshPortButton") << true << 1;
        QTest::newRow("Ctrl+O loads, in French") << ctrlO << 1 << QByteArray("LoadSettingsFileButton") << true << 1;
    }
    void shortcuts()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(int, page);
        // This local name hides the button() helper for the rest of the function, which is why the
        // lookups below call child() and findChild() directly.
        QFETCH(QByteArray, button);
        QFETCH(bool, enabled);
        QFETCH(int, clicks);
        AnsweringDialogs dialogs; // every file dialog cancelled
        FakePorts ports;
        ToolSeams seams = seamsOver(ports);
        // The seams keep only the address, so dialogs is declared before the window and outlives
        // it.
        seams.dialogs = &dialogs;
        ProgrammingTool w(seams);
        w.show();
        // Qt delivers window shortcuts only to the active window, so being exposed is not enough
        // and the test waits for activation before it sends keys.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        child<QPushButton>(w, "pushButtonConfigure")->show(); // as after a read
        // The language is chosen by the end of the row's name, so a new French row must end in
        // exactly these words. Emitting the settings page's signal changes the language without
        // going through its form, and the changed button text proves that the translation took
        // effect before the keys are tried.
        if (QByteArray(QTest::currentDataTag()).endsWith("in French")) {
            const QString english = child<QPushButton>(w, "pushButtonSettings")->text();
            Q_EMIT w.findChild<ToolsSettings *>()->languageSettingSaved(1);
            QVERIFY2(child<QPushButton>(w, "pushButtonSettings")->text() != english, "the French catalogue did not load");
        }
        w.switchPage(page);
        auto *target = w.findChild<QPushButton *>(QString::fromLatin1(button));
        QVERIFY(target);
        // What the button starts is not under test here; only that it is pressed.
        target->disconnect(SIGNAL(clicked(bool)));
        // Comes after the page switch and the language change, so the row's value replaces
        // whatever state the page gave the button.
        target->setEnabled(enabled);
        // A shortcut presses the button at once and releases it a moment later.
        QSignalSpy pressed(target, &QPushButton::pressed);
        // The spies are attached only after the disconnect above, because that call drops each
        // receiver of clicked(bool) and would silence this one as well.
        QSignalSpy clicked(target, &QPushButton::clicked);
        QTest::keySequence(&w, keys);
        QCOMPARE(pressed.count(), clicks);
        // The press arrives while the key is being handled, the click only after a short timer,
        // hence the waiting compare. For rows expecting 0 there is nothing to wait for: without a
        // press no click can follow.
        if (clicks)
            QTRY_COMPARE(clicked.count(), clicks);
    }

    void windowSizeIsSixtyPercentTruncated_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1152, 648);
        // 0.6 x 1366 is 819.6 and 0.6 x 768 is 460.8, so rounding would give 820 x 461; this row
        // tells truncation from rounding. In the next row 614.4 would come out as 614 either way.
        QTest::newRow("1366x768") << QSize(1366, 768) << QSize(819, 460);
        QTest::newRow("1280x1024") << QSize(1280, 1024) << QSize(768, 614);
    }
    void windowSizeIsSixtyPercentTruncated()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        QCOMPARE(ProgrammingTool::windowSizeForScreen(screen), window);
    }

    void missingIconsAreLoggedAndWindowStillOpens()
    {
        QTemporaryDir empty;
        // Set before the window is built, because the icons are loaded during construction; the
        // log capture is in place by then for the same reason.
        AppPaths::setBaseDirOverride(empty.path());
        LogCapture log;
        FakePorts ports;
        ProgrammingTool w(seamsOver(ports));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The window icon, the three menu icons and the large title icon of Home. Each must be
        // reported exactly once, with the full path in quotes and two blanks before it.
        for (const char *file : {"/icons/icon_Zavrium.24.png", "/icons/icon_Home.24.png", "/icons/icon_Configure.24.png",
                                 "/icons/icon_Settings.24.png", "/icons/icon_Home.32.png"}) {
            const QString expected = QStringLiteral("icon file do not exist:  \"%1%2\"").arg(empty.path(), QLatin1String(file));
            QCOMPARE(log.count(QtWarningMsg, expected), 1);
        }
        QVERIFY(button(w, "pushButtonHome")->icon().isNull());
        QCOMPARE(button(w, "pushButtonHome")->text(), QStringLiteral(" Home"));
        log.clear();
        w.switchPage(2);
        // The log was cleared, so a page switch may add one warning only, for the title icon of
        // the new page; the menu icons are not loaded again. The text is just the start of the
        // message, since the count goes by parts of it.
        QCOMPARE(log.count(QtWarningMsg, QStringLiteral("icon file do not exist: ")), 1);
        QVERIFY(log.contains(QtWarningMsg, QStringLiteral("/icons/icon_Settings.32.png")));
        QCOMPARE(pageStack(w)->currentIndex(), 2);
    }

    void fonts_data()
    {
        QTest::addColumn<QByteArray>("regularContent"); // empty: no file at all
        QTest::addColumn<QString>("expectedWarning");
        QTest::newRow("missing") << QByteArray() << "font file does not exist:";
        QTest::newRow("not a font") << QByteArray("this is no font") << "font file exists but failed to load:";
    }
    void fonts()
    {
        QFETCH(QByteArray, regularContent);
        QFETCH(QString, expectedWarning);
        QTemporaryDir dir;
        AppPaths::setBaseDirOverride(dir.path());
        // In the "missing" row neither the file nor its folder is created, so both fonts are
        // reported as missing, each under its own path.
        if (!regularContent.isEmpty()) {
            QDir(dir.path()).mkpath(QStringLiteral("fonts"));
            // The file object lives only in this block; its destructor flushes and closes it, so
            // the content is on disk before registerFonts() reads it.
            QFile f(dir.path() + QStringLiteral("/fonts/Roboto-Regular.ttf"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(regularContent);
        }
        LogCapture log;
        registerFonts();
        const QString regular = dir.path() + QStringLiteral("/fonts/Roboto-Regular.ttf");
        const QString bold = dir.path() + QStringLiteral("/fonts/Roboto-Bold.ttf");
        QCOMPARE(log.count(QtWarningMsg, expectedWarning + QStringLiteral(" \"") + regular + QLatin1Char('"')), 1);
        // The bold file is never written, so its warning is the same in both rows. This shows that
        // a broken regular font does not stop the bold one from being tried.
        QCOMPARE(log.count(QtWarningMsg, QStringLiteral("font file does not exist: \"") + bold + QLatin1Char('"')), 1);
        FakePorts ports;
        ProgrammingTool w(seamsOver(ports)); // still opens with the system fonts
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }

    void installedFontsLoad()
    {
        LogCapture log;
        registerFonts();
        // Two messages, one for the regular and one for the bold file, since both belong to the
        // family Roboto. The files come from the default base directory, so this test sets no
        // override.
        QCOMPARE(log.count(QtInfoMsg, QStringLiteral("loaded font families: (\"Roboto\") font:")), 2);
    }
};

// Creates the QApplication that has to exist before the first widget is built.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
