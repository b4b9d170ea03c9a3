// Every label and button of every page and dialog shows its whole text, in
// each of the four languages, at the window sizes of a small and a large screen.
#include "app/programmingtool.h"
#include "app/toolssettings.h"
#include "config/configurecallbox.h"
#include "fakeports.h"
#include "findchild.h"
#include "logcapture.h"
#include "ui/home.h"
#include "ui/noticedialog.h"
#include "ui/snackbar.h"
#include "ui/updated.h"
#include "ui/updating.h"
#include "textfit.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {
const char *const kLanguages[] = {"English", "French", "Spanish", "Portuguese"};
}

class TextFitTest : public QObject
{
    Q_OBJECT

private:
    static void collect(QWidget *root, const QString &where, QStringList &faults)
    {
        for (const QString &fault : cutOffTexts(root))
            faults << where + QStringLiteral(": ") + fault;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(QStringLiteral("translations/i18n_fr.qm")), "run from the build's bin folder");
        qRegisterMetaType<TransferOutcome>();
    }

    // The language is saved on the settings page, then each page is visited
    // the way the technician gets there.
    void everythingInView_data();
    void everythingInView();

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
        // A call box with the longest values the window shows at run time,
        // read, so that every page carries them.
        WindowFixture f;
        f.sim().setVersion(QByteArrayLiteral("5.01.123"));
        f.sim().setSerial(QByteArrayLiteral("SN08722AA1234567"));
        QVERIFY(f.start());
        f.ports().ports.append(builtInPort(QStringLiteral("COM1")));
        ProgrammingTool &w = f.window();
        w.resize(ProgrammingTool::windowSizeForScreen(screen));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        emit f.home()->requestReadCfg();
        QVERIFY(f.waitForJobEnd());
        QCOMPARE(f.currentPage(), 1);
        QVERIFY(!child<QPushButton>(w, "pushButtonConfigure")->isHidden());

        w.switchPage(2);
        LogCapture log;
        emit f.toolsSettings()->languageSettingSaved(uchar(language));
        QVERIFY2(!log.contains(QtCriticalMsg, QStringLiteral("Load language failed")), "the catalogue did not load");
        QCOMPARE(f.modals().count(), 0);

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

        // The progress pages with the headlines the job flow writes: the
        // update is refused for want of a file (its box is closed) and
        // stays on its page; the deployment runs.
        emit f.configure()->requestPageSwitch(3);
        QTRY_COMPARE(f.modals().count(), 1);
        QCOMPARE(f.currentPage(), 3);
        collect(&w, QStringLiteral("software update running"), faults);
        emit f.configure()->requestPageSwitch(4);
        QCOMPARE(f.currentPage(), 4);
        collect(&w, QStringLiteral("deployment running"), faults);
        QVERIFY(f.waitForJobEnd());
        QCOMPARE(f.modals().count(), 1);

        // The result pages, with the snack bar over them, as their timers bring them.
        f.timer("softUpdatedTimer")->start(0);
        QTRY_COMPARE(f.currentPage(), 5);
        collect(&w, QStringLiteral("software updated"), faults);
        QVERIFY(f.timer("cfgDeployedTimer")->isActive());
        f.timer("cfgDeployedTimer")->start(0);
        QTRY_COMPARE(f.currentPage(), 6);
        collect(&w, QStringLiteral("settings deployed"), faults);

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
};

QTEST_MAIN(TextFitTest)
// ---- merged from the other side, to be brought onto the fixture ----
// Every button in view (scrolled to where needed, never sideways) at the
// default window size of the small screens, in each language; the menu and
// the title strip stay put when the page scrolls.
void ProgrammingToolTest::everythingInView_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QSize>("screen");
    for (int language = 0; language < 4; ++language) {
        for (const QSize &screen : {QSize(1366, 768), QSize(1280, 800)})
            QTest::addRow("%s, %dx%d", kLanguages[language], screen.width(), screen.height()) << language << screen;
    }
}

void ProgrammingToolTest::everythingInView()
{
    QFETCH(int, language);
    QFETCH(QSize, screen);
    ProgrammingTool w;
    Ui::ProgrammingTool *ui = w.ui;
    w.resize(ProgrammingTool::windowSizeForScreen(screen));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    fillDeviceInfo(w);
    ui->pushButtonConfigure->show();
    w.switchPage(2);
    emit w.m_toolsSettings->languageSettingSaved(uchar(language));
    QVERIFY2(!w.m_translator.isEmpty(), "the catalogue did not load");

    QStringList faults;
    QScrollArea *area = ui->scrollArea;
    const auto check = [&](const QString &where) {
        QCoreApplication::processEvents();
        if (area->horizontalScrollBar()->isVisible())
            faults << where + QStringLiteral(": the page scrolls sideways");
        QWidget *page = ui->PageWidget->currentWidget();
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
        for (QPushButton *menu : {ui->pushButtonHome, ui->pushButtonConfigure, ui->pushButtonSettings}) {
            if (menu->visibleRegion() != QRegion(menu->rect()))
                faults << where + QStringLiteral(": the menu button %1 scrolled away").arg(menu->objectName());
        }
        if (ui->TitleLabel->visibleRegion() != QRegion(ui->TitleLabel->rect()))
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
    auto *mode = child<QComboBox>(*w.m_configureCallbox, "CbModeBox");
    mode->setCurrentIndex(2);
    check(QStringLiteral("configure page, base station"));
    mode->setCurrentIndex(0);
    w.m_home->setReading(true);
    w.switchPage(0);
    check(QStringLiteral("Home page, reading"));
    w.m_home->setReading(false);
    w.showStackPage(3);
    check(QStringLiteral("software update running"));
    w.showStackPage(4);
    check(QStringLiteral("deployment running"));
    w.onSoftUpdatedTimeout();
    check(QStringLiteral("software updated"));
    w.onCfgDeployedTimeout();
    check(QStringLiteral("settings deployed"));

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

QTEST_MAIN(ProgrammingToolTest)
#include "tst_textfit.moc"
